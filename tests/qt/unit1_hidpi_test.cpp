// SPDX-License-Identifier: MIT
// Runs on an offscreen screen of 144 pixels per inch.
#include "tests/support/MainWindowFixture.h"
#include "tests/support/qt/GoldenImage.h"
#include "tests/support/qt/QtObjects.h"

#include <QFontInfo>
#include <QScreen>

namespace {

using MainWindowAt144 = MainWindowFixture;

// -11 at 144/96 is -16.5, rounded away from zero to 17 pixels; Tahoma's line is
// then 21 pixels high against 13, and places and sizes grow by 21/13.
TEST_F(MainWindowAt144, FontsScaleByTheSettingsThenEverythingByTheTextHeights)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 144);
    // Only our scaling applies: Qt's own would double it.
    EXPECT_EQ(WindowOf(*form)->devicePixelRatio(), 1.0);

    EXPECT_EQ(QFontInfo(WindowOf(*form)->font()).pixelSize(), 17);
    EXPECT_EQ(QFontInfo(WidgetOf(*form->Label7)->font()).pixelSize(), 20);
    EXPECT_EQ(QFontInfo(WidgetOf(*form->Label16)->font()).pixelSize(), 24);
    EXPECT_EQ(form->Label1->Height(), 21);

    EXPECT_EQ(form->ClientWidth(), 1425);
    EXPECT_EQ(form->ClientHeight(), 1121);
    EXPECT_EQ(form->Edit1->Left(), 305);
    EXPECT_EQ(form->Edit1->Top(), 44);
    EXPECT_EQ(form->Memo1->Width(), 315);
    EXPECT_EQ(form->Memo1->Height(), 249);
    EXPECT_EQ(form->Label6->Height(), 29);
}

TEST_F(MainWindowAt144, PictureAtStart)
{
    EXPECT_TRUE(MatchesGolden(WindowOf(*form)->grab().toImage(), QStringLiteral("form1-start-144dpi")));
}

} // namespace
