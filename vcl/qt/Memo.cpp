// SPDX-License-Identifier: MIT
// Memos: the memo's editor (MemoEditor.cpp) as a control of the form, and its lines.
#include "MemoEditor.h"
#include "QtKind.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// Reads and writes a memo's lines by number, each line being one block of the editor's text
// document. Writes go through the editor's own methods, which keep them out of the user's undo
// history.
MemoEditor* EditorOf(const TNativeControl& memo)
{
    return WidgetAs<MemoEditor>(memo);
}

QWidget* MakeMemo(QWidget* window)
{
    auto* memo = new MemoEditor(window);
    // Tab moves on to the next control, as in a dialog.
    memo->setTabChangesFocus(true);
    return memo;
}

// The design names no vertical scroll bar: the memo's text scrolls with the cursor alone.
void SetMemoDesign(TNativeControl& control, const Native::TControlRow& row)
{
    MemoEditor* memo = EditorOf(control);
    memo->setMaxLength(row.MaxLength);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (row.HorizontalScroll) {
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    memo->setProgramText(QString::fromStdString(row.Text));
}

// Its text is its lines.
QString NoText(const TNativeControl&)
{
    return {};
}

void SetNoText(TNativeControl&, const QString&) {}

} // namespace

const TQtKind QtMemo{MakeMemo, nullptr, SetMemoDesign, NoText, SetNoText, nullptr};

namespace Native {

int LineCount(const TNativeControl& memo)
{
    return EditorOf(memo)->document()->blockCount();
}

String Line(const TNativeControl& memo, int index)
{
    // A number without a line finds an invalid block, whose text is empty.
    return EditorOf(memo)->document()->findBlockByNumber(index).text().toStdString();
}

void ReplaceLine(TNativeControl& memo, int index, const String& line)
{
    EditorOf(memo)->replaceLineAsProgram(index, QString::fromStdString(line));
}

void AppendLine(TNativeControl& memo, const String& line)
{
    EditorOf(memo)->appendLineAsProgram(QString::fromStdString(line));
}

} // namespace Native
