// SPDX-License-Identifier: MIT
#include "QtNative.h"

#include <QMessageBox>

namespace Native {

// Shows a modal error message with an OK button and returns once it is closed, placed over the
// active window or else the owner's.
void ShowErrorBox(const TNativeForm* owner, const String& title, const String& text)
{
    QWidget* parent = QApplication::activeWindow();
    if (!parent && owner)
        parent = owner->Window.get();
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                    parent);
    // Otherwise Qt would guess the format and could render text that looks like markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace Native
