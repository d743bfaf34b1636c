#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the Windows program under Wine against the same window written
# with the Windows API and an empty one, in a Wine prefix of the bench's own
# whose server and desktop stay up while it runs, on an X server of its own.
# All three are stripped of their debug symbols, as the program ships: Wine
# would read them into memory. Then what each asks of Wine's server, counted.
#   bench-wine.sh RUNS STARTUP_BENCH WINDOWS_TREE
set -euo pipefail
runs=$1 bench=$2 tree=$(cd "$3" && pwd)
scripts=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=/dev/null  # written by CMake into the tree
source "$tree/tree.env"
prefix=$tree/wine-prefix-bench
stripped=$(mktemp -d)
"$scripts/wine-prefix.sh" make "$prefix"
trap '"$scripts/wine-prefix.sh" down "$prefix"; rm -rf "$stripped"' EXIT
for program in app/win32/recognizer bench/win32/reference_window bench/win32/empty_window; do
    x86_64-w64-mingw32-strip -o "$stripped/$(basename "$program").exe" "$tree/$program.exe"
done
"$scripts/wine-prefix.sh" up "$prefix" "$tree/tests/win32/win_probe.exe" >/dev/null
DISPLAY=$(cat "$prefix.display") WINEPREFIX=$prefix "$bench" --runs "$runs" --wine "$scripts/wine-run.sh" \
    "$stripped/recognizer.exe" "$stripped/reference_window.exe" "$stripped/empty_window.exe"
# Counted: what each asks of Wine's server, by a server of its own that traces it all.
"$scripts/wine-prefix.sh" down "$prefix"
"$PYTHON" "$scripts/../bench/win32/server_requests.py" "$TEST_SCREEN" "$prefix" "$tree/tests/win32/win_probe.exe" 3 \
    "$stripped/recognizer.exe" "$stripped/reference_window.exe" "$stripped/empty_window.exe"
