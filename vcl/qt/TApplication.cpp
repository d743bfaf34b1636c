// SPDX-License-Identifier: MIT
// The application over Qt.
#include "vcl/Native.h"

#include "ProgramIcon.h"
#include "QtNative.h"
#include "Translations.h"
#include "WindowSystem.h"

#include <utility>

// Opens the window system, runs the event loop and closes the window system again. Initialize
// comes before Run, and a second call of it does nothing. The destructor detaches first and then
// hands over the QApplication, if there is one.
TApplication::TApplication() : TComponent(nullptr)
{
    Attach();
}

// The forms go before the window system does.
TApplication::~TApplication()
{
    Detach();
    if (Native_)
        CloseWindowSystem(std::move(Native_->App));
}

void TApplication::Initialize(int& argc, char** argv)
{
    if (Native_)
        return;
    Native_ = std::make_unique<TNativeApplication>(TNativeApplication{OpenWindowSystem(argc, argv)});
    // The file path, the translation and the icon need the QApplication, so they follow its
    // creation.
    Title_ = TitleFromProgramFile(ProgramFilePath());
    LoadQtTranslation(*Native_->App);
    LoadProgramIcon();
}

void TApplication::SetDesktopFileName(const String& name)
{
    QGuiApplication::setDesktopFileName(QString::fromStdString(name));
}

void TApplication::Run()
{
    // Without a main form the event loop is not entered.
    if (!MainForm_)
        return;
    MainForm_->Show();
    QApplication::exec();
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents();
}

String ProgramFilePath()
{
    return QCoreApplication::applicationFilePath().toStdString();
}

// Takes the file name up to its first dot and lowers all but its first letter:
// "/opt/demo/MYTOOL.EXE" gives "Mytool".
String TitleFromProgramFile(const String& path)
{
    QString name = QString::fromStdString(path);
    // Without a separator both searches give -1, and the whole name is kept.
    const qsizetype separator = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    name = name.mid(separator + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name.toStdString();
}
