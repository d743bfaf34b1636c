# SPDX-License-Identifier: MIT
# The Qt tree's settings: the program installs with its desktop files, and a
# packaging tree copies its debug symbols out for their own package.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME program)
set(RECOGNIZER_DEBUG_SYMBOLS ${PROJECT_BINARY_DIR}/debug-symbols)
