// SPDX-License-Identifier: MIT
#include "ErrorText.h"

#include "vcl/rtl/Unicode.h"

#include <algorithm>

namespace {

constexpr std::size_t KeptAtEachEnd = 100;  // characters of a long quoted text
constexpr std::size_t LongestUnbroken = 40; // characters before a line may break
constexpr char32_t Ellipsis = U'\u2026';
constexpr char32_t ZeroWidthSpace = U'\u200B';
constexpr char32_t FirstStrongIsolate = U'\u2068';
constexpr char32_t PopDirectionalIsolate = U'\u2069';
constexpr char32_t Replacement = U'\uFFFD';

// At most the first `count` characters, decoding no more of the text than needed.
std::u32string Head(std::string_view utf8, std::size_t count)
{
    std::u32string head;
    for (std::size_t at = 0; at < utf8.size() && head.size() < count;)
        head += DecodeUtf8At(utf8, at);
    return head;
}

// At most the last `count` characters, starting on a character's first byte.
std::u32string Tail(std::string_view utf8, std::size_t count)
{
    std::size_t start = utf8.size() - std::min(utf8.size(), 4 * count);
    while (start < utf8.size() && (static_cast<unsigned char>(utf8[start]) & 0xC0) == 0x80)
        ++start;
    const std::u32string tail = Utf8ToUtf32(utf8.substr(start));
    return tail.substr(tail.size() - std::min(tail.size(), count));
}

// The text, or its two ends around an ellipsis when it is long.
std::u32string Shortened(std::string_view utf8)
{
    const std::u32string head = Head(utf8, 2 * KeptAtEachEnd + 1);
    if (head.size() <= 2 * KeptAtEachEnd)
        return head;
    return head.substr(0, KeptAtEachEnd) + Ellipsis + Tail(utf8, KeptAtEachEnd);
}

// Characters that would change the order or the lines of the text around them, or show nothing.
bool IsInvisibleControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// A visible symbol in place of a control character: the control pictures for
// the ASCII ones, the replacement character for the others.
char32_t Visible(char32_t c)
{
    if (c < 0x20)
        return 0x2400 + c;
    if (c == 0x7F)
        return 0x2421;
    return IsInvisibleControl(c) ? Replacement : c;
}

// The blocks of the scripts written from right to left: Hebrew, Arabic,
// Syriac, Thaana, N'Ko, Samaritan, Mandaic and their presentation forms, and
// the historic ones above the basic plane.
bool IsRightToLeft(char32_t c)
{
    return (c >= 0x0590 && c < 0x0900) || (c >= 0xFB1D && c < 0xFE00) || (c >= 0xFE70 && c < 0xFF00) ||
           (c >= 0x10800 && c < 0x11000) || (c >= 0x1E800 && c < 0x1F000);
}

bool IsSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// A quoted text as the box shows it. Text that runs from right to left is
// isolated, so that it cannot move the words around it; a long run without
// spaces may break its line every few dozen characters.
std::u32string Quoted(std::string_view utf8)
{
    std::u32string shown;
    bool rightToLeft = false;
    std::size_t unbroken = 0;
    for (char32_t c : Shortened(utf8)) {
        rightToLeft = rightToLeft || IsRightToLeft(c);
        unbroken = IsSpace(c) ? 0 : unbroken + 1;
        if (unbroken > LongestUnbroken) {
            shown += ZeroWidthSpace;
            unbroken = 1;
        }
        shown += Visible(c);
    }
    if (rightToLeft)
        shown = FirstStrongIsolate + shown + PopDirectionalIsolate;
    return shown;
}

} // namespace

String ErrorBoxText(const Exception& error)
{
    String text;
    if (error.MessageFormat().empty()) {
        text = error.Message();
    } else {
        std::vector<std::u32string> quoted;
        for (const String& argument : error.Arguments())
            quoted.push_back(Quoted(argument));
        text = Utf32ToUtf8(Format(Utf8ToUtf32(error.MessageFormat()), quoted));
    }
    // Past "." in the character table: any character beyond ASCII ends in such a byte.
    if (!error.Message().empty() && static_cast<unsigned char>(error.Message().back()) > '.')
        text += '.';
    return text;
}
