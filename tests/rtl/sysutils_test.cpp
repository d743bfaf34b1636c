// SPDX-License-Identifier: MIT
#include "vcl/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

// ---- integer conversion ----------------------------------------------------

struct ConversionCase {
    const char* text;
    std::optional<std::int32_t> value; // none: the conversion error
    // Googletest finds this friend by argument-dependent lookup, so a failed case is shown as its
    // quoted text instead of a dump of the struct's bytes.
    friend void PrintTo(const ConversionCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

// The fixture holds no state; it only carries the parameter type, and each ConversionCase listed
// below runs as a test of its own.
class StrToIntTest : public testing::TestWithParam<ConversionCase>
{
};

TEST_P(StrToIntTest, ReturnsTheIntegerOrRaisesTheConversionError)
{
    const ConversionCase& c = GetParam();
    // This asks whether a value is present, not whether it is nonzero: "0" carries the value 0 and
    // still takes the equality branch.
    if (c.value) {
        EXPECT_EQ(StrToInt(c.text), *c.value);
        return;
    }
    try {
        StrToInt(c.text);
        // FAIL records the failure and returns from the test body. It is reached only when
        // StrToInt did not throw, and an exception of another type is not caught here, so it fails
        // the test too.
        FAIL() << "accepted";
    } catch (const EConvertError& e) {
        // The message wraps the text in two single quotes on each side and repeats it unchanged,
        // spaces and signs included: "6 " must give ''6 '' is not a valid integer value.
        EXPECT_EQ(e.Message(), "''" + String(c.text) + "'' is not a valid integer value");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntTest, testing::Values(
    // decimal
    ConversionCase{"6", 6},                 ConversionCase{"0", 0},                ConversionCase{"-0", 0},
    ConversionCase{"+17", 17},              ConversionCase{"-3", -3},              ConversionCase{"007", 7},
    ConversionCase{"2147483647", INT32_MAX}, ConversionCase{"-2147483648", INT32_MIN},
    ConversionCase{"000000000002147483647", INT32_MAX},
    ConversionCase{"2147483648", {}},       ConversionCase{"-2147483649", {}},
    ConversionCase{"99999999999999999999999", {}},
    // leading spaces, and nothing else around the number
    ConversionCase{" 5", 5},                ConversionCase{"   -12", -12},        ConversionCase{"  +$a", 10},
    ConversionCase{"6 ", {}},               ConversionCase{"6 3", {}},             ConversionCase{"\t5", {}},
    ConversionCase{"- 5", {}},              ConversionCase{"5\n", {}},
    // hexadecimal after each prefix, wrapping into the negative range
    ConversionCase{"$10", 16},              ConversionCase{"0x10", 16},            ConversionCase{"0X1f", 31},
    ConversionCase{"x1F", 31},              ConversionCase{"XfF", 255},            ConversionCase{"-$10", -16},
    ConversionCase{"+0x7FFFFFFF", INT32_MAX}, ConversionCase{"$80000000", INT32_MIN},
    ConversionCase{"$FFFFFFFF", -1},        ConversionCase{"-$FFFFFFFF", 1},      ConversionCase{"$000000000010", 16},
    ConversionCase{"$100000000", {}},       ConversionCase{"0x123456789", {}},
    ConversionCase{"$", {}},                ConversionCase{"0x", {}},              ConversionCase{"-X", {}},
    ConversionCase{"$G", {}},               ConversionCase{"0x1g", {}},            ConversionCase{"$ 1", {}},
    ConversionCase{"00x1", {}},             ConversionCase{"0$1", {}},             ConversionCase{"$-1", {}},
    ConversionCase{"&10", {}},              ConversionCase{"0b101", {}},
    // everything else
    ConversionCase{"", {}},                 ConversionCase{" ", {}},               ConversionCase{"-", {}},
    ConversionCase{"+", {}},                ConversionCase{"abc", {}},             ConversionCase{"--6", {}},
    ConversionCase{"+-6", {}},              ConversionCase{"1.5", {}},             ConversionCase{"1e3", {}},
    ConversionCase{"шесть", {}},            ConversionCase{"６", {}},             ConversionCase{"٣", {}},
    ConversionCase{"\u00a05", {}}));
// clang-format on

TEST(IntToStr, RendersSignedDecimal)
{
    // Zero must still give one digit; a loop that stops as soon as the number is 0 would give an
    // empty text.
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-2), "-2");
    // The smallest value has no positive counterpart in 32 bits, so a conversion that negates
    // first and then writes digits would overflow here.
    EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
}

TEST(Format, PutsTheArgumentsInPlaceOfTheirMarksInOrder)
{
    // The doubled quotes are plain text to Format and come through as they are.
    EXPECT_EQ(Format<String>("''%s'' and %s", {"a", "b"}), "''a'' and b");
    // With one argument for two marks, the first is filled and the second stays in the result as
    // "%s"; running out of arguments is not an error.
    EXPECT_EQ(Format<String>("%s%s", {"x"}), "x%s");
    // A percent sign without the "s" is not a mark, and the argument left over is ignored.
    EXPECT_EQ(Format<String>("100%", {"x"}), "100%");
    // The string type is a template parameter, so the same replacement must work on 32-bit
    // characters, with text outside ASCII in both the format and the argument.
    EXPECT_EQ(Format<std::u32string>(U"«%s»", {U"шесть"}), U"«шесть»");
}

} // namespace
