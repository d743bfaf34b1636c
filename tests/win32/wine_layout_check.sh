#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every Wine process the scripts start has its addresses placed without
# randomness (scripts/wine-layout.sh says why). Wine's programs are stood in
# for by ones that write down how they were started.
set -euo pipefail
no_randomness=16#40000
if (((16#$(</proc/self/personality) & no_randomness) != 0)); then
    echo "wine_layout_check: started without randomness already, so it could not tell; start it without setarch -R"
    exit 77
fi
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The prefix is a folder of a tree of its own, whose settings name fonts
# that stand in for Tahoma.
mkdir "$work/bin" "$work/fonts"
touch "$work/fonts/tahoma.ttf" "$work/fonts/tahomabd.ttf"
printf 'WINE_FONT_DIR=%s\nTEST_SCREEN=640x480x24\n' "$work/fonts" >"$work/tree.env"
for name in wine wineboot wineserver; do
    cat >"$work/bin/$name" <<EOF
#!/usr/bin/env bash
echo "$name \$(</proc/self/personality)" >>"$work/started"
if [[ $name == wineboot ]]; then
    mkdir -p "\$WINEPREFIX/drive_c/windows/Fonts" && touch "\$WINEPREFIX/system.reg"
fi
EOF
    chmod +x "$work/bin/$name"
done
export PATH=$work/bin:$PATH
WINEPREFIX=$work/prefix "$scripts/wine-run.sh" --test program.exe
WINEPREFIX=$work/prefix "$scripts/wine-run.sh" program.exe
"$scripts/wine-prefix.sh" make "$work/prefix"

status=0
for name in wine wineboot wineserver; do
    grep -q "^$name " "$work/started" || { echo "wine_layout_check: $name was never started"; status=1; }
done
while read -r name personality; do
    if (((16#$personality & no_randomness) == 0)); then
        echo "wine_layout_check: $name was started with its addresses placed at random (personality $personality)"
        status=1
    fi
done <"$work/started"
((status != 0)) || echo "wine_layout_check: $(wc -l <"$work/started") starts of Wine's programs, each without randomness"
exit $status
