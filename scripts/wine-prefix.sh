#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A build tree's own Wine prefix, for its tests.
#   wine-prefix.sh make PREFIX        makes the prefix if it is new (about 10 s)
#   wine-prefix.sh up PREFIX PROBE    starts an X server of its own for the tests'
#                                     windows (its display in PREFIX.display), keeps
#                                     Wine's server up, and returns once Wine's
#                                     desktop is up, kept so by PROBE (the Windows
#                                     tree's win_probe.exe) until the tests end
#   wine-prefix.sh down PREFIX        stops all of it
# PREFIX is a folder of a build tree, whose settings (tree.env) it takes.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-layout.sh"
# shellcheck source=/dev/null  # written by CMake into the tree
source "$(dirname "$2")/tree.env"
export WINEPREFIX=$2 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
case $1 in
make)
    if [[ ! -f $WINEPREFIX/system.reg ]]; then
        wineboot -i >/dev/null 2>&1 || true
        wineserver -w
        [[ -f $WINEPREFIX/system.reg ]] || { echo "wine-prefix.sh: Wine could not make $WINEPREFIX" >&2; exit 1; }
        # Tahoma is on every Windows; Wine's own copy (Debian's fonts-wine) is
        # not among the fonts it finds unless it is in the system's folder.
        cp "$WINE_FONT_DIR/tahoma.ttf" "$WINE_FONT_DIR/tahomabd.ttf" "$WINEPREFIX/drive_c/windows/Fonts/"
        # There is no window manager on the tests' display: without this Wine
        # waits a second for one at every window it shows or destroys.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
        wineserver -w
    fi
    ;;
up)
    probe=$3
    if [[ -f $WINEPREFIX.xvfb ]]; then
        kill "$(cat "$WINEPREFIX.xvfb")" 2>/dev/null || true
    fi
    # The display's number comes once the server listens; it does not reset
    # when its last client leaves, between two tests.
    exec {numbers}< <(Xvfb -displayfd 1 -screen 0 "$TEST_SCREEN" -nolisten tcp -noreset 2>/dev/null & echo "pid $!")
    read -r -u "$numbers" _ xvfb
    read -r -t 30 -u "$numbers" number || { echo "wine-prefix.sh: Xvfb did not start" >&2; exit 1; }
    echo "$xvfb" >"$WINEPREFIX.xvfb"
    echo ":$number" >"$WINEPREFIX.display"
    export DISPLAY=:$number
    # A server still there from another run would keep the new one out.
    wineserver -k 2>/dev/null || true
    # The server, and the system's services that the first program starts,
    # outlive this script: they must not hold a test's output open.
    wineserver -p </dev/null >/dev/null 2>&1
    wineboot </dev/null >/dev/null 2>&1
    # The desktop's process closes a few seconds after the last program that
    # used it, and a test that came just then would race it: the probe keeps
    # it up until the server ends, and says when it is there.
    exec {desktop}< <(wine "$probe" desktop hold </dev/null 2>/dev/null)
    read -r -t 50 -u "$desktop" size || {
        echo "wine-prefix.sh: Wine's desktop did not come up on $DISPLAY" >&2
        exit 1
    }
    echo "Wine's desktop is up on $DISPLAY: $size"
    ;;
down)
    wineserver -k 2>/dev/null || true
    if [[ -f $WINEPREFIX.xvfb ]]; then
        kill "$(cat "$WINEPREFIX.xvfb")" 2>/dev/null || true
        rm -f "$WINEPREFIX.xvfb" "$WINEPREFIX.display"
    fi
    ;;
*)
    echo "usage: $0 make PREFIX | up PREFIX PROBE | down PREFIX" >&2
    exit 2
    ;;
esac
