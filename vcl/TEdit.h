// SPDX-License-Identifier: MIT
#pragma once

#include "TControl.h"

#include <vector>

// A single-line text box. The program may write text of any length into it,
// which the user cannot undo; the user may put in at most UserTextLimit
// characters.
class TEdit : public TControl
{
public:
    static constexpr int UserTextLimit = 200'000;

    explicit TEdit(TForm* Parent);

    String Text() const;
    void SetText(const String& text);

    // The text describes the control to assistive technology, now and whenever it changes.
    void AddDescribedControl(TControl& control);

protected:
    void SetDesignText(const String& text) override { SetText(text); }

private:
    // Controls of the same form, which outlive no text box of it.
    std::vector<TControl*> Described_;
};
