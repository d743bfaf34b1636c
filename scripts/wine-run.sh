#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program of this project under Wine, in the Wine prefix of
# the build tree it belongs to (WINEPREFIX when set), never the user's own.
#   wine-run.sh [--test] PROGRAM.exe [ARGUMENTS...]
# --test, for the tests' own programs: Wine reports its errors, and when the
# program fails they are shown after what it printed, with Wine's status and
# the prefix, display and server it ran with; when it succeeds they are not.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-layout.sh"
test_program=false
if [[ ${1:-} == --test ]]; then
    test_program=true
    shift
fi
if [[ -z ${WINEPREFIX:-} ]]; then
    tree=$(cd "$(dirname "$1")" && pwd)
    while [[ $tree != / && ! -f $tree/CMakeCache.txt ]]; do tree=$(dirname "$tree"); done
    [[ -f $tree/CMakeCache.txt ]] || {
        echo "wine-run.sh: $1 is in no build tree" >&2
        exit 2
    }
    export WINEPREFIX=$tree/wine-prefix
fi
# The tests' windows go to the tree's own X display while it is up.
if [[ -f $WINEPREFIX.display ]]; then
    DISPLAY=$(cat "$WINEPREFIX.display")
    export DISPLAY
fi
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
if ! $test_program; then
    export WINEDEBUG=${WINEDEBUG:--all}
    exec wine "$@"
fi

# Wine's own lines start with the thread's number and the class: "0024:err:".
export WINEDEBUG=${WINEDEBUG:--all,err+all}
said=$(mktemp)
trap 'rm -f "$said"' EXIT
status=0
wine "$@" 2>"$said" || status=$?
if ((status == 0)); then
    grep -vE '^[0-9a-f]{4}:(err|fixme|warn|trace):' "$said" >&2 || true
    exit 0
fi
cat "$said" >&2
# A prefix's server works in a folder named after the prefix's device and inode.
server="not running"
folder=none
if read -r device inode < <(stat -c '%d %i' "$WINEPREFIX" 2>/dev/null); then
    folder=$(printf 'server-%x-%x' "$device" "$inode")
fi
for pid in $(pgrep -u "$(id -u)" wineserver || true); do
    [[ $(readlink "/proc/$pid/cwd" 2>/dev/null) == */"$folder" ]] && server="running (process $pid)"
done
echo "wine-run.sh: $1 ended with status $status under Wine (prefix $WINEPREFIX, display ${DISPLAY:-none}," \
    "Wine's server $server)" >&2
exit $status
