// SPDX-License-Identifier: MIT
#include "TEdit.h"

#include "Native.h"

TEdit::TEdit(TForm* Parent) : TControl(Parent, TControlKind::Edit)
{
    Native::OnTextChange(Native(), [this] {
        const String text = Text();
        for (TControl* described : Described_)
            Native::SetAccessibleDescription(described->Native(), text);
    });
}

String TEdit::Text() const
{
    return Native::Text(Native());
}

void TEdit::SetText(const String& text)
{
    Native::SetText(Native(), text);
}

void TEdit::AddDescribedControl(TControl& control)
{
    Described_.push_back(&control);
    Native::SetAccessibleDescription(control.Native(), Text());
}
