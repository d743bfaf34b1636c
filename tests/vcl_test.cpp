// SPDX-License-Identifier: MIT
#include "GoldenImage.h"
#include "ModalWatcher.h"
#include "vcl/DesignScale.h"
#include "vcl/ErrorBox.h"
#include "vcl/Fonts.h"
#include "vcl/TApplication.h"
#include "vcl/TButton.h"
#include "vcl/TCheckBox.h"
#include "vcl/TEdit.h"
#include "vcl/TForm.h"
#include "vcl/TLabel.h"
#include "vcl/TMemo.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

// ---- integer conversion ----------------------------------------------------

struct ConversionCase {
    // A C string, so a case here cannot hold a NUL character; QuotedCase below uses String for
    // that.
    const char* text;
    std::optional<std::int32_t> value; // none: the conversion error
    friend void PrintTo(const ConversionCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

// Adds nothing to its base. The type ties TEST_P and INSTANTIATE_TEST_SUITE_P to one suite name
// and one parameter type.
class StrToIntTest : public testing::TestWithParam<ConversionCase>
{
};

TEST_P(StrToIntTest, ReturnsTheIntegerOrRaisesTheConversionError)
{
    const ConversionCase& c = GetParam();
    // Tests whether a number is expected, not whether it is nonzero: the case "0" holds a 0 and
    // takes this branch.
    if (c.value) {
        // Hexadecimal digits are read as a 32-bit pattern and the sign is applied afterwards:
        // $FFFFFFFF gives -1, and -$FFFFFFFF gives 1. Leading zeros do not count towards the
        // width, so $000000000010 is 16, while $100000000 needs a 33rd bit and is refused.
        EXPECT_EQ(StrToInt(c.text), *c.value);
        return;
    }
    try {
        // An exception of another type is not caught here and reaches GoogleTest, which fails the
        // case, so the type is checked as well as the message.
        StrToInt(c.text);
        FAIL() << "accepted";
    } catch (const EConvertError& e) {
        // The quotes on either side are two apostrophes, not one double quote. The text stands
        // between them unchanged, spaces included: "6 " is expected as ''6 ''.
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
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-2), "-2");
    // The lowest value has no positive counterpart in 32 bits, so a conversion that negates first
    // and prints the digits afterwards would overflow here.
    EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
}

// ---- title and error box ---------------------------------------------------

struct TitleCase {
    const char* path;
    const char* title;
};

class TitleTest : public testing::TestWithParam<TitleCase>
{
};

TEST_P(TitleTest, FollowsTheProgramFileName)
{
    // The title is what follows the last slash or backslash, cut at the first dot, with the first
    // letter kept and the rest in lower case. PROJECT1.EXE becomes Project1, recognizer keeps its
    // small r, and My.Tool.bin becomes My. A path that ends in a slash, or a name that starts with
    // a dot, gives an empty title.
    EXPECT_EQ(TitleFromProgramFile(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TitleTest,
    testing::Values(TitleCase{"/usr/bin/recognizer", "recognizer"}, TitleCase{"C:\\Apps\\PROJECT1.EXE", "Project1"},
                    TitleCase{"/opt/My.Tool.bin", "My"}, TitleCase{"a/b\\RecoGnizer", "Recognizer"},
                    TitleCase{"Распознаватель.exe", "Распознаватель"}, TitleCase{"/x/ПРОГРАММА", "Программа"},
                    TitleCase{"/x/.hidden", ""}, TitleCase{"", ""}, TitleCase{"/dir/", ""}));

// This suite runs as the program file vcl_test.
TEST(Application, TitleComesFromTheRunningProgram)
{
    EXPECT_EQ(Application->Title(), "vcl_test");
}

struct FullStopCase {
    const char* message;
    const char* shown;
};

class ErrorBoxTextTest : public testing::TestWithParam<FullStopCase>
{
};

TEST_P(ErrorBoxTextTest, AddsAFullStopAfterCharactersAboveIt)
{
    // The last character is compared by its code with the full stop, 0x2E. The slash (0x2F), the
    // question mark, digits and letters lie above it and get a stop; the apostrophe (0x27), the
    // comma (0x2C), the dash (0x2D) and the stop itself do not. An empty message stays empty.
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
    // A String with an explicit length, because the Nul case holds a zero byte that would end a C
    // string. Its literal is split in two so that the 7 is not read as part of the octal escape.
    String quoted;
    QString shown; // between the quotes
    // Prints the name and not the text, which keeps control and direction characters out of the
    // test's output.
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
        // The exception carries the text exactly as it was given; the replacement takes place in
        // ErrorBoxText.
        EXPECT_EQ(error.Message(), "''" + GetParam().quoted + "'' is not a valid integer value");
        // Control characters below 0x20 show as the picture at U+2400 plus their code, so a tab
        // (0x09) becomes U+2409, and Delete becomes U+2421. Direction marks, U+0085 and the line
        // separator become U+FFFD. Text with right-to-left characters stays readable but is
        // enclosed in U+2068 and U+2069, which keeps its direction from reordering the rest of the
        // sentence.
        EXPECT_EQ(ErrorBoxText(error), "''" + GetParam().shown + "'' is not a valid integer value.");
    }
}

// The function at the end supplies the test names, so the names of the cases must be unique within
// the suite and made of letters, digits or underscores.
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
    // One character may take several units: the emoji is four bytes here and two UTF-16 units in a
    // QString. The test therefore works with the unit's size and does not assume one.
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
    // Marks the first character, and the next statement the last, so that the checks can tell that
    // both ends survive. A whole unit is replaced, since replacing a single byte would leave a
    // broken UTF-8 sequence behind.
    text.replace(0, GetParam().unit.size(), "<");
    // The size is read again here because the first replacement has shortened the text where a
    // unit is longer than one byte: 1000 Cyrillic letters are 2000 bytes before it and 1999 after
    // it.
    text.replace(text.size() - GetParam().unit.size(), GetParam().unit.size(), ">");
    const QString unit = QString::fromStdString(GetParam().unit);
    const QString shown = ErrorBoxText(Exception("''%s'' is not a valid integer value", {text}));
    // The marker and 39 units make forty characters, after which the first zero-width space,
    // U+200B, must stand.
    EXPECT_TRUE(shown.startsWith("''<" + unit.repeated(39) + u'\u200B')) << shown.left(60).toStdString();
    EXPECT_TRUE(shown.endsWith(">'' is not a valid integer value.")) << shown.right(60).toStdString();
    EXPECT_EQ(shown.count(u'\u2026'), 1);
    // Cuts out what stands between the quotes: it skips the two opening apostrophes, and subtracts
    // them again from the position of the closing ones to get the length.
    const QString quoted = shown.mid(2, shown.indexOf(QStringLiteral("'' is")) - 2);
    // Without the break marks there are 100 characters on each side of the ellipsis, the markers <
    // and > included. For the emoji 99 repeats are 198 UTF-16 units, so a limit counted in units
    // would fail here. The copy is needed because remove() changes the string it is called on, and
    // the loop below still needs the marks.
    EXPECT_EQ(QString(quoted).remove(u'\u200B'), "<" + unit.repeated(99) + u'\u2026' + unit.repeated(99) + ">");
    // Splitting at the break marks gives the pieces that cannot be wrapped. Their length is taken
    // in UCS-4, where an emoji counts once and not as two units.
    for (const QString& run : quoted.split(u'\u200B'))
        EXPECT_LE(run.toUcs4().size(), 40) << run.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Texts, LongQuotedTextTest,
                         testing::Values(LongCase{"Latin", "w", 300}, LongCase{"Cyrillic", "ж", 1000},
                                         LongCase{"Emoji", "😀", 250}, LongCase{"TwentyMegabytes", "w", 20'000'000}),
                         [](const testing::TestParamInfo<LongCase>& info) { return info.param.name; });

TEST(LongQuotedText, OfAtMostTwoHundredCharactersIsKeptWhole)
{
    // Exactly the limit: 100 characters from the start and 100 from the end already cover the
    // whole text, so nothing is left for an ellipsis to replace. Break marks may still be present
    // and are removed before the comparison.
    const String text(200, 'w');
    const QString shown = ErrorBoxText(Exception("''%s''", {text}));
    EXPECT_EQ(QString(shown).remove(u'\u200B'), "''" + QString(200, u'w') + "''");
}

TEST(ErrorBox, IsModalWithTitleTextErrorIconAndOneOkButton)
{
    // Set up before the box opens, because the checks below read what the watcher recorded, after
    // ShowErrorBox has returned.
    ModalWatcher watcher;
    ShowErrorBox(nullptr, "recognizer", EConvertError("''%s'' is not a valid integer value", {"abc"}));
    // Fatal, because the lines below dereference the record, which is empty if no box was seen.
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
    // Two opposite layouts: one unbroken word of twenty million letters, and two million spaces
    // that could wrap at any point. A new watcher for each text keeps the first record from
    // answering for the second.
    for (const String& text : {String(20'000'000, 'w'), String(2'000'000, ' ') + "x"}) {
        ModalWatcher watcher;
        ShowErrorBox(nullptr, "recognizer", EConvertError("''%s'' is not a valid integer value", {text}));
        ASSERT_TRUE(watcher.seen());
        const ModalWatcher::Seen& seen = *watcher.seen();
        EXPECT_TRUE(seen.screen.contains(seen.geometry)) << seen.geometry.width() << "x" << seen.geometry.height();
        EXPECT_TRUE(seen.geometry.contains(seen.buttonGeometry));
        EXPECT_TRUE(seen.buttonVisible);
        EXPECT_TRUE(seen.closedByReturn);
        // A shortened text of letters comes to about 240 units: 200 kept characters, the ellipsis,
        // a handful of break marks and 34 characters of quotes and message. The limit leaves some
        // room but would catch a text that was not shortened.
        EXPECT_LT(seen.text.size(), 300);
        EXPECT_EQ(seen.accessibleText, seen.text);
    }
}

// ---- a form of a few controls ----------------------------------------------

// Its tab order differs from the order of its rows.
// clang-format off
const TFormDesign TestDesign = {
    .Name = "TestForm", .Caption = "Test", .ClientWidth = 300, .ClientHeight = 200,
    .FontName = "Tahoma", .Font = {-11, false}, .PixelsPerInch = 96, .TextHeight = 13, .OnCreate = "FormCreate",
    .Controls = {
        {"Throw",   TControlKind::Button,    10,  10,  80,  25, "Throw",      ParentFont, 2,     0, "ThrowClick"},
        {"Abort",   TControlKind::Button,   100,  10,  80,  25, "Abort",      ParentFont, 0,     0, "AbortClick"},
        {"Box",     TControlKind::CheckBox,  10,  40,  97,  17, "Box",        ParentFont, 4,     4, "BoxClick"},
        {"Memo",    TControlKind::Memo,      10,  60, 195, 100, "",           ParentFont, 1,     0, "", "", {.MaxLength = 10, .HorizontalScroll = true}},
        {"Edit",    TControlKind::Edit,      10, 170, 100,  21, "",           ParentFont, 3,     0, ""},
        {"Caption", TControlKind::Label,    120, 170,  10,  13, "<b>a&b</b>", Bold,       NoTab, 0, ""},
    },
};
// clang-format on

class TestForm : public TForm
{
public:
    explicit TestForm(TComponent* Owner) : TForm(Owner)
    {
        // ReadDesign matches fields and handlers with the design by name and fills in the pointers
        // below. A control without a field, a field without a control or an unknown handler name
        // raises an exception, as FormDesignReading shows, so a new row in TestDesign needs its
        // entry here too.
        ReadDesign(TestDesign,
                   {PUBLISHED_FIELD(Throw), PUBLISHED_FIELD(Abort), PUBLISHED_FIELD(Box), PUBLISHED_FIELD(Memo),
                    PUBLISHED_FIELD(Edit), PUBLISHED_FIELD(Caption)},
                   {PUBLISHED_METHOD(TestForm, FormCreate), PUBLISHED_METHOD(TestForm, ThrowClick),
                    PUBLISHED_METHOD(TestForm, AbortClick), PUBLISHED_METHOD(TestForm, BoxClick)});
    }

