#pragma once

#include "TControl.h"

class QCheckBox;

class TCheckBox : public TControl
{
public:
    explicit TCheckBox(TComponent* Owner, QWidget* parent);

    String Caption() const;
    void SetCaption(const String& caption);
    bool Checked() const;

    void ReadDesign(const TControlDesign& design, const TDesignScale& scale) override;

    // Fires after the box changed its state, however it was toggled.
    TNotifyEvent OnClick;

private:
    QCheckBox* CheckBox_;
};
