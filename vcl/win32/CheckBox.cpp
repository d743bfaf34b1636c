// SPDX-License-Identifier: MIT
// Check boxes: BUTTON controls that tick themselves, drawn over the form's
// background (the form answers WM_CTLCOLORSTATIC).
#include "Win32Kind.h"

namespace {

DWORD CheckBoxStyle(const Native::TControlRow&)
{
    return BS_AUTOCHECKBOX;
}

} // namespace

const TWin32Kind Win32CheckBox{L"BUTTON", CheckBoxStyle, 0, TextAsItIs, nullptr, SetWindowText, nullptr, false};

namespace Native {

bool Checked(const TNativeControl& control)
{
    return SendMessageW(control.Handle, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

} // namespace Native
