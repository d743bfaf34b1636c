// SPDX-License-Identifier: MIT
#pragma once

#include "TControl.h"

class QAbstractButton;

// What buttons and check boxes share: a caption and a click event.
class TButtonControl : public TControl
{
public:
    void SetCaption(const String& caption);

    TNotifyEvent* ClickEvent() override { return &OnClick; }
    TNotifyEvent OnClick;

protected:
    TButtonControl(TComponent* Owner, QAbstractButton* button);

    void SetDesignText(const String& text) override { SetCaption(text); }
    QAbstractButton* Button() const { return Button_; }

private:
    QAbstractButton* Button_;
};
