#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a C++ or JavaScript source differs from what clang-format makes of it.
# In a clone, the sources are Git's; in a source archive (no .git), the tree's own files.
set -euo pipefail
cd "$(dirname "$0")/.."
patterns=('*.cpp' '*.h' '*.js' '*.mjs')
if [[ -e .git ]]; then
    if ! command -v git >/dev/null; then
        echo "format-check: git is needed to list the sources of this clone (apt-get install git)" >&2
        exit 1
    fi
    mapfile -t sources < <(git ls-files --cached --others --exclude-standard "${patterns[@]}")
else
    mapfile -t sources < <(find . \( -path './build*' -o -path ./.cache -o -name node_modules \) -prune -o -type f \
        \( -name "${patterns[0]}" -o -name "${patterns[1]}" -o -name "${patterns[2]}" -o -name "${patterns[3]}" \) \
        -print | sort)
fi
if ((${#sources[@]} == 0)); then
    echo "format-check: no sources found in $PWD" >&2
    exit 1
fi
clang-format --dry-run -Werror "${sources[@]}" </dev/null
echo "format-check: ${#sources[@]} sources formatted"
