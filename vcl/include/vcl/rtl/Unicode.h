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

// The text up to its first line break: CR, LF, the Unicode line and
// paragraph separators, and the two marks that a text document also breaks
// lines at.
String FirstLineOf(std::string_view utf8);
