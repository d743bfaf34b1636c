// SPDX-License-Identifier: MIT
// The main window as it is laid out and as it is heard, on any window system.
#include "tests/support/MainWindowFixture.h"

#include <vector>

namespace {

using MainWindowLayout = MainWindowFixture;

TEST_F(MainWindowLayout, WindowHasItsDesignedTitleAndClientArea)
{
    EXPECT_EQ(form->Caption(), "Form1");
    EXPECT_EQ(form->ClientWidth(), 882);
    EXPECT_EQ(form->ClientHeight(), 694);
}

TEST_F(MainWindowLayout, FortySevenControlsInTheDesignedOrder)
{
    // The order in which the controls are created, which is not that of their numbers: Edit14
    // comes after Memo1, and Button4 before Edit8.
    const std::vector<String> expected = {
        "Label1",  "Label2",    "Label3",    "Label4",    "Label5",    "Label6",    "Label7",    "Label8",
        "Label9",  "Label10",   "Label11",   "Label12",   "Label13",   "Label14",   "Label15",   "Label16",
        "Edit1",   "Edit2",     "Edit3",     "Edit4",     "Edit5",     "Edit6",     "Edit7",     "Button1",
        "Button2", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6", "Button4",
        "Edit8",   "Edit9",     "Edit10",    "Edit11",    "Edit12",    "Edit13",    "Edit15",    "Edit16",
        "Edit17",  "Edit18",    "Edit19",    "Edit20",    "Edit21",    "Memo1",     "Edit14"};
    std::vector<String> names;
    for (int i = 0; i < form->ControlCount(); ++i)
        names.push_back(form->Controls(i)->Name());
    EXPECT_EQ(names, expected);
}

TEST_F(MainWindowLayout, TagsAndEnabledState)
{
    TCheckBox* const boxes[] = {form->CheckBox1, form->CheckBox2, form->CheckBox3,
                                form->CheckBox4, form->CheckBox5, form->CheckBox6};
    // The boxes are counted from 1 as their tags are, hence the k - 1: CheckBox1, at index 0,
    // carries tag 1.
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(boxes[k - 1]->Tag(), k);
    EXPECT_EQ(form->Button1->Tag(), 0);
    EXPECT_EQ(form->Edit1->Tag(), 0);
    // Asks the driver what the window shows, so a control whose property says disabled but which
    // still looks enabled would be caught. The name is printed because the loop has no other hint
    // at which control failed.
    for (int i = 0; i < form->ControlCount(); ++i)
        EXPECT_EQ(Driver::ShownEnabled(*form->Controls(i)), form->Controls(i)->Name() != "Button4")
            << form->Controls(i)->Name();
}

TEST_F(MainWindowLayout, StartTextsAsTheUserSeesThem)
{
    // The texts are read through the driver, as the window shows them, and not from the Caption
    // and Text properties. The two spaces after the first word belong to the caption.
    EXPECT_EQ(Driver::Shown(*form->Label1), "Введите  количество признаков");
    EXPECT_EQ(Driver::Shown(*form->Label7),
              "Укажите наличие \"0\" или отсутствие \"1\" признака из перечисленных ниже ");
    EXPECT_EQ(Driver::Shown(*form->Label6), "Label6");
    EXPECT_EQ(Driver::Shown(*form->Edit19), "Edit19");
    EXPECT_EQ(Driver::Shown(*form->Edit20), "Edit20");
    EXPECT_EQ(Driver::Shown(*form->Edit21), "Edit21");
    // These labels start empty and get their texts later, so an empty string is the expected state
    // here and no sign of a failed lookup.
    for (TLabel* label : {form->Label8, form->Label9, form->Label10, form->Label11, form->Label12, form->Label13})
        EXPECT_EQ(Driver::Shown(*label), "");
    for (TCheckBox* box :
         {form->CheckBox1, form->CheckBox2, form->CheckBox3, form->CheckBox4, form->CheckBox5, form->CheckBox6}) {
        EXPECT_FALSE(Driver::ShownChecked(*box));
        // At the start a check box still shows its own name as its caption.
        EXPECT_EQ(Driver::Shown(*box), box->Name());
    }
    EXPECT_EQ(Driver::Shown(*form->Edit1), "6");
    EXPECT_EQ(Driver::Shown(*form->Edit9), "3");
    EXPECT_EQ(Driver::Shown(*form->Edit8), "Корова");
    EXPECT_EQ(Driver::Shown(*form->Button1), "Подтвердить");
    EXPECT_EQ(Driver::Shown(*form->Button2), "Обучение");
    EXPECT_EQ(Driver::Shown(*form->Button4), "Экспертиза");
}

TEST_F(MainWindowLayout, LabelsAreOnlyAsWideAsTheirNewCaptionsButLabel6KeepsItsSize)
{
    // Measured while the label is still empty, so that the check needs no width that depends on
    // the font.
    const int emptyWidth = form->Label8->Width();
    form->Label8->SetCaption("Крылья");
    EXPECT_GT(form->Label8->Width(), emptyWidth);
    // Label6 does not size itself to its text: this caption must change neither its width nor its
    // height.
    form->Label6->SetCaption("0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ");
    EXPECT_EQ(form->Label6->Width(), 177);
    EXPECT_EQ(form->Label6->Height(), 18);
}

TEST_F(MainWindowLayout, TabWalksTheControlsInDesignOrderWithEdit14LastAndShiftTabBack)
{
    const std::vector<String> expected = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Button1",
                                          "Button2", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5",
                                          "CheckBox6",
                                          // Button4 is disabled at start and so skipped.
                                          "Edit8", "Edit9", "Edit10", "Edit11", "Edit12", "Edit13", "Edit15", "Edit16",
                                          "Edit17", "Edit18", "Edit19", "Edit20", "Edit21", "Memo1", "Edit14", "Edit1"};
    // The walk needs a known start. Each of the 30 presses that follow must move the focus by
    // exactly one entry of the list.
    Driver::Focus(*form->Edit1);
    std::vector<String> visited = {Driver::FocusedControl()};
    for (std::size_t i = 1; i < expected.size(); ++i) {
        Driver::Press(Driver::Key::Tab);
        visited.push_back(Driver::FocusedControl());
    }
    EXPECT_EQ(visited, expected);

