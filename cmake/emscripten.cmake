# SPDX-License-Identifier: MIT
# Building for the browser with Debian's Emscripten. Its optimiser runs
# under node and finds Debian's Node modules (acorn) only through NODE_PATH;
# what the tests build runs under node, whose own fetch cannot load a file's
# WebAssembly, so it is left off.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch CACHE STRING "Runs what the tree builds")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
