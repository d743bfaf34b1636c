#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every shell script of the tree through ShellCheck, every Python one
# through Pyflakes (both Debian's), clean: each finding is printed, and the
# status is 1 if there is any.
#   lint_scripts.sh ROOT
set -euo pipefail
root=$(cd "$1" && pwd)
cd "$root"
# The tree's own files: no build tree, no installed package, no Git.
own() { find . \( -name '.git' -o -name 'build*' -o -name node_modules \) -prune -o -type f "$@" -print | sort; }

# Shell scripts: by their name, or by a bash first line (.ci/run).
shell=()
while IFS= read -r file; do
    if [[ $file == *.sh ]] || { [[ $(basename "$file") != *.* ]] && head -n 1 "$file" | grep -q '^#!.*bash'; }; then
        shell+=("$file")
    fi
done < <(own)
mapfile -t python < <(own -name '*.py')
(( ${#shell[@]} > 0 && ${#python[@]} > 0 )) || { echo "lint_scripts.sh: no scripts found under $root" >&2; exit 1; }

status=0
shellcheck --external-sources --source-path=SCRIPTDIR --format=gcc "${shell[@]}" || status=1
pyflakes3 "${python[@]}" || status=1
exit $status
