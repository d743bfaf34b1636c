// SPDX-License-Identifier: MIT
#include "TLabel.h"

#include "contract/Native.h"
#include "internal/Layout.h"
#include "internal/NativeAccess.h"

TLabel::TLabel(TComponent* Owner, const TNativeForm& form, TNativeHandle<TNativeControl> native)
    : TControl(Owner, std::move(native)), Form_(form)
{
}

String TLabel::Caption() const
{
    return Native::Text(Native());
}

void TLabel::SetCaption(const String& caption)
{
    Native::SetText(Native(), caption);
    AdjustBounds();
    for (TControl* named : Named_)
        Native::SetAccessibleName(TNativeAccess::Of(*named), caption);
}

void TLabel::AddNamedControl(TControl& control)
{
    Named_.push_back(&control);
}

void TLabel::ReadOptions(const TControlDesign& design)
{
    AutoSize_ = design.Options.AutoSize;
    Font_ = design.Font;
}

void TLabel::AdjustBounds()
{
    if (!AutoSize_)
        return;
    const Native::TExtent extent = AutoSize(Form_, Font_, Caption());
    SetBounds(Left(), Top(), extent.Width, extent.Height);
}
