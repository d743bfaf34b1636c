// SPDX-License-Identifier: MIT
// What the error box says, alike on every window system.
#include "vcl/internal/ErrorText.h"
#include "vcl/rtl/Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks what ErrorBoxText makes of an exception's message, and the conversions between UTF-8 and
// UTF-32 that the long-text checks count characters with. Each parameterised test runs over a
// table of inputs and expected results: the closing full stop, characters replaced or isolated
// inside the quotes, and a long quotation cut in the middle. Lengths are compared after decoding
// to UTF-32, so a character of several bytes counts once. The last tests decode well-formed and
// broken bytes directly.
std::u32string Repeated(const std::u32string& unit, int times)
{
    std::u32string text;
    for (int i = 0; i < times; ++i)
        text += unit;
    return text;
}

// Erases from its own copy, so the caller can go on to look at the marks that were left out here.
std::u32string Without(std::u32string text, char32_t left_out)
{
    std::erase(text, left_out);
    return text;
}

struct FullStopCase {
    const char* name;
    const char* message;
    const char* shown;
    // GoogleTest finds this through the argument's type and prints the case's name in place of the
    // struct's raw bytes.
    friend void PrintTo(const FullStopCase& c, std::ostream* os) { *os << c.name; }
};

class ErrorBoxTextTest : public testing::TestWithParam<FullStopCase>
{
};

TEST_P(ErrorBoxTextTest, AddsAFullStopAfterCharactersAboveIt)
{
    // The last character's code decides: '/' (0x2F), '7' and '?' lie above '.' (0x2E) and gain a
    // stop, so "Question?" becomes "Question?.", while ',' (0x2C), '-' (0x2D) and a quote (0x27)
    // lie below it and gain none. An empty message stays empty.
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
        // The exception itself keeps the user's text unchanged; the replacements are made only for
        // the box.
        EXPECT_EQ(error.Message(), "''" + GetParam().quoted + "'' is not a valid integer value");
        EXPECT_EQ(ErrorBoxText(error), "''" + GetParam().shown + "'' is not a valid integer value.");
    }
}

// Control characters below U+0020 appear as the picture at U+2400 plus their code, so a tab (9)
// becomes U+2409; Delete becomes U+2421. Direction marks, U+0085 and the line separator become
// U+FFFD. Text with right-to-left letters or Arabic-Indic digits is kept but wrapped in U+2068 and
// U+2069, so its direction ends at the quotes. The Nul case passes a length because a plain
// literal would end at the zero byte, and splits the literal because "\07" would be read as one
// octal escape.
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
    // Marks both ends with a character of their own, which proves that the cut falls in the
    // middle. One character replaces one character, so the count stays at the case's number even
    // where the unit takes several bytes.
    text.replace(0, GetParam().unit.size(), "<");
    text.replace(text.size() - GetParam().unit.size(), GetParam().unit.size(), ">");
    const std::u32string unit = Utf8ToUtf32(GetParam().unit);
    const std::u32string shown = Utf8ToUtf32(ErrorBoxText(Exception("''%s'' is not a valid integer value", {text})));
    // The opening quotes are not counted: '<' and 39 units make the forty characters before the
    // first break mark, U+200B.
    EXPECT_TRUE(shown.starts_with(U"''<" + Repeated(unit, 39) + U'\u200B'));
    EXPECT_TRUE(shown.ends_with(U">'' is not a valid integer value."));
    EXPECT_EQ(std::count(shown.begin(), shown.end(), U'\u2026'), 1);
    // Starts after the two opening quotes and stops before the closing ones, hence 2 is taken off
    // the position found.
    const std::u32string quoted = shown.substr(2, shown.find(U"'' is") - 2);
    EXPECT_EQ(Without(quoted, U'\u200B'), U"<" + Repeated(unit, 99) + U'\u2026' + Repeated(unit, 99) + U">");
    std::size_t run = 0;
    for (char32_t c : quoted) {
        // Counts characters since the last break mark, the ellipsis included, so a missing mark on
        // either side of the cut fails here.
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
    // Two hundred is the longest length shown without an ellipsis. Break marks may still be
    // present and are removed first; no stop follows, as the message ends in a quote.
    EXPECT_EQ(Without(shown, U'\u200B'), U"''" + std::u32string(200, U'w') + U"''");
}

TEST(Utf8, WellFormedTextRoundTrips)
{
    // Covers sequences of one to four bytes and ends at the highest code point, U+10FFFF. E2 82
    // AC, for instance, gives 0x2000 + 0x80 + 0x2C = U+20AC.
    EXPECT_EQ(Utf8ToUtf32("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"),
              U"a\u00E9\u20AC\U0001F600\U0010FFFF");
    EXPECT_EQ(Utf32ToUtf8(U"a\u00E9\u20AC\U0001F600"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

struct MalformedCase {
    const char* name;
    std::string_view bytes;
    std::u32string_view characters;
    friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }
};

class Utf8Malformed : public testing::TestWithParam<MalformedCase>
{
};

// Each byte that begins no well-formed sequence, and each longest start of
// one that breaks off, is one U+FFFD: the Unicode Standard's examples of
// that practice (section 3.9, "U+FFFD Substitution of Maximal Subparts").
TEST_P(Utf8Malformed, BecomesOneReplacementForEachMaximalSubpart)
{
    EXPECT_EQ(Utf8ToUtf32(GetParam().bytes), GetParam().characters);
}

// In Mixed, F1 80 80, E1 80 and C2 each break off before their sequence is complete and give one
// mark apiece, three before the 'b'; the later bytes 80 and BF continue nothing and give one each.
// In NonShortestForms no byte may follow the one before it, so eight bytes give eight marks.
INSTANTIATE_TEST_SUITE_P(
    UnicodeStandard, Utf8Malformed,
    testing::Values(MalformedCase{"Mixed", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
                                  std::u32string_view(U"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd")},
                    MalformedCase{"NonShortestForms", "\xC0\xAF\xE0\x80\xBF\xF0\x81\x82\x41",
                                  std::u32string_view(U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDA")},
                    MalformedCase{"Surrogates", "\xED\xA0\x80\xED\xBF\xBF\xED\xAF\x41",
                                  std::u32string_view(U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDA")},
                    MalformedCase{"OtherIllFormed", "\xF4\x91\x92\x93\xFF\x41\x80\xBF\x42",
                                  std::u32string_view(U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDA\uFFFD\uFFFDB")},
                    MalformedCase{"Truncated", "\xE1\x80\xE2\xF0\x91\x92\xF1\xBF\x41",
                                  std::u32string_view(U"\uFFFD\uFFFD\uFFFD\uFFFDA")},
                    // Leads of no sequence at all, and a sequence cut off by the text's end.
                    MalformedCase{"F5ToFF", "\xFF\x80\x80\xF5\x80\x80\x80",
                                  std::u32string_view(U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD")},
                    MalformedCase{"CutAtTheEnd", "a\xF0\x9F\x98", std::u32string_view(U"a\uFFFD")}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

} // namespace
