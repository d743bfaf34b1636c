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
    'vcl/TEdit.h': '#pragma once\n#include "TControl.h"\n',
    'vcl/TControl.h': '#pragma once\n#include "contract/NativeHandle.h"\n// Qt, HWND and emscripten::val stay out.\n',
    'vcl/contract/Native.h': '#pragma once\n#include "NativeHandle.h"\n#include "vcl/rtl/SysUtils.h"\n',
    'vcl/contract/NativeHandle.h': '#pragma once\nstruct TNativeForm;\n',
    'vcl/internal/Events.h': '#pragma once\n#include "vcl/rtl/Classes.h"\n',
    'vcl/rtl/SysUtils.h': '#pragma once\n#include <string>\n',
    'vcl/rtl/Classes.h': '#pragma once\n#include "SysUtils.h"\n',
    'vcl/qt/QtNative.h': '#pragma once\n#include "vcl/contract/Native.h"\n#include <QWidget>\n',
    'vcl/qt/x11/Display.cpp': '#include "QtNative.h"\n#include "vcl/rtl/SysUtils.h"\n',
    'vcl/win32/Control.cpp': '#include "Win32Native.h"\n#include <windows.h>\nHWND window;\n',
    'vcl/win32/Win32Native.h': '#include "vcl/contract/Native.h"\n',
    'vcl/web/Control.cpp': '#include "vcl/contract/Native.h"\n#include <emscripten/val.h>\n',
    'ui/Unit1.h': '#include "vcl/TEdit.h"\n#include "vcl/rtl/SysUtils.h"\n#include "core/recognition.h"\n',
    'core/recognition.h': '#pragma once\n',
    'app/main.cpp': '#include "ui/Unit1.h"\n#include "vcl/TEdit.h"\n',
    'app/web/page_markup.cpp': '#include "vcl/internal/Layout.h"\n#include "vcl/web/Markup.h"\n',
    'vcl/internal/Layout.h': '#pragma once\n',
    'vcl/web/Markup.h': '#pragma once\n',
}

# Each fault: the file it changes, the lines added to it, and what the check must say.
FAULTS = [
    ('HalfIncludesAPublicHeader', 'vcl/win32/Control.cpp', '#include "vcl/TEdit.h"\n',
     'vcl/win32/Control.cpp:4 includes vcl/TEdit.h'),
    ('HalfIncludesAnInternalHeaderFromBeside', 'vcl/qt/x11/Display.cpp', '#include "../../internal/Events.h"\n',
     'vcl/qt/x11/Display.cpp:3 includes vcl/internal/Events.h'),
    ('HalfIncludesAnotherHalf', 'vcl/web/Control.cpp', '#include "vcl/win32/Win32Native.h"\n',
     'vcl/web/Control.cpp:3 includes vcl/win32/Win32Native.h'),
    ('ANewHalfIncludesAPublicHeader', 'vcl/gtk/Control.cpp', '#include "vcl/contract/Native.h"\n#include "../TEdit.h"\n',
     'vcl/gtk/Control.cpp:2 includes vcl/TEdit.h'),
    ('PublicHeaderNamesAQtClass', 'vcl/TControl.h', 'QWidget* widget;\n',
     "vcl/TControl.h:4 names Qt's window system: QWidget"),
    ('ContractIncludesWindowsH', 'vcl/contract/Native.h', '#include <windows.h>\n',
     "vcl/contract/Native.h:4 names windows.h's window system"),
    ('InternalHeaderNamesAHandle', 'vcl/internal/Events.h', 'void Show(HWND owner);\n',
     "vcl/internal/Events.h:3 names windows.h's window system: HWND"),
    ('RunTimeNamesEmscriptensVal', 'vcl/rtl/Classes.h', 'emscripten::val Element;\n',
     "vcl/rtl/Classes.h:3 names Emscripten's window system: emscripten"),
    ('PublicHeaderIncludesEmscripten', 'vcl/TEdit.h', '#include <emscripten/val.h>\n',
     "vcl/TEdit.h:3 names Emscripten's window system"),
    ('PublicHeaderIncludesX11', 'vcl/TEdit.h', '#include <X11/Xlib.h>\n', "vcl/TEdit.h:3 names X11's window system"),
    ('WindowModuleIncludesTheContract', 'ui/Unit1.h', '#include "vcl/contract/Native.h"\n',
     'ui/Unit1.h:4 includes vcl/contract/Native.h'),
    ('EntryIncludesAHalf', 'app/main.cpp', '#include "vcl/qt/QtNative.h"\n',
     'app/main.cpp:3 includes vcl/qt/QtNative.h'),
    ('BuildToolIncludesAnotherHalf', 'app/web/page_markup.cpp', '#include "vcl/qt/QtNative.h"\n',
     'app/web/page_markup.cpp:3 includes vcl/qt/QtNative.h'),
    ('BuildToolIncludesTheEvents', 'app/web/page_markup.cpp', '#include "vcl/internal/Events.h"\n',
     'app/web/page_markup.cpp:3 includes vcl/internal/Events.h'),
    ('ProgramResourceToolIncludesTheContract', 'app/qt/icon_pixels.cpp', '#include "vcl/contract/Native.h"\n',
     'app/qt/icon_pixels.cpp:1 includes vcl/contract/Native.h'),
    ('ModelIncludesTheLayer', 'core/recognition.h', '#include "vcl/rtl/SysUtils.h"\n',
     'core/recognition.h:2 includes vcl/rtl/SysUtils.h'),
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
