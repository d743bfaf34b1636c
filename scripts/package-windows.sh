#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program's installer and archive, in build-package/:
#   recognizer-<version>-setup.exe   made with NSIS
#   recognizer-<version>-win64.zip   the program, its licence and a read-me
# The program is built without time stamps and the archive is dated by the
# last commit, so that the same commit always gives the same bytes.
set -euo pipefail
source "$(dirname "$0")/package-env.sh"
cmake --preset windows-package >/dev/null
cmake --build --preset windows-package -j "$(nproc)" >/dev/null
tree=build-package-windows
# shellcheck source=/dev/null  # written by CMake into the tree
source "$tree/tree.env"
version=$RECOGNIZER_VERSION
program=$tree/app/win32/recognizer.exe
mkdir -p build-package

scripts/make-installer.sh "$version" "build-package/recognizer-$version-setup.exe"
scripts/make-zip.py "build-package/recognizer-$version-win64.zip" \
    recognizer.exe="$program" LICENSE.txt=LICENSE README.txt=packaging/windows/README.txt
ls build-package/recognizer-"$version"-setup.exe build-package/recognizer-"$version"-win64.zip
