#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copies the debug symbols of a program into DIR/.build-id/xx/yyyy.debug,
# where debuggers look for them by the program's build id.
#   split-debug.sh PROGRAM DIR
set -euo pipefail
program=$1
directory=$2
build_id=$(readelf -n "$program" | sed -n 's/.*Build ID: \([0-9a-f]*\)/\1/p')
[[ -n $build_id ]] || { echo "split-debug: $program has no build id" >&2; exit 1; }
rm -rf "$directory"
mkdir -p "$directory/.build-id/${build_id:0:2}"
objcopy --only-keep-debug --compress-debug-sections "$program" "$directory/.build-id/${build_id:0:2}/${build_id:2}.debug"
chmod 644 "$directory/.build-id/${build_id:0:2}/${build_id:2}.debug"
