// SPDX-License-Identifier: MIT
// The memo: a text area whose lines are its value's, split at "\n", each
// taken and changed by one call of the page's script.
#include "WebNative.h"

#include <emscripten.h>

namespace {

// clang-format off

EM_JS(int, CountLines, (emscripten::EM_VAL memo), {
    return Emval.toValue(memo).value.split('\n').length;
});

EM_JS(emscripten::EM_VAL, LineOf, (emscripten::EM_VAL memo, int index), {
    return Emval.toHandle(Emval.toValue(memo).value.split('\n')[index]);
});

// The program's writes reset the user's undo history: the page forgets it
// when the program sets the value.
EM_JS(void, PutLine, (emscripten::EM_VAL memo, int index, const char* line), {
    const element = Emval.toValue(memo);
    const lines = element.value.split('\n');
    if (index < 0)
        lines.push(UTF8ToString(line));
    else
        lines[index] = UTF8ToString(line);
    element.value = lines.join('\n');
});

// clang-format on

} // namespace

namespace Native {

int LineCount(const TNativeControl& memo)
{
    return CountLines(memo.Element.as_handle());
}

String Line(const TNativeControl& memo, int index)
{
    return val::take_ownership(LineOf(memo.Element.as_handle(), index)).as<std::string>();
}

void ReplaceLine(TNativeControl& memo, int index, const String& line)
{
    PutLine(memo.Element.as_handle(), index, line.c_str());
}

void AppendLine(TNativeControl& memo, const String& line)
{
    PutLine(memo.Element.as_handle(), -1, line.c_str());
}

} // namespace Native
