#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The layer check against small trees, each with one fault put in at a
chosen place: it names the file, the line and the include or the name, and
it passes a tree that keeps to its layers."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_layers.py')

# A tree that keeps to its layers.
CLEAN = {
    'vcl/include/vcl/TEdit.h': '#pragma once\n#include "vcl/TControl.h"\n',
    'vcl/include/vcl/TControl.h': '#pragma once\n#include "vcl/NativeHandle.h"\n// Qt, HWND and emscripten::val stay out.\n',
    'vcl/include/vcl/NativeHandle.h': '#pragma once\nstruct TNativeForm;\n',
    'vcl/contract/Native.h': '#pragma once\n#include "vcl/NativeHandle.h"\n#include "vcl/rtl/SysUtils.h"\n',
    'vcl/internal/Events.h': '#pragma once\n#include "vcl/rtl/Classes.h"\n',
    'vcl/include/vcl/rtl/SysUtils.h': '#pragma once\n#include <string>\n',
    'vcl/include/vcl/rtl/Classes.h': '#pragma once\n#include "vcl/rtl/SysUtils.h"\n',
    'vcl/rtl/SysUtils.cpp': '#include "vcl/rtl/SysUtils.h"\n',
    'vcl/qt/QtNative.h': '#pragma once\n#include "vcl/contract/Native.h"\n#include <QWidget>\n',
    'vcl/qt/x11/Display.cpp': '#include "QtNative.h"\n#include "vcl/rtl/SysUtils.h"\n#include "vcl/linux/Held.h"\n',
    'vcl/linux/Held.h': '#pragma once\n#include <xcb/xcb.h>\nxcb_connection_t* held;\n',
    'vcl/linux/Held.cpp': '#include "Held.h"\n',
    'vcl/win32/Control.cpp': '#include "Win32Native.h"\n#include <windows.h>\nHWND window;\n',
    'vcl/win32/Win32Native.h': '#include "vcl/contract/Native.h"\n',
    'vcl/web/Control.cpp': '#include "vcl/contract/Native.h"\n#include <emscripten/val.h>\n',
    'vcl/internal/Layout.h': '#pragma once\n',
}

# Each fault: the file it changes, the lines added to it, and what the check must say.
FAULTS = [
    ('HalfIncludesAPublicHeader', 'vcl/win32/Control.cpp', '#include "vcl/TEdit.h"\n',
     'vcl/win32/Control.cpp:4 includes vcl/include/vcl/TEdit.h'),
    ('HalfIncludesAnInternalHeaderFromBeside', 'vcl/qt/x11/Display.cpp', '#include "../../internal/Events.h"\n',
     'vcl/qt/x11/Display.cpp:4 includes vcl/internal/Events.h'),
    ('LinuxPartIncludesTheContract', 'vcl/linux/Held.cpp', '#include "vcl/contract/Native.h"\n',
     'vcl/linux/Held.cpp:2 includes vcl/contract/Native.h'),
    ('LinuxPartNamesAQtClass', 'vcl/linux/Held.h', 'QByteArray said;\n',
     "vcl/linux/Held.h:4 names Qt's toolkit: QByteArray"),
    ('HalfIncludesAnInternalHeaderFromTheRoot', 'vcl/web/Control.cpp', '#include "vcl/internal/Layout.h"\n',
     'vcl/web/Control.cpp:3 includes vcl/internal/Layout.h'),
    ('HalfIncludesAnotherHalf', 'vcl/web/Control.cpp', '#include "vcl/win32/Win32Native.h"\n',
     'vcl/web/Control.cpp:3 includes vcl/win32/Win32Native.h'),
    ('ANewHalfIncludesAPublicHeader', 'vcl/gtk/Control.cpp',
     '#include "vcl/contract/Native.h"\n#include "../include/vcl/TEdit.h"\n',
     'vcl/gtk/Control.cpp:2 includes vcl/include/vcl/TEdit.h'),
    ('PublicHeaderNamesAQtClass', 'vcl/include/vcl/TControl.h', 'QWidget* widget;\n',
     "vcl/include/vcl/TControl.h:4 names Qt's window system: QWidget"),
    ('ContractIncludesWindowsH', 'vcl/contract/Native.h', '#include <windows.h>\n',
     "vcl/contract/Native.h:4 names windows.h's window system"),
    ('InternalHeaderNamesAHandle', 'vcl/internal/Events.h', 'void Show(HWND owner);\n',
     "vcl/internal/Events.h:3 names windows.h's window system: HWND"),
    ('RunTimeNamesEmscriptensVal', 'vcl/include/vcl/rtl/Classes.h', 'emscripten::val Element;\n',
     "vcl/include/vcl/rtl/Classes.h:3 names Emscripten's window system: emscripten"),
    ('RunTimeSourceIncludesX11', 'vcl/rtl/SysUtils.cpp', '#include <xcb/xcb.h>\n',
     "vcl/rtl/SysUtils.cpp:2 names X11's window system"),
    ('PublicHeaderIncludesEmscripten', 'vcl/include/vcl/TEdit.h', '#include <emscripten/val.h>\n',
     "vcl/include/vcl/TEdit.h:3 names Emscripten's window system"),
    ('PublicHeaderIncludesX11', 'vcl/include/vcl/TEdit.h', '#include <X11/Xlib.h>\n',
     "vcl/include/vcl/TEdit.h:3 names X11's window system"),
]


def make_tree(root, changed=None, added=''):
    """The clean tree, with the lines added to one of its files or to a new one."""
    files = dict(CLEAN)
    files[changed] = files.get(changed, '') + added
    for path, text in files.items():
        if path is None:
            continue
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as file:
            file.write(text)


def run_check(root):
    return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True, timeout=30)


class LayerCheck(unittest.TestCase):
    def test_a_tree_that_keeps_to_its_layers_passes(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root)
            result = run_check(root)
            self.assertEqual((result.returncode, result.stdout), (0, ''))

    def test_each_fault_is_named(self):
        for name, path, added, said in FAULTS:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                make_tree(root, path, added)
                result = run_check(root)
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                lines = result.stdout.splitlines()
                self.assertEqual(len(lines), 1, result.stdout)
                self.assertIn(said, lines[0])


if __name__ == '__main__':
    unittest.main()
