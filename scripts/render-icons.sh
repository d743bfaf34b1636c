#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the PNG icons from the SVG one; run after changing it (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../app/icons"
for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" recognizer.svg -o "recognizer-$size.png"
done
