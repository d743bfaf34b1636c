#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the packages twice from nothing and requires the same bytes both
# times, then requires lintian to find no error and no warning in the Debian
# ones, and checks the Windows installer and archive under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
first=$(mktemp -d)
trap 'rm -rf "$first"' EXIT

rm -rf build-package build-package-windows build-package-web
scripts/package.sh >/dev/null
cp build-package/*.deb build-package/*.exe build-package/*.zip "$first"/
rm -rf build-package build-package-windows build-package-web
scripts/package.sh >/dev/null
for package in "$first"/*; do
    if ! cmp -s "$package" "build-package/$(basename "$package")"; then
        echo "package-check: $(basename "$package") differs between two builds of the same commit" >&2
        exit 1
    fi
done
echo "package-check: two builds gave the same bytes: $(find "$first" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort | tr '\n' ' ')"

lintian --fail-on error,warning --display-info build-package/*.deb
echo "package-check: lintian found no error and no warning"

tests/install/windows_installer_check.sh build-package-windows
