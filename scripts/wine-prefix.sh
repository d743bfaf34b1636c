#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A build tree's own Wine prefix, for its tests.
#   wine-prefix.sh make PREFIX   makes the prefix if it is new (about 10 s)
#   wine-prefix.sh up PREFIX     keeps its server up, so that each test starts at once
#   wine-prefix.sh down PREFIX   stops its server and everything it runs
set -euo pipefail
export WINEPREFIX=$2 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
case $1 in
make)
    if [[ ! -f $WINEPREFIX/system.reg ]]; then
        wineboot -i >/dev/null 2>&1 || true
        wineserver -w
        [[ -f $WINEPREFIX/system.reg ]] || { echo "wine-prefix.sh: Wine could not make $WINEPREFIX" >&2; exit 1; }
    fi
    ;;
up)
    # A server still there from looking up the tests would keep the new one out.
    wineserver -k 2>/dev/null || true
    # The server, and the system's services that the first program starts,
    # outlive this script: they must not hold a test's output open.
    wineserver -p </dev/null >/dev/null 2>&1
    wineboot </dev/null >/dev/null 2>&1
    ;;
down)
    wineserver -k 2>/dev/null || true
    ;;
*)
    echo "usage: $0 make|up|down PREFIX" >&2
    exit 2
    ;;
esac
