#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The strip that the package's installation runs on the program: its symbols
# and the compiler's notes (.comment) go; the debug symbols package keeps
# what a debugger needs.
exec strip --strip-all --remove-section=.comment "$@"
