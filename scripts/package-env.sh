# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by each packaging script: it works from the project's root, makes
# files everyone may read, and dates all it makes by the last commit's time,
# so that the same commit always gives the same bytes. A source archive of a
# commit (git archive, no .git) dates each of its files by that time.
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1
umask 022
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
    if [[ -e .git ]]; then
        if ! command -v git >/dev/null; then
            echo "packaging: git is needed to date the packages by the last commit (apt-get install git)" >&2
            exit 1
        fi
        SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    else
        # The newest of the tree's own files, not what building and testing write.
        SOURCE_DATE_EPOCH=$(find . \( -path './build*' -o -path ./.cache -o -name __pycache__ \) -prune -o -type f \
            -printf '%T@\n' | sort -n | tail -n 1)
        SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH%.*}
    fi
fi
export SOURCE_DATE_EPOCH
