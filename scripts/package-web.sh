#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program as a web page, in build-package/:
#   recognizer-<version>-web.zip   the static files to put on any web server
# dated by the last commit, so that the same commit always gives the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
umask 022
# The distribution's hardening flags (package.sh sets them) are for its own
# compilers, not Emscripten's.
unset CFLAGS CXXFLAGS CPPFLAGS LDFLAGS
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
cmake --preset web-package >/dev/null
cmake --build --preset web-package -j "$(nproc)" >/dev/null
tree=build-package-web
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' $tree/CMakeCache.txt)
site=$tree/app/web/site
entries=()
while IFS= read -r file; do
    entries+=("$file=$site/$file")
done < <(cd "$site" && find . -type f -printf '%P\n' | LC_ALL=C sort)
mkdir -p build-package
scripts/make-zip.py "build-package/recognizer-$version-web.zip" "${entries[@]}"
ls "build-package/recognizer-$version-web.zip"
