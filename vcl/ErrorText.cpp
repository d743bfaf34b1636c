// SPDX-License-Identifier: MIT
#include "ErrorText.h"

#include <algorithm>

namespace {

constexpr std::size_t KeptAtEachEnd = 100;  // characters of a long quoted text
constexpr std::size_t LongestUnbroken = 40; // characters before a line may break
constexpr char32_t Ellipsis = U'\u2026';
constexpr char32_t ZeroWidthSpace = U'\u200B';
constexpr char32_t FirstStrongIsolate = U'\u2068';
constexpr char32_t PopDirectionalIsolate = U'\u2069';
constexpr char32_t Replacement = U'\uFFFD';

// The code point that starts at `at`, and where the next one starts.
char32_t DecodeAt(std::string_view utf8, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80)
        return lead;
    const int length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (length == 0 || at + length - 1 > utf8.size())
        return Replacement;
    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at) & 0xC0) != 0x80)
            return Replacement;
        c = (c << 6) | (byte(at++) & 0x3F);
    }
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    return overlong || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000) ? Replacement : c;
}

// At most the first `count` characters, decoding no more of the text than needed.
std::u32string Head(std::string_view utf8, std::size_t count)
{
    std::u32string head;
    for (std::size_t at = 0; at < utf8.size() && head.size() < count;)
        head += DecodeAt(utf8, at);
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

std::u32string Utf8ToUtf32(std::string_view utf8)
{
    std::u32string text;
    for (std::size_t at = 0; at < utf8.size();)
        text += DecodeAt(utf8, at);
    return text;
}

String Utf32ToUtf8(std::u32string_view text)
{
    String utf8;
    for (char32_t c : text) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (c >> 18));
            utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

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
