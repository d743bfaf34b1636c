// SPDX-License-Identifier: MIT
#include "TCheckBox.h"

#include "Native.h"

TCheckBox::TCheckBox(TForm* Parent) : TButtonControl(Parent, TControlKind::CheckBox) {}

bool TCheckBox::Checked() const
{
    return Native::Checked(Native());
}
