#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks what no compiler can see of the component layer's parts:

- a half of the layer (each folder of vcl/ but include/, contract/,
  internal/, rtl/ and linux/: qt/, win32/, web/) includes of the layer only
  the contract (vcl/contract/), the run-time (vcl/include/vcl/rtl/), what
  every half on a Linux desktop shares (vcl/linux/) and its own folder: a
  half builds with the layer's insides on its include path;
- what every half on a Linux desktop shares (vcl/linux/) includes nothing
  of the layer but its own folder, and names no toolkit: not Qt's names,
  windows.h's or Emscripten's (X11's it may);
- the layer's shared code (vcl/, vcl/include/, vcl/contract/, vcl/internal/,
  vcl/rtl/) names no window system: not Qt's names, not windows.h or its
  handles and types, not Emscripten's headers or its val, not X11's.

The build keeps the rest: the window module (ui/), the programs (app/) and
the model (core/) build with the layer's public headers alone
(vcl/include/) on their include path, or none of the layer's.

    check_layers.py ROOT

Prints one line for each fault, naming the file, the line and what it
includes or names, and ends with status 1 if there is any."""

import os
import re
import sys

# The layer's own folders; every other folder of vcl/ is a half, but for the
# parts that the halves of one desktop share.
SHARED = ('', 'include', 'contract', 'internal', 'rtl')
DESKTOP_PARTS = ('linux',)
SOURCE = re.compile(r'\.(h|hpp|cpp|inc)$')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')

WINDOW_SYSTEM_NAMES = [
    ("Qt's", re.compile(r'\bQ[A-Z][A-Za-z0-9]*\b|\bQt::|#\s*include\s*<Q')),
    ("windows.h's", re.compile(r'#\s*include\s*<(windows|winuser|wingdi|commctrl|oleacc|ole2)\.h>'
                               r'|\bH(WND|INSTANCE|MODULE|FONT|DC|BRUSH|ICON|MENU|GDIOBJ|ANDLE)\b'
                               r'|\b(WPARAM|LPARAM|LRESULT|WNDPROC|WINAPI|CALLBACK|DWORD|LONG_PTR|UINT_PTR)\b')),
    ("Emscripten's", re.compile(r'\bemscripten\b|#\s*include\s*<emscripten|\bEM_(JS|ASM|VAL)\b|\bEMSCRIPTEN_\w+'
                                r'|\bEmval\b|\bval::')),
    ("X11's", re.compile(r'#\s*include\s*<(X11|xcb)/|\bxcb_\w+')),
]


def without_comments(text):
    """The text with its comments blanked out, keeping its lines."""
    def blank(match):
        return re.sub(r'[^\n]', ' ', match.group(0))
    return re.sub(r'//[^\n]*|/\*.*?\*/', blank, text, flags=re.S)


def sources(folder, recursive=True):
    if not os.path.isdir(folder):
        return
    for directory, subfolders, files in os.walk(folder):
        for name in sorted(files):
            if SOURCE.search(name):
                yield os.path.join(directory, name)
        if not recursive:
            return
        subfolders.sort()


def resolve(root, including, include, own):
    """The file an include names, as the compiler finds it: beside the
    including file, in the half's own folder, among the layer's public
    headers, or from the project's root."""
    for base in (os.path.dirname(including), own, os.path.join(root, 'vcl', 'include'), root):
        if base is None:
            continue
        candidate = os.path.normpath(os.path.join(base, include))
        if os.path.isfile(candidate):
            return os.path.relpath(candidate, root)
    return None


def includes(path):
    with open(path, encoding='utf-8') as file:
        for number, line in enumerate(file, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1)


def check(root):
    root = os.path.abspath(root)
    faults = []
    relative = lambda path: os.path.relpath(path, root)

    halves = sorted(name for name in os.listdir(os.path.join(root, 'vcl')) if name not in SHARED + DESKTOP_PARTS
                    and os.path.isdir(os.path.join(root, 'vcl', name)))
    for half in halves:
        own = os.path.join(root, 'vcl', half)
        allowed = ('vcl/contract/', 'vcl/include/vcl/rtl/', 'vcl/include/vcl/NativeHandle.h', 'vcl/linux/',
                   'vcl/%s/' % half)
        for path in sources(own):
            for number, include in includes(path):
                found = resolve(root, path, include, own)
                if found and found.startswith('vcl/') and not found.startswith(allowed):
                    faults.append('%s:%d includes %s: a half includes of the layer only vcl/contract/, the '
                                  'run-time and its own folder' % (relative(path), number, found))

    for part in DESKTOP_PARTS:
        own = os.path.join(root, 'vcl', part)
        for path in sources(own):
            for number, include in includes(path):
                found = resolve(root, path, include, own)
                if found and found.startswith('vcl/') and not found.startswith('vcl/%s/' % part):
                    faults.append('%s:%d includes %s: vcl/%s/ includes nothing of the layer but its own folder'
                                  % (relative(path), number, found, part))
            with open(path, encoding='utf-8') as file:
                lines = without_comments(file.read()).split('\n')
            for number, line in enumerate(lines, 1):
                for system, names in WINDOW_SYSTEM_NAMES:
                    match = names.search(line)
                    if match and system != "X11's":
                        faults.append('%s:%d names %s toolkit: %s' % (relative(path), number, system,
                                                                        match.group(0).strip()))

    for part in SHARED:
        for path in sources(os.path.join(root, 'vcl', part), recursive=part == 'include'):
            with open(path, encoding='utf-8') as file:
                lines = without_comments(file.read()).split('\n')
            for number, line in enumerate(lines, 1):
                for system, names in WINDOW_SYSTEM_NAMES:
                    match = names.search(line)
                    if match:
                        faults.append('%s:%d names %s window system: %s' %
                                      (relative(path), number, system, match.group(0).strip()))

    return faults


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    faults = check(sys.argv[1])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