    // Counts its calls, so that a creation event run twice is noticed as well as one left out.
    void FormCreate(TObject*) { ++Created; }
    void ThrowClick(TObject*)
    {
        // Counted before the throw; after it the statement would not be reached, and the tests
        // could not tell that the handler had run.
        ++Clicks;
        throw EConvertError("broken");
    }
    void AbortClick(TObject*)
    {
        ++Clicks;
        // EAbort ends the handler as EConvertError does in ThrowClick, but AbortIsSilent expects
        // no box to follow it.
        throw EAbort("silent");
    }
    void BoxClick(TObject* Sender)
    {
        // The cast relies on the design naming this handler for the check box alone. A control of
        // another kind wired to it would be read as a TCheckBox without any check.
        BoxStates.push_back(static_cast<TCheckBox*>(Sender)->Checked());
        SenderTag = static_cast<TCheckBox*>(Sender)->Tag();
    }

    // Spelled like the controls in TestDesign, since the published names are what ReadDesign
    // matches. Null until the constructor has called it.
    TButton* Throw = nullptr;
    TButton* Abort = nullptr;
    TCheckBox* Box = nullptr;
    TMemo* Memo = nullptr;
    TEdit* Edit = nullptr;
    TLabel* Caption = nullptr;

    int Created = 0;
    int Clicks = 0;
    std::vector<bool> BoxStates;
    int SenderTag = 0;
};

class FormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<TestForm>(Application);
        // Creating the object runs the constructors and nothing after them, so this step is called
        // by hand. CreationEventRunsOnceAfterConstruction expects FormCreate to have run once by
        // the end of SetUp.
        form->AfterConstruction();
        form->Show();
        // Clicks and keys need a window that is really on the screen. A fatal failure in SetUp
        // keeps GoogleTest from running the test's body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    }

