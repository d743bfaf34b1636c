// SPDX-License-Identifier: MIT
// A visible control: a component with a place on its form, a font and a
// window system's control behind it.
#pragma once

#include "rtl/Classes.h"
#include "rtl/FormDesign.h"

#include <memory>

class TForm;

// The window system's side of a control. Each half of the layer defines it
// for itself, so that nothing of a window system shows here.
struct TNativeControl;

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
    TControl(TForm* Parent, std::unique_ptr<TNativeControl> native);

    virtual void ReadOptions(const TControlOptions& /*options*/) {}
    virtual void SetDesignText(const String& text) = 0;

    // Runs an event handler; an exception that escapes it is shown.
    void Fire(const TNotifyEvent& event);

private:
    std::unique_ptr<TNativeControl> Native_;
};
