// SPDX-License-Identifier: MIT
#include "QtNative.h"

#include "vcl/ErrorText.h"
#include "vcl/Native.h"

#include <QMessageBox>

void ShowErrorBox(const TForm* owner, const String& title, const Exception& error)
{
    QWidget* parent = QApplication::activeWindow();
    if (!parent && owner)
        parent = WindowOf(*owner);
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), QString::fromStdString(ErrorBoxText(error)),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