    // Starts from Edit1, where the forward walk has ended, without setting the focus again.
    std::vector<String> back = {Driver::FocusedControl()};
    for (std::size_t i = 1; i < expected.size(); ++i) {
        Driver::Press(Driver::Key::ShiftTab);
        back.push_back(Driver::FocusedControl());
    }
    // The list begins and ends with Edit1, so read backwards it is exactly the path of Shift+Tab:
    // Edit1, Edit14, Memo1 and so on down to Edit1.
    EXPECT_EQ(back, std::vector<String>(expected.rbegin(), expected.rend()));
}

// The memo, created after the check boxes, lies over their right ends: a
// click there reaches the memo, as what shows there is the memo.
TEST_F(MainWindowLayout, AClickOnTheMemosLeftEndInCheckBox1sRowReachesTheMemo)
{
    // Memo1 starts at 248; CheckBox1 spans 159 to 256 and 98 to 115.
    Driver::ClickAt(*form, 251, 106);
    // The point 251, 106 lies within both controls, since 251 is between 248 and 256 and 106
    // between 98 and 115. The focus tells which of them got the click, and the next check that the
    // box did not get it as well.
    EXPECT_EQ(Driver::FocusedControl(), "Memo1");
    EXPECT_FALSE(Driver::ShownChecked(*form->CheckBox1));
    EXPECT_EQ(Driver::Shown(*form->Label6), "Label6");
    // Six line breaks are what the memo holds before the click, which may move the focus but not
    // change the text.
    EXPECT_EQ(Driver::Shown(*form->Memo1), "\n\n\n\n\n\n");
}

// A screen reader says one space for several, and a page computes the names
// so: they are compared with runs of spaces made one.
Driver::Heard AsSpoken(Driver::Heard heard)
{
    // Takes one space out of the first pair found and searches again from the start, until no pair
    // is left: three spaces become two, then one. The parameter is a copy, so the caller's texts
    // stay as they were.
    for (String* text : {&heard.name, &heard.description})
        for (std::size_t at; (at = text->find("  ")) != String::npos;)
            text->erase(at, 1);
    return heard;
}

// The states the test below passes through, in this order; each expected row belongs to one of
// them.
enum class Moment { AtStart, AfterTraining, AfterRenaming };

// Each text box is named by the label that stands for it (an answer box by
// its feature while the label above it is empty), and each feature's check
// box is described by the feature's name beside it, as both change.
TEST_F(MainWindowLayout, ScreenReadersHearWhatEachBoxIsForAtEveryMoment)
{
    // The rows come from the included list, where each HEARD line becomes one entry. The macro
    // puts Moment:: before the first argument, so the list uses the bare names, and a name missing
    // from the enum does not compile.
    const struct {
        Moment moment;
        const char* control;
        Driver::Heard heard;
    } heard[] = {
#define HEARD(moment, control, name, description) {Moment::moment, control, {name, description}},
#include "tests/support/ScreenReaderNames.inc"
#undef HEARD
    };
    // Checks only the rows of the given moment. The fatal check inside leaves this lambda and not
    // the test, so a missing control skips the rest of its moment while the later moments still
    // run. Such checks also need a function that returns nothing.
    const auto expectHeard = [&](Moment moment) {
        for (const auto& [at, name, expected] : heard) {
            if (at != moment)
                continue;
            // The cast gives null both for a name that is not found and for a component that is no
            // control, and the check below catches either.
            const auto* control = dynamic_cast<const TControl*>(form->FindComponent(name));
            ASSERT_TRUE(control) << name;
            EXPECT_EQ(AsSpoken(Driver::HeardOf(*control)), AsSpoken(expected)) << name;
        }
    };
    {
        // The braces end the trace with its block, so a later failure is not reported under this
        // moment as well.
        SCOPED_TRACE("at start");
        expectHeard(Moment::AtStart);
    }
    Click(form->Button2);
    {
        SCOPED_TRACE("after a training");
        expectHeard(Moment::AfterTraining);
    }
    // One feature gets another name and one gets an empty one, so the list also covers a feature
    // without a name. The training after it belongs to this moment.
    Type(form->Edit2, "Перья");
    Type(form->Edit3, "");
    Click(form->Button2);
    {
        SCOPED_TRACE("after the names were changed and a training");
        expectHeard(Moment::AfterRenaming);
    }
}

} // namespace
