#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program as a web page, in build-package/:
#   recognizer-<version>-web.zip   the static files to put on any web server
# dated by the last commit, so that the same commit always gives the same bytes.
set -euo pipefail
source "$(dirname "$0")/package-env.sh"
# The distribution's hardening flags (package.sh sets them) are for its own
# compilers, not Emscripten's.
unset CFLAGS CXXFLAGS CPPFLAGS LDFLAGS
cmake --preset web-package >/dev/null
cmake --build --preset web-package -j "$(nproc)" >/dev/null
tree=build-package-web
# shellcheck source=/dev/null  # written by CMake into the tree
source "$tree/tree.env"
version=$RECOGNIZER_VERSION
site=$tree/app/web/site
entries=()
while IFS= read -r file; do
    entries+=("$file=$site/$file")
done < <(cd "$site" && find . -type f -printf '%P\n' | LC_ALL=C sort)
mkdir -p build-package
scripts/make-zip.py "build-package/recognizer-$version-web.zip" "${entries[@]}"
ls "build-package/recognizer-$version-web.zip"
