#include "ModalWatcher.h"
#include "vcl/ErrorBox.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

// ---- integer conversion ----------------------------------------------------

struct ConversionCase {
    const char* text;
    std::optional<std::int32_t> value; // none: the conversion error
    friend void PrintTo(const ConversionCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class StrToIntTest : public testing::TestWithParam<ConversionCase>
{
};

TEST_P(StrToIntTest, ReturnsTheIntegerOrRaisesTheConversionError)
{
    const ConversionCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(StrToInt(c.text), *c.value);
        return;
    }
    try {
        StrToInt(c.text);
        FAIL() << "accepted";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, "''" + String(c.text) + "'' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntTest,
    testing::Values(ConversionCase{"6", 6}, ConversionCase{"0", 0}, ConversionCase{"-0", 0}, ConversionCase{"+17", 17},
                    ConversionCase{"-3", -3}, ConversionCase{"007", 7}, ConversionCase{"2147483647", INT32_MAX},
                    ConversionCase{"-2147483648", INT32_MIN}, ConversionCase{"000000000002147483647", INT32_MAX},
                    ConversionCase{"2147483648", {}}, ConversionCase{"-2147483649", {}},
                    ConversionCase{"99999999999999999999999", {}}, ConversionCase{"", {}}, ConversionCase{"-", {}},
                    ConversionCase{"+", {}}, ConversionCase{"abc", {}}, ConversionCase{"x", {}},
                    ConversionCase{" 6", {}}, ConversionCase{"6 ", {}}, ConversionCase{"6 3", {}},
                    ConversionCase{"--6", {}}, ConversionCase{"+-6", {}}, ConversionCase{"1.5", {}},
                    ConversionCase{"1e3", {}}, ConversionCase{"0x10", {}}, ConversionCase{"$10", {}},
                    ConversionCase{"шесть", {}}, ConversionCase{"６", {}}, ConversionCase{"٣", {}}));

TEST(IntToStr, RendersSignedDecimal)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-2), "-2");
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
    EXPECT_EQ(TitleFromProgramFile(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TitleTest,
    testing::Values(TitleCase{"/usr/bin/recognizer", "recognizer"}, TitleCase{"C:\\Apps\\PROJECT1.EXE", "Project1"},
                    TitleCase{"/opt/My.Tool.bin", "My"}, TitleCase{"a/b\\RecoGnizer", "Recognizer"},
                    TitleCase{"Распознаватель.exe", "Распознаватель"}, TitleCase{"/x/ПРОГРАММА", "Программа"},
                    TitleCase{"/x/.hidden", ""}, TitleCase{"", ""}, TitleCase{"/dir/", ""}));

TEST(Application, TitleComesFromTheRunningProgram)
{
    EXPECT_EQ(Application->Title(), TitleFromProgramFile(QCoreApplication::applicationFilePath().toStdString()));
    EXPECT_FALSE(Application->Title().empty());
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
    EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxTextTest,
    testing::Values(FullStopCase{"''abc'' is not a valid integer value", "''abc'' is not a valid integer value."},
                    FullStopCase{"Ends with a stop.", "Ends with a stop."}, FullStopCase{"Question?", "Question?."},
                    FullStopCase{"Comma,", "Comma,"}, FullStopCase{"Dash-", "Dash-"}, FullStopCase{"Slash/", "Slash/."},
                    FullStopCase{"Digit 7", "Digit 7."}, FullStopCase{"Quote''", "Quote''"},
                    FullStopCase{"Кириллица", "Кириллица."}, FullStopCase{"", ""}));

TEST(ErrorBox, IsModalWithTitleTextErrorIconAndOneOkButton)
{
    ModalWatcher watcher;
    ShowErrorBox(nullptr, "recognizer", "''abc'' is not a valid integer value");
    ASSERT_TRUE(watcher.seen());
    EXPECT_EQ(watcher.seen()->title, "recognizer");
    EXPECT_EQ(watcher.seen()->text, "''abc'' is not a valid integer value.");
    EXPECT_EQ(watcher.seen()->icon, QMessageBox::Critical);
    EXPECT_EQ(watcher.seen()->buttons, QMessageBox::Ok);
}

// ---- a form of a few controls ----------------------------------------------

const TFormDesign TestDesign = {
    .Name = "TestForm",
    .Caption = "Test",
    .ClientWidth = 300,
    .ClientHeight = 200,
    .FontName = "Tahoma",
    .Font = {-11, false},
    .PixelsPerInch = 96,
    .TextHeight = 13,
    .OnCreate = "FormCreate",
    .Controls =
        {
            {"Throw", TControlKind::Button, 10, 10, 80, 25, "Throw", ParentFont, 0, 0, "ThrowClick"},
            {"Abort", TControlKind::Button, 100, 10, 80, 25, "Abort", ParentFont, 1, 0, "AbortClick"},
            {"Box", TControlKind::CheckBox, 10, 40, 97, 17, "Box", ParentFont, 2, 4, "BoxClick"},
            {"Memo",
             TControlKind::Memo,
             10,
             60,
             195,
             100,
             "",
             ParentFont,
             3,
             0,
             "",
             {.MaxLength = 10, .HorizontalScroll = true}},
            {"Edit", TControlKind::Edit, 10, 170, 100, 21, "", ParentFont, 4, 0, ""},
            {"Caption", TControlKind::Label, 120, 170, 10, 13, "<b>a&b</b>", Bold, NoTab, 0, ""},
        },
};

class TestForm : public TForm
{
public:
    explicit TestForm(TComponent* Owner) : TForm(Owner)
    {
        ReadDesign(
            TestDesign,
            {{"Throw", Throw}, {"Abort", Abort}, {"Box", Box}, {"Memo", Memo}, {"Edit", Edit}, {"Caption", Caption}},
            {{"FormCreate", this, &TestForm::FormCreate},
             {"ThrowClick", this, &TestForm::ThrowClick},
             {"AbortClick", this, &TestForm::AbortClick},
             {"BoxClick", this, &TestForm::BoxClick}});
    }

    void FormCreate(TObject*) { ++Created; }
    void ThrowClick(TObject*)
    {
        ++Clicks;
        throw EConvertError("broken");
    }
    void AbortClick(TObject*)
    {
        ++Clicks;
        throw EAbort("silent");
    }
    void BoxClick(TObject* Sender)
    {
        BoxStates.push_back(static_cast<TCheckBox*>(Sender)->Checked());
        SenderTag = static_cast<TCheckBox*>(Sender)->Tag();
    }

    TButton* Throw;
    TButton* Abort;
    TCheckBox* Box;
    TMemo* Memo;
    TEdit* Edit;
    TLabel* Caption;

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
        form->AfterConstruction();
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    }

    static void Click(TControl* control) { QTest::mouseClick(control->Widget(), Qt::LeftButton); }

    std::unique_ptr<TestForm> form;
};

