# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by each packaging script: it works from the project's root, makes
# files everyone may read, and dates all it makes by the last commit's time,
# so that the same commit always gives the same bytes.
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1
umask 022
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
