// SPDX-License-Identifier: MIT
// The memo: a text area whose lines are its value's, split at "\n", each
// taken and changed by one call of the page's script.
#include "WebNative.h"

#include <emscripten.h>

namespace {

// clang-format off

EM_JS(int, CountLines, (TPageObject memo), {
    return Module.vcl.get(memo).value.split('\n').length;
});

EM_JS(char*, LineOf, (TPageObject memo, int index), {
    return Module.vcl.text(Module.vcl.get(memo).value.split('\n')[index]);
});

// The program's writes reset the user's undo history: the page forgets it
// when the program sets the value. A line at -1 is added after the last.
EM_JS(void, PutLine, (TPageObject memo, int index, const char* line), {
    const element = Module.vcl.get(memo);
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
    return CountLines(memo.Element);
}

String Line(const TNativeControl& memo, int index)
{
    return TakeText(LineOf(memo.Element, index));
}

void ReplaceLine(TNativeControl& memo, int index, const String& line)
{
    PutLine(memo.Element, index, line.c_str());
}

void AppendLine(TNativeControl& memo, const String& line)
{
    PutLine(memo.Element, -1, line.c_str());
}

} // namespace Native
