// SPDX-License-Identifier: MIT
// The memo: a text area whose lines are its value's, split at "\n".
#include "WebNative.h"

namespace {

std::vector<String> LinesOf(const TNativeControl& memo)
{
    const String value = memo.Element["value"].as<std::string>();
    std::vector<String> lines(1);
    for (char c : value) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

// The program's writes reset the user's undo history: the page forgets it
// when the program sets the value.
void SetLinesOf(TNativeControl& memo, const std::vector<String>& lines)
{
    String value;
    for (std::size_t i = 0; i < lines.size(); ++i)
        value += (i ? "\n" : "") + lines[i];
    memo.Element.set("value", val(value));
}

} // namespace

namespace Native {

int LineCount(const TNativeControl& memo)
{
    return static_cast<int>(LinesOf(memo).size());
}

String Line(const TNativeControl& memo, int index)
{
    return LinesOf(memo).at(static_cast<std::size_t>(index));
}

void ReplaceLine(TNativeControl& memo, int index, const String& line)
{
    std::vector<String> lines = LinesOf(memo);
    lines.at(static_cast<std::size_t>(index)) = line;
    SetLinesOf(memo, lines);
}

void AppendLine(TNativeControl& memo, const String& line)
{
    std::vector<String> lines = LinesOf(memo);
    lines.push_back(line);
    SetLinesOf(memo, lines);
}

} // namespace Native
