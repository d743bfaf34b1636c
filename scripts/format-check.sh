#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a C++ or JavaScript source differs from what clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' '*.js' '*.mjs')
clang-format --dry-run -Werror "${sources[@]}"
echo "format-check: ${#sources[@]} sources formatted"
