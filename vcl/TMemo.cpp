// SPDX-License-Identifier: MIT
#include "vcl/TMemo.h"

#include "contract/Native.h"
#include "vcl/rtl/Unicode.h"

// Reads and writes the memo by whole lines, passing written text through FirstLineOf.
TMemo::TMemo(TComponent* Owner, TNativeHandle<TNativeControl> native) : TControl(Owner, std::move(native)) {}

int TMemo::LineCount() const
{
    return Native::LineCount(Native());
}

String TMemo::Line(int index) const
{
    // With 3 lines, 0 to 2 are valid; -1 or 3 gives an empty text.
    if (index < 0 || index >= LineCount())
        return {};
    return Native::Line(Native(), index);
}

void TMemo::SetLine(int index, const String& text)
{
    // A write outside the lines is dropped and adds none.
    if (index < 0 || index >= LineCount())
        return;
    Native::ReplaceLine(Native(), index, FirstLineOf(text));
}

void TMemo::AddLine(const String& text)
{
    Native::AppendLine(Native(), FirstLineOf(text));
}
