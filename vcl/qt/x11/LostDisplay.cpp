// SPDX-License-Identifier: MIT
#include "LostDisplay.h"

#include "vcl/linux/HeldOutput.h"
#include "vcl/linux/LostConnection.h"
#include "vcl/linux/NoDisplay.h"
#include "vcl/linux/WaylandConnection.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

struct Watch {
    xcb_connection_t* Connection = nullptr;
    std::string Line;
    // A Wayland platform's connection instead, and its display's name.
    int Wayland = -1;
    std::string ProgramName;
    std::string WaylandDisplay;
    QtMessageHandler PassMessageOn = nullptr;
};
Watch Watched;
// Taken by the first thread to say the line, and never given back: another
// thread that gets here waits for the end.
std::mutex Saying;

// Once the connection has broken, Qt's event thread, Xlib's I/O error path
// and the painting code each have something to say about it; the first of
// them to get here says it in one line for all. On Wayland, Qt's main and
// event threads each warn and end the program with _exit(1) at once.
void EndIfTheDisplayIsLost(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool x11Lost = Watched.Connection && xcb_connection_has_error(Watched.Connection);
    if (x11Lost || ClosedByTheCompositor(Watched.Wayland)) {
        Saying.lock();
        const std::string line =
            x11Lost ? Watched.Line
                    : Watched.ProgramName + ": " +
                          LostWaylandLine(Watched.WaylandDisplay, WhyTheConnectionClosed(Watched.Wayland)) + '\n';
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    Watched.PassMessageOn(type, context, message);
}

} // namespace

void WatchForLostDisplay(const std::string& programName, HeldStandardError& heldOutput)
{
    // Qt's event thread may meet the broken connection as soon as the
    // watch is in place.
    const std::lock_guard saying(Saying);
    const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    const bool watching = Watched.Connection || Watched.Wayland >= 0;
    // Other platforms may offer the interface without an X connection of their own.
    if (!Watched.Connection && x11 && x11->connection()) {
        Watched.Connection = x11->connection();
        Watched.Line = programName + ": " + LostDisplayLine(Environment("DISPLAY"), {}) + '\n';
    } else if (Watched.Wayland < 0 && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        Watched.WaylandDisplay = WaylandDisplayName(Environment("WAYLAND_DISPLAY"));
        const std::string socket = WaylandSocketPath(Watched.WaylandDisplay, Environment("XDG_RUNTIME_DIR"));
        Watched.Wayland = WaylandConnection(socket.c_str());
        Watched.ProgramName = programName;
    }
    if (!watching && (Watched.Connection || Watched.Wayland >= 0))
        Watched.PassMessageOn = qInstallMessageHandler(EndIfTheDisplayIsLost);
    WriteToStandardError(heldOutput.Release());
}

void EndWatchForLostDisplay()
{
    if (!Watched.Connection && Watched.Wayland < 0)
        return;
    qInstallMessageHandler(Watched.PassMessageOn);
    Watched = {};
}
