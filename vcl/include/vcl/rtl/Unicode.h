// SPDX-License-Identifier: MIT
// The layer's texts are UTF-8; these take them apart into characters and
// put them together again, as every window system's half and the error box
// need.
#pragma once

#include "vcl/rtl/SysUtils.h"

#include <string>
#include <string_view>

// The character that starts at `at`, and `at` moved to the next one. What is
// malformed is U+FFFD: a byte that begins no well-formed sequence, or the
// longest start of one that breaks off, as the Unicode Standard advises.
char32_t DecodeUtf8At(std::string_view utf8, std::size_t& at);

// UTF-8 to code points and back; a malformed byte becomes U+FFFD.
std::u32string Utf8ToUtf32(std::string_view utf8);
String Utf32ToUtf8(std::u32string_view text);

// What a text breaks its lines at: CR, LF, the Unicode line and paragraph
// separators, and the two marks that a text document also breaks lines at.
// The page's script cuts at these too (the web half's first-line.js, which
// its build writes them into).
inline constexpr char32_t LineBreaks[] = {U'\r', U'\n', 0x2028, 0x2029, 0xFDD0, 0xFDD1};

// The text up to its first line break.
String FirstLineOf(std::string_view utf8);
