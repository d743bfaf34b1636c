// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/contract/Layer.h"
#include "vcl/rtl/OneLevelUndo.h"

#include <QLineEdit>
#include <QString>

#include <functional>

// A single-line text box as a form design expects it:
// - text that arrives by typing, pasting, dropping or an input method is cut
//   at its first line break; the program's own writes are kept whole;
// - one level of undo: undo brings back the text before the user's last
//   change (a run of typing counts as one), and undoing again redoes it.
//   The program's writes empty it.
// Qt's own unbounded history is emptied after every change, so a box holds
// at most two texts however long the session; nothing the user sees changes
// then, and assistive technologies are told nothing of it. The user may put at most
// Layer::UserTextLimit characters into a box: a single line much longer than that
// takes Qt seconds to lay out and to draw, and so would freeze the window;
// what goes past it is left out, with a beep.
class EditWidget : public QLineEdit
{
    Q_OBJECT

public:
    explicit EditWidget(QWidget* parent);

    // A write by the program.
    void setProgramText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The text an undo or a redo gives back, with its cursor; none leaves the box as it is.
    void showUndone(const std::optional<OneLevelUndo<QString>::Shown>& shown);
    void asTyping(bool types, const std::function<void()>& edit);
    void insertAsUser(QString inserted);
    void recordUserChange(const QString& before);
    void scheduleForgetQtHistory();
    void forgetQtHistory();

    OneLevelUndo<QString> undo_;
    QString shownText_; // the text as of the last change, before the user's next one
    bool composing_ = false;
    bool continuesTyping_ = false; // the change being made extends the last run of typing
    bool forgetPending_ = false;
};
