// SPDX-License-Identifier: MIT
#include "tests/support/qt/ModalWatcher.h"
#include "tests/support/qt/QtObjects.h"
#include "tests/vcl/TestForm.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(FormFont, IsTheApplicationsOnlyWhileTheControlsAreBuilt)
{
    const QFont desktop = QApplication::font();
    TestForm form(Application);
    EXPECT_EQ(QApplication::font(), desktop);
    ASSERT_NE(WindowOf(form)->font(), desktop);
    EXPECT_EQ(WidgetOf(*form.Edit)->font(), WindowOf(form)->font());
}

// Qt stops following the desktop's font once a program has set one; a form
// carries a change of the desktop's theme over to the application instead.
TEST(FormFont, TheApplicationTakesTheDesktopsFontAfterAThemeChange)
{
    TestForm form(Application);
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QFont stale = desktop;
    stale.setPixelSize(31);
    QApplication::setFont(stale);
    QEvent themeChange(QEvent::ThemeChange);
    QCoreApplication::sendEvent(WindowOf(form), &themeChange);
    EXPECT_EQ(QApplication::font(), desktop);
}

TEST_F(FormTest, ControlsCarryTheirNamesAsObjectNames)
{
    EXPECT_EQ(WidgetOf(*form->Box)->objectName(), "Box");
    EXPECT_EQ(WindowOf(*form)->objectName(), "TestForm");
}

TEST_F(FormTest, CheckBoxEventFollowsTheToggleHoweverItCame)
{
    Click(form->Box);
    WidgetOf(*form->Box)->setFocus();
    QTest::keyClick(WidgetOf(*form->Box), Qt::Key_Space);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(WidgetOf(*form->Box));
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    // Assistive technology presses the box the way the mouse does, animated.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->BoxStates.size() == 3; }, 2000));

    EXPECT_EQ(form->BoxStates, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(form->SenderTag, 4);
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
    EXPECT_EQ(watcher.seen()->title, "vcl_test");

    Click(form->Throw);
    EXPECT_EQ(form->Clicks, 2);
}

} // namespace
