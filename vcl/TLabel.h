#pragma once

#include "TControl.h"

class QLabel;

class TLabel : public TControl
{
public:
    explicit TLabel(TComponent* Owner, QWidget* parent);

    String Caption() const;
    void SetCaption(const String& caption);
    bool AutoSize() const { return AutoSize_; }

    void ReadDesign(const TControlDesign& design, const TDesignScale& scale) override;

private:
    void AdjustBounds();

    QLabel* Label_;
    bool AutoSize_ = true;
};
