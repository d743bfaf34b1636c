// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TControl.h"

#include <vector>

// A label that sizes itself to its caption, unless its row says otherwise.
class TLabel : public TControl
{
public:
    TLabel(TComponent* Owner, TNativeHandle<TNativeControl> native);

    String Caption() const;
    void SetCaption(const String& caption);

    // From now on the caption names the control to assistive technology
    // whenever it changes, and while it is empty `nameWithoutCaption` does;
    // its row gave the control the name of now.
    void AddNamedControl(TControl& control, const String& nameWithoutCaption);

private:
    struct TNamed {
        TControl* Control; // of the same form, which outlives no label of it
        String NameWithoutCaption;
    };
    std::vector<TNamed> Named_;
};
