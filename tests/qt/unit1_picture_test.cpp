// SPDX-License-Identifier: MIT
// The main window as the user sees it, compared with reviewed pictures.
#include "tests/support/MainWindowFixture.h"
#include "tests/support/qt/GoldenImage.h"
#include "tests/support/qt/QtObjects.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QSignalBlocker>

#include <functional>

namespace {

// Drives the main window through its start, one training cycle and changes of the desktop palette,
// and checks what it looks like, mostly by comparing a grabbed image with a stored reference. The
// fault tests turn this round: they first require a match, then damage one control and require a
// mismatch, so a tolerance grown too wide makes them fail. The palette tests build their own form,
// because the palette has to be in place before the form is made. The heading test compares no
// pictures but measures ink.
class MainWindowPicture : public MainWindowFixture
{
protected:
    QImage Picture() const { return WindowOf(*form)->grab().toImage(); }
};

TEST_F(MainWindowPicture, AtStart)
{
    EXPECT_TRUE(MatchesGolden(Picture(), QStringLiteral("form1-start-96dpi")));
}

TEST_F(MainWindowPicture, AfterOneTrainingAndExpertise)
{
    // PictureComparison repeats these steps and checks against the same reference, so a change to
    // the cycle has to be made in both places.
    Click(form->Button1);
    Click(form->CheckBox1);
    Click(form->CheckBox3);
    Click(form->Button2);
    TypeAnswers({"1 ", "0 ", "1 ", "0 ", "0 ", "0 "});
    Click(form->Button4);
    EXPECT_TRUE(MatchesGolden(Picture(), QStringLiteral("form1-cycle-96dpi")));
}

// A fault the comparison of pictures is there to find, its tolerance and
// all, made in the window at start or after a cycle.
struct PictureFault {
    // It also becomes part of the test's name, so it must be unique and keep to letters and
    // digits.
    const char* name;
    bool afterACycle;
    std::function<void(TForm1&)> make;
    friend void PrintTo(const PictureFault& fault, std::ostream* os) { *os << fault.name; }
};

class PictureComparison : public MainWindowPicture, public testing::WithParamInterface<PictureFault>
{
};

TEST_P(PictureComparison, FindsTheFault)
{
    // An unset or non-numeric variable reads as 0, so just the value 1 skips the test.
    if (qEnvironmentVariableIntValue("UPDATE_GOLDEN") == 1)
        GTEST_SKIP() << "it compares with the reviewed pictures";
    const QString reference = QString::fromLatin1(GetParam().afterACycle ? "form1-cycle-96dpi" : "form1-start-96dpi");
    if (GetParam().afterACycle) {
        Click(form->Button1);
        Click(form->CheckBox1);
        Click(form->CheckBox3);
        Click(form->Button2);
        TypeAnswers({"1 ", "0 ", "1 ", "0 ", "0 ", "0 "});
        Click(form->Button4);
    }
    // Without this check, a window that already differed would let the last expectation pass
    // whatever the fault did.
    ASSERT_TRUE(MatchesGolden(Picture(), reference)) << "the window before the fault";
    GetParam().make(*form);
    // Delivers events the fault has posted, so that the second picture shows its effect.
    QCoreApplication::processEvents();
    EXPECT_FALSE(MatchesGolden(Picture(), reference));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PictureComparison,
    testing::Values(PictureFault{"AControlMovedByOnePixel", false,
                                 [](TForm1& form) {
                                     QWidget* button = WidgetOf(*form.Button1);
                                     button->move(button->pos() + QPoint(1, 0));
                                 }},
                    PictureFault{"AMissingGlyph", false,
                                 [](TForm1& form) {
                                     auto* label = qobject_cast<QLabel*>(WidgetOf(*form.Label3));
                                     // Index 8 is the ninth character; a space takes its place and
                                     // the length stays the same. The caption needs a visible
                                     // character there, or nothing changes.
                                     label->setText(label->text().replace(8, 1, u' '));
                                 }},
                    PictureFault{"OneControlsColourChanged", false,
                                 [](TForm1& form) {
                                     QWidget* label = WidgetOf(*form.Label1);
                                     QPalette palette = label->palette();
                                     palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
                                     label->setPalette(palette);
                                 }},
                    PictureFault{"AMissingFocusRing", false, [](TForm1& form) { WidgetOf(*form.Edit1)->clearFocus(); }},
                    PictureFault{"ACheckBoxShownUnticked", true,
                                 [](TForm1& form) {
                                     auto* box = qobject_cast<QCheckBox*>(WidgetOf(*form.CheckBox1));
                                     // With its signals blocked the box tells no one of the
                                     // change, so the missing tick is the whole fault.
                                     const QSignalBlocker quiet(box);
                                     box->setChecked(false);
                                 }}),
    [](const testing::TestParamInfo<PictureFault>& info) { return info.param.name; });

// A desktop's dark palette, as Qt makes one from its buttons' face.
QPalette DarkPalette()
{
    return QPalette(QColor(53, 53, 53));
}

// A light desktop whose windows are whiter than its buttons, as many are.
QPalette WhiteWindowsPalette()
{
    QPalette palette(QColor(239, 239, 239));
    // The button role stays at 239, so a test can tell which of the two roles the form took its
    // colour from.
    palette.setColor(QPalette::Window, Qt::white);
    return palette;
}

// The desktop's palette is the test's to choose, and Qt's again afterwards;
// Qt tells the windows of a change by a posted event.
class MainWindowUnderADesktopPalette : public testing::Test
{
protected:
    // The palette belongs to the whole application and would otherwise carry over into later
    // tests.
    void TearDown() override { UseDesktopPalette(original); }

