// SPDX-License-Identifier: MIT
// A visible control: a component with a place on its form, a font and a
// window system's control behind it.
#pragma once

#include "NativeHandle.h"
#include "rtl/Classes.h"
#include "rtl/FormDesign.h"

class TForm;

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

    // Takes a design row already laid out for the screen: name, tag, font,
    // place and size, tab stop, the kind's options, then the caption or text.
    void ReadDesign(const TControlDesign& design);

    // The click event of the kinds of control that have one, else null.
    virtual TNotifyEvent* ClickEvent() { return nullptr; }

    // For the layer's own half, and for its tests.
    TNativeControl& Native() const { return *Native_; }

protected:
    // A control of the kind, created on the form's window.
    TControl(TForm* Parent, TControlKind kind);

    virtual void ReadOptions(const TControlOptions& /*options*/) {}
    virtual void SetDesignText(const String& text) = 0;

    // Runs an event handler; an exception that escapes it is shown.
    void Fire(const TNotifyEvent& event);

private:
    TNativeHandle<TNativeControl> Native_;
};
