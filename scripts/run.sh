#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program on the user's display, or says how to get one.
set -euo pipefail
program=$1
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "recognizer: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to run it on a virtual display: xvfb-run -a make run" >&2
    exit 1
fi
exec "$program"
