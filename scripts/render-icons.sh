#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the PNG icons from the SVG one; run after changing it (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../app/icons"
read -r -a drawn <sizes
for size in "${drawn[@]}"; do
    rsvg-convert -w "$size" -h "$size" recognizer.svg -o "recognizer-$size.png"
done
