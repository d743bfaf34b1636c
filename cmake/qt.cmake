# SPDX-License-Identifier: MIT
# The Qt tree's settings: the program installs with its desktop files, and a
# packaging tree copies its debug symbols out for their own package.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME program)
set(RECOGNIZER_DEBUG_SYMBOLS ${PROJECT_BINARY_DIR}/debug-symbols)
# The Qt half's part for a Linux desktop (X11, Wayland and POSIX: vcl/linux,
# vcl/qt/x11); without it the half builds for a Qt without X11, as on macOS.
option(RECOGNIZER_QT_X11 "Build the Qt half with its X11 and Linux desktop part" ON)
