// SPDX-License-Identifier: MIT
#include "tests/support/qt/ModalWatcher.h"
#include "vcl/TApplication.h"
#include "vcl/contract/Native.h"
#include "vcl/internal/ErrorText.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Shows the error box twice over and compares what it looked like with what was asked for. Each
// test creates a ModalWatcher before Native::ShowErrorBox, so that it exists when the box opens,
// and reads its record once the call has returned. The first test checks the plain contents, the
// second the size and reach of the box when the text is enormous.
TEST(ErrorBox, IsModalWithTitleTextErrorIconAndOneOkButton)
{
    ModalWatcher watcher;
    Native::ShowErrorBox(nullptr, "recognizer",
                         ErrorBoxText(EConvertError("''%s'' is not a valid integer value", {"abc"})));
    ASSERT_TRUE(watcher.seen());
    EXPECT_EQ(watcher.seen()->title, "recognizer");
    // The argument takes the place of %s, the doubled quotes stay doubled and a full stop is
    // added.
    EXPECT_EQ(watcher.seen()->text, "''abc'' is not a valid integer value.");
    EXPECT_EQ(watcher.seen()->accessibleText, "''abc'' is not a valid integer value.");
    EXPECT_EQ(watcher.seen()->icon, QMessageBox::Critical);
    EXPECT_EQ(watcher.seen()->buttons, QMessageBox::Ok);
}

// However long the text, the box fits on the screen with its button in reach.
TEST(ErrorBox, ForAHugeTextFitsOnTheScreen)
{
    // One text offers no space to break a line at; the other is nearly all spaces, with its one
    // visible character at the very end.
    for (const String& text : {String(20'000'000, 'w'), String(2'000'000, ' ') + "x"}) {
        ModalWatcher watcher;
        Native::ShowErrorBox(nullptr, "recognizer",
                             ErrorBoxText(EConvertError("''%s'' is not a valid integer value", {text})));
        ASSERT_TRUE(watcher.seen());
        const ModalWatcher::Seen& seen = *watcher.seen();
        EXPECT_TRUE(seen.screen.contains(seen.geometry)) << seen.geometry.width() << "x" << seen.geometry.height();
        EXPECT_TRUE(seen.geometry.contains(seen.buttonGeometry));
        EXPECT_TRUE(seen.buttonVisible);
        EXPECT_TRUE(seen.closedByReturn);
        // Millions of characters must come out as fewer than 300, for the accessible text as well.
        EXPECT_LT(seen.text.size(), 300);
        EXPECT_EQ(seen.accessibleText, seen.text);
    }
}

} // namespace
