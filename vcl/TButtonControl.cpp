// SPDX-License-Identifier: MIT
#include "TButtonControl.h"

#include "Native.h"

TButtonControl::TButtonControl(TForm* Parent, TControlKind kind) : TControl(Parent, kind)
{
    Native::OnClick(Native(), [this] { Click(); });
}

void TButtonControl::SetCaption(const String& caption)
{
    Native::SetText(Native(), caption);
}
