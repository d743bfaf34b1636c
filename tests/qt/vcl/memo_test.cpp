// SPDX-License-Identifier: MIT
#include "tests/support/qt/QtObjects.h"
#include "tests/vcl/TestForm.h"

#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the memo both through its component methods and through the QPlainTextEdit beneath it,
// and checks that the two agree. The tests cover line numbering, the limit on typed text, undo,
// and texts that contain line separators of their own.
TEST_F(FormTest, MemoLinesCountFromZero)
{
    TMemo& memo = *form->Memo;
    // An empty memo already has one empty line, so the two added lines get the numbers 1 and 2.
    ASSERT_EQ(memo.LineCount(), 1);
    memo.AddLine("first");
    memo.AddLine("second");
    EXPECT_EQ(memo.LineCount(), 3);
    EXPECT_EQ(memo.Line(0), "");
    EXPECT_EQ(memo.Line(1), "first");
    EXPECT_EQ(memo.Line(2), "second");

    // Reading outside the lines gives an empty text, and writing there changes nothing.
    EXPECT_EQ(memo.Line(3), "");
    EXPECT_EQ(memo.Line(-1), "");

    memo.SetLine(1, "Нос");
    memo.SetLine(3, "nowhere");
    memo.SetLine(-1, "nowhere");
    EXPECT_EQ(memo.LineCount(), 3);
    EXPECT_EQ(memo.Line(1), "Нос");
    EXPECT_EQ(static_cast<QPlainTextEdit*>(WidgetOf(memo))->toPlainText(), "\nНос\nsecond");
}

TEST_F(FormTest, MemoLimitsTypingButNotTheProgram)
{
    auto* editor = static_cast<QPlainTextEdit*>(WidgetOf(*form->Memo));
    editor->setFocus();
    // Thirteen characters are typed and the first ten stay.
    QTest::keyClicks(editor, "0123456789abc");
    EXPECT_EQ(editor->toPlainText(), "0123456789");

    QTest::keyClick(editor, Qt::Key_Backspace);
    // Backspace leaves nine characters, so x fits and y is dropped.
    QTest::keyClicks(editor, "xy");
    EXPECT_EQ(editor->toPlainText(), "012345678x");

    form->Memo->AddLine("a line longer than the limit");
    EXPECT_EQ(form->Memo->Line(1), "a line longer than the limit");
    EXPECT_EQ(editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// ---- the memo ----------------------------------------------------------------

TEST_F(FormTest, TheProgramsMemoLinesCannotBeUndone)
{
    auto* editor = static_cast<QPlainTextEdit*>(WidgetOf(*form->Memo));
    form->Memo->AddLine("first");
    form->Memo->SetLine(1, "second");
    WindowOf(*form)->activateWindow();
    editor->setFocus();
    // Five undos are more than the two changes the program made, so a recorded one would show.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->toPlainText(), "\nsecond");

    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor, "xy");
    // The user's own typing can still be undone, and both letters go in one step.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->toPlainText(), "\nsecond");
    form->Memo->SetLine(0, "third");
    EXPECT_FALSE(editor->document()->isUndoAvailable());
}

TEST_F(FormTest, ReplacingAMemoLineKeepsTheNumberOfLines)
{
    int lines = 1;
    // Each text has a separator inside, yet must fill exactly one line.
    for (const char* text : {"a\nb", "a\r\nb", "a\rb", "a\u2028b", "a\u2029b", "a\uFDD0b", "\n\n"}) {
        form->Memo->SetLine(0, text);
        EXPECT_EQ(form->Memo->LineCount(), lines) << text;
        form->Memo->AddLine(text);
        // Adding raises the count by one per pass, while the SetLine before it leaves the count
        // alone.
        EXPECT_EQ(form->Memo->LineCount(), ++lines) << text;
        EXPECT_EQ(form->Memo->Line(0), form->Memo->Line(lines - 1));
    }
    // The text is kept up to its first separator: "\n\n" gives an empty line, "a\nb" gives "a".
    EXPECT_EQ(form->Memo->Line(0), "");
    EXPECT_EQ(form->Memo->Line(1), "a");
}

} // namespace
