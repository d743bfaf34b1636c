// SPDX-License-Identifier: MIT
#include "vcl/TCheckBox.h"

#include "Win32Native.h"

// The box toggles itself before it tells its form, which passes that on as a click.
TCheckBox::TCheckBox(TForm* Parent) : TButtonControl(Parent, NewChildWindow(Parent, L"BUTTON", BS_AUTOCHECKBOX, 0)) {}

bool TCheckBox::Checked() const
{
    return SendMessageW(HandleOf(*this), BM_GETCHECK, 0, 0) == BST_CHECKED;
}
