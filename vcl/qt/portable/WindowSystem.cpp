// SPDX-License-Identifier: MIT
#include "../WindowSystem.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string ProgramName;
// Qt's messages while it starts, held in the order they came.
std::vector<std::pair<QtMsgType, QString>> HeldMessages;

// A message's first line, fit for the middle of ours: lower case as a
// clause starts, without a full stop.
std::string AsClause(const QString& message)
{
    QString line = message.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (line.endsWith(QLatin1Char('.')))
        line.chop(1);
    if (!line.isEmpty())
        line[0] = line[0].toLower();
    return line.toStdString();
}

// Qt gives up on a platform it cannot start with a fatal message, which
// would abort the program. Why it gave up is in the first message it held
// ("Failed to create wl_display (...)"); the fatal one only says that it did.
void HoldStartMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        HeldMessages.emplace_back(type, message);
        return;
    }
    const std::string why = AsClause(HeldMessages.empty() ? message : HeldMessages.front().second);
    std::fprintf(stderr, "%s: no display could be opened: %s\n", ProgramName.c_str(), why.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::unique_ptr<QApplication> OpenWindowSystem(int& argc, char** argv)
{
    // The form scales its design to the screen itself; Qt's scaling on top would apply it twice.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    const std::string name(argc > 0 && argv[0] ? argv[0] : "recognizer");
    ProgramName = name.substr(name.find_last_of("/\\") + 1);
    const QtMessageHandler previous = qInstallMessageHandler(HoldStartMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const auto& [type, message] : std::exchange(HeldMessages, {}))
        qt_message_output(type, QMessageLogContext(), message);
    return application;
}

void CloseWindowSystem(std::unique_ptr<QApplication> application)
{
    application.reset();
}
