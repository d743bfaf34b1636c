/*
 * Shows a message in a modal error box, closing its text with a full stop where needed.
 */
#include "ErrorBox.h"

#include <QMessageBox>

String ErrorBoxText(const String& message)
{
    const QString text = QString::fromStdString(message);
    // "Failed" gains a stop, but "Failed!" does not, since "!" sorts before ".".
    if (!text.isEmpty() && text.back() > QChar(u'.'))
        return message + ".";
    return message;
}

void ShowErrorBox(QWidget* parent, const String& title, const String& message)
{
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), QString::fromStdString(ErrorBoxText(message)),
                    QMessageBox::Ok, parent);
    // Otherwise Qt could render a message resembling HTML as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
