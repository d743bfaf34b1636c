#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program of this project under Wine, in the Wine prefix of
# the build tree it belongs to (WINEPREFIX when set), never the user's own.
#   wine-run.sh [--test] PROGRAM.exe [ARGUMENTS...]
# --test, for the tests' own programs: Wine's loader now and then trips
# glibc's check of its libraries as a process ends, after the program has
# finished ("Inconsistency detected by ld.so: dl-fini.c", status 127); the
# program then runs once more, and says so.
set -euo pipefail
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
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
$test_program || exec wine "$@"

said=$(mktemp)
trap 'rm -f "$said"' EXIT
for attempt in 1 2; do
    status=0
    wine "$@" 2>"$said" || status=$?
    cat "$said" >&2
    if ((attempt == 1 && status == 127)) && grep -q "Inconsistency detected by ld.so: dl-fini.c" "$said"; then
        echo "wine-run.sh: Wine's loader failed as the program ended; running it once more" >&2
        continue
    fi
    exit $status
done
