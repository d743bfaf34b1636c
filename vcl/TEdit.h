// SPDX-License-Identifier: MIT
#pragma once

#include "TControl.h"

class EditWidget;

// A single-line text box with one level of undo. The program may write text
// of any length into it; the user may put in at most EditWidget::UserTextLimit
// characters.
class TEdit : public TControl
{
public:
    explicit TEdit(TComponent* Owner, QWidget* parent);

    String Text() const;
    void SetText(const String& text);

    // The text describes the control to assistive technology, now and whenever it changes.
    void AddDescribedControl(TControl& control);

protected:
    void SetDesignText(const String& text) override { SetText(text); }

private:
    EditWidget* Edit_;
};
