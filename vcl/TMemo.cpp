// SPDX-License-Identifier: MIT
#include "TMemo.h"

#include "MemoEditor.h"
#include "TextLines.h"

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

} // namespace

TMemo::TMemo(TComponent* Owner, QWidget* parent) : TControl(Owner, new MemoEditor(parent))
{
    Editor_ = static_cast<MemoEditor*>(Widget());
    // Tab moves on to the next control, as in a dialog.
    Editor_->setTabChangesFocus(true);
}

int TMemo::LineCount() const
{
    return Editor_->document()->blockCount();
}

String TMemo::Line(int index) const
{
    const QTextBlock block = Editor_->document()->findBlockByNumber(index);
    return block.isValid() ? block.text().toStdString() : String();
}

void TMemo::SetLine(int index, const String& text)
{
    const QTextBlock block = Editor_->document()->findBlockByNumber(index);
    if (!block.isValid())
        return;
    const ProgramWrite write(Editor_);
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(FirstLineOf(QString::fromStdString(text)));
}

void TMemo::AddLine(const String& text)
{
    const ProgramWrite write(Editor_);
    QTextCursor cursor(Editor_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(FirstLineOf(QString::fromStdString(text)));
}

void TMemo::ReadOptions(const TControlOptions& options)
{
    Editor_->setMaxLength(options.MaxLength);
    // The design names no vertical scroll bar: the text scrolls with the cursor alone.
    Editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (options.HorizontalScroll) {
        Editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
        Editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
}

void TMemo::SetDesignText(const String& lines)
{
    const ProgramWrite write(Editor_);
    Editor_->setPlainText(QString::fromStdString(lines));
}
