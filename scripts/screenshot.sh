#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program on a virtual display and writes a PNG of its window.
#   scripts/screenshot.sh BUILD_DIR OUTPUT.png
set -euo pipefail
build_dir=$(realpath "$1")
output=$(realpath -m "$2")
# shellcheck source=/dev/null  # written by CMake into the tree
source "$build_dir/tree.env"

if [[ -z ${SCREENSHOT_INSIDE_XVFB:-} ]]; then
    SCREENSHOT_INSIDE_XVFB=1 exec xvfb-run --auto-servernum --server-args="-screen 0 $TEST_SCREEN" "$0" "$@"
fi

"$build_dir/app/qt/recognizer" &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
# The window is mapped before its first paint; give the paint a moment to land.
sleep 0.5
"$build_dir/tests/e2e/screenshot" "$window" "$output"
echo "wrote $output"
