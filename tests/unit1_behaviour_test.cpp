// SPDX-License-Identifier: MIT
// The main window's behaviour as its user sees it, on any window system.
#include "tests/support/MainWindowFixture.h"

#include <functional>
#include <optional>

namespace {

using MainWindow = MainWindowFixture;

// Drives the main window by clicks, typing and keys, then reads its controls back. The steps
// depend on each other: a check box marks a feature, Button2 trains and enables Button4, and
// Button4 runs the expertise. Button1 confirms the counts, writes plain zeros to Label6 and
// disables Button4, so a test that needs the expertise after confirming has to train again. Label6
// ties the groups together: ticks and confirmation write it, and the expertise names the object
// when the joined answers equal it. The parameterized suites repeat one such sequence over a table
// of cases.
const String NotRecognized = "объект не опознан!";

TEST_F(MainWindow, StartsWithExpertiseDisabledAndSixEmptyMemoLines)
{
    EXPECT_FALSE(form->Button4->Enabled());
    EXPECT_EQ(form->Label6->Caption(), "Label6");
    EXPECT_EQ(form->Memo1->LineCount(), 7);
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(form->Memo1->Line(i), "") << "line " << i;
}

TEST_F(MainWindow, TrainingWithoutConfirmationEnablesExpertise)
{
    Click(form->Button2);
    EXPECT_TRUE(form->Button4->Enabled());
}

// One row of the table: the two counts as typed, and the caption that Label6 must show afterwards.
// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
// GoogleTest finds PrintTo by its argument and prints the name instead of the object's bytes.
struct ConfirmCase {
    const char* name;
    String featureCount;
    String objectCount;
    String label6;
    friend void PrintTo(const ConfirmCase& c, std::ostream* os) { *os << c.name; }
};

// Adds the parameter to the common fixture, which is then built anew for each case.
class ConfirmTest : public MainWindowFixture, public testing::WithParamInterface<ConfirmCase>
{
};

// Everything a control shows, but for Label6 and whether Button4 is enabled.
std::vector<String> ShownOutsideLabel6AndButton4(const TForm1& form)
{
    std::vector<String> shown;
    for (int i = 0; i < form.ControlCount(); ++i) {
        const TControl* control = form.Controls(i);
        if (control == form.Label6)
            continue;
        // Builds one comparable text per control: an enabled Edit1 holding 6 gives "Edit1=6!".
        // Check boxes add + or - before that last mark, and Button4 gets no mark for being
        // enabled, since confirming changes it.
        String text = control->Name() + '=' + Driver::Shown(*control);
        if (auto* box = dynamic_cast<const TCheckBox*>(control))
            text += Driver::ShownChecked(*box) ? '+' : '-';
        if (control != form.Button4)
            text += Driver::ShownEnabled(*control) ? '!' : '_';
        shown.push_back(text);
    }
    return shown;
}

TEST_P(ConfirmTest, ShowsThePlainVectorDisablesExpertiseAndChangesNothingElse)
{
    const ConfirmCase& c = GetParam();
    // Fills the window first: a tick, a training, answers and an expertise leave texts in many
    // controls, so that a confirmation which cleared one of them would show.
    Click(form->CheckBox2);
    Click(form->Button2);
    TypeAnswers({"0", "1", "0", "0", "0", "0"});
    Click(form->Button4);
    Type(form->Edit1, c.featureCount);
    Type(form->Edit9, c.objectCount);
    // Taken after both counts are typed, so that only the click on Button1 lies between the two
    // snapshots.
    const std::vector<String> before = ShownOutsideLabel6AndButton4(*form);
    // No box may appear, not even for the cases whose object count is no integer.
    EXPECT_FALSE(Driver::ClickAndCloseMessageBox(*form->Button1));
    EXPECT_EQ(form->Label6->Caption(), c.label6);
    EXPECT_FALSE(form->Button4->Enabled());
    EXPECT_EQ(ShownOutsideLabel6AndButton4(*form), before);
}

// The caption has one zero per feature, at most six: 4 gives "0000", 2147483647 gives "000000",
// and 0 or less gives an empty text. The extreme counts are the limits of a 32-bit integer. The
// last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(Counts, ConfirmTest,
                         testing::Values(ConfirmCase{"StartValues", "6", "3", "000000"},
                                         ConfirmCase{"FourFeatures", "4", "3", "0000"},
                                         // The object count is not read without features.
                                         ConfirmCase{"NoFeaturesAndNonsenseObjects", "0", "x", ""},
                                         ConfirmCase{"NegativeFeatures", "-5", "", ""},
                                         ConfirmCase{"HugeCounts", "2147483647", "2147483647", "000000"},
                                         ConfirmCase{"SmallestCounts", "-2147483648", "-2147483648", ""},
                                         ConfirmCase{"ManyObjects", "2", "1000", "00"}),
                         [](const testing::TestParamInfo<ConfirmCase>& info) { return info.param.name; });

