// SPDX-License-Identifier: MIT
#include "vcl/TEdit.h"

#include "contract/Native.h"
#include "internal/Events.h"
#include "internal/NativeAccess.h"

// Passes the text through to the window system's control and, at each change, hands it as the
// description to the registered controls.
TEdit::TEdit(TComponent* Owner, TNativeHandle<TNativeControl> native) : TControl(Owner, std::move(native))
{
    Native::OnTextChange(Native(), [this] {
        // With no control to describe, the text is not fetched.
        if (Described_.empty())
            return;
        RunEventHandler([this] {
            const String text = Text();
            for (TControl* described : Described_)
                Native::SetAccessibleDescription(TNativeAccess::Of(*described), text);
        });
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
    // Only registers the control; OnTextChange sets its description from the next change on.
    Described_.push_back(&control);
}
