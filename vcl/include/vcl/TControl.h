// SPDX-License-Identifier: MIT
// A visible control: a component with a place on its form and a window
// system's control behind it, which its form makes from its row.
#pragma once

#include "vcl/NativeHandle.h"
#include "vcl/rtl/Classes.h"
#include "vcl/rtl/FormDesign.h"

class TControl : public TComponent
{
public:
    ~TControl() override;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);
    bool Enabled() const;
    void SetEnabled(bool enabled);

    // Takes what the component keeps of its row: its name and its tag.
    void ReadDesign(const TControlDesign& design);

    // The click event of the kinds of control that have one, else null.
    virtual TNotifyEvent* ClickEvent() { return nullptr; }

protected:
    // A control over the window system's, which its form made from its row.
    TControl(TComponent* Owner, TNativeHandle<TNativeControl> native);

    // Runs an event handler; an exception that escapes it is shown.
    void Fire(const TNotifyEvent& event);

    TNativeControl& Native() const { return *Native_; }

private:
    friend struct TNativeAccess;
    TNativeHandle<TNativeControl> Native_;
};
