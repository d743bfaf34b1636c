// SPDX-License-Identifier: MIT
// Buttons: push BUTTON controls. Enter presses the focused one: the form
// names it as its default (DM_GETDEFID) and the dialog manager presses it.
#include "Win32Kind.h"

namespace {

DWORD ButtonStyle(const Native::TControlRow&)
{
    return BS_PUSHBUTTON;
}

} // namespace

const TWin32Kind Win32Button{L"BUTTON", ButtonStyle, 0, TextAsItIs, nullptr, SetWindowText, nullptr, true};
