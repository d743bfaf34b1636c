// SPDX-License-Identifier: MIT
#include "vcl/rtl/SysUtils.h"

namespace {

[[noreturn]] void RaiseInvalidInteger(std::string_view text)
{
    throw EConvertError("''%s'' is not a valid integer value", {String(text)});
}

// The digit's value in the base, or -1 when it is not a digit of it.
int DigitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// Takes a prefix of hexadecimal digits off the text; returns the base the digits are in.
int TakeBasePrefix(std::string_view& text)
{
    for (std::string_view prefix : {"$", "0x", "0X", "x", "X"}) {
        if (text.starts_with(prefix)) {
            text.remove_prefix(prefix.size());
            return 16;
        }
    }
    return 10;
}

} // namespace

Exception::Exception(String format, std::vector<String> arguments)
    : Message_(Format(format, arguments)), MessageFormat_(std::move(format)), Arguments_(std::move(arguments))
{
}

std::int32_t StrToInt(std::string_view text)
{
    std::string_view rest = text;
    while (rest.starts_with(' '))
        rest.remove_prefix(1);
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+'))
        rest.remove_prefix(1);
    const int base = TakeBasePrefix(rest);
    if (rest.empty())
        RaiseInvalidInteger(text);

    // The negative range reaches one further than the positive one.
    const std::uint64_t limit = base == 16 ? 0xFFFF'FFFFu : negative ? 0x8000'0000u : 0x7FFF'FFFFu;
    std::uint64_t magnitude = 0;
    for (char c : rest) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            RaiseInvalidInteger(text);
        magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (magnitude > limit)
            RaiseInvalidInteger(text);
    }
    const auto bits = static_cast<std::uint32_t>(magnitude);
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

String IntToStr(std::int32_t value)
{
    return std::to_string(value);
}
