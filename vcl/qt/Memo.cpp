// SPDX-License-Identifier: MIT
// The memo's editor.
#include "MemoEditor.h"
#include "QtNative.h"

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

} // namespace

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
