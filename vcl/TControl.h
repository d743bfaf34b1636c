// A visible control: a component with a widget, a place on its form and a font.
#pragma once

#include "Classes.h"
#include "FormDesign.h"

class QWidget;
struct TDesignScale;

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

    // Takes the columns of a design row that apply to this kind of control.
    virtual void ReadDesign(const TControlDesign& design, const TDesignScale& scale);

protected:
    TControl(TComponent* Owner, QWidget* widget);

    // Runs an event handler with the application's error display around it.
    void Fire(const TNotifyEvent& event);

private:
    QWidget* Widget_;
};
