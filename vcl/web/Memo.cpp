// SPDX-License-Identifier: MIT
// The memo: a text area whose lines are its value's, split at "\n", each
// taken and changed by one call of the page's script; the program's writes
// reset the user's undo history.
#include "WebNative.h"

namespace Native {

int LineCount(const TNativeControl& memo)
{
    return vclLineCount(memo.PageControl);
}

String Line(const TNativeControl& memo, int index)
{
    return TakeText(vclLine(memo.PageControl, index));
}

void ReplaceLine(TNativeControl& memo, int index, const String& line)
{
    vclReplaceLine(memo.PageControl, index, line.c_str());
}

void AppendLine(TNativeControl& memo, const String& line)
{
    vclAppendLine(memo.PageControl, line.c_str());
}

} // namespace Native
