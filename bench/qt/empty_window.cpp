// SPDX-License-Identifier: MIT
// What any Qt program pays to show a window: an empty one, titled and sized
// as the program's, with nothing in it.
#include "ui/Unit1Design.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromStdString(Form1Design.Caption));
    window.resize(Form1Design.ClientWidth, Form1Design.ClientHeight);
    window.show();
    return QApplication::exec();
}
