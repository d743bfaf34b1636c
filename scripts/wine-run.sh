#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program of this project under Wine, in the Wine prefix of
# the build tree it belongs to (WINEPREFIX when set), never the user's own.
#   wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
if [[ -z ${WINEPREFIX:-} ]]; then
    tree=$(cd "$(dirname "$1")" && pwd)
    while [[ $tree != / && ! -f $tree/CMakeCache.txt ]]; do tree=$(dirname "$tree"); done
    [[ -f $tree/CMakeCache.txt ]] || { echo "wine-run.sh: $1 is in no build tree" >&2; exit 2; }
    export WINEPREFIX=$tree/wine-prefix
fi
# The tests' windows go to the tree's own X display while it is up.
if [[ -f $WINEPREFIX.display ]]; then
    DISPLAY=$(cat "$WINEPREFIX.display")
    export DISPLAY
fi
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
exec wine "$@"
