// SPDX-License-Identifier: MIT
#pragma once

#include "TControl.h"

class EditWidget;

// A single-line text box with no length limit and one level of undo.
class TEdit : public TControl
{
public:
    explicit TEdit(TComponent* Owner, QWidget* parent);

    String Text() const;
    void SetText(const String& text);

protected:
    void SetDesignText(const String& text) override { SetText(text); }

private:
    EditWidget* Edit_;
};