TEST_F(MainWindow, FeatureCountThatIsNoIntegerIsReportedAndTheWindowGoesOn)
{
    // Training enables Button4, so finding it disabled below shows that the failed confirmation
    // still switched it off.
    Click(form->Button2);
    Type(form->Edit1, "abc");
    {
        const std::optional<Driver::SeenBox> box = Driver::ClickAndCloseMessageBox(*form->Button1);
        // Stops the test when no box came, since the lines below read the optional's value.
        ASSERT_TRUE(box);
        // The doubled quotes belong to the expected text.
        EXPECT_EQ(box->text, "''abc'' is not a valid integer value.");
        EXPECT_EQ(box->title, "unit1_test");
        EXPECT_TRUE(box->errorIcon);
        EXPECT_TRUE(box->oneOkButton);
    }
    EXPECT_FALSE(form->Button4->Enabled());
    EXPECT_EQ(form->Label6->Caption(), "Label6");

    // The failure leaves nothing stuck: with a valid count the same button confirms as usual.
    Type(form->Edit1, "6");
    Click(form->Button1);
    EXPECT_EQ(form->Label6->Caption(), "000000");
}

TEST_F(MainWindow, ObjectCountThatIsNoIntegerClearsNothing)
{
    Click(form->CheckBox2);
    Click(form->Button2);
    // The feature count keeps its valid start value, so the failure comes from the second number.
    Type(form->Edit9, "три");
    const std::optional<Driver::SeenBox> box = Driver::ClickAndCloseMessageBox(*form->Button1);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, "''три'' is not a valid integer value.");
    EXPECT_FALSE(form->Button4->Enabled());
    // A confirmation that succeeds would leave "000000" here; the spaced text shows that the
    // vector from the tick survived.
    EXPECT_EQ(form->Label6->Caption(), "0 1 0 0 0 0 ");
    // The marks behind the caption survive too: both the vector and the table still hold the 1
    // from CheckBox2.
    EXPECT_EQ(Entry(Recognition.features, 2), 1);
    EXPECT_EQ(Cell(Recognition.table, 4, 2), 1);
}

TEST_F(MainWindow, TickingAFeatureWritesItsNameAndShowsTheSpacedVector)
{
    Click(form->CheckBox3);
    EXPECT_EQ(form->Memo1->Line(2), "Нос");
    EXPECT_EQ(form->Label6->Caption(), "0 0 1 0 0 0 ");

    // The second click unticks the box, which empties the line and turns the digit back to 0.
    Click(form->CheckBox3);
    EXPECT_EQ(form->Memo1->Line(2), "");
    EXPECT_EQ(form->Label6->Caption(), "0 0 0 0 0 0 ");
}

TEST_F(MainWindow, EachCheckBoxMarksItsOwnFeature)
{
    TCheckBox* const boxes[] = {form->CheckBox1, form->CheckBox2, form->CheckBox3,
                                form->CheckBox4, form->CheckBox5, form->CheckBox6};
    const String names[] = {"Крылья", "Уши", "Нос", "Когти", "Колеса", "Окна"};
    String expected = "0 0 0 0 0 0 ";
    for (int k = 1; k <= 6; ++k) {
        Click(boxes[k - 1]);
        // Each digit is followed by a space, so box k owns position 2 * (k - 1): box 3 writes at
        // 4. Earlier boxes stay ticked, and after the third the text is "1 1 1 0 0 0 ".
        expected[static_cast<std::size_t>(2 * (k - 1))] = '1';
        EXPECT_EQ(form->Label6->Caption(), expected) << "box " << k;
        EXPECT_EQ(form->Memo1->Line(k - 1), names[k - 1]);
    }
}

