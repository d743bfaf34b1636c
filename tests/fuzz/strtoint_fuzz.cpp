// SPDX-License-Identifier: MIT
// The integer conversion against random text, as UTF-8 and as UTF-16 turned
// into the UTF-8 that the edit boxes hand over. It must return the integer
// the text spells or raise the conversion error with the exact message.
#include "tests/support/ExpectedInteger.h"
#include "vcl/rtl/SysUtils.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

void Check(const std::string& text)
{
    const std::optional<std::int32_t> expected = ExpectedInteger(text);
    try {
        const std::int32_t value = StrToInt(text);
        if (!expected || *expected != value)
            std::abort();
    } catch (const EConvertError& error) {
        if (expected || error.Message() != "''" + text + "'' is not a valid integer value")
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);
    Check(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString());

    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    Check(QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())).toStdString());
    return 0;
}
