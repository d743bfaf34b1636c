// SPDX-License-Identifier: MIT
// What the integer conversion must make of a text, worked out apart from the
// code under test: by a pattern and the standard library's own parsers.
#pragma once

// GCC 12 warns falsely inside std::regex when it builds with the sanitizers.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <cstdint>
#include <limits>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>

// The value, or none where the conversion must raise its error.
inline std::optional<std::int32_t> ExpectedInteger(const std::string& text)
{
    static const std::regex decimal(" *([+-]?)([0-9]+)");
    static const std::regex hexadecimal(" *([+-]?)(?:\\$|0[xX]|[xX])([0-9A-Fa-f]+)");
    std::smatch parts;
    try {
        if (std::regex_match(text, parts, decimal)) {
            const long long value = std::stoll(parts[1].str() + parts[2].str());
            if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            return static_cast<std::int32_t>(value);
        }
        if (std::regex_match(text, parts, hexadecimal)) {
            const unsigned long long bits = std::stoull(parts[2].str(), nullptr, 16);
            if (bits > std::numeric_limits<std::uint32_t>::max())
                return std::nullopt;
            // Two's complement in 32 bits, negated for a minus sign, and wrapped again.
            const long long value = parts[1] == "-" ? -static_cast<long long>(bits) : static_cast<long long>(bits);
            const long long wrapped = ((value % 0x1'0000'0000) + 0x1'0000'0000) % 0x1'0000'0000;
            return static_cast<std::int32_t>(wrapped >= 0x8000'0000 ? wrapped - 0x1'0000'0000 : wrapped);
        }
    } catch (const std::out_of_range&) {
    }
    return std::nullopt;
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
