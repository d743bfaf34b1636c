// SPDX-License-Identifier: MIT
// The main window as the user sees it, compared with reviewed pictures.
#include "tests/support/GoldenImage.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/qt/QtObjects.h"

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
