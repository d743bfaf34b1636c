// SPDX-License-Identifier: MIT
#pragma once

#include "TControl.h"

#include <vector>

class TLabel : public TControl
{
public:
    explicit TLabel(TForm* Parent);

    String Caption() const;
    void SetCaption(const String& caption);

    // The caption names the control to assistive technology, now and whenever it changes.
    void AddNamedControl(TControl& control);

protected:
    void ReadOptions(const TControlOptions& options) override;
    void SetDesignText(const String& text) override { SetCaption(text); }

private:
    // An auto-sized label is as wide as its caption on one line and one line
    // high; an empty caption is measured as a space, so the label keeps a width.
    void AdjustBounds();

    bool AutoSize_ = true;
    // Controls of the same form, which outlive no label of it.
    std::vector<TControl*> Named_;
};
