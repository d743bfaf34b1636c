// SPDX-License-Identifier: MIT
// A form built from its design, and its events, on any window system.
#include "tests/vcl/TestForm.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks a form built from a design by driving it as a user would and comparing what it recorded
// and shows. The FormTest cases work on the fixture's form, with keys, focus and message boxes
// going through Driver. The later part builds a ReaderForm from a small design that each
// ReaderCase may change, and expects either a finished form or an exception whose message names
// the mismatch.
TEST_F(FormTest, CreationEventRunsOnceAfterConstruction)
{
    EXPECT_EQ(form->Created, 1);
}

TEST_F(FormTest, AnErrorInAHandlerIsShownAndTheFormGoesOn)
{
    const std::optional<Driver::SeenBox> box = Driver::ClickAndCloseMessageBox(*form->Throw);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, "broken.");
    EXPECT_EQ(box->title, "vcl_test");
    EXPECT_TRUE(box->errorIcon);
    EXPECT_TRUE(box->oneOkButton);

    // The second click shows that the form still works after the first box was closed: the handler
    // counts again and its error is shown again.
    EXPECT_TRUE(Driver::ClickAndCloseMessageBox(*form->Throw));
    EXPECT_EQ(form->Clicks, 2);
}

TEST_F(FormTest, AbortIsSilent)
{
    EXPECT_FALSE(Driver::ClickAndCloseMessageBox(*form->Abort));
    // The count of 1 shows that the handler did run, so the missing box is not just a click that
    // went astray.
    EXPECT_EQ(form->Clicks, 1);
}

// The click turns the box on and Space turns it off, so the states read true, then false; an event
// that ran twice for one toggle would add an entry.
TEST_F(FormTest, CheckBoxEventFollowsTheToggleByMouseOrKeyboard)
{
    Click(form->Box);
    Driver::Focus(*form->Box);
    Driver::Press(Driver::Key::Space);
    EXPECT_EQ(form->BoxStates, (std::vector<bool>{true, false}));
    EXPECT_EQ(form->SenderTag, 4);
}

TEST_F(FormTest, TabFollowsTheTabColumnNotTheRows)
{
    Driver::Focus(*form->Abort);
    std::vector<String> visited;
    // The focus is noted before each Tab, so six rounds over five controls also record the wrap
    // back to Abort.
    for (int i = 0; i < 6; ++i) {
        visited.push_back(Driver::FocusedControl());
        Driver::Press(Driver::Key::Tab);
    }
    EXPECT_EQ(visited, (std::vector<String>{"Abort", "Memo", "Throw", "Edit", "Box", "Abort"}));
    // Tab left the memo without typing into it.
    EXPECT_EQ(Driver::Shown(*form->Memo), "");
}

// As the form first shows, the first control of the tab column that is
// enabled then takes the focus: Abort, or the memo once Abort is disabled.
TEST(FormShowing, TheFirstEnabledControlOfTheTabColumnTakesTheFocus)
{
    for (const bool abortEnabled : {true, false}) {
        SCOPED_TRACE(abortEnabled ? "Abort enabled" : "Abort disabled");
        TestForm form(Application);
        form.AfterConstruction();
        // Must come before ShowActive, because the first focus is chosen as the form shows.
        form.Abort->SetEnabled(abortEnabled);
        ASSERT_TRUE(Driver::ShowActive(form));
        EXPECT_EQ(Driver::FocusedControl(), abortEnabled ? "Abort" : "Memo");
    }
}

// Its caption is far wider than the 10 pixels of its designed size.
TEST_F(FormTest, ALabelIsAsLargeAsItsCaptionFromTheStart)
{
    const int atStart = form->Caption->Width();
    EXPECT_GT(atStart, 10);
    form->Caption->SetCaption("<b>a&b</b>");
    EXPECT_EQ(form->Caption->Width(), atStart);
    // An empty caption is as wide as a space.
    form->Caption->SetCaption("");
    EXPECT_GT(form->Caption->Width(), 0);
    EXPECT_LT(form->Caption->Width(), atStart);
}

// ---- design and form that do not match --------------------------------------

class ReaderForm : public TForm
{
public:
    enum class Fields { AsDesigned, OneWithoutControl, OneOfAnotherKind, OneMissing };

    // ReadDesign runs in the constructor's body, after the fields were set to null, so the
    // pointers it fills in stay. An exception from it leaves the constructor, and no form exists.
    ReaderForm(const TFormDesign& design, Fields fields) : TForm(Application)
    {
        std::vector<TPublishedField> published = {PUBLISHED_FIELD(Button), PUBLISHED_FIELD(Caption)};
        if (fields == Fields::OneWithoutControl)
            published.push_back(PUBLISHED_FIELD(Nowhere));
        // Binds the name Button to a TEdit pointer while the design makes it a button; Caption
        // still matches, so only the kind is wrong.
        if (fields == Fields::OneOfAnotherKind)
            published = {TPublishedField("Button", Nowhere), PUBLISHED_FIELD(Caption)};
        if (fields == Fields::OneMissing)
            published = {PUBLISHED_FIELD(Button)};
        ReadDesign(design, published, {PUBLISHED_METHOD(ReaderForm, ButtonClick)});
    }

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
    TFormDesign design = TestDesign;
    // Cleared because ReaderForm publishes only ButtonClick, and a creation handler of another
    // name would be reported as not found.
    design.OnCreate = "";
    // The cases change controls by index, 0 for the button and 1 for the label, so this order must
    // stay.
    design.Controls = {
        {"Button", TControlKind::Button, 0, 0, 80, 25, "", ParentFont, 0, 0, "ButtonClick"},
        {"Caption", TControlKind::Label, 0, 30, 80, 13, "", ParentFont, NoTab, 0, ""},
    };
    GetParam().change(design);
    const String expected = GetParam().message;
    try {
        ReaderForm form(design, GetParam().fields);
        // Reached only if nothing was thrown: a case that expects a message fails here, while
        // Matching, which expects none, fails in the catch.
        EXPECT_EQ(expected, "") << "built";
        EXPECT_NE(form.Button, nullptr);
        EXPECT_NE(form.Caption, nullptr);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), expected);
    }
}

// The last argument makes each case's name the end of its test's name, so the names must be unique
// and hold only letters, digits or underscores.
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