    // Sends a press and a release through Qt's event handling, to the middle of the widget, so
    // handlers run as they would for a user and are not called directly.
    static void Click(TControl* control) { QTest::mouseClick(control->Widget(), Qt::LeftButton); }

    std::unique_ptr<TestForm> form;
};

// The form's font is the application's only while the form builds its
// controls; menus and message boxes keep the desktop's.
TEST(FormFont, IsTheApplicationsOnlyWhileTheControlsAreBuilt)
{
    // Taken before the form exists, since building the form is what could change it.
    const QFont desktop = QApplication::font();
    TestForm form(Application);
    EXPECT_EQ(QApplication::font(), desktop);
    // Guards the check above: if the form's font were the desktop's, an application font left
    // behind by the form would go unnoticed.
    ASSERT_NE(form.Widget()->font(), desktop);
    EXPECT_EQ(form.Edit->Widget()->font(), form.Widget()->font());
}

// Qt stops following the desktop's font once a program has set one; a form
// carries a change of the desktop's theme over to the application instead.
TEST(FormFont, TheApplicationTakesTheDesktopsFontAfterAThemeChange)
{
    TestForm form(Application);
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QFont stale = desktop;
    // A size unlike the desktop's, so that the final comparison can succeed only if the font has
    // really been replaced.
    stale.setPixelSize(31);
    QApplication::setFont(stale);
    QEvent themeChange(QEvent::ThemeChange);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and its effect can be checked on the next line.
    QCoreApplication::sendEvent(form.Widget(), &themeChange);
    EXPECT_EQ(QApplication::font(), desktop);
}

TEST_F(FormTest, CreationEventRunsOnceAfterConstruction)
{
    EXPECT_EQ(form->Created, 1);
}

TEST_F(FormTest, ControlsCarryTheirNamesAsObjectNames)
{
    // TabFollowsTheTabColumnNotTheRows identifies the focused controls by these names.
    EXPECT_EQ(form->Box->Widget()->objectName(), "Box");
    EXPECT_EQ(form->Widget()->objectName(), "TestForm");
}

TEST_F(FormTest, ExceptionInAHandlerIsShownAndTheLoopGoesOn)
{
    ModalWatcher watcher;
    // The click is delivered from inside the event loop, as a user's would be.
    QTimer::singleShot(0, [this] { Click(form->Throw); });
    bool laterEventRan = false;
    // Set for later than the click, so it fires while the box is open or after it has closed.
    // Either way it shows that events are still delivered after the exception.
    QTimer::singleShot(50, [&] { laterEventRan = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return laterEventRan && watcher.seen(); }, 5000));
    ASSERT_TRUE(watcher.seen());
    // The handler threw "broken"; the stop comes from ErrorBoxText, because n lies above the full
    // stop.
    EXPECT_EQ(watcher.seen()->text, "broken.");
    EXPECT_EQ(watcher.seen()->title, "vcl_test");

    // Shows that the button still works after the first exception. The watcher is still alive for
    // the box that this second one brings up.
    Click(form->Throw);
    EXPECT_EQ(form->Clicks, 2);
}

