#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the README's commands on a minimal Debian 12 made from nothing
# (mmdebstrap's minbase), as a newcomer would: first from a clone of the last
# commit, then from a source archive of it (git archive, no .git), whose
# packages must be the clone's bytes. Before root installs anything, an
# ordinary user's make run must name each missing package once. Each
# command's result and time is printed, its log kept in the work folder.
#   fresh-debian.sh [--without-bench] [--keep]
# Needs root and mmdebstrap. The root gets the host's package sources, the
# apt settings of how to reach them, the proxy variables and the host's
# certificate authorities (for npm, behind a proxy that signs). Nothing is
# left mounted or running; the work folder goes unless --keep, or a step failed.
set -euo pipefail
bench=true
keep=false
for argument in "$@"; do
    case $argument in
    --without-bench) bench=false ;;
    --keep) keep=true ;;
    *)
        echo "usage: $0 [--without-bench] [--keep]" >&2
        exit 2
        ;;
    esac
done
if [[ $(id -u) -ne 0 ]]; then
    echo "fresh-debian: needs root, to make and enter a Debian root" >&2
    exit 1
fi
if ! command -v mmdebstrap >/dev/null; then
    echo "fresh-debian: needs mmdebstrap (apt-get install mmdebstrap)" >&2
    exit 1
fi
top=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$top" rev-parse --short HEAD)
work=$(mktemp -d "${TMPDIR:-/var/tmp}/fresh-debian.XXXXXX")
root=$work/root
failed=0

