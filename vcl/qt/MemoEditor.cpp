// SPDX-License-Identifier: MIT
#include "MemoEditor.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <limits>

namespace {

// Holds the user's input to the maximum length at three entrances, keys, input methods and pasted
// text, each of which asks room() before anything is inserted. The program's writes skip that
// limit and run under a ProgramWrite, which turns undo off for its scope and on again at the end.
// Turning it off clears the history, so the user cannot undo past such a write.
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

} // namespace

MemoEditor::MemoEditor(QWidget* parent) : QPlainTextEdit(parent) {}

void MemoEditor::setProgramText(const QString& text)
{
    const ProgramWrite write(this);
    setPlainText(text);
}

void MemoEditor::replaceLineAsProgram(int index, const QString& line)
{
    const ProgramWrite write(this);
    QTextCursor cursor(document()->findBlockByNumber(index));
    // The selection stops before the block's separator, so the following line is not joined to
    // this one.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(line);
}

void MemoEditor::appendLineAsProgram(const QString& line)
{
    const ProgramWrite write(this);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(line);
}

int MemoEditor::room() const
{
    if (maxLength_ <= 0)
        return std::numeric_limits<int>::max();
    // Selected text will be replaced and does not count: with a limit of 10, 8 characters and 3 of
    // them selected, 5 more fit.
    const auto kept = toPlainText().size() - textCursor().selectedText().size();
    // The program may have written more than the limit, which leaves no room rather than a
    // negative one.
    return std::max(0, maxLength_ - static_cast<int>(kept));
}

void MemoEditor::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Return is named apart because its text is a control character; keys such as Backspace and
    // the arrows insert nothing printable and work in a full memo too.
    const bool inserts = newLine || (!text.isEmpty() && text.front().isPrint());
    if (inserts && room() < std::max<qsizetype>(1, text.size())) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MemoEditor::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = event->commitString();
    if (commit.size() <= room()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    // Only the committed text is shortened; the preedit text and the replaced range pass on as
    // they came.
    cut.setCommitString(commit.left(room()), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
}

void MemoEditor::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText())
        insertPlainText(source->text().left(room()));
}
