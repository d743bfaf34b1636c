// SPDX-License-Identifier: MIT
#include "QtNative.h"
#include "TestForm.h"
#include "tests/support/ModalWatcher.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// Tests the form on Qt itself, through the widgets behind its controls: fonts, object names, the
// message box, focus and accessibility. Events are sent to the widgets or run from Qt's event
// loop, and the form's own records of clicks and toggles tell which handlers ran. Fonts are
// compared with those of QApplication, which all forms share. The last part builds small forms
// from altered designs and compares the error messages.
TEST(FormFont, IsTheApplicationsOnlyWhileTheControlsAreBuilt)
{
    // Taken before the form exists, so the next check can tell whether building it left the
    // application's font changed.
    const QFont desktop = QApplication::font();
    TestForm form(Application);
    EXPECT_EQ(QApplication::font(), desktop);
    // Without a difference between the two fonts, the check below could not tell the form's font
    // from the desktop's.
    ASSERT_NE(WindowOf(form)->font(), desktop);
    EXPECT_EQ(WidgetOf(*form.Edit)->font(), WindowOf(form)->font());
}

// Qt stops following the desktop's font once a program has set one; a form
// carries a change of the desktop's theme over to the application instead.
TEST(FormFont, TheApplicationTakesTheDesktopsFontAfterAThemeChange)
{
    TestForm form(Application);
    // Asked of the platform, because QApplication::font() would return whatever a program has set.
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QFont stale = desktop;
    stale.setPixelSize(31);
    QApplication::setFont(stale);
    QEvent themeChange(QEvent::ThemeChange);
    // sendEvent delivers the event before it returns, so the event can live on the stack and the
    // font can be checked at once.
    QCoreApplication::sendEvent(WindowOf(form), &themeChange);
    EXPECT_EQ(QApplication::font(), desktop);
}

TEST_F(FormTest, CreationEventRunsOnceAfterConstruction)
{
    EXPECT_EQ(form->Created, 1);
}

TEST_F(FormTest, ControlsCarryTheirNamesAsObjectNames)
{
    EXPECT_EQ(WidgetOf(*form->Box)->objectName(), "Box");
    EXPECT_EQ(WindowOf(*form)->objectName(), "TestForm");
}

TEST_F(FormTest, ExceptionInAHandlerIsShownAndTheLoopGoesOn)
{
    ModalWatcher watcher;
    // The click is delivered from inside the event loop, as a user's would be.
    QTimer::singleShot(0, [this] { Click(form->Throw); });
    bool laterEventRan = false;
    QTimer::singleShot(50, [&] { laterEventRan = true; });
    // Runs the event loop until the box was seen and the 50 ms timer has fired, for five seconds
    // at most. The timer shows that events are still delivered after the handler has thrown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return laterEventRan && watcher.seen(); }, 5000));
    ASSERT_TRUE(watcher.seen());
    EXPECT_EQ(watcher.seen()->text, "broken.");
    EXPECT_EQ(watcher.seen()->title, "vcl_test");

    Click(form->Throw);
    EXPECT_EQ(form->Clicks, 2);
}

TEST_F(FormTest, AbortIsSilent)
{
    ModalWatcher watcher;
    Click(form->Abort);
    // Gives a box that opens late the time to appear before its absence is checked.
    QTest::qWait(30);
    EXPECT_EQ(form->Clicks, 1);
    EXPECT_FALSE(watcher.seen());
}

TEST_F(FormTest, CheckBoxEventFollowsTheToggleHoweverItCame)
{
    Click(form->Box);
    WidgetOf(*form->Box)->setFocus();
    QTest::keyClick(WidgetOf(*form->Box), Qt::Key_Space);

    // Qt returns null for a widget without an accessible interface, and an interface may offer no
    // actions; both are checked before use.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(WidgetOf(*form->Box));
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    // Assistive technology presses the box the way the mouse does, animated.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The animated press toggles the box after a delay, so the third state has to be waited for.
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->BoxStates.size() == 3; }, 2000));

    // One entry per toggle, from unchecked: mouse, Space, then accessibility. An event raised
    // twice for one toggle would add an entry and fail.
    EXPECT_EQ(form->BoxStates, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(form->SenderTag, 4);
}