    static void UseDesktopPalette(const QPalette& palette)
    {
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
    }

    void Start()
    {
        // Recognition outlives a single form, so it is reset before a new one is made.
        Recognition = {};
        form = std::make_unique<TForm1>(Application);
        // make_unique runs just the constructor; this second step has to come before the window is
        // shown.
        form->AfterConstruction();
        ASSERT_TRUE(Driver::ShowActive(*form));
    }

    QColor FormColour() const { return WindowOf(*form)->palette().color(QPalette::Window); }
    QColor CaptionColour() const { return WidgetOf(*form->Label1)->palette().color(QPalette::WindowText); }

    // Read while the fixture is constructed, before a test body can change the palette.
    const QPalette original = QGuiApplication::palette();
    std::unique_ptr<TForm1> form;
};

TEST_F(MainWindowUnderADesktopPalette, DarkAtStart)
{
    UseDesktopPalette(DarkPalette());
    Start();
    EXPECT_TRUE(MatchesGolden(WindowOf(*form)->grab().toImage(), QStringLiteral("form1-start-dark-96dpi")));
}

TEST_F(MainWindowUnderADesktopPalette, FollowsItWhenItChangesUnderTheProgram)
{
    UseDesktopPalette(WhiteWindowsPalette());
    Start();
    EXPECT_EQ(FormColour(), QColor(239, 239, 239)) << "the form is the buttons' face";

    UseDesktopPalette(DarkPalette());
    EXPECT_EQ(FormColour(), QColor(53, 53, 53));
    EXPECT_EQ(CaptionColour(), DarkPalette().color(QPalette::WindowText));

    // Going back to the light palette shows that no dark colour sticks.
    UseDesktopPalette(WhiteWindowsPalette());
    EXPECT_EQ(FormColour(), QColor(239, 239, 239));
    EXPECT_EQ(CaptionColour(), WhiteWindowsPalette().color(QPalette::WindowText));
}

// A face that is bold only in name draws as thin as the regular one.
TEST_F(MainWindowPicture, BoldHeadingsCarryClearlyMoreInkPerLetter)
{
    const QRgb background = WindowOf(*form)->palette().color(QPalette::Window).rgb();
    const auto inkPerLetter = [&](TLabel* label) {
        const QString caption = QString::fromStdString(label->Caption());
        // Spaces leave no ink, so they don't count: "ab cd" has 4 letters. A caption of spaces
        // alone would divide by zero.
        const auto letters = caption.size() - caption.count(u' ');
        return Ink(WidgetOf(*label)->grab().toImage(), background) / static_cast<double>(letters);
    };
    double regular = 0;
    // Keeps the heaviest regular label, the hardest one to beat: were it 20 per letter, each bold
    // label would need more than 26.
    for (TLabel* label : {form->Label3, form->Label4, form->Label15})
        regular = std::max(regular, inkPerLetter(label));
    for (TLabel* bold : {form->Label1, form->Label2, form->Label5, form->Label14}) {
        SCOPED_TRACE(bold->Name());
        EXPECT_GT(inkPerLetter(bold), 1.3 * regular);
    }
}

} // namespace
