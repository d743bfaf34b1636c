// SPDX-License-Identifier: MIT
#pragma once

#include "TControl.h"

#include <vector>

// A label that sizes itself to its caption, unless its row says otherwise.
class TLabel : public TControl
{
public:
    TLabel(TComponent* Owner, TNativeHandle<TNativeControl> native);

    String Caption() const;
    void SetCaption(const String& caption);

    // From now on the caption names the control to assistive technology
    // whenever it changes; its row gave the control the caption of now.
    void AddNamedControl(TControl& control);

private:
    // Controls of the same form, which outlive no label of it.
    std::vector<TControl*> Named_;
};
