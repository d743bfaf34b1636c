#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a temporary prefix and checks that a Linux desktop
# would find the program: binary, manual page, desktop entry, icons and
# AppStream metadata.
#   validate_install.sh BUILD_DIR
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

id=org.recognizer.Recognizer
icons=("share/icons/hicolor/scalable/apps/$id.svg")
read -r -a sizes <"$(dirname "$0")/../../app/icons/sizes"
for size in "${sizes[@]}"; do
    icons+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in bin/recognizer share/man/man1/recognizer.1.gz share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml "${icons[@]}"; do
    [[ -e $prefix/$file ]] || { echo "missing after install: $file" >&2; exit 1; }
done
[[ -x $prefix/bin/recognizer ]] || { echo "bin/recognizer is not executable" >&2; exit 1; }

desktop-file-validate "$prefix/share/applications/$id.desktop"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
else
    echo "appstreamcli not installed; metadata not validated"
fi
echo "install into $prefix is complete and valid"
