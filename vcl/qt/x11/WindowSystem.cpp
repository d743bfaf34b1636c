// SPDX-License-Identifier: MIT
#include "../WindowSystem.h"

#include "LostDisplay.h"

#include "vcl/linux/HeldOutput.h"
#include "vcl/linux/LostConnection.h"
#include "vcl/linux/NoDisplay.h"
#include "vcl/linux/WaylandConnection.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// What the program knows while Qt's platform plug-in starts: from the first
// message it holds to the watch on the display that takes over afterwards.
struct Start {
    std::string ProgramName;
    HeldStandardError Output;
    // Qt's messages, held in the order they came.
    std::vector<std::pair<QtMsgType, QString>> Messages;
    // Composed beforehand: a signal handler cannot.
    std::string LostLine;
    std::string LostWaylandLine;
    std::string CrashLine;
    // Where the Wayland compositor listens, should Qt's platform be Wayland's.
    std::string WaylandSocket;
    volatile std::sig_atomic_t Active = 0;
    // The standard error the program was started with, apart from the one
    // that holds what is said meanwhile, and never closed.
    int SayTo = STDERR_FILENO;
};
Start Starting;
// Taken by the first way of ending to get there: the X library's exit on one
// thread and a crash on another may both end the start, and the second must
// neither end the program before the first has said why nor write to the
// held output as the first gives it back and closes it.
std::atomic_flag Ending = ATOMIC_FLAG_INIT;

// A write to a connection that broke raises SIGPIPE.
constexpr int CrashSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGPIPE};
struct sigaction PreviousActions[std::size(CrashSignals)];

// Says the line and ends the program with status 1; safe in a signal
// handler. Any other way of ending that gets here waits for that end.
[[noreturn]] void SayOnceAndEnd(const std::string& line)
{
    if (Ending.test_and_set())
        for (;;)
            pause();
    for (std::size_t at = 0; at < line.size();) {
        const ssize_t count = write(Starting.SayTo, line.data() + at, line.size() - at);
        if (count <= 0)
            break;
        at += static_cast<std::size_t>(count);
    }
    _exit(1);
}

[[noreturn]] void SayAndEnd(const std::string& line)
{
    SayOnceAndEnd(Starting.ProgramName + ": " + line + '\n');
}

// Qt's Wayland platform warns when its connection breaks, and ends the
// program with _exit(1) straight after.
bool TheWaylandConnectionBroke()
{
    return ClosedByTheCompositor(WaylandConnection(Starting.WaylandSocket.c_str()));
}

// Qt gives up on a display it cannot open with a fatal message.
void HoldStartMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (TheWaylandConnectionBroke())
        SayAndEnd(LostWaylandLine(WaylandDisplayName(Environment("WAYLAND_DISPLAY")), Starting.Output.Release()));
    if (type != QtFatalMsg) {
        Starting.Messages.emplace_back(type, message);
        return;
    }
    const std::string serverSaid = Starting.Output.Release();
    const DisplaySettings settings = DisplaySettingsOfEnvironment("QT_QPA_PLATFORM");
    SayAndEnd("no display could be opened: tried " +
              DisplayTried(settings, [&] { return WhyTheX11DisplayFailed(settings.X11Display, serverSaid); }));
}

// The X library ends the program with exit() when its connection breaks,
// and Qt's event processing does the same: nothing else ends it while Qt
// starts. What either of them said is still held; it goes into the line.
void EndStartInOneLine()
{
    if (Starting.Active)
        SayAndEnd(LostDisplayLine(Environment("DISPLAY"), Starting.Output.Release()));
}

// Parts of Qt's platform plug-in read the server's replies without looking
// whether there were any, and crash when the connection broke under them.
// Any other crash while Qt starts is said as one.
void EndStartOnCrash(int)
{
    if (TheWaylandConnectionBroke())
        SayOnceAndEnd(Starting.LostWaylandLine);
    SayOnceAndEnd(AnX11ConnectionWasClosed() ? Starting.LostLine : Starting.CrashLine);
}

// Returns the message handler that was in place.
QtMessageHandler BeginStart(const char* program)
{
    const std::string name(program ? program : "recognizer");
    Starting.ProgramName = name.substr(name.rfind('/') + 1);
    Starting.LostLine = Starting.ProgramName + ": " + LostDisplayLine(Environment("DISPLAY"), {}) + '\n';
    const std::string waylandDisplay = WaylandDisplayName(Environment("WAYLAND_DISPLAY"));
    Starting.LostWaylandLine = Starting.ProgramName + ": " + LostWaylandLine(waylandDisplay, {}) + '\n';
    Starting.WaylandSocket = WaylandSocketPath(waylandDisplay, Environment("XDG_RUNTIME_DIR"));
    Starting.CrashLine = Starting.ProgramName + ": the window system crashed while it started\n";
    Starting.Active = 1;
    if (const int fd = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0); fd >= 0)
        Starting.SayTo = fd;
    static const bool exitHandled = std::atexit(EndStartInOneLine) == 0;
    (void)exitHandled;
    struct sigaction crash {
    };
    crash.sa_handler = EndStartOnCrash;
    sigemptyset(&crash.sa_mask);
    for (std::size_t i = 0; i < std::size(CrashSignals); ++i)
        sigaction(CrashSignals[i], &crash, &PreviousActions[i]);
    const QtMessageHandler previous = qInstallMessageHandler(HoldStartMessage);
    Starting.Output.Hold();
    return previous;
}

// The watch on the display takes over before the held messages are passed
// on, so that a connection that broke meanwhile is still told in one line.
void EndStart(QtMessageHandler previous)
{
    qInstallMessageHandler(previous);
    WatchForLostDisplay(Starting.ProgramName, Starting.Output);
    for (const auto& [type, message] : std::exchange(Starting.Messages, {}))
        qt_message_output(type, QMessageLogContext(), message);
    for (std::size_t i = 0; i < std::size(CrashSignals); ++i)
        sigaction(CrashSignals[i], &PreviousActions[i], nullptr);
    Starting.Active = 0;
}

} // namespace

std::unique_ptr<QApplication> OpenWindowSystem(int& argc, char** argv)
{
    // The form scales its design to the screen itself; Qt's scaling on top would apply it twice.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    const QtMessageHandler previous = BeginStart(argc > 0 ? argv[0] : nullptr);
    auto application = std::make_unique<QApplication>(argc, argv);
    EndStart(previous);
    return application;
}

void CloseWindowSystem(std::unique_ptr<QApplication> application)
{
    EndWatchForLostDisplay();
    application.reset();
}
