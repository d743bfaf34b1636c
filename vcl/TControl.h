// SPDX-License-Identifier: MIT
// A visible control: a component with a widget, a place on its form and a font.
#pragma once

#include "rtl/Classes.h"
#include "rtl/FormDesign.h"

class QWidget;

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

    QWidget* Widget() const { return Widget_; }

    // Takes a design row already laid out for the screen: name, tag, font,
    // place and size, tab stop, the kind's options, then the caption or text.
    void ReadDesign(const TControlDesign& design);

    // The click event of the kinds of control that have one, else null.
    virtual TNotifyEvent* ClickEvent() { return nullptr; }

protected:
    TControl(TComponent* Owner, QWidget* widget);

    virtual void ReadOptions(const TControlOptions& /*options*/) {}
    virtual void SetDesignText(const String& text) = 0;

    // Runs an event handler with the application's error display around it.
    void Fire(const TNotifyEvent& event);

private:
    QWidget* Widget_;
};
