#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows installer and archive of build-package/, under Wine, in a fresh
# prefix of their own on an X server of their own:
# - a silent install puts the program, the shortcut and the uninstall entry
#   where they belong, and the installed program starts with its window and
#   the title its file's name gives;
# - installing over an older build and over the same version leaves one
#   entry and the files of one version;
# - a silent uninstall leaves nothing of the installer's, and keeps a file
#   the user put into the folder;
# - /D= installs into another folder;
# - the archive holds exactly the files its read-me lists.
#   windows_installer_check.sh TREE   (the tree that built them)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-layout.sh"
cd "$(dirname "$0")/../.."
# shellcheck source=/dev/null  # written by CMake into the tree
source "$1/tree.env"
version=$RECOGNIZER_VERSION
setup=build-package/recognizer-$version-setup.exe
archive=build-package/recognizer-$version-win64.zip
program=build-package-windows/app/win32/recognizer.exe
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
xvfb=""
cleanup() {
    wineserver -k 2>/dev/null || true
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "windows-installer-check: $*" >&2
    exit 1
}
seconds() { date +%s.%N; }

exec {numbers}< <(Xvfb -displayfd 1 -screen 0 "$TEST_SCREEN" -nolisten tcp -noreset 2>/dev/null & echo "pid $!")
read -r -u "$numbers" _ xvfb
read -r -t 30 -u "$numbers" number || fail "Xvfb did not start"
export DISPLAY=:$number
wineboot -i >/dev/null 2>&1 || true
wineserver -w

installed="$WINEPREFIX/drive_c/Program Files/Recognizer"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Recognizer.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.recognizer.Recognizer'

# Runs a Windows program and waits until Wine has nothing more running.
run() {
    wine "$@" >/dev/null 2>&1
    wineserver -w
}
value() { wine reg query "$key" /v "$1" 2>/dev/null | sed -n "s/^ *$1 *REG_[A-Z_]* *//p" | tr -d '\r'; }
entries() { wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' |
    grep -c 'DisplayName *REG_SZ *Recognizer$' || true; }
files() { find "$installed" -mindepth 1 -maxdepth 1 -printf '%f\n' 2>/dev/null | sort | tr '\n' ' '; }

# An older build of the same program stands in for an older version.
older=$work/recognizer-0.9.0-setup.exe
scripts/make-installer.sh 0.9.0 "$older"
run "$older" /S
[[ $(value DisplayVersion) == 0.9.0 ]] || fail "the older build did not install"

started=$(seconds)
run "$setup" /S
install_time=$(awk "BEGIN { print $(seconds) - $started }")
[[ $(entries) == 1 ]] || fail "$(entries) entries in the installed programs after installing over an older build"
[[ $(value DisplayVersion) == "$version" ]] || fail "the version in the list is $(value DisplayVersion)"
[[ $(files) == "LICENSE.txt recognizer.exe uninstall.exe " ]] || fail "installed: $(files)"
cmp -s "$installed/recognizer.exe" "$program" || fail "the installed program is not this version's"
run "$setup" /S
[[ $(entries) == 1 ]] || fail "$(entries) entries after installing the same version again"
[[ $(files) == "LICENSE.txt recognizer.exe uninstall.exe " ]] || fail "installed again: $(files)"

[[ -f $shortcut ]] || fail "no Start-menu shortcut"
[[ $(value DisplayName) == Recognizer ]] || fail "DisplayName is $(value DisplayName)"
[[ $(value Publisher) == "Recognizer developers" ]] || fail "Publisher is $(value Publisher)"
[[ $(value DisplayIcon) == 'C:\Program Files\Recognizer\recognizer.exe,0' ]] || fail "DisplayIcon is $(value DisplayIcon)"
[[ $(value UninstallString) == '"C:\Program Files\Recognizer\uninstall.exe" /AllUsers' ]] ||
    fail "UninstallString is $(value UninstallString)"
[[ $(value InstallLocation) == 'C:\Program Files\Recognizer' ]] || fail "InstallLocation is $(value InstallLocation)"
(($(value EstimatedSize))) || fail "no estimated size"

# The installed program shows its window; its error box bears the title its
# file's name gives: Tab from the count box to the confirm button, Space.
wine "C:\\Program Files\\Recognizer\\recognizer.exe" >/dev/null 2>&1 &
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1) || fail "no window of the installed program"
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --sync $((X + 20)) $((Y + HEIGHT - 20)) click 1
xdotool key ctrl+a BackSpace
xdotool type abc
xdotool key Tab Tab Tab Tab Tab Tab Tab space
timeout 20 xdotool search --sync --onlyvisible --name '^recognizer$' >/dev/null ||
    fail "the installed program showed no error box titled recognizer"
wineserver -k
wineserver -w

echo "a file of the user's" >"$installed/notes.txt"
started=$(seconds)
run "$installed/uninstall.exe" /S
uninstall_time=$(awk "BEGIN { print $(seconds) - $started }")
[[ $(files) == "notes.txt " ]] || fail "left after uninstalling: $(files)"
[[ ! -e $shortcut ]] || fail "the shortcut is left after uninstalling"
wine reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry is left after uninstalling"

# Another folder, given on the command line.
run "$setup" /S '/D=C:\Apps\Recognizer'
[[ -f $WINEPREFIX/drive_c/Apps/Recognizer/recognizer.exe ]] || fail "/D= did not choose the folder"
[[ $(value InstallLocation) == 'C:\Apps\Recognizer' ]] || fail "InstallLocation after /D= is $(value InstallLocation)"
run "$WINEPREFIX/drive_c/Apps/Recognizer/uninstall.exe" /S
[[ ! -e $WINEPREFIX/drive_c/Apps/Recognizer ]] || fail "the folder given by /D= is left after uninstalling"

listed=$(sed -n 's/^    \([^ ]*\) .*/\1/p' packaging/windows/README.txt | sort | tr '\n' ' ')
held=$(python3 -c 'import sys, zipfile; print(" ".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())) + " ")' "$archive")
[[ $listed == "$held" ]] || fail "the archive holds $held, its read-me lists $listed"

printf 'windows-installer-check: installed in %.1f s, uninstalled in %.1f s under Wine; installer %s bytes\n' \
    "$install_time" "$uninstall_time" "$(stat -c %s "$setup")"
