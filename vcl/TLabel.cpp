// SPDX-License-Identifier: MIT
#include "vcl/TLabel.h"

#include "contract/Native.h"
#include "internal/Layout.h"
#include "internal/NativeAccess.h"

// Shows a caption and, when it changes, renames the registered controls from it and the text
// stored with each.
TLabel::TLabel(TComponent* Owner, TNativeHandle<TNativeControl> native) : TControl(Owner, std::move(native)) {}

String TLabel::Caption() const
{
    return Native::Text(Native());
}

void TLabel::SetCaption(const String& caption)
{
    Native::SetText(Native(), caption);
    for (const TNamed& named : Named_)
        Native::SetAccessibleName(TNativeAccess::Of(*named.Control), LabelledName(caption, named.NameWithoutCaption));
}

void TLabel::AddNamedControl(TControl& control, const String& nameWithoutCaption)
{
    // Sets no name itself; the next SetCaption does.
    Named_.push_back({&control, nameWithoutCaption});
}
