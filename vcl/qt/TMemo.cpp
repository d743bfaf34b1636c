// SPDX-License-Identifier: MIT
#include "vcl/TMemo.h"

#include "MemoEditor.h"
#include "QtNative.h"
#include "TextLines.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The user cannot undo what the program writes; their history starts again after it.
class ProgramWrite
{
public:
    // Turning undo off clears the history; the destructor turns it on again however the scope is
    // left.
    explicit ProgramWrite(QPlainTextEdit* editor) : Editor_(editor) { Editor_->setUndoRedoEnabled(false); }
    ~ProgramWrite() { Editor_->setUndoRedoEnabled(true); }
    ProgramWrite(const ProgramWrite&) = delete;
    ProgramWrite& operator=(const ProgramWrite&) = delete;

private:
    QPlainTextEdit* Editor_;
};

MemoEditor* EditorOf(const TMemo& memo)
{
    return WidgetAs<MemoEditor>(memo);
}

} // namespace

TMemo::TMemo(TForm* Parent) : TControl(Parent, NewWidget<MemoEditor>(Parent))
{
    // Tab moves on to the next control, as in a dialog.
    EditorOf(*this)->setTabChangesFocus(true);
}

int TMemo::LineCount() const
{
    // An empty document still has one block, so the count is at least 1.
    return EditorOf(*this)->document()->blockCount();
}

String TMemo::Line(int index) const
{
    const QTextBlock block = EditorOf(*this)->document()->findBlockByNumber(index);
    // An index without a line gives an empty string.
    return block.isValid() ? block.text().toStdString() : String();
}

void TMemo::SetLine(int index, const String& text)
{
    MemoEditor* editor = EditorOf(*this);
    const QTextBlock block = editor->document()->findBlockByNumber(index);
    // An index without a line changes nothing, and returning before the ProgramWrite keeps the
    // user's undo history.
    if (!block.isValid())
        return;
    const ProgramWrite write(editor);
    QTextCursor cursor(block);
    // Selects the line's text without the separator after it; the insertion then replaces just
    // that text.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // Cut at the first break, so that one line stays one and later lines keep their numbers:
    // "a\nb" writes "a".
    cursor.insertText(FirstLineOf(QString::fromStdString(text)));
}

void TMemo::AddLine(const String& text)
{
    MemoEditor* editor = EditorOf(*this);
    const ProgramWrite write(editor);
    QTextCursor cursor(editor->document());
    // This cursor is separate from the user's, so neither their position nor their selection is
    // needed to find the end.
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(FirstLineOf(QString::fromStdString(text)));
}

void TMemo::ReadOptions(const TControlOptions& options)
{
    MemoEditor* editor = EditorOf(*this);
    editor->setMaxLength(options.MaxLength);
    // The design names no vertical scroll bar: the text scrolls with the cursor alone.
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without horizontal scrolling the editor keeps Qt's default, wrapping lines at its width.
    if (options.HorizontalScroll) {
        editor->setLineWrapMode(QPlainTextEdit::NoWrap);
        editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
}

void TMemo::SetDesignText(const String& lines)
{
    MemoEditor* editor = EditorOf(*this);
    const ProgramWrite write(editor);
    // The design's text may hold several lines, so it is not cut as in SetLine; it replaces the
    // whole document.
    editor->setPlainText(QString::fromStdString(lines));
}