TEST_F(FormTest, AbortIsSilent)
{
    ModalWatcher watcher;
    Click(form->Abort);
    // Gives a box that is queued, and not opened directly by the click, the time to appear before
    // its absence is checked.
    QTest::qWait(30);
    EXPECT_EQ(form->Clicks, 1);
    EXPECT_FALSE(watcher.seen());
}

TEST_F(FormTest, CheckBoxEventFollowsTheToggleHoweverItCame)
{
    Click(form->Box);
    form->Box->Widget()->setFocus();
    QTest::keyClick(form->Box->Widget(), Qt::Key_Space);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form->Box->Widget());
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    // Assistive technology presses the box the way the mouse does, animated.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press action returns before the animated click has ended, so the third state is waited
    // for and not read at once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->BoxStates.size() == 3; }, 2000));

    // The box starts unchecked: the mouse checks it, the space key clears it and the press action
    // checks it again. Three entries also mean that no toggle raised the event twice.
    EXPECT_EQ(form->BoxStates, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(form->SenderTag, 4);
}

TEST_F(FormTest, MemoLinesCountFromZero)
{
    TMemo& memo = *form->Memo;
    // An empty memo already has one empty line, so the lines added below get the numbers 1 and 2,
    // not 0 and 1.
    ASSERT_EQ(memo.LineCount(), 1);
    memo.AddLine("first");
    memo.AddLine("second");
    EXPECT_EQ(memo.LineCount(), 3);
    EXPECT_EQ(memo.Line(0), "");
    EXPECT_EQ(memo.Line(1), "first");
    EXPECT_EQ(memo.Line(2), "second");

    // Reading outside the range gives an empty text and raises nothing. Writing outside it, as
    // SetLine does below with 3 and -1, changes nothing and adds no line.
    EXPECT_EQ(memo.Line(3), "");
    EXPECT_EQ(memo.Line(-1), "");

    memo.SetLine(1, "Нос");
    memo.SetLine(3, "nowhere");
    memo.SetLine(-1, "nowhere");
    EXPECT_EQ(memo.LineCount(), 3);
    EXPECT_EQ(memo.Line(1), "Нос");
    EXPECT_EQ(static_cast<QPlainTextEdit*>(memo.Widget())->toPlainText(), "\nНос\nsecond");
}

TEST_F(FormTest, MemoLimitsTypingButNotTheProgram)
{
    auto* editor = static_cast<QPlainTextEdit*>(form->Memo->Widget());
    editor->setFocus();
    // Thirteen characters against the design's MaxLength of 10: the last three are dropped.
    QTest::keyClicks(editor, "0123456789abc");
    EXPECT_EQ(editor->toPlainText(), "0123456789");

    QTest::keyClick(editor, Qt::Key_Backspace);
    // The backspace left nine characters, so there is room for x, and y is refused.
    QTest::keyClicks(editor, "xy");
    EXPECT_EQ(editor->toPlainText(), "012345678x");

    // The memo is full again at this point, yet the program's line goes in whole.
    form->Memo->AddLine("a line longer than the limit");
    EXPECT_EQ(form->Memo->Line(1), "a line longer than the limit");
    EXPECT_EQ(editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(FormTest, TabFollowsTheTabColumnNotTheRows)
{
    // Without an active window Qt reports no focus widget, and the loop below would dereference
    // null.
    form->Widget()->activateWindow();
    form->Abort->Widget()->setFocus();
    std::vector<String> visited;
    // One step more than the five tab stops, to see the order close into a ring. The name is
    // recorded before Tab is pressed, so the first entry is the starting control.
    for (int i = 0; i < 6; ++i) {
        visited.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The order follows the tab numbers 0 to 4 of TestDesign. The label has NoTab and does not
    // appear.
    EXPECT_EQ(visited, (std::vector<String>{"Abort", "Memo", "Throw", "Edit", "Box", "Abort"}));
    // Tab left the memo without typing into it.
    EXPECT_EQ(static_cast<QPlainTextEdit*>(form->Memo->Widget())->toPlainText(), "");
}

TEST_F(FormTest, EditHasNoLengthLimit)
{
    // Well above the 32767 characters to which a QLineEdit limits itself by default, so the text
    // comes back whole only if that limit has been raised.
    const String longText(100'000, 'x');
    form->Edit->SetText(longText);
    EXPECT_EQ(form->Edit->Text(), longText);
}

// ---- a single-line box -------------------------------------------------------

class EditBox : public FormTest
{
protected:
    void SetUp() override
    {
        // Has to come first: it creates the form whose edit box is used on the lines below.
        FormTest::SetUp();
        form->Widget()->activateWindow();
        edit()->setFocus();
    }

    QLineEdit* edit() const { return static_cast<QLineEdit*>(form->Edit->Widget()); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(edit(), key, modifiers); }
    void Type(const char* text) { QTest::keyClicks(edit(), text); }

    // Opens the box's menu and chooses the entry whose text starts so; whether it was enabled.
    std::optional<bool> ChooseFromMenu(const QString& entry)
    {
        // Stays empty when no menu opened or no entry matched, which a caller can tell apart from
        // an entry that was found disabled.
        std::optional<bool> enabled;
        // Started before the menu is requested, because it has to fire while sendEvent below is
        // still running the menu. That call is also what keeps the captured references valid.
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                // Compares the beginning, because Qt may append a tab and the shortcut to an
                // entry's text.
                if (action->text().startsWith(entry)) {
                    // Read before the trigger, since undoing or pasting may change the state.
                    // Triggering a disabled action does nothing, so the caller relies on this
                    // value.
                    enabled = action->isEnabled();
                    action->trigger();
                }
            }
            // Ends the menu even when no entry matched; otherwise the menu would stay open and the
            // event below might not return.
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(edit(), &event);
        return enabled;
    }
};

// One level, as on the platform the window was designed on: a run of typing
// is one change, and undo again redoes it.
TEST_F(EditBox, UndoTakesBackTheLastChangeAndUndoAgainRedoesIt)
{
    Type("abc");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->Text(), "");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->Text(), "abc");

    // Counts on the redo having put the cursor back at the end: one step to the left then stands
    // between b and c.
    Key(Qt::Key_Left);
    // Two separate calls, and the cursor does not move between them, so X and Y go in side by side
    // and give abXYc.
    Type("X");
    Type("Y");
    EXPECT_EQ(form->Edit->Text(), "abXYc");
    // A deletion is a change of its own and replaces the typing as the step to undo. The first
    // undo brings Y back, and the second repeats the deletion.
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->Text(), "abXYc");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->Text(), "abXc");

    // This undo brings the text to abXYc, and Ctrl+Y redoes the deletion. A second Ctrl+Y finds
    // nothing to redo and leaves abXc; unlike Ctrl+Z, it does not switch back and forth.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->Text(), "abXc");
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->Text(), "abXc");
}

