// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TControl.h"

// A multi-line text box whose lines are counted from 0. The program's writes
// keep the number of lines (a line is cut at a line break in its text) and
// cannot be undone by the user.
class TMemo : public TControl
{
public:
    TMemo(TComponent* Owner, TNativeHandle<TNativeControl> native);

    int LineCount() const;
    // The empty text for a line that does not exist.
    String Line(int index) const;
    // Changes nothing for a line that does not exist.
    void SetLine(int index, const String& text);
    // Adds a line after the last one.
    void AddLine(const String& text);
};
