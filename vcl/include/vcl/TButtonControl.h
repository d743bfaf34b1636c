// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TControl.h"

// What buttons and check boxes share: a caption and a click event.
class TButtonControl : public TControl
{
public:
    void SetCaption(const String& caption);

    // Runs the click event, as a click of the user's does.
    void Click() { Fire(OnClick); }

    TNotifyEvent* ClickEvent() override { return &OnClick; }
    TNotifyEvent OnClick;

protected:
    // Its click event follows the window system's click of the control.
    TButtonControl(TComponent* Owner, TNativeHandle<TNativeControl> native);
};
