// Runs on an offscreen screen of 144 pixels per inch.
#include "GoldenImage.h"
#include "MainWindowFixture.h"
#include "ui/Unit1Design.h"
#include "vcl/DesignScale.h"
#include "vcl/TextMetrics.h"

#include <QFontInfo>
#include <QScreen>

namespace {

using MainWindowAt144 = MainWindowFixture;

// Two scalings are checked in turn: first the font heights, which grow with the screen's 144/96,
// then the positions and sizes, which grow with the ratio of the measured text heights. The order
// matters because the second factor is only known once the form has its larger font.
TEST_F(MainWindowAt144, FontsScaleByTheSettingsThenEverythingByTheTextHeights)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 144);
    // Only our scaling applies: Qt's own would double it.
    EXPECT_EQ(form->Widget()->devicePixelRatio(), 1.0);

    // -11 at 144/96 is -16.5, rounded away from zero.
    EXPECT_EQ(QFontInfo(form->Widget()->font()).pixelSize(), 17);
    // 24 pixels is a design height of 16 times 1.5, so this font shows the case with nothing to
    // round.
    EXPECT_EQ(QFontInfo(form->Label16->Widget()->font()).pixelSize(), 24);

    // The design's font is rebuilt in the family the form really uses, so both heights come from
    // the same typeface and the ratio holds for whichever font is installed.
    const QFont designFont = DesignFont(form->Widget()->font().family(), Form1Design.Font);
    const int designHeight = PlatformTextMetrics(designFont).Height();
    const int screenHeight = PlatformTextMetrics(form->Widget()->font()).Height();
    // With equal heights the checks below would expect the plain design numbers and prove nothing
    // about scaling.
    ASSERT_GT(screenHeight, designHeight);
    // The ratio is that of the text heights and not 144/96: with heights of 13 and 20, say, a
    // width of 195 would become 300, where 1.5 would give about 292.
    const auto scaled = [&](int value) { return MulDiv(value, screenHeight, designHeight); };

    EXPECT_EQ(form->ClientWidth(), scaled(882));
    EXPECT_EQ(form->ClientHeight(), scaled(694));
    EXPECT_EQ(form->Edit1->Left(), scaled(189));
    EXPECT_EQ(form->Edit1->Top(), scaled(27));
    EXPECT_EQ(form->Memo1->Width(), scaled(195));
    EXPECT_EQ(form->Label6->Height(), scaled(18));
    // Label1 sizes itself to its one line of text, so its height is the text height itself; Label6
    // above has a fixed size and is scaled like the rest.
    EXPECT_EQ(form->Label1->Height(), screenHeight);
}

TEST_F(MainWindowAt144, PictureAtStart)
{
    // QFontInfo names the family in use after any substitution, not the one asked for. Letters of
    // another family would differ from the stored picture without anything being wrong in the
    // form.
    if (QFontInfo(form->Widget()->font()).family() != QStringLiteral("Tahoma"))
        GTEST_SKIP() << "the picture is drawn in Tahoma from the fonts-wine package, which is not in use";
    EXPECT_TRUE(MatchesGolden(form->Widget()->grab().toImage(), QStringLiteral("form1-start-144dpi")));
}

} // namespace
