// SPDX-License-Identifier: MIT
// The window driver over Qt: QTest's synthetic input, and the widgets' own state.
#include "tests/support/WindowDriver.h"

#include "tests/support/qt/ModalWatcher.h"
#include "tests/support/qt/QtObjects.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// QTest only knows the keys of ASCII; other characters arrive as the text of an unknown key,
// as from an input method.
void TypeCharacter(QWidget* widget, char32_t character)
{
    // "a" goes out as a key; "ж" (U+0436) and control characters such as a line feed take the path
    // below.
    if (character < 0x80 && character >= 0x20) {
        QTest::keyClick(widget, static_cast<char>(character));
        return;
    }
    const QString text = QString::fromUcs4(&character, 1);
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text, Qt::NoModifier);
}

} // namespace

namespace Driver {

bool ShowActive(TForm& form)
{
    // Shown first, since a hidden window cannot become active.
    form.Show();
    WindowOf(form)->activateWindow();
    // On Wayland the compositor decides, and QTest waits for nothing; the
    // application is told when it comes (the widget's isActiveWindow() may
    // say so before).
    if (QGuiApplication::platformName() == "wayland")
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == WindowOf(form); });
    return QTest::qWaitForWindowActive(WindowOf(form));
}

void Click(const TControl& control)
{
    // Sent straight to the control's widget, so it arrives even if another widget covers that
    // place, unlike ClickAt.
    QTest::mouseClick(WidgetOf(control), Qt::LeftButton);
}

// Through the form's platform window, which hands the click to the widget that shows there.
void ClickAt(const TForm& form, int x, int y)
{
    // The platform window exists only once the form has been shown.
    QTest::mouseClick(WindowOf(form)->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

void Type(const TEdit& edit, const String& text)
{
    QWidget* widget = WidgetOf(edit);
    widget->setFocus();
    // Selects the old text, so that the first character typed replaces it.
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    // With no character to type, the selection has to be deleted by a key of its own.
    if (text.empty())
        QTest::keyClick(widget, Qt::Key_Delete);
    // Sets the focus again, which changes nothing on a box that already has it, so the selection
    // survives.
    TypeAtCursor(edit, text);
}

void TypeAtCursor(const TControl& control, const String& text)
{
    QWidget* widget = WidgetOf(control);
    widget->setFocus();
    // Split into whole code points, so a character beyond U+FFFF arrives as one key event and not
    // as two surrogate halves.
    for (char32_t character : QString::fromStdString(text).toUcs4())
        TypeCharacter(widget, character);
}

void Focus(const TControl& control)
{
    WidgetOf(control)->setFocus();
}

void Press(Key key)
{
    // The key goes to whichever widget has the application's focus; with none, nothing is pressed
    // and the caller is not told.
    QWidget* widget = QApplication::focusWidget();
    if (!widget)
        return;
    switch (key) {
    case Key::Return:
        QTest::keyClick(widget, Qt::Key_Return);
        break;
    case Key::KeypadEnter:
        // Qt tells the keypad's Enter from Return by both its key code and this modifier.
        QTest::keyClick(widget, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Key::SelectAll:
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        break;
    case Key::Space:
        QTest::keyClick(widget, Qt::Key_Space);
        break;
    case Key::Tab:
        QTest::keyClick(widget, Qt::Key_Tab);
        break;
    case Key::ShiftTab:
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still held.
        QTest::keyClick(widget, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Key::Right:
        QTest::keyClick(widget, Qt::Key_Right);
        break;
    case Key::Left:
        QTest::keyClick(widget, Qt::Key_Left);
        break;
    case Key::Undo:
        QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier);
        break;
    case Key::Paste:
        QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
        break;
    }
}

String Shown(const TControl& control)
{
    QWidget* widget = WidgetOf(control);
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text().toStdString();
    // Covers push buttons and check boxes alike, through their common base class.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text().toStdString();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        return memo->toPlainText().toStdString();
    return {};
}

bool ShownChecked(const TCheckBox& box)
{
    return WidgetAs<QAbstractButton>(box)->isChecked();
}

bool ShownEnabled(const TControl& control)
{
    // Also false when a widget around the control is disabled.
    return WidgetOf(control)->isEnabled();
}

String FocusedControl()
{
    const QWidget* focused = QApplication::focusWidget();
    // The object name is the component's name, which the layer gives to its widget.
    return focused ? focused->objectName().toStdString() : String();
}

Heard HeardOf(const TControl& control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(WidgetOf(control));
    // A marker and not empty texts, so that a control without an accessible interface differs from
    // one that has nothing to say.
    if (!accessible)
        return {"<not accessible>", "<not accessible>"};
    return {accessible->text(QAccessible::Name).toStdString(),
            accessible->text(QAccessible::Description).toStdString()};
}

void ProcessEvents()
{
    QCoreApplication::processEvents();
}

void SetClipboardText(const String& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

String ClipboardText()
{
    return QGuiApplication::clipboard()->text().toStdString();
}

std::optional<SeenBox> ClickAndCloseMessageBox(const TControl& control)
{
    // Must exist before the click: a handler that opens a modal box does not return until the box
    // is closed, and the watcher is what closes it.
    ModalWatcher watcher;
    Click(control);
    const auto& seen = watcher.seen();
    // Looked at once, right after the click, so a box that opens later counts as none.
    if (!seen)
        return std::nullopt;
    // The icon counts by the picture seen in the box, not by the kind it was set to. The buttons
    // must be exactly OK; OK with Cancel gives false.
    return SeenBox{seen->title.toStdString(), seen->text.toStdString(), seen->errorIconShown,
                   seen->buttons == QMessageBox::Ok};
}

} // namespace Driver