mounted=()
# Every process whose root is ours is ended, then every mount undone, last first.
leave() {
    local process
    for process in /proc/[0-9]*; do
        if [[ $(readlink "$process/root" 2>/dev/null) == "$root" ]]; then
            kill -KILL "${process#/proc/}" 2>/dev/null || true
        fi
    done
    local index
    for ((index = ${#mounted[@]} - 1; index >= 0; --index)); do
        umount -l "${mounted[index]}" 2>/dev/null || true
    done
    if $keep || ((failed > 0)); then
        echo "fresh-debian: the root and the logs are kept in $work"
    else
        rm -rf "$work"
    fi
}
trap leave EXIT
trap 'exit 130' INT TERM

# The host's sources, and those of its apt settings that say how to reach them.
sources=()
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [[ -s $file ]] && sources+=("$file")
done
settings=()
for file in /etc/apt/apt.conf /etc/apt/apt.conf.d/*; do
    [[ -f $file ]] && grep -q '^[[:space:]]*Acquire' "$file" && settings+=("--aptopt=$file")
done
start=$SECONDS
mmdebstrap --quiet --variant=minbase "${settings[@]}" bookworm "$root" "${sources[@]}" >"$work/mmdebstrap.log" 2>&1
echo "a minimal Debian 12 root: made in $((SECONDS - start)) s ($root)"

for place in proc sys dev dev/pts dev/shm; do
    case $place in
    proc) mount -t proc proc "$root/proc" ;;
    sys) mount --rbind /sys "$root/sys" ;;
    dev) mount --bind /dev "$root/dev" ;;
    dev/pts) mount --bind /dev/pts "$root/dev/pts" ;;
    dev/shm) mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm" ;;
    esac
    mounted+=("$root/$place")
done
cp /etc/ssl/certs/ca-certificates.crt "$root/usr/local/share/host-certificates.crt"
# A bundle, which anyone may clone (a repository is cloned only by its owner).
git -C "$top" bundle create -q "$root/srv/recognizer.bundle" --all
git -C "$top" archive --format=tar.gz --prefix=recognizer-archive/ HEAD >"$root/srv/recognizer.tar.gz"

# What a process inside gets: a clean environment but for the proxy.
environment=(HOME=/root LANG=C.UTF-8 PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb
    NODE_EXTRA_CA_CERTS=/usr/local/share/host-certificates.crt)
for name in http_proxy https_proxy no_proxy HTTP_PROXY HTTPS_PROXY NO_PROXY; do
    [[ -n ${!name:-} ]] && environment+=("$name=${!name}")
done

# step NAME EXPECTED COMMAND [USER]: the command in the root, in bash, as
# root or that user, its output in a log of its own (last_log); passes when
# its status is EXPECTED.
number=0
last_log=
step() {
    local name=$1 expected=$2 command=$3 user=${4:-root}
    number=$((number + 1))
    last_log=$work/$(printf '%02d' "$number")-${name//[^a-zA-Z0-9]/-}.log
    local began=$SECONDS status=0
    if [[ $user == root ]]; then
        chroot "$root" /usr/bin/env -i "${environment[@]}" bash -c "$command" >"$last_log" 2>&1 </dev/null ||
            status=$?
    else
        chroot "$root" /usr/bin/env -i "${environment[@]}" HOME="/home/$user" \
            runuser -u "$user" -- bash -c "$command" >"$last_log" 2>&1 </dev/null || status=$?
    fi
    local took=$((SECONDS - began))
    if ((status == expected)); then
        verdict passed "$name" "status $status, $((took / 60)) min $((took % 60)) s"
    else
        verdict FAILED "$name" "status $status, $expected expected, $((took / 60)) min $((took % 60)) s"
        tail -n 5 "$last_log" | sed 's/^/    /'
    fi
}
# verdict passed|FAILED NAME DETAIL
verdict() {
    [[ $1 == passed ]] || failed=$((failed + 1))
    printf '  %-52s %s (%s)\n' "$2" "$1" "$3"
}
# expect NAME PATTERN: the last step's log has a line that matches.
expect() {
    if grep -qE -- "$2" "$last_log"; then
        verdict passed "$1" "$(grep -m1 -E -- "$2" "$last_log" | cut -c1-100)"
    else
        verdict FAILED "$1" "no line matches $2 in $last_log"
    fi
}
# The packages a build made, each with its hash.
packages() {
    (cd "$root/$1/build-package" && sha256sum -- *.deb *.exe *.zip)
}

no_display='^recognizer: no display could be opened: tried an X11 display, but DISPLAY is not set$'
echo "the README's commands on a minimal Debian 12, from a clone of $commit:"
step 'apt-get install make git' 0 'apt-get update -qq && apt-get install -y -qq make git'
chroot "$root" useradd --create-home newcomer
step 'an ordinary user: git clone' 0 'git clone -q /srv/recognizer.bundle ~/recognizer' newcomer
step 'an ordinary user: make test' 2 'cd ~/recognizer && make test' newcomer
expect 'it says what to install' '^install them with: sudo apt-get install '
named=$(grep -m1 '^install them with:' "$last_log" | sed 's/^install them with: sudo apt-get install //' || true)
if [[ -z $named ]] || tr ' ' '\n' <<<"$named" | sort | uniq -d | grep -q .; then
    verdict FAILED 'each package once' "${named:0:100}"
else
    verdict passed 'each package once' "$(wc -w <<<"$named") packages"
fi
step 'git clone' 0 'git clone -q /srv/recognizer.bundle ~/recognizer'
clone='cd ~/recognizer &&'
step 'make run, without a display' 2 "$clone make run"
expect 'it says so in one line' "$no_display"
step 'apt-get install xvfb xauth' 0 'apt-get install -y -qq xvfb xauth'
# Still running when stopped after a minute: it opened its window.
step 'xvfb-run -a make run' 124 "$clone timeout --kill-after=10 60 xvfb-run -a make run"
step 'make test' 0 "$clone make test"
# shellcheck disable=SC2016 # the README's words
step 'make install PREFIX=$HOME/.local' 0 "$clone make install PREFIX=\$HOME/.local && test -x ~/.local/bin/recognizer"
step 'make package' 0 "$clone make package"
packages root/recognizer >"$work/clone-packages"
step 'make run-web' 0 "$clone setsid make run-web >/tmp/run-web.log 2>&1 & server=\$!
    for ((second = 0; second < 600; ++second)); do
        address=\$(grep -o 'http://127.0.0.1:[0-9]*/' /tmp/run-web.log) && break
        kill -0 \$server 2>/dev/null || break
        sleep 1
    done
    python3 -c 'import sys, urllib.request; sys.exit(b\"<title>Form1</title>\" not in urllib.request.urlopen(sys.argv[1]).read())' \"\$address\"
    status=\$?; kill -- -\$server; exit \$status"
step 'make screenshot' 0 "$clone make screenshot && test -s build-qt/screenshot.png"
if $bench; then
    step 'make bench' 0 "$clone make bench"
fi
# Room for the archive's trees.
rm -rf "$root/root/recognizer" "$root/home/newcomer/recognizer"

echo "from a source archive of $commit (no .git):"
step 'tar -xzf recognizer.tar.gz' 0 'tar -xzf /srv/recognizer.tar.gz -C ~ && test ! -e ~/recognizer-archive/.git'
archive='cd ~/recognizer-archive &&'
step 'make run, without a display' 2 "$archive make run"
expect 'it says so in one line' "$no_display"
step 'make test' 0 "$archive make test"
step 'make package' 0 "$archive make package"
packages root/recognizer-archive >"$work/archive-packages"
if cmp -s "$work/clone-packages" "$work/archive-packages"; then
    verdict passed 'the same packages as the clone' "$(wc -l <"$work/clone-packages") files, the same bytes"
else
    verdict FAILED 'the same packages as the clone' "$(diff "$work/clone-packages" "$work/archive-packages" | head -n 2)"
fi

if ((failed > 0)); then
    echo "fresh-debian: $failed of the checks failed"
    exit 1
fi
echo "fresh-debian: every command did what the README says"
