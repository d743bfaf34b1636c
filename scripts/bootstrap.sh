#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that a job needs, and only those that are missing.
#   bootstrap.sh run    building and running the program
#   bootstrap.sh web    building the program as a web page and serving it
#   bootstrap.sh test   all of that, and testing, benchmarking and packaging it
set -euo pipefail

run_packages=(
    cmake make g++
    qt6-base-dev libxcb1-dev pkg-config
    fonts-wine qt6-translations-l10n
)
web_packages=(
    cmake make emscripten fonts-wine python3 python3-fonttools python3-brotli
)
test_packages=(
    clang libclang-rt-14-dev clang-format shellcheck pyflakes3
    libgtest-dev libbenchmark-dev qt6-base-private-dev
    libx11-dev libxdamage-dev libpng-dev
    xvfb xauth xdotool x11-utils x11-xserver-utils
    weston qt6-wayland
    desktop-file-utils appstream
    dpkg-dev file lintian
    valgrind dbus-daemon
    g++-mingw-w64-x86-64-posix wine wine64 python3 nsis
    chromium chromium-driver python3-selenium
    firefox-esr python3-websocket webkit2gtk-driver
    default-jre-headless python3-pyatspi at-spi2-core
)

case ${1:-test} in
run) packages=("${run_packages[@]}") ;;
web) packages=("${web_packages[@]}") ;;
test) packages=("${run_packages[@]}" "${web_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: $0 run|web|test" >&2
    exit 2
    ;;
esac

missing=()
declare -A asked=()
for package in "${packages[@]}"; do
    # The lists share some (cmake, python3): each is asked for once.
    [[ -z ${asked[$package]:-} ]] || continue
    asked[$package]=1
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
# The page's checkers come from the npm registry, through npm: Debian's, where
# the machine has no npm of its own.
if [[ ${1:-test} == test ]] && ! command -v npm >/dev/null; then
    missing+=(npm)
fi
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    as_root=(sudo)
else
    echo "error: these Debian packages are missing and cannot be installed without root or sudo:" >&2
    echo "  ${missing[*]}" >&2
    echo "install them with: sudo apt-get install ${missing[*]}" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
