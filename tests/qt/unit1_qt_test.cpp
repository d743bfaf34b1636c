// SPDX-License-Identifier: MIT
// The main window's behaviour that rests on Qt's own widgets.
#include "tests/support/MainWindowFixture.h"
#include "tests/support/qt/QtObjects.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

using MainWindow = MainWindowFixture;

TEST_F(MainWindow, MemoTakesAHundredCharactersFromTheKeyboardAndScrollsSideways)
{
    QWidget* memo = WidgetOf(*form->Memo1);
    auto* editor = static_cast<QPlainTextEdit*>(memo);
    Click(form->Memo1);
    // Only the horizontal scroll bar, however many lines; the text follows the cursor.
    for (int i = 0; i < 20; ++i)
        Driver::Press(Driver::Key::Return);
    QApplication::processEvents();
    EXPECT_FALSE(editor->verticalScrollBar()->isVisible());
    EXPECT_TRUE(editor->viewport()->rect().contains(editor->cursorRect()));
    for (int i = 0; i < 120; ++i)
        Driver::TypeAtCursor(*form->Memo1, "ж");
    EXPECT_EQ(static_cast<QPlainTextEdit*>(memo)->toPlainText().size(), 100);
    EXPECT_TRUE(static_cast<QPlainTextEdit*>(memo)->horizontalScrollBar()->isVisible());
}

} // namespace
