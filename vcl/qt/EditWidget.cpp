// SPDX-License-Identifier: MIT
#include "EditWidget.h"

#include "vcl/rtl/Unicode.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// What the user puts in is cut at its first line break, as the program's writes are.
QString FirstLineOf(const QString& text)
{
    return QString::fromStdString(::FirstLineOf(text.toStdString()));
}

} // namespace

EditWidget::EditWidget(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(Layer::UserTextLimit);
    // textEdited comes before textChanged, so shownText_ is still the text before the change.
    connect(this, &QLineEdit::textEdited, this, [this] { recordUserChange(shownText_); });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { shownText_ = text; });
}

void EditWidget::setProgramText(const QString& text)
{
    // Setting the limit sets the text again, so only when it changes.
    const int limit = std::max<int>(Layer::UserTextLimit, static_cast<int>(text.size()));
    if (limit != maxLength())
        setMaxLength(limit);
    setText(text);
    undo_.Forget();
}

void EditWidget::showUndone(const std::optional<OneLevelUndo<QString>::Shown>& shown)
{
    if (!shown)
        return;
    setText(shown->text);
    setCursorPosition(shown->cursor);
}

namespace {

// While it lives, Qt tells assistive technologies nothing: for changes that
// leave the box as it was, or that are told of in one piece afterwards.
class Unheard
{
public:
    Unheard() : previous_(QAccessible::installUpdateHandler([](QAccessibleEvent*) {})) {}
    ~Unheard() { QAccessible::installUpdateHandler(previous_); }
    Unheard(const Unheard&) = delete;
    Unheard& operator=(const Unheard&) = delete;

private:
    QAccessible::UpdateHandler previous_;
};

} // namespace

// Pasting goes round Qt's editing, which would note every character for its
// own undo, and tells of the paste as one change.
void EditWidget::insertAsUser(QString inserted)
{
    inserted = FirstLineOf(inserted);
    const QString before = text();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : start;
    const qsizetype room = maxLength() - (before.size() - (end - start));
    if (inserted.size() > room) {
        inserted.truncate(std::max<qsizetype>(0, room));
        QApplication::beep();
    }
    if (inserted.isEmpty() && start == end)
        return;
    recordUserChange(before);
    {
        const Unheard quietly;
        setText(before.left(start) + inserted + before.mid(end));
        setCursorPosition(start + static_cast<int>(inserted.size()));
    }
    if (!QAccessible::isActive())
        return;
    const QString removed = before.mid(start, end - start);
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent change(this, start, inserted);
        QAccessible::updateAccessibility(&change);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent change(this, start, removed);
        QAccessible::updateAccessibility(&change);
    } else {
        QAccessibleTextUpdateEvent change(this, start, removed, inserted);
        QAccessible::updateAccessibility(&change);
    }
    QAccessibleTextCursorEvent moved(this, cursorPosition());
    QAccessible::updateAccessibility(&moved);
}

void EditWidget::recordUserChange(const QString& before)
{
    undo_.RecordChange(before, continuesTyping_);
    scheduleForgetQtHistory();
}

void EditWidget::scheduleForgetQtHistory()
{
    if (forgetPending_)
        return;
    forgetPending_ = true;
    QTimer::singleShot(0, this, [this] { forgetQtHistory(); });
}

// Setting the same text empties Qt's history and changes nothing else but the
// cursor and selection, which are put back: nothing to tell anyone. Not while
// an input method composes.
void EditWidget::forgetQtHistory()
{
    forgetPending_ = false;
    if (composing_ || !isUndoAvailable())
        return;
    const Unheard quietly;
    const int cursor = cursorPosition();
    const int start = selectionStart();
    const int length = selectionLength();
    setText(text());
    if (start < 0)
        setCursorPosition(cursor);
    else if (cursor == start) // the cursor stays at the end it was at
        setSelection(start + length, -length);
    else
        setSelection(start, length);
}

void EditWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Undo)) {
        showUndone(undo_.Undo(text()));
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        showUndone(undo_.Redo(text()));
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        insertAsUser(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        event->accept();
        return;
    }
    const QString typed = FirstLineOf(event->text());
    asTyping(!typed.isEmpty() && typed.front().isPrint(), [&] {
        if (typed.size() == event->text().size()) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        QKeyEvent cut(event->type(), event->key(), event->modifiers(), typed, event->isAutoRepeat(),
                      static_cast<ushort>(event->count()));
        QLineEdit::keyPressEvent(&cut);
        event->setAccepted(cut.isAccepted());
    });
}

// Characters typed one after another at the cursor make one change to undo.
void EditWidget::asTyping(bool types, const std::function<void()>& edit)
{
    continuesTyping_ = types && undo_.ContinuesTyping(cursorPosition(), hasSelectedText());
    const QString before = text();
    edit();
    continuesTyping_ = false;
    if (types && text() != before)
        undo_.TypedUpTo(cursorPosition());
}

void EditWidget::inputMethodEvent(QInputMethodEvent* event)
{
    composing_ = !event->preeditString().isEmpty();
    const QString commit = FirstLineOf(event->commitString());
    const bool types = !commit.isEmpty() && commit.front().isPrint() && event->replacementLength() == 0;
    asTyping(types, [&] {
        if (commit.size() == event->commitString().size()) {
            QLineEdit::inputMethodEvent(event);
            return;
        }
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(commit, event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&cut);
    });
    if (!composing_ && isUndoAvailable())
        scheduleForgetQtHistory();
}

void EditWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* dropped = event->mimeData();
    if (!dropped || !dropped->hasText() || FirstLineOf(dropped->text()).size() == dropped->text().size()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData cutData;
    cutData.setText(FirstLineOf(dropped->text()));
    QDropEvent cut(event->position(), event->possibleActions(), &cutData, event->buttons(), event->modifiers(),
                   event->type());
    cut.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&cut);
    event->setDropAction(cut.dropAction());
    event->setAccepted(cut.isAccepted());
}

// The middle button pastes the selection where the window system has one.
void EditWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly() &&
        rect().contains(event->position().toPoint())) {
        deselect();
        insertAsUser(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

namespace {

// Takes an action of Qt's menu off the box's slot; false when it was not connected to it.
// Qt 6.4 connects the menu's Undo, Redo and Paste to the box by the slots'
// names (SLOT(undo()) and so on), which a disconnection by member does not
// find; a version that connects them by member is met by the first try.
template <class Slot> bool TakeOff(QAction* action, QLineEdit* edit, Slot slot, const char* slotName)
{
    return QObject::disconnect(action, &QAction::triggered, edit, slot) ||
           QObject::disconnect(action, SIGNAL(triggered()), edit, slotName);
}

} // namespace

// Qt's own menu, with its undo, redo and paste doing what the keys do here.
void EditWidget::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (TakeOff(action, this, &QLineEdit::undo, SLOT(undo()))) {
            connect(action, &QAction::triggered, this, [this] { showUndone(undo_.Undo(text())); });
            action->setEnabled(undo_.CanUndo());
        } else if (TakeOff(action, this, &QLineEdit::redo, SLOT(redo()))) {
            connect(action, &QAction::triggered, this, [this] { showUndone(undo_.Redo(text())); });
            action->setEnabled(undo_.CanRedo());
        } else if (TakeOff(action, this, &QLineEdit::paste, SLOT(paste()))) {
            connect(action, &QAction::triggered, this,
                    [this] { insertAsUser(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
        }
    }
    menu->exec(event->globalPos());
}