TEST_F(FormTest, CreationEventRunsOnceAfterConstruction)
{
    EXPECT_EQ(form->Created, 1);
}

TEST_F(FormTest, ControlsCarryTheirNamesAsObjectNames)
{
    EXPECT_EQ(form->Box->Widget()->objectName(), "Box");
    EXPECT_EQ(form->Widget()->objectName(), "TestForm");
}

TEST_F(FormTest, ExceptionInAHandlerIsShownAndTheLoopGoesOn)
{
    ModalWatcher watcher;
    // The click is delivered from inside the event loop, as a user's would be.
    QTimer::singleShot(0, [this] { Click(form->Throw); });
    bool laterEventRan = false;
    QTimer::singleShot(50, [&] { laterEventRan = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return laterEventRan && watcher.seen(); }, 5000));
    ASSERT_TRUE(watcher.seen());
    EXPECT_EQ(watcher.seen()->text, "broken.");
    EXPECT_EQ(watcher.seen()->title, QString::fromStdString(Application->Title()));

    Click(form->Throw);
    EXPECT_EQ(form->Clicks, 2);
}

TEST_F(FormTest, AbortIsSilent)
{
    ModalWatcher watcher;
    Click(form->Abort);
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
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->BoxStates.size() == 3; }, 2000));

    EXPECT_EQ(form->BoxStates, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(form->SenderTag, 4);
}

TEST_F(FormTest, MemoLinesCountFromZero)
{
    TMemo& memo = *form->Memo;
    ASSERT_EQ(memo.LineCount(), 1);
    memo.AddLine("first");
    memo.AddLine("second");
    EXPECT_EQ(memo.LineCount(), 3);
    EXPECT_EQ(memo.Line(0), "");
    EXPECT_EQ(memo.Line(1), "first");
    EXPECT_EQ(memo.Line(2), "second");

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
    QTest::keyClicks(editor, "0123456789abc");
    EXPECT_EQ(editor->toPlainText(), "0123456789");

    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, "xy");
    EXPECT_EQ(editor->toPlainText(), "012345678x");

    form->Memo->AddLine("a line longer than the limit");
    EXPECT_EQ(form->Memo->Line(1), "a line longer than the limit");
    EXPECT_EQ(editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(FormTest, TabLeavesTheMemo)
{
    auto* editor = static_cast<QPlainTextEdit*>(form->Memo->Widget());
    form->Widget()->activateWindow();
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(editor->toPlainText(), "");
    EXPECT_EQ(QApplication::focusWidget(), form->Edit->Widget());
}

TEST_F(FormTest, EditHasNoLengthLimit)
{
    const String longText(100'000, 'x');
    form->Edit->SetText(longText);
    EXPECT_EQ(form->Edit->Text(), longText);
}

TEST_F(FormTest, LabelShowsItsCaptionAsPlainText)
{
    auto* label = static_cast<QLabel*>(form->Caption->Widget());
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(form->Caption->Caption(), "<b>a&b</b>");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible->text(QAccessible::Name), "<b>a&b</b>");
}

TEST(FormDesignReading, UnknownHandlerNameIsAnError)
{
    struct BadForm : TForm {
        explicit BadForm(TComponent* Owner) : TForm(Owner)
        {
            TFormDesign design = TestDesign;
            design.Controls = {{"B", TControlKind::Button, 0, 0, 10, 10, "", ParentFont, 0, 0, "Missing"}};
            ReadDesign(design, {}, {});
        }
    };
    EXPECT_THROW(BadForm{Application}, Exception);
}

} // namespace
