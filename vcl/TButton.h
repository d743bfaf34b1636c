#pragma once

#include "TControl.h"

class QPushButton;

class TButton : public TControl
{
public:
    explicit TButton(TComponent* Owner, QWidget* parent);

    String Caption() const;
    void SetCaption(const String& caption);

    void ReadDesign(const TControlDesign& design, const TDesignScale& scale) override;

    TNotifyEvent OnClick;

private:
    QPushButton* Button_;
};