// The control and the check are functions of the form, because the table of cases is built before
// any test has a window.
struct KeyCase {
    const char* name;
    std::function<TControl*(TForm1&)> focused;
    Driver::Key key;
    std::function<void(TForm1&)> check;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class KeyboardTest : public MainWindowFixture, public testing::WithParamInterface<KeyCase>
{
};

// Space presses the focused button or box; Return and keypad Enter press a focused
// button too, and nothing else: the window has no default button.
TEST_P(KeyboardTest, KeyOnTheFocusedControlRunsItsHandler)
{
    // Button4 can take the focus only while enabled, and NothingPressed and Confirmed both rely on
    // it being enabled at this point.
    Click(form->Button2);
    const TControl* focused = GetParam().focused(*form);
    Driver::Focus(*focused);
    // The key goes to whatever has the focus, so the test stops here if that is another control.
    ASSERT_EQ(Driver::FocusedControl(), focused->Name());
    Driver::Press(GetParam().key);
    GetParam().check(*form);
}

void FourthFeatureMarked(TForm1& form)
{
    EXPECT_EQ(form.Memo1->Line(3), "Когти");
    EXPECT_EQ(form.Label6->Caption(), "0 0 0 1 0 0 ");
}

// Both effects of Button1: zeros without spaces, and the Button4 that training had enabled
// disabled again.
void Confirmed(TForm1& form)
{
    EXPECT_EQ(form.Label6->Caption(), "000000");
    EXPECT_FALSE(form.Button4->Enabled());
}

// With no feature marked, all three scores are 0, and so is their maximum.
void Examined(TForm1& form)
{
    EXPECT_EQ(form.Edit19->Text(), "0  0  0");
    EXPECT_EQ(form.Edit20->Text(), "0");
}

// Each line rules out a handler: the start caption a tick or a confirmation, the start text of
// Edit20 an expertise, and the enabled Button4 once more a confirmation.
void NothingPressed(TForm1& form)
{
    EXPECT_EQ(form.Label6->Caption(), "Label6");
    EXPECT_EQ(form.Edit20->Text(), "Edit20");
    EXPECT_TRUE(form.Button4->Enabled());
}

TControl* CheckBox4(TForm1& form)
{
    return form.CheckBox4;
}

TControl* Button1(TForm1& form)
{
    return form.Button1;
}

TControl* Button4(TForm1& form)
{
    return form.Button4;
}

TControl* Edit1(TForm1& form)
{
    return form.Edit1;
}

// Space works on boxes and buttons, while both Enter keys work on buttons only. In an edit or on a
// check box they must change nothing, which is what NothingPressed checks.
INSTANTIATE_TEST_SUITE_P(Keys, KeyboardTest,
                         testing::Values(KeyCase{"SpaceOnCheckBox4", CheckBox4, Driver::Key::Space,
                                                 FourthFeatureMarked},
                                         KeyCase{"SpaceOnButton1", Button1, Driver::Key::Space, Confirmed},
                                         KeyCase{"ReturnOnButton1", Button1, Driver::Key::Return, Confirmed},
                                         KeyCase{"EnterOnButton1", Button1, Driver::Key::KeypadEnter, Confirmed},
                                         KeyCase{"ReturnOnButton4", Button4, Driver::Key::Return, Examined},
                                         KeyCase{"EnterOnButton4", Button4, Driver::Key::KeypadEnter, Examined},
                                         KeyCase{"ReturnInEdit1", Edit1, Driver::Key::Return, NothingPressed},
                                         KeyCase{"EnterInEdit1", Edit1, Driver::Key::KeypadEnter, NothingPressed},
                                         KeyCase{"ReturnOnCheckBox4", CheckBox4, Driver::Key::Return, NothingPressed}),
                         [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(MainWindow, ReturnOnButton2Trains)
{
    Driver::Focus(*form->Button2);
    Driver::Press(Driver::Key::Return);
    EXPECT_TRUE(form->Button4->Enabled());
    EXPECT_EQ(form->Label8->Caption(), "Крылья");
}

// What the program writes into the memo is no part of the user's undo history.
TEST_F(MainWindow, UndoInTheMemoLeavesTheProgramsLines)
{
    Click(form->CheckBox3);
    // Gives the memo the focus, so that the undo keys reach it.
    Click(form->Memo1);
    for (int i = 0; i < 12; ++i)
        Driver::Press(Driver::Key::Undo);
    EXPECT_EQ(form->Memo1->Line(2), "Нос");
    EXPECT_TRUE(form->CheckBox3->Checked());
    EXPECT_EQ(form->Memo1->LineCount(), 7);

    // The memo still takes the program's writes after all those undos, and on the right line.
    Click(form->CheckBox2);
    EXPECT_EQ(form->Memo1->Line(1), "Уши");
}

TEST_F(MainWindow, APastedLineBreakStaysOutOfTheMemoAndTheLabels)
{
    Driver::SetClipboardText("Нос\nХвост");
    Driver::Focus(*form->Edit4);
    // Selects the old name, so that the paste replaces it instead of adding to it.
    Driver::Press(Driver::Key::SelectAll);
    Driver::Press(Driver::Key::Paste);
    Click(form->CheckBox3);
    EXPECT_EQ(form->Memo1->Line(2), "Нос");
    // A break that got through would add a line to the memo and move the ones below.
    EXPECT_EQ(form->Memo1->LineCount(), 7);
    Click(form->Button2);
    EXPECT_EQ(form->Label10->Caption(), "Нос");
    // Equal heights show that the label still has a single line.
    EXPECT_EQ(form->Label10->Height(), form->Label8->Height());
}

TEST_F(MainWindow, FeatureNamesAreTakenWhenTheBoxIsClicked)
{
    Click(form->CheckBox1);
    Type(form->Edit2, "Перья");
    EXPECT_EQ(form->Memo1->Line(0), "Крылья");
    // Off and on again: the first click clears the line, the second reads the new name from Edit2.
    Click(form->CheckBox1);
    Click(form->CheckBox1);
    EXPECT_EQ(form->Memo1->Line(0), "Перья");
}

TEST_F(MainWindow, TrainingMovesTheNamesAboveTheAnswersAndLeavesTheRestAlone)
{
    Click(form->CheckBox5);
    Type(form->Edit3, "Хвост");
    Click(form->Button2);
    EXPECT_EQ(form->Label8->Caption(), "Крылья");
    EXPECT_EQ(form->Label9->Caption(), "Хвост");
    EXPECT_EQ(form->Label10->Caption(), "Нос");
    EXPECT_EQ(form->Label11->Caption(), "Когти");
    EXPECT_EQ(form->Label12->Caption(), "Колеса");
    EXPECT_EQ(form->Label13->Caption(), "Окна");
    EXPECT_TRUE(form->Button4->Enabled());
    EXPECT_EQ(form->Label6->Caption(), "0 0 0 0 1 0 ");
    EXPECT_EQ(form->Memo1->Line(4), "Колеса");
    // The second feature was renamed but not ticked, so its memo line stays empty.
    EXPECT_EQ(form->Memo1->Line(1), "");

    // Names typed after training wait for the next one.
    Type(form->Edit3, "Грива");
    EXPECT_EQ(form->Label9->Caption(), "Хвост");
}

TEST_F(MainWindow, ConfirmAfterTrainingRequiresANewTraining)
{
    Click(form->Button2);
    Click(form->Button1);
    EXPECT_FALSE(form->Button4->Enabled());
    Click(form->Button2);
    EXPECT_TRUE(form->Button4->Enabled());
}

TEST_F(MainWindow, ExpertiseShowsScoresAndMaximum)
{
    Click(form->CheckBox1);
    Click(form->CheckBox3);
    Click(form->Button2);
    Click(form->Button4);
    // Each of the two marked features adds 1 to the first score and takes 1 from the other two,
    // which gives 2, -2 and -2.
    EXPECT_EQ(form->Edit19->Text(), "2  -2  -2");
    EXPECT_EQ(form->Edit20->Text(), "2");

    // Marking after training changes the vector, not the trained rows.
    Click(form->CheckBox3);
    Click(form->Button4);
    // Only the first feature is still marked. The trained rows still know the third, but it no
    // longer counts, so each score shrinks to one step: 1, -1, -1.
    EXPECT_EQ(form->Edit19->Text(), "1  -1  -1");
    EXPECT_EQ(form->Edit20->Text(), "1");
}

// The answers go into the six boxes in order, and result is the text expected in Edit21. prepare
// runs before training and decides what Label6 shows.
struct DecisionCase {
    const char* name;
    std::function<void(MainWindowFixture&, TForm1&)> prepare;
    std::array<String, 6> answers;
    String result;
    friend void PrintTo(const DecisionCase& c, std::ostream* os) { *os << c.name; }
};

// The static functions are the preparations that the table names. Confirm leaves "000000" in
// Label6, TickFirst "1 0 0 0 0 0 ", and NothingFirst the start caption "Label6".
class DecisionTest : public MainWindowFixture, public testing::WithParamInterface<DecisionCase>
{
public:
    static void Confirm(MainWindowFixture&, TForm1& form) { Click(form.Button1); }
    static void TickFirst(MainWindowFixture&, TForm1& form) { Click(form.CheckBox1); }
    static void NothingFirst(MainWindowFixture&, TForm1&) {}
    static void ConfirmWithoutName(MainWindowFixture&, TForm1& form)
    {
        Click(form.Button1);
        // The object's name is emptied, so that a match has only an empty text to show.
        Type(form.Edit8, "");
    }
};

TEST_P(DecisionTest, NamesTheObjectOnlyWhenTheAnswersSpellTheShownVector)
{
    const DecisionCase& c = GetParam();
    c.prepare(*this, *form);
    // Training follows the preparation because a confirmation disables Button4; it leaves Label6
    // as it is.
    Click(form->Button2);
    TypeAnswers(c.answers);
    Click(form->Button4);
    EXPECT_EQ(form->Edit21->Text(), c.result);
}

// The answers are joined with nothing between them and must equal Label6 exactly. "Lab", "el" and
// "6" spell "Label6" and match; after a tick, "1", "0" and so on give "100000", which lacks the
// spaces and fails. In the last case "000" twice matches "000000", so the result is the empty
// name, not the text for an unknown object.
INSTANTIATE_TEST_SUITE_P(
    Answers, DecisionTest,
    testing::Values(
        DecisionCase{"SixZerosAfterConfirm", DecisionTest::Confirm, {"0", "0", "0", "0", "0", "0"}, "Корова"},
        DecisionCase{"OneDigitTooMany", DecisionTest::Confirm, {"0", "0", "0", "0", "0", "00"}, NotRecognized},
        DecisionCase{"SingleDigitsAfterATick", DecisionTest::TickFirst, {"1", "0", "0", "0", "0", "0"}, NotRecognized},
        DecisionCase{
            "DigitsWithSpacesAfterATick", DecisionTest::TickFirst, {"1 ", "0 ", "0 ", "0 ", "0 ", "0 "}, "Корова"},
        DecisionCase{"WholeTextInOneBox", DecisionTest::TickFirst, {"1 0 0 0 0 0 ", "", "", "", "", ""}, "Корова"},
        DecisionCase{
            "EmptyAnswersAgainstStartCaption", DecisionTest::NothingFirst, {"", "", "", "", "", ""}, NotRecognized},
        DecisionCase{
            "AnswersSpellingStartCaption", DecisionTest::NothingFirst, {"Lab", "el", "6", "", "", ""}, "Корова"},
        DecisionCase{"CaseMatters", DecisionTest::NothingFirst, {"label6", "", "", "", "", ""}, NotRecognized},
        // Any two boxes swapped would spell another text.
        DecisionCase{"JoinedFromEdit13ToEdit18", DecisionTest::NothingFirst, {"L", "a", "b", "e", "l", "6"}, "Корова"},
        DecisionCase{"EmptyObjectName", DecisionTest::ConfirmWithoutName, {"000", "000", "", "", "", ""}, ""}),
    [](const testing::TestParamInfo<DecisionCase>& info) { return info.param.name; });

TEST_F(MainWindow, ObjectNameIsTakenAtExpertise)
{
    Click(form->Button1);
    Click(form->Button2);
    // Six zeros in the first box alone already spell the confirmed vector.
    TypeAnswers({"000000", "", "", "", "", ""});
    // Typed after training and confirmation, so the name can only have been read by the click on
    // Button4.
    Type(form->Edit8, "Лошадь");
    Click(form->Button4);
    EXPECT_EQ(form->Edit21->Text(), "Лошадь");
}

} // namespace
