// SPDX-License-Identifier: MIT
#pragma once

#include "TControl.h"

#include <vector>

class QLabel;

class TLabel : public TControl
{
public:
    explicit TLabel(TComponent* Owner, QWidget* parent);

    String Caption() const;
    void SetCaption(const String& caption);

    // The caption names the control to assistive technology, now and whenever it changes.
    void AddNamedControl(TControl& control);

protected:
    void ReadOptions(const TControlOptions& options) override;
    void SetDesignText(const String& text) override { SetCaption(text); }

private:
    void AdjustBounds();

    QLabel* Label_;
    bool AutoSize_ = true;
    // Widgets of the same window, which outlive no label of it.
    std::vector<QWidget*> Named_;
};
