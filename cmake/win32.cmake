# SPDX-License-Identifier: MIT
# The Windows tree's settings: none beyond its toolchain (mingw-w64-x86_64.cmake).
