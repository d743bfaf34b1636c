// SPDX-License-Identifier: MIT
#include "TLabel.h"

#include "contract/Native.h"
#include "internal/NativeAccess.h"

TLabel::TLabel(TComponent* Owner, TNativeHandle<TNativeControl> native) : TControl(Owner, std::move(native)) {}

String TLabel::Caption() const
{
    return Native::Text(Native());
}

void TLabel::SetCaption(const String& caption)
{
    Native::SetText(Native(), caption);
    for (TControl* named : Named_)
        Native::SetAccessibleName(TNativeAccess::Of(*named), caption);
}

void TLabel::AddNamedControl(TControl& control)
{
    Named_.push_back(&control);
}
