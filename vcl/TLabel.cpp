// SPDX-License-Identifier: MIT
#include "TLabel.h"

#include "Native.h"

TLabel::TLabel(TForm* Parent) : TControl(Parent, TControlKind::Label) {}

String TLabel::Caption() const
{
    return Native::Text(Native());
}

void TLabel::SetCaption(const String& caption)
{
    Native::SetText(Native(), caption);
    AdjustBounds();
    for (TControl* named : Named_)
        Native::SetAccessibleName(named->Native(), caption);
}

void TLabel::AddNamedControl(TControl& control)
{
    Named_.push_back(&control);
    Native::SetAccessibleName(control.Native(), Caption());
}

void TLabel::ReadOptions(const TControlOptions& options)
{
    AutoSize_ = options.AutoSize;
    Native::SetWordWrap(Native(), options.WordWrap);
}

void TLabel::AdjustBounds()
{
    if (!AutoSize_)
        return;
    const String caption = Caption();
    const Native::TExtent extent = Native::TextExtent(Native(), caption.empty() ? String(" ") : caption);
    SetBounds(Left(), Top(), extent.Width, extent.Height);
}
