// SPDX-License-Identifier: MIT
#pragma once

#include "TButtonControl.h"

// Its click event fires after the box changed its state, however it was toggled.
class TCheckBox : public TButtonControl
{
public:
    explicit TCheckBox(TForm* Parent);

    bool Checked() const;
};
