// SPDX-License-Identifier: MIT
#pragma once

#include "TControl.h"

class QLabel;

class TLabel : public TControl
{
public:
    explicit TLabel(TComponent* Owner, QWidget* parent);

    String Caption() const;
    void SetCaption(const String& caption);

protected:
    void ReadOptions(const TControlOptions& options) override;
    void SetDesignText(const String& text) override { SetCaption(text); }

private:
    void AdjustBounds();

    QLabel* Label_;
    bool AutoSize_ = true;
};
