// SPDX-License-Identifier: MIT
#include "vcl/rtl/Unicode.h"

#include <algorithm>
#include <iterator>

namespace {

// Converts text between UTF-8 and UTF-32 and cuts a text at its first line break. Both the
// conversion to UTF-32 and the line cut step through the bytes with one decoder, which moves the
// caller's position on, so they agree on where each character starts. Malformed input never fails:
// it decodes to U+FFFD.
constexpr char32_t Replacement = U'\uFFFD';

bool IsLineBreak(char32_t c)
{
    return std::find(std::begin(LineBreaks), std::end(LineBreaks), c) != std::end(LineBreaks);
}

} // namespace

// `at` must be below the size, as the lead byte is read unchecked. At least one byte is consumed,
// so callers' loops end.
char32_t DecodeUtf8At(std::string_view utf8, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80)
        return lead;
    // The well-formed sequences: a lead's length, and the range of the byte
    // after it, narrower where it would be overlong, a surrogate or past
    // U+10FFFF; C0, C1 and F5 to FF lead none.
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return Replacement;
    }
    // What begins a well-formed sequence and breaks off is one replacement.
    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays unread and is decoded next as a lead: E2 82 41 gives
        // one replacement, then "A".
        if (at == utf8.size() || byte(at) < low || byte(at) > high)
            return Replacement;
        c = (c << 6) | (byte(at++) & 0x3F);
        // The narrowed range holds for the second byte only.
        low = 0x80;
        high = 0xBF;
    }
    return c;
}

std::u32string Utf8ToUtf32(std::string_view utf8)
{
    std::u32string text;
    for (std::size_t at = 0; at < utf8.size();)
        text += DecodeUtf8At(utf8, at);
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
            // U+20AC, for example, becomes E2 82 AC.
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

String FirstLineOf(std::string_view utf8)
{
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t start = at;
        // `start` lies before the break, so the break is left out; the bytes ahead of it are
        // copied as they came, malformed ones included.
        if (IsLineBreak(DecodeUtf8At(utf8, at)))
            return String(utf8.substr(0, start));
    }
    return String(utf8);
}
