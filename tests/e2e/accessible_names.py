#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What a screen reader hears of the running program's main window through
AT-SPI, on the session bus of the environment: for each control of the window
"Form1" of the application "recognizer", in the window's order, a line of its
role, name and description, separated by "|". With "set", it writes a text
box's text as assistive technology does (a voice control, say), instead.

    accessible_names.py
    accessible_names.py set INDEX TEXT

Ends with status 1, saying why, when there is no such window within 20 s."""

import sys
import time

import pyatspi


def form():
    desktop = pyatspi.Registry.getDesktop(0)
    for application in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)):
        if application and application.name == 'recognizer':
            for window in (application.getChildAtIndex(i) for i in range(application.childCount)):
                if window and window.name == 'Form1':
                    return window
    return None


def main():
    deadline = time.monotonic() + 20
    window = form()
    while window is None:
        if time.monotonic() > deadline:
            sys.exit('accessible_names.py: no window Form1 of recognizer on the accessibility bus')
        time.sleep(0.2)
        window = form()
    if sys.argv[1:2] == ['set']:
        if not window.getChildAtIndex(int(sys.argv[2])).queryEditableText().setTextContents(sys.argv[3]):
            sys.exit('accessible_names.py: the text box took no text')
        return
    for control in (window.getChildAtIndex(i) for i in range(window.childCount)):
        print('%s|%s|%s' % (control.getRoleName(), control.name, control.description))


if __name__ == '__main__':
    main()