TEST_F(FormTest, TabFollowsTheTabColumnNotTheRows)
{
    // focusWidget() is null while no widget of the application has the focus, and the loop uses
    // its result unchecked.
    WindowOf(*form)->activateWindow();
    WidgetOf(*form->Abort)->setFocus();
    std::vector<String> visited;
    for (int i = 0; i < 6; ++i) {
        visited.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (std::vector<String>{"Abort", "Memo", "Throw", "Edit", "Box", "Abort"}));
    // Tab left the memo without typing into it.
    EXPECT_EQ(static_cast<QPlainTextEdit*>(WidgetOf(*form->Memo))->toPlainText(), "");
}

// ---- design and form that do not match --------------------------------------

class ReaderForm : public TForm
{
public:
    enum class Fields { AsDesigned, OneWithoutControl, OneOfAnotherKind, OneMissing };

    // When ReadDesign throws, the object is not complete: the TForm part is destroyed, but no
    // destructor of ReaderForm runs.
    ReaderForm(const TFormDesign& design, Fields fields) : TForm(Application)
    {
        std::vector<TPublishedField> published = {PUBLISHED_FIELD(Button), PUBLISHED_FIELD(Caption)};
        if (fields == Fields::OneWithoutControl)
            published.push_back(PUBLISHED_FIELD(Nowhere));
        if (fields == Fields::OneOfAnotherKind)
            published = {TPublishedField("Button", Nowhere), PUBLISHED_FIELD(Caption)};
        if (fields == Fields::OneMissing)
            published = {PUBLISHED_FIELD(Button)};
        ReadDesign(design, published, {PUBLISHED_METHOD(ReaderForm, ButtonClick)});
    }

    void ButtonClick(TObject*) {}

    // These initialisers run before the constructor's body, so they do not undo what ReadDesign
    // stores.
    TButton* Button = nullptr;
    TLabel* Caption = nullptr;
    TEdit* Nowhere = nullptr;
};

struct ReaderCase {
    const char* name;
    // Receives the test's own copy of the design, so a change made for one case does not reach the
    // next.
    std::function<void(TFormDesign&)> change;
    ReaderForm::Fields fields;
    // Compared in full, so a change to the wording of an error in ReadDesign has to be made here
    // too.
    const char* message; // empty when the form is built
    friend void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }
};

class FormDesignReading : public testing::TestWithParam<ReaderCase>
{
};

TEST_P(FormDesignReading, BuildsTheFormOrNamesWhatDoesNotMatch)
{
    // Copied for the fields that are not set below, among them the name TestForm that the messages
    // quote.
    TFormDesign design = TestDesign;
    design.OnCreate = "";
    design.Controls = {
        {"Button", TControlKind::Button, 0, 0, 80, 25, "", ParentFont, 0, 0, "ButtonClick"},
        {"Caption", TControlKind::Label, 0, 30, 80, 13, "", ParentFont, NoTab, 0, ""},
    };
    // Runs after the controls are in place, since the cases alter or repeat entries by index.
    GetParam().change(design);
    const String expected = GetParam().message;
    try {
        // Lives only inside the try block, so the form is gone again before the next case.
        ReaderForm form(design, GetParam().fields);
        EXPECT_EQ(expected, "") << "built";
        EXPECT_NE(form.Button, nullptr);
        EXPECT_NE(form.Caption, nullptr);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), expected);
    }
}

// Each name becomes part of a test's name, so it must be unique in the table and free of spaces.
// UnknownCreationHandler sets again the handler that the test cleared, and DuplicateName adds a
// second Caption to a design that otherwise matches.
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
