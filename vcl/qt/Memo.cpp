// SPDX-License-Identifier: MIT
// The memo's editor.
#include "MemoEditor.h"
#include "QtNative.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The user cannot undo what the program writes; their history starts again after it.
class ProgramWrite
{
public:
    explicit ProgramWrite(QPlainTextEdit* editor) : Editor_(editor) { Editor_->setUndoRedoEnabled(false); }
    ~ProgramWrite() { Editor_->setUndoRedoEnabled(true); }
    ProgramWrite(const ProgramWrite&) = delete;
    ProgramWrite& operator=(const ProgramWrite&) = delete;

private:
    QPlainTextEdit* Editor_;
};

MemoEditor* EditorOf(const TNativeControl& memo)
{
    return WidgetAs<MemoEditor>(memo);
}

} // namespace

namespace Native {

int LineCount(const TNativeControl& memo)
{
    return EditorOf(memo)->document()->blockCount();
}

String Line(const TNativeControl& memo, int index)
{
    return EditorOf(memo)->document()->findBlockByNumber(index).text().toStdString();
}

void ReplaceLine(TNativeControl& memo, int index, const String& line)
{
    MemoEditor* editor = EditorOf(memo);
    const ProgramWrite write(editor);
    QTextCursor cursor(editor->document()->findBlockByNumber(index));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(QString::fromStdString(line));
}

void AppendLine(TNativeControl& memo, const String& line)
{
    MemoEditor* editor = EditorOf(memo);
    const ProgramWrite write(editor);
    QTextCursor cursor(editor->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(QString::fromStdString(line));
}

void SetLines(TNativeControl& memo, const String& lines)
{
    MemoEditor* editor = EditorOf(memo);
    const ProgramWrite write(editor);
    editor->setPlainText(QString::fromStdString(lines));
}

void SetMemoOptions(TNativeControl& memo, int maxLength, bool horizontalScroll)
{
    MemoEditor* editor = EditorOf(memo);
    editor->setMaxLength(maxLength);
    // The design names no vertical scroll bar: the text scrolls with the cursor alone.
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (horizontalScroll) {
        editor->setLineWrapMode(QPlainTextEdit::NoWrap);
        editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
}

} // namespace Native
