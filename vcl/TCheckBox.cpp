// SPDX-License-Identifier: MIT
#include "vcl/TCheckBox.h"

#include "contract/Native.h"

// Asks the window system's control for the state on each call and keeps no copy.
TCheckBox::TCheckBox(TComponent* Owner, TNativeHandle<TNativeControl> native) : TButtonControl(Owner, std::move(native))
{
}

bool TCheckBox::Checked() const
{
    return Native::Checked(Native());
}
