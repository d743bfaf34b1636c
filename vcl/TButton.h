// SPDX-License-Identifier: MIT
#pragma once

#include "TButtonControl.h"

// Caption, click event and design text all come from the base class.
class TButton : public TButtonControl
{
public:
    explicit TButton(TComponent* Owner, QWidget* parent);
};
