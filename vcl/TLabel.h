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
    void AdjustBounds();

    bool AutoSize_ = true;
    // Controls of the same form, which outlive no label of it.
    std::vector<TControl*> Named_;
};
