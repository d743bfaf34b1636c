// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>

// A plain text editor that limits what the user types or pastes, not what
// the program writes into it.
class MemoEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MemoEditor(QWidget* parent);

    void setMaxLength(int maxLength) { maxLength_ = maxLength; }

    // The program's writes, which the user cannot undo: their history starts again after each.
    void setProgramText(const QString& text);
    void replaceLineAsProgram(int index, const QString& line);
    void appendLineAsProgram(const QString& line);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Characters that may still be typed over the current selection; INT_MAX without limit.
    int room() const;

    int maxLength_ = 0;
};
