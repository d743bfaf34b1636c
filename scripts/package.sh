#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages in build-package/ with the distribution's
# hardening flags, then the Windows installer and archive and the web page's
# archive beside them. The last commit's time stamps everything in them, so
# that the same commit always gives the same bytes.
set -euo pipefail
source "$(dirname "$0")/package-env.sh"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
cmake --preset package >/dev/null
cmake --build --preset package -j "$(nproc)"
(cd build-package && cpack -G DEB >/dev/null)
ls build-package/*.deb
scripts/package-windows.sh
scripts/package-web.sh
