#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows installer of the program that build-package-windows/ holds.
#   make-installer.sh VERSION OUTPUT.exe
set -euo pipefail
cd "$(dirname "$0")/.."
tree=build-package-windows
program=$tree/app/win32/recognizer.exe
# The installed files, in KiB: the program, the licence and the uninstaller.
size_kb=$((($(stat -c %s $program) + $(stat -c %s LICENSE) + 1023) / 1024 + 64))
makensis -V2 -NOCD \
    -DVERSION="$1" -DPROGRAM="$program" -DLICENSE=LICENSE -DSIZE_KB=$size_kb \
    -DPROGRAM_ICON=$tree/app/win32/recognizer.ico -DOUTFILE="$2" \
    packaging/windows/installer.nsi >/dev/null
