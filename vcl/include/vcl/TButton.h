// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TButtonControl.h"

// A push button, pressed by a click, by Space, and by Enter while it has the focus.
class TButton : public TButtonControl
{
public:
    TButton(TComponent* Owner, TNativeHandle<TNativeControl> native);
};