TEST_F(EditBox, TheProgramsWriteEmptiesTheHistory)
{
    Type("typed");
    form->Edit->SetText("written");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->Text(), "written");
    // Typing after the program's write starts a new history whose earliest state is "written", so
    // undo cannot go back to "typed".
    Type("!");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->Text(), "written");
}

TEST_F(EditBox, ContextMenuUndoAndPasteWorkAsTheirKeys)
{
    Type("xy");
    // Compared with true, an empty result fails just as false does, so the entry must be both
    // present and enabled.
    EXPECT_EQ(ChooseFromMenu("&Undo"), true);
    EXPECT_EQ(form->Edit->Text(), "");

    // The clipboard holds two lines; the menu's Paste must cut at the break as the key does.
    QGuiApplication::clipboard()->setText(QStringLiteral("Нос\nХвост"));
    EXPECT_EQ(ChooseFromMenu("&Paste"), true);
    EXPECT_EQ(form->Edit->Text(), "Нос");
    EXPECT_EQ(ChooseFromMenu("&Undo"), true);
    EXPECT_EQ(form->Edit->Text(), "");
}

// Pasting the same long text a hundred times keeps no history of it in Qt.
TEST_F(EditBox, KeepsNoHistoryOfItsOwnAfterAChange)
{
    QGuiApplication::clipboard()->setText(QString(100'000, u'w'));
    for (int i = 0; i < 100; ++i) {
        // Selecting everything makes each paste replace the last one. The text stays at 100,000
        // characters, while a full history would grow by that much in each round.
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_V, Qt::ControlModifier);
    }
    // Lets work that was queued during the changes run before the history is checked.
    QApplication::processEvents();
    // This asks Qt's own history in the widget. The one-level undo behind Ctrl+Z is separate and
    // must still work, as the end of this test shows.
    EXPECT_FALSE(edit()->isUndoAvailable());
    EXPECT_EQ(form->Edit->Text().size(), 100'000u);
    Key(Qt::Key_End);
    Type("!");
    QApplication::processEvents();
    EXPECT_FALSE(edit()->isUndoAvailable());
    // Emptying the history must not move the cursor: 100,000 letters and the typed mark put it at
    // 100,001.
    EXPECT_EQ(edit()->cursorPosition(), 100'001);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->Text().size(), 100'000u);
}

// ---- what a screen reader hears from a box ------------------------------------

// A change of a box's text as assistive technologies are told of it.
struct TextChange {
    // The fields that do not apply to a kind stay empty: removed for '+', inserted for '-'.
    char kind; // '+' inserted, '-' removed, '~' replaced
    int position;
    QString removed;
    QString inserted;
    // Compares all four fields, and lets whole vectors of changes be compared in order.
    bool operator==(const TextChange&) const = default;
    friend void PrintTo(const TextChange& c, std::ostream* os)
    {
        *os << c.kind << c.position << " \"" << c.removed.toStdString() << "\" \"" << c.inserted.toStdString() << '"';
    }
};

// Listens to what Qt tells assistive technologies about one widget's text.
class TextChangeListener
{
public:
    explicit TextChangeListener(QObject* watched)
        : platform_(QGuiApplicationPrivate::platformIntegration()->accessibility()), wasActive_(QAccessible::isActive())
    {
        // The state is static because Qt takes a plain function pointer as its handler, with no
        // place for an object. A second listener alive at the same time would take over Watched
        // and clear Heard.
        Watched = watched;
        // Heard outlives the listener, so what an earlier case left there has to be dropped before
        // listening begins.
        Heard.clear();
        // Qt tells nothing unless some assistive technology is listening.
        platform_->setActive(true);
        // Qt holds a single handler. The earlier one is kept for the destructor, and gets no
        // events meanwhile, since Listen does not pass them on.
        previous_ = QAccessible::installUpdateHandler(Listen);
    }
    ~TextChangeListener()
    {
        QAccessible::installUpdateHandler(previous_);
        platform_->setActive(wasActive_);
        Watched = nullptr;
    }

    static inline QObject* Watched = nullptr;
    static inline std::vector<TextChange> Heard;

private:
    static void Listen(QAccessibleEvent* event)
    {
        // The handler is told about all widgets in the program; changes elsewhere must not count.
        if (event->object() != Watched)
            return;
        // The type decides which event class the cast below may assume. Events of other types,
        // such as cursor movements, are dropped, so the cases describe changes of the text alone.
        if (event->type() == QAccessible::TextInserted) {
            const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
            Heard.push_back({'+', inserted->changePosition(), {}, inserted->textInserted()});
        } else if (event->type() == QAccessible::TextRemoved) {
            const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
            Heard.push_back({'-', removed->changePosition(), removed->textRemoved(), {}});
        } else if (event->type() == QAccessible::TextUpdated) {
            const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
            Heard.push_back({'~', updated->changePosition(), updated->textRemoved(), updated->textInserted()});
        }
    }

    // Belongs to Qt's platform integration and is merely used here.
    QPlatformAccessibility* platform_;
    // Read in the constructor before accessibility is switched on, so that the destructor can put
    // back the state it found.
    bool wasActive_;
    QAccessible::UpdateHandler previous_ = nullptr;
};

struct HeardCase {
    const char* name;
    const char* text;   // the box's text, written by the program
    int selectionStart; // the cursor, where the selection is empty
    int selectionLength;
    const char* before; // typed first, unheard
    std::function<void(QLineEdit*)> action;
    std::vector<TextChange> heard;
    friend void PrintTo(const HeardCase& c, std::ostream* os) { *os << c.name; }
};

class HeardChanges : public EditBox, public testing::WithParamInterface<HeardCase>
{
};

// A key tells of what it changed and of nothing more; undo may tell of the
// whole text, since it changes the text as a whole.
TEST_P(HeardChanges, AreWhatTheUserChanged)
{
    form->Edit->SetText(GetParam().text);
    edit()->setSelection(GetParam().selectionStart, GetParam().selectionLength);
    // With nothing selected, selectionStart stands for the cursor, which is set explicitly here.
    if (GetParam().selectionLength == 0)
        edit()->setCursorPosition(GetParam().selectionStart);
    Type(GetParam().before);
    // Delivers what the preparation may have queued before the listener exists; otherwise it would
    // be heard as part of the action.
    QApplication::processEvents();
    QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
    const TextChangeListener listener(edit());
    GetParam().action(edit());
    // Runs while the listener is still installed, so that changes reported late are heard too,
    // including any that should not have been reported.
    QApplication::processEvents();
    // The whole list must match, so an extra report fails the case as surely as a missing one.
    EXPECT_EQ(TextChangeListener::Heard, GetParam().heard);
}

const auto Press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Captures by value, because the function is stored in a HeardCase and runs long after this
    // call has returned.
    return [=](QLineEdit* box) { QTest::keyClick(box, key, modifiers); };
};

// TypingOnARun expects the third letter alone at position 3, not the whole run again.
// PasteOverASelection expects one replacement of a by XY, not a removal followed by an insertion.
INSTANTIATE_TEST_SUITE_P(
    Keys, HeardChanges,
    testing::Values(
        HeardCase{"Typing", "6", 1, 0, "", Press(Qt::Key_A), {{'+', 1, "", "a"}}},
        HeardCase{"TypingOnARun", "6", 1, 0, "ab", Press(Qt::Key_C), {{'+', 3, "", "c"}}},
        HeardCase{"Backspace", "6ab", 3, 0, "", Press(Qt::Key_Backspace), {{'-', 2, "b", ""}}},
        HeardCase{"Delete", "6ab", 0, 0, "", Press(Qt::Key_Delete), {{'-', 0, "6", ""}}},
        HeardCase{"PasteAtTheCursor", "6", 1, 0, "", Press(Qt::Key_V, Qt::ControlModifier), {{'+', 1, "", "XY"}}},
        HeardCase{"PasteOverASelection", "6ab", 1, 1, "", Press(Qt::Key_V, Qt::ControlModifier), {{'~', 1, "a", "XY"}}},
        HeardCase{"Undo", "6", 1, 0, "ab", Press(Qt::Key_Z, Qt::ControlModifier), {{'~', 0, "6ab", "6"}}}),
    [](const testing::TestParamInfo<HeardCase>& info) { return info.param.name; });

// A single line much longer than this takes Qt seconds to lay out and draw.
TEST_F(EditBox, TakesAtMostTwoHundredThousandCharactersFromTheUser)
{
    Type("ab");
    Key(Qt::Key_Left);
    // Goes in between a and b. With two places of the 200,000 taken, 199,998 letters fit, and the
    // b after the cursor must survive.
    QGuiApplication::clipboard()->setText(QString(1'000'000, u'w'));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit()->text().size(), 200'000);
    EXPECT_TRUE(edit()->text().startsWith(QStringLiteral("aww")));
    EXPECT_TRUE(edit()->text().endsWith(QStringLiteral("wwb")));
    // The box is full, so x is refused. It must not count as a change either, because the undo
    // below still has to take back the paste.
    Type("x");
    EXPECT_EQ(edit()->text().size(), 200'000);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->Text(), "ab");

    // The limit applies to the user's input; the program may write more.
    form->Edit->SetText(String(300'000, 'p'));
    EXPECT_EQ(form->Edit->Text().size(), 300'000u);
}

struct LineBreakCase {
    const char* name;
    QString pasted;
    friend void PrintTo(const LineBreakCase& c, std::ostream* os) { *os << c.name; }
};

class LineBreaks : public EditBox, public testing::WithParamInterface<LineBreakCase>
{
};

// However the text arrives, the box keeps what comes before the first break.
TEST_P(LineBreaks, CutWhatArrivesAtTheFirstLineBreak)
{
    const QString pasted = GetParam().pasted;
    Type("ab");
    Key(Qt::Key_Left);

    // The cursor stays before b after each insertion, so the pasted, composed and typed texts line
    // up one after another.
    QGuiApplication::clipboard()->setText(pasted);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit()->text(), QStringLiteral("aНосb")) << "pasted";

    QInputMethodEvent composed;
    // An input method delivers its text in one commit and without key events, so it passes neither
    // the paste nor the typing path.
    composed.setCommitString(pasted);
    QApplication::sendEvent(edit(), &composed);
    EXPECT_EQ(edit()->text(), QStringLiteral("aНосНосb")) << "from an input method";

    // A single key event that carries the whole text, breaks included, and not one event per
    // character.
    QTest::sendKeyEvent(QTest::Click, edit(), Qt::Key_unknown, pasted, Qt::NoModifier);
    EXPECT_EQ(edit()->text(), QStringLiteral("aНосНосНосb")) << "typed";

    // The drag events refer to this object without owning it, so it has to outlive both of them.
    QMimeData dragged;
    dragged.setText(pasted);
    // Two pixels from the right edge, past the end of the short text, so the drop lands after b
    // and not at the cursor.
    const QPoint end(edit()->width() - 2, 5);
    QDragEnterEvent enter(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit(), &enter);
    QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit(), &drop);
    EXPECT_EQ(edit()->text(), QStringLiteral("aНосНосНосbНос")) << "dropped";

    // What the program writes is kept whole, with its breaks.
    form->Edit->SetText(pasted.toStdString());
    EXPECT_EQ(edit()->text(), pasted) << "written by the program";
}

INSTANTIATE_TEST_SUITE_P(Breaks, LineBreaks,
                         testing::Values(LineBreakCase{"LineFeed", QStringLiteral("Нос\nХвост")},
                                         LineBreakCase{"CarriageReturn", QStringLiteral("Нос\rХвост")},
                                         LineBreakCase{"CarriageReturnLineFeed", QStringLiteral("Нос\r\nХвост")},
                                         LineBreakCase{"LineSeparator", QStringLiteral("Нос\u2028Хвост")},
                                         LineBreakCase{"ParagraphSeparator", QStringLiteral("Нос\u2029Хвост")},
                                         LineBreakCase{"TwoBreaks", QStringLiteral("Нос\n\nХвост\n")}),
                         [](const testing::TestParamInfo<LineBreakCase>& info) { return info.param.name; });

// ---- the memo ----------------------------------------------------------------

TEST_F(FormTest, TheProgramsMemoLinesCannotBeUndone)
{
    auto* editor = static_cast<QPlainTextEdit*>(form->Memo->Widget());
    form->Memo->AddLine("first");
    form->Memo->SetLine(1, "second");
    form->Widget()->activateWindow();
    editor->setFocus();
    // More undo steps than the program made changes, so one step left behind by either call would
    // show.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->toPlainText(), "\nsecond");

    // Moves to the end of the whole document, so that xy continues the last line. One undo then
    // takes back both letters and stops at the program's text.
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor, "xy");
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->toPlainText(), "\nsecond");
    form->Memo->SetLine(0, "third");
    EXPECT_FALSE(editor->document()->isUndoAvailable());
}

TEST_F(FormTest, ReplacingAMemoLineKeepsTheNumberOfLines)
{
    // The expected number of lines: one for the empty memo, and one more per AddLine, whatever
    // breaks the added text contains.
    int lines = 1;
    for (const char* text : {"a\nb", "a\r\nb", "a\rb", "a\u2028b", "a\u2029b", "a\uFDD0b", "\n\n"}) {
        form->Memo->SetLine(0, text);
        EXPECT_EQ(form->Memo->LineCount(), lines) << text;
        form->Memo->AddLine(text);
        // The increment inside the macro is sound because EXPECT_EQ evaluates each of its
        // arguments once.
        EXPECT_EQ(form->Memo->LineCount(), ++lines) << text;
        // SetLine and AddLine must cut the same text in the same way; the new line is the last
        // one, at lines - 1.
        EXPECT_EQ(form->Memo->Line(0), form->Memo->Line(lines - 1));
    }
    EXPECT_EQ(form->Memo->Line(0), "");
    EXPECT_EQ(form->Memo->Line(1), "a");
}

TEST_F(FormTest, LabelShowsItsCaptionAsPlainText)
{
    auto* label = static_cast<QLabel*>(form->Caption->Widget());
    // With QLabel's default format a caption that looks like markup would be drawn in bold,
    // without its tags.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(form->Caption->Caption(), "<b>a&b</b>");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible->text(QAccessible::Name), "<b>a&b</b>");
}

// ---- bold text at every scale -----------------------------------------------

class BoldAtScale : public testing::TestWithParam<int>
{
};

// The form's font made bold, as a design's Bold column asks, must draw with
// clearly more ink than the form's font itself, whatever the screen's setting.
TEST_P(BoldAtScale, DrawsClearlyHeavierThanRegular)
{
    const QString family = FontFamilyFor("Tahoma");
    // QFontInfo names the font that Qt really found, while QFont would merely repeat the requested
    // name. With a substitute font the ratio below would say nothing about Tahoma.
    if (QFontInfo(QFont(family)).family() != QStringLiteral("Tahoma"))
        GTEST_SKIP() << "needs Tahoma from the fonts-wine package, which is not in use";
    const TFormDesign scaled = ScaleDesign(TestDesign, family, GetParam());
    const QFont regular = DesignFont(family, scaled.Font);
    // A copy that differs in weight alone, so family and size cannot explain a difference in ink.
    QFont bold = regular;
    bold.setBold(true);

    const QString text = QStringLiteral("Введите количество объектов");
    const auto ink = [&](const QFont& font) {
        // Sized from the font being drawn, with a margin of four pixels on each side, so the wider
        // bold text is not clipped and does not lose ink.
        QImage image(QFontMetrics(font).horizontalAdvance(text) + 8, QFontMetrics(font).height() + 8,
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // drawText takes the height of the baseline, so the ascent is added to the margin to keep
        // the top of the letters inside the image.
        painter.drawText(4, 4 + QFontMetrics(font).ascent(), text);
        // Painting has to be finished before the image is read.
        painter.end();
        return Ink(image, qRgb(255, 255, 255));
    };
    // A ratio and not a fixed difference, because the amount of ink grows with the scale.
    EXPECT_GT(ink(bold), 1.3 * ink(regular));
}

// The design is made for 96, so these stand for 100, 125, 150 and 200 percent.
INSTANTIATE_TEST_SUITE_P(PixelsPerInch, BoldAtScale, testing::Values(96, 120, 144, 192));

// ---- design and form that do not match --------------------------------------

class ReaderForm : public TForm
{
public:
    // Which fields the form publishes; each value but the first breaks the match with the design
    // in one way.
    enum class Fields { AsDesigned, OneWithoutControl, OneOfAnotherKind, OneMissing };

    ReaderForm(const TFormDesign& design, Fields fields) : TForm(Application)
    {
        std::vector<TPublishedField> published = {PUBLISHED_FIELD(Button), PUBLISHED_FIELD(Caption)};
        if (fields == Fields::OneWithoutControl)
            published.push_back(PUBLISHED_FIELD(Nowhere));
        // Publishes the name of the button with a pointer to an edit box, so the name matches and
        // the kind does not.
        if (fields == Fields::OneOfAnotherKind)
            published = {TPublishedField("Button", Nowhere), PUBLISHED_FIELD(Caption)};
        if (fields == Fields::OneMissing)
            published = {PUBLISHED_FIELD(Button)};
        // The sole handler published, so that any other name in a design is reported as not found.
        ReadDesign(design, published, {PUBLISHED_METHOD(ReaderForm, ButtonClick)});
    }

    // Empty because the cases need its name and do not click the button.
    void ButtonClick(TObject*) {}

    TButton* Button = nullptr;
    TLabel* Caption = nullptr;
    TEdit* Nowhere = nullptr;
};

struct ReaderCase {
    const char* name;
    std::function<void(TFormDesign&)> change;
    ReaderForm::Fields fields;
    const char* message; // empty when the form is built
    friend void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }
};

class FormDesignReading : public testing::TestWithParam<ReaderCase>
{
};

TEST_P(FormDesignReading, BuildsTheFormOrNamesWhatDoesNotMatch)
{
    // A copy, so a case's change does not reach the others. It keeps the name TestForm, which is
    // why the messages speak of TestForm although the class is ReaderForm.
    TFormDesign design = TestDesign;
    // ReaderForm publishes no FormCreate, so the name copied from TestDesign would raise an
    // exception in all cases.
    design.OnCreate = "";
    design.Controls = {
        {"Button", TControlKind::Button, 0, 0, 80, 25, "", ParentFont, 0, 0, "ButtonClick"},
        {"Caption", TControlKind::Label, 0, 30, 80, 13, "", ParentFont, NoTab, 0, ""},
    };
    // Applied last, on top of a design that matches, so that a case differs from it in one point.
    GetParam().change(design);
    const String expected = GetParam().message;
    try {
        ReaderForm form(design, GetParam().fields);
        // Reached when nothing was thrown. A case that expects a message fails here, and the
        // output shows which message was missing.
        EXPECT_EQ(expected, "") << "built";
        EXPECT_NE(form.Button, nullptr);
        EXPECT_NE(form.Caption, nullptr);
    } catch (const Exception& e) {
        // Also covers the matching case: an exception there is compared with the empty text and
        // fails with its message shown.
        EXPECT_EQ(e.Message(), expected);
    }
}

// In ClickOnALabel the handler exists and is published, so the message must blame the label, which
// has no click event, and not a missing method.
INSTANTIATE_TEST_SUITE_P(
    Mismatches, FormDesignReading,
    testing::Values(ReaderCase{"Matching", [](TFormDesign&) {}, ReaderForm::Fields::AsDesigned, ""},
                    ReaderCase{"UnknownHandler", [](TFormDesign& d) { d.Controls[0].OnClick = "Missing"; },
                               ReaderForm::Fields::AsDesigned, "Method 'Missing' not found"},
                    ReaderCase{"UnknownCreationHandler", [](TFormDesign& d) { d.OnCreate = "FormCreate"; },
                               ReaderForm::Fields::AsDesigned, "Method 'FormCreate' not found"},
                    ReaderCase{"ClickOnALabel", [](TFormDesign& d) { d.Controls[1].OnClick = "ButtonClick"; },
                               ReaderForm::Fields::AsDesigned, "Control 'Caption' has no click event"},
                    ReaderCase{"FieldWithoutControl", [](TFormDesign&) {}, ReaderForm::Fields::OneWithoutControl,
                               "Field 'Nowhere' has no control in the design of TestForm"},
                    ReaderCase{"ControlWithoutField", [](TFormDesign&) {}, ReaderForm::Fields::OneMissing,
                               "Control 'Caption' of the design of TestForm has no field"},
                    ReaderCase{"FieldOfAnotherKind", [](TFormDesign&) {}, ReaderForm::Fields::OneOfAnotherKind,
                               "Field 'Button' is of another kind than its control in the design of TestForm"},
                    ReaderCase{"DuplicateName", [](TFormDesign& d) { d.Controls.push_back(d.Controls[1]); },
                               ReaderForm::Fields::AsDesigned,
                               "Control 'Caption' appears twice in the design of TestForm"}),
    [](const testing::TestParamInfo<ReaderCase>& info) { return info.param.name; });

} // namespace
