// SPDX-License-Identifier: MIT
#include "vcl/TButtonControl.h"

#include "contract/Native.h"

TButtonControl::TButtonControl(TComponent* Owner, TNativeHandle<TNativeControl> native)
    : TControl(Owner, std::move(native))
{
    // The handler captures this object, so the native control must not call it after the object is
    // destroyed.
    Native::OnClick(Native(), [this] { Click(); });
}

void TButtonControl::SetCaption(const String& caption)
{
    Native::SetText(Native(), caption);
}
