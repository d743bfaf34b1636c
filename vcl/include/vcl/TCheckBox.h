// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TButtonControl.h"

// Its click event fires after the box changed its state, however it was toggled.
class TCheckBox : public TButtonControl
{
public:
    TCheckBox(TComponent* Owner, TNativeHandle<TNativeControl> native);

    bool Checked() const;
};
