// SPDX-License-Identifier: MIT
// The main window as the user sees it, compared with reviewed pictures.
#include "tests/support/MainWindowFixture.h"
#include "tests/support/qt/GoldenImage.h"
#include "tests/support/qt/QtObjects.h"

#include <QApplication>
#include <QPalette>

namespace {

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
    Click(form->Button1);
    Click(form->CheckBox1);
    Click(form->CheckBox3);
    Click(form->Button2);
    TypeAnswers({"1 ", "0 ", "1 ", "0 ", "0 ", "0 "});
    Click(form->Button4);
    EXPECT_TRUE(MatchesGolden(Picture(), QStringLiteral("form1-cycle-96dpi")));
}

// A desktop's dark palette, as Qt makes one from its buttons' face.
QPalette DarkPalette()
{
    return QPalette(QColor(53, 53, 53));
}

// A light desktop whose windows are whiter than its buttons, as many are.
QPalette WhiteWindowsPalette()
{
    QPalette palette(QColor(239, 239, 239));
    palette.setColor(QPalette::Window, Qt::white);
    return palette;
}

// The desktop's palette is the test's to choose, and Qt's again afterwards;
// Qt tells the windows of a change by a posted event.
class MainWindowUnderADesktopPalette : public testing::Test
{
protected:
    void TearDown() override { UseDesktopPalette(original); }

    static void UseDesktopPalette(const QPalette& palette)
    {
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
    }

    void Start()
    {
        Recognition = {};
        form = std::make_unique<TForm1>(Application);
        form->AfterConstruction();
        ASSERT_TRUE(Driver::ShowActive(*form));
    }

    QColor FormColour() const { return WindowOf(*form)->palette().color(QPalette::Window); }
    QColor CaptionColour() const { return WidgetOf(*form->Label1)->palette().color(QPalette::WindowText); }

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
        const auto letters = caption.size() - caption.count(u' ');
        return Ink(WidgetOf(*label)->grab().toImage(), background) / static_cast<double>(letters);
    };
    double regular = 0;
    for (TLabel* label : {form->Label3, form->Label4, form->Label15})
        regular = std::max(regular, inkPerLetter(label));
    for (TLabel* bold : {form->Label1, form->Label2, form->Label5, form->Label14}) {
        SCOPED_TRACE(bold->Name());
        EXPECT_GT(inkPerLetter(bold), 1.3 * regular);
    }
}

} // namespace
