// SPDX-License-Identifier: MIT
#pragma once

#include "TControl.h"

class QLineEdit;

// A single-line text box with no length limit.
class TEdit : public TControl
{
public:
    explicit TEdit(TComponent* Owner, QWidget* parent);

    String Text() const;
    void SetText(const String& text);

protected:
    void SetDesignText(const String& text) override { SetText(text); }

private:
    QLineEdit* Edit_;
};
