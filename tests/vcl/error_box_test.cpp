// SPDX-License-Identifier: MIT
#include "ErrorBox.h"
#include "tests/support/ModalWatcher.h"
#include "vcl/TApplication.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct FullStopCase {
    const char* message;
    const char* shown;
};

class ErrorBoxTextTest : public testing::TestWithParam<FullStopCase>
{
};

// The last character decides by its code: one above the full stop gets a full stop after it, the
// others do not. The slash, directly after the full stop in ASCII, becomes "/.", while the dash,
// directly before it, stays alone. An empty message stays empty.
TEST_P(ErrorBoxTextTest, AddsAFullStopAfterCharactersAboveIt)
{
    EXPECT_EQ(ErrorBoxText(Exception(GetParam().message)), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxTextTest,
    testing::Values(FullStopCase{"''abc'' is not a valid integer value", "''abc'' is not a valid integer value."},
                    FullStopCase{"Ends with a stop.", "Ends with a stop."}, FullStopCase{"Question?", "Question?."},
                    FullStopCase{"Comma,", "Comma,"}, FullStopCase{"Dash-", "Dash-"}, FullStopCase{"Slash/", "Slash/."},
                    FullStopCase{"Digit 7", "Digit 7."}, FullStopCase{"Quote''", "Quote''"},
                    FullStopCase{"Кириллица", "Кириллица."}, FullStopCase{"", ""}));

struct QuotedCase {
    const char* name;
    // A String and not a char pointer, as the text may contain a zero byte.
    String quoted;
    QString shown; // between the quotes
    friend void PrintTo(const QuotedCase& c, std::ostream* os) { *os << c.name; }
};

class QuotedTextTest : public testing::TestWithParam<QuotedCase>
{
};

// The conversion error quotes the user's text; the box shows it so that it cannot
// garble the message, and shows printable text as it is.
TEST_P(QuotedTextTest, CannotGarbleTheMessage)
{
    // StrToInt has to throw for every text here; if it returns, FAIL reports that, as no exception
    // would reach the checks below.
    try {
        StrToInt(GetParam().quoted);
        FAIL() << "converted";
    } catch (const EConvertError& error) {
        // The exception keeps the user's text unchanged. Only ErrorBoxText replaces characters, so
        // code that catches the error still sees what was typed.
        EXPECT_EQ(error.Message(), "''" + GetParam().quoted + "'' is not a valid integer value");
        EXPECT_EQ(ErrorBoxText(error), "''" + GetParam().shown + "'' is not a valid integer value.");
    }
}

// ASCII control characters show as their Unicode pictures, as tab, code 9, shows as U+2409.
// Direction marks, the C1 control and the line separator become U+FFFD, one for one. Right-to-left
// text is kept but wrapped in U+2068 and U+2069, so that it cannot reorder the message around it.
// The zero byte's literal is split so that the 7 is not read as part of the escape, and its length
// is given because a plain literal would end at the zero.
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
    // It may take several bytes, two for the Cyrillic letter and four for the emoji, so a cut made
    // by bytes would show up as a broken character.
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
    // The first and last characters become markers that prove both ends survive. The whole unit is
    // replaced, not one byte, so the text stays valid UTF-8 and keeps its number of characters.
    text.replace(0, GetParam().unit.size(), "<");
    text.replace(text.size() - GetParam().unit.size(), GetParam().unit.size(), ">");
    const QString unit = QString::fromStdString(GetParam().unit);
    const QString shown = ErrorBoxText(Exception("''%s'' is not a valid integer value", {text}));
    // The marker and 39 units are the first forty characters, and the zero-width space after them
    // is where the line may break.
    EXPECT_TRUE(shown.startsWith("''<" + unit.repeated(39) + u'\u200B')) << shown.left(60).toStdString();
    EXPECT_TRUE(shown.endsWith(">'' is not a valid integer value.")) << shown.right(60).toStdString();
    EXPECT_EQ(shown.count(u'\u2026'), 1);
    // Cuts out the text between the quotes: it starts after the two opening ones, and the 2 is
    // subtracted again to turn the end's position into a length.
    const QString quoted = shown.mid(2, shown.indexOf(QStringLiteral("'' is")) - 2);
    // Without the break marks, 100 characters are left on either side of the ellipsis, each marker
    // being one of its hundred.
    EXPECT_EQ(QString(quoted).remove(u'\u200B'), "<" + unit.repeated(99) + u'\u2026' + unit.repeated(99) + ">");
    for (const QString& run : quoted.split(u'\u200B'))
        EXPECT_LE(run.toUcs4().size(), 40) << run.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Texts, LongQuotedTextTest,
                         testing::Values(LongCase{"Latin", "w", 300}, LongCase{"Cyrillic", "ж", 1000},
                                         LongCase{"Emoji", "😀", 250}, LongCase{"TwentyMegabytes", "w", 20'000'000}),
                         [](const testing::TestParamInfo<LongCase>& info) { return info.param.name; });

TEST(LongQuotedText, OfAtMostTwoHundredCharactersIsKeptWhole)
{
    // Exactly at the limit: the first and last hundred already make up the whole text, so an
    // ellipsis would stand for nothing.
    const String text(200, 'w');
    const QString shown = ErrorBoxText(Exception("''%s''", {text}));
    EXPECT_EQ(QString(shown).remove(u'\u200B'), "''" + QString(200, u'w') + "''");
}

TEST(ErrorBox, IsModalWithTitleTextErrorIconAndOneOkButton)
{
    // Has to exist before the box is shown, because ShowErrorBox only returns once the modal box
    // is closed.
    ModalWatcher watcher;
    ShowErrorBox(nullptr, "recognizer", EConvertError("''%s'' is not a valid integer value", {"abc"}));
    // Fatal, because the lines below dereference what was seen.
    ASSERT_TRUE(watcher.seen());
    EXPECT_EQ(watcher.seen()->title, "recognizer");
    EXPECT_EQ(watcher.seen()->text, "''abc'' is not a valid integer value.");
    EXPECT_EQ(watcher.seen()->accessibleText, "''abc'' is not a valid integer value.");
    EXPECT_EQ(watcher.seen()->icon, QMessageBox::Critical);
    EXPECT_EQ(watcher.seen()->buttons, QMessageBox::Ok);
}

// However long the text, the box fits on the screen with its button in reach.
TEST(ErrorBox, ForAHugeTextFitsOnTheScreen)
{
    // One text offers no place to break a line and the other almost nothing but spaces, two
    // opposite cases for the layout.
    for (const String& text : {String(20'000'000, 'w'), String(2'000'000, ' ') + "x"}) {
        // A new watcher for each text, so a box seen in the first round cannot pass for the
        // second.
        ModalWatcher watcher;
        ShowErrorBox(nullptr, "recognizer", EConvertError("''%s'' is not a valid integer value", {text}));
        ASSERT_TRUE(watcher.seen());
        const ModalWatcher::Seen& seen = *watcher.seen();
        EXPECT_TRUE(seen.screen.contains(seen.geometry)) << seen.geometry.width() << "x" << seen.geometry.height();
        EXPECT_TRUE(seen.geometry.contains(seen.buttonGeometry));
        EXPECT_TRUE(seen.buttonVisible);
        EXPECT_TRUE(seen.closedByReturn);
        // The kept text and its ellipsis are 201 characters and the words and quotes around them
        // 34, so 235 and a few break marks stay below 300 whatever the input's length.
        EXPECT_LT(seen.text.size(), 300);
        EXPECT_EQ(seen.accessibleText, seen.text);
    }
}

} // namespace
