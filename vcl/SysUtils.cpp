/*
 * Converts between decimal text and signed 32-bit integers. StrToInt checks the sign, then the
 * digits, then the range, and a failed check goes through one helper that raises EConvertError
 * quoting the whole text as passed in.
 */
#include "SysUtils.h"

#include <limits>

namespace {

[[noreturn]] void RaiseInvalidInteger(std::string_view text)
{
    throw EConvertError("''" + String(text) + "'' is not a valid integer value");
}

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty())
        RaiseInvalidInteger(text);
    for (char c : digits)
        if (!IsDecimalDigit(c))
            RaiseInvalidInteger(text);

    // The magnitude of the minimum is one above the maximum, so check the range after the sign.
    constexpr std::int64_t magnitudeLimit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (char c : digits) {
        magnitude = magnitude * 10 + (c - '0');
        // Tested after each digit, so the 64-bit magnitude cannot overflow however long the text
        // is.
        if (magnitude > magnitudeLimit)
            RaiseInvalidInteger(text);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Only 2147483648 without a minus still fails here; with one it is the minimum and passes.
    if (value > std::numeric_limits<std::int32_t>::max())
        RaiseInvalidInteger(text);
    return static_cast<std::int32_t>(value);
}

String IntToStr(std::int32_t value)
{
    return std::to_string(value);
}
