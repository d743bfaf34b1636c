// SPDX-License-Identifier: MIT
// The memo: a <textarea> whose lines are its value's, split at "\n", each
// taken and changed by one call of the page's script; the program's writes
// reset the user's undo history. Where the form is laid out in one column,
// it keeps its lines: its height there is in proportion to its text's.
#include "WebKind.h"
#include "WebNative.h"

namespace {

String MemoMarkup(const TElementDesign& design)
{
    const Native::TControlRow& row = design.Row;
    String memo = "<textarea" + Attribute("class", Classes("vcl-memo", row)) +
                  Placed(design, "--vcl-narrow-height:" + Narrowed(design.Form, row.Bounds.Height));
    if (row.MaxLength > 0)
        memo += Attribute("maxlength", std::to_string(row.MaxLength));
    if (row.HorizontalScroll)
        memo += " data-scroll=\"horizontal\"";
    // The page leaves out a line break that opens a text area's text.
    return memo + " spellcheck=\"false\"" + FocusAttributes(design) + ">\n" + Escaped(row.Text) + "</textarea>";
}

} // namespace

const TWebKind WebMemo{MemoMarkup, false};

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
