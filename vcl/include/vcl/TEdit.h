// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TControl.h"
#include "vcl/rtl/TextBox.h"

#include <vector>

// A single-line text box. The program may write text of any length into it,
// which the user cannot undo; the user may put in at most UserTextLimit
// characters.
class TEdit : public TControl
{
public:
    static constexpr int UserTextLimit = TextBoxUserLimit;

    TEdit(TComponent* Owner, TNativeHandle<TNativeControl> native);

    String Text() const;
    void SetText(const String& text);

    // From now on the text describes the control to assistive technology
    // whenever it changes; its row gave the control the text of now.
    void AddDescribedControl(TControl& control);

private:
    // Controls of the same form, which outlive no text box of it.
    std::vector<TControl*> Described_;
};
