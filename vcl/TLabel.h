// SPDX-License-Identifier: MIT
#pragma once

#include "TControl.h"

#include <vector>

class TLabel : public TControl
{
public:
    // A label measures its captions in its font of the form.
    TLabel(TComponent* Owner, const TNativeForm& form, TNativeHandle<TNativeControl> native);

    String Caption() const;
    void SetCaption(const String& caption);

    // From now on the caption names the control to assistive technology
    // whenever it changes; its row gave the control the caption of now.
    void AddNamedControl(TControl& control);

protected:
    void ReadOptions(const TControlDesign& design) override;

private:
    // An auto-sized label takes the size of its caption.
    void AdjustBounds();

    const TNativeForm& Form_;
    bool AutoSize_ = true;
    TControlFont Font_;
    // Controls of the same form, which outlive no label of it.
    std::vector<TControl*> Named_;
};
