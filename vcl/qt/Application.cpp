// SPDX-License-Identifier: MIT
// The application over Qt.
#include "ProgramIcon.h"
#include "QtNative.h"
#include "Translations.h"
#include "WindowSystem.h"

#include <QGuiApplication>

// Carries the application's life over Qt: OpenApplication builds it, RunEventLoop or
// ProcessMessages drives it, and this deleter closes the window system before freeing the object
// that holds its argument count.
void TNativeDelete::operator()(TNativeApplication* application) const noexcept
{
    CloseWindowSystem(std::move(application->App));
    delete application;
}

namespace Native {

TNativeHandle<TNativeApplication> OpenApplication(int& argc, char** argv)
{
    TNativeHandle<TNativeApplication> application(new TNativeApplication{argc, nullptr});
    // Qt refers to the argument count as long as the application lives, so it gets the member, not
    // the caller's variable.
    application->App = OpenWindowSystem(application->Argc, argv);
    LoadQtTranslation(*application->App);
    LoadProgramIcon();
    // Desktops match the program's windows to its launcher by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(RECOGNIZER_APP_ID));
    return application;
}

bool RunEventLoop(TNativeApplication& /*application*/, TNativeForm& /*mainForm*/)
{
    // Blocks until the loop quits; its exit code is dropped.
    QApplication::exec();
    return true;
}

void ProcessMessages(TNativeApplication& /*application*/)
{
    QCoreApplication::processEvents();
}

String ProgramFilePath()
{
    return QCoreApplication::applicationFilePath().toStdString();
}

String LowerCase(const String& text)
{
    // Through QString, so that letters beyond ASCII change too.
    return QString::fromStdString(text).toLower().toStdString();
}

} // namespace Native
