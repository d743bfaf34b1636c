// SPDX-License-Identifier: MIT
// What the error box says, alike on every window system.
#include "vcl/internal/ErrorText.h"
#include "vcl/rtl/Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::u32string Repeated(const std::u32string& unit, int times)
{
    std::u32string text;
    for (int i = 0; i < times; ++i)
        text += unit;
    return text;
}

std::u32string Without(std::u32string text, char32_t left_out)
{
    std::erase(text, left_out);
    return text;
}

struct FullStopCase {
    const char* name;
    const char* message;
    const char* shown;
    friend void PrintTo(const FullStopCase& c, std::ostream* os) { *os << c.name; }
};

class ErrorBoxTextTest : public testing::TestWithParam<FullStopCase>
{
};

TEST_P(ErrorBoxTextTest, AddsAFullStopAfterCharactersAboveIt)
{
    EXPECT_EQ(ErrorBoxText(Exception(GetParam().message)), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxTextTest,
    testing::Values(FullStopCase{"ConversionError", "''abc'' is not a valid integer value",
                                 "''abc'' is not a valid integer value."},
                    FullStopCase{"FullStop", "Ends with a stop.", "Ends with a stop."},
                    FullStopCase{"QuestionMark", "Question?", "Question?."}, FullStopCase{"Comma", "Comma,", "Comma,"},
                    FullStopCase{"Dash", "Dash-", "Dash-"}, FullStopCase{"Slash", "Slash/", "Slash/."},
                    FullStopCase{"Digit", "Digit 7", "Digit 7."}, FullStopCase{"Quote", "Quote''", "Quote''"},
                    FullStopCase{"Cyrillic", "Кириллица", "Кириллица."}, FullStopCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<FullStopCase>& info) { return info.param.name; });

struct QuotedCase {
    const char* name;
    String quoted;
    String shown; // between the quotes
    friend void PrintTo(const QuotedCase& c, std::ostream* os) { *os << c.name; }
};

class QuotedTextTest : public testing::TestWithParam<QuotedCase>
{
};

// The conversion error quotes the user's text; the box shows it so that it cannot
// garble the message, and shows printable text as it is.
TEST_P(QuotedTextTest, CannotGarbleTheMessage)
{
    try {
        StrToInt(GetParam().quoted);
        FAIL() << "converted";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "''" + GetParam().quoted + "'' is not a valid integer value");
        EXPECT_EQ(ErrorBoxText(error), "''" + GetParam().shown + "'' is not a valid integer value.");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QuotedTextTest,
    testing::Values(QuotedCase{"Printable", "abc", "abc"}, QuotedCase{"Cyrillic", "шесть", "шесть"},
                    QuotedCase{"RightToLeftOverride", "\u202E6", "\uFFFD6"},
                    QuotedCase{"IsolateMarks", "\u2067x\u2069", "\uFFFDx\uFFFD"},
                    QuotedCase{"Nul",
                               String("\0"
                                      "7",
                                      2),
                               "\u24007"},
                    QuotedCase{"Tab", "a\tb", "a\u2409b"}, QuotedCase{"LineFeed", "a\nb", "a\u240Ab"},
                    QuotedCase{"Delete", "\x7F", "\u2421"}, QuotedCase{"NextLine", "\u0085", "\uFFFD"},
                    QuotedCase{"LineSeparator", "a\u2028b", "a\uFFFDb"},
                    QuotedCase{"Hebrew", "שלום 6", "\u2068שלום 6\u2069"},
                    QuotedCase{"Arabic", "مرحبا", "\u2068مرحبا\u2069"},
                    QuotedCase{"ArabicIndicDigit", "٣", "\u2068٣\u2069"}),
    [](const testing::TestParamInfo<QuotedCase>& info) { return info.param.name; });

struct LongCase {
    const char* name;
    String unit; // one character, repeated
    int repeated;
    friend void PrintTo(const LongCase& c, std::ostream* os) { *os << c.name; }
};

class LongQuotedTextTest : public testing::TestWithParam<LongCase>
{
};

// The first and the last hundred characters around an ellipsis, and a chance to
// break the line after every forty.
TEST_P(LongQuotedTextTest, IsShortenedInTheMiddle)
{
    String text;
    for (int i = 0; i < GetParam().repeated; ++i)
        text += GetParam().unit;
    text.replace(0, GetParam().unit.size(), "<");
    text.replace(text.size() - GetParam().unit.size(), GetParam().unit.size(), ">");
    const std::u32string unit = Utf8ToUtf32(GetParam().unit);
    const std::u32string shown = Utf8ToUtf32(ErrorBoxText(Exception("''%s'' is not a valid integer value", {text})));
    EXPECT_TRUE(shown.starts_with(U"''<" + Repeated(unit, 39) + U'\u200B'));
    EXPECT_TRUE(shown.ends_with(U">'' is not a valid integer value."));
    EXPECT_EQ(std::count(shown.begin(), shown.end(), U'\u2026'), 1);
    const std::u32string quoted = shown.substr(2, shown.find(U"'' is") - 2);
    EXPECT_EQ(Without(quoted, U'\u200B'), U"<" + Repeated(unit, 99) + U'\u2026' + Repeated(unit, 99) + U">");
    std::size_t run = 0;
    for (char32_t c : quoted) {
        run = c == U'\u200B' ? 0 : run + 1;
        EXPECT_LE(run, 40u);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, LongQuotedTextTest,
                         testing::Values(LongCase{"Latin", "w", 300}, LongCase{"Cyrillic", "ж", 1000},
                                         LongCase{"Emoji", "😀", 250}, LongCase{"TwentyMegabytes", "w", 20'000'000}),
                         [](const testing::TestParamInfo<LongCase>& info) { return info.param.name; });

TEST(LongQuotedText, OfAtMostTwoHundredCharactersIsKeptWhole)
{
    const String text(200, 'w');
    const std::u32string shown = Utf8ToUtf32(ErrorBoxText(Exception("''%s''", {text})));
    EXPECT_EQ(Without(shown, U'\u200B'), U"''" + std::u32string(200, U'w') + U"''");
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters)
{
    EXPECT_EQ(Utf8ToUtf32("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), U"a\u00E9\u20AC\U0001F600");
    EXPECT_EQ(Utf8ToUtf32("\xFF\xC3"), U"\uFFFD\uFFFD");
    EXPECT_EQ(Utf8ToUtf32("\xC0\xAF"), U"\uFFFD\uFFFD"); // overlong "/"
    EXPECT_EQ(Utf8ToUtf32("\xED\xA0\x80"), U"\uFFFD");   // a surrogate
    // A byte that leads no sequence is one replacement, and so is each continuation byte after it.
    EXPECT_EQ(Utf8ToUtf32("\xFF\x80\x80"), U"\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(Utf8ToUtf32("\xF5\x80\x80\x80"), U"\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(Utf32ToUtf8(U"a\u00E9\u20AC\U0001F600"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

} // namespace
