// SPDX-License-Identifier: MIT
#include "LostDisplay.h"

#include "HeldOutput.h"
#include "NoDisplay.h"
#include "WaylandConnection.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

struct Watch {
    xcb_connection_t* Connection = nullptr;
    QByteArray Line;
    // A Wayland platform's connection instead, and its display's name.
    int Wayland = -1;
    QByteArray ProgramName;
    QByteArray WaylandDisplay;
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
        const QByteArray line =
            x11Lost ? Watched.Line
                    : Watched.ProgramName + ": " +
                          LostWaylandLine(Watched.WaylandDisplay, WhyTheConnectionClosed(Watched.Wayland)) + '\n';
        std::fputs(line.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    Watched.PassMessageOn(type, context, message);
}

bool IsX11Address(const sockaddr_storage& address, socklen_t length)
{
    if (address.ss_family == AF_INET || address.ss_family == AF_INET6)
        return true;
    if (address.ss_family != AF_UNIX)
        return false;
    // Local X servers listen on /tmp/.X11-unix/X<n>, or on its abstract twin.
    const auto& local = reinterpret_cast<const sockaddr_un&>(address);
    const std::size_t pathLength = length - offsetof(sockaddr_un, sun_path);
    constexpr char Directory[] = "/.X11-unix/X";
    return pathLength <= sizeof local.sun_path &&
           memmem(local.sun_path, pathLength, Directory, sizeof Directory - 1) != nullptr;
}

// A connected stream socket whose other end has closed it, even with what it
// sent before still unread: a local peer that has gone leaves no address
// behind, one that is still there is an X server's.
bool ClosedByItsPeer(int fd)
{
    int value = 0;
    socklen_t size = sizeof value;
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &value, &size) != 0 || value != SOCK_STREAM)
        return false;
    size = sizeof value;
    if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &value, &size) != 0 || value)
        return false;
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return errno == ENOTCONN;
    if (!IsX11Address(address, length))
        return false;
    pollfd closing{fd, POLLRDHUP, 0};
    return poll(&closing, 1, 0) == 1 && (closing.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

} // namespace

QByteArray LostDisplayLine(const QByteArray& display, const QByteArray& said)
{
    QByteArray line = "the connection to the X11 display \"" + display + "\" was lost";
    if (const QByteArray clause = AsClause(said); !clause.isEmpty())
        line += ": " + clause;
    return line;
}

bool AnX11ConnectionWasClosed()
{
    for (int fd = 0; fd < 1024; ++fd)
        if (ClosedByItsPeer(fd))
            return true;
    return false;
}

void WatchForLostDisplay(const QByteArray& programName, HeldStandardError& heldOutput)
{
    // Qt's event thread may meet the broken connection as soon as the
    // watch is in place.
    const std::lock_guard saying(Saying);
    const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    const bool watching = Watched.Connection || Watched.Wayland >= 0;
    // Other platforms may offer the interface without an X connection of their own.
    if (!Watched.Connection && x11 && x11->connection()) {
        Watched.Connection = x11->connection();
        Watched.Line = programName + ": " + LostDisplayLine(qgetenv("DISPLAY"), {}) + '\n';
    } else if (Watched.Wayland < 0 && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        Watched.WaylandDisplay = WaylandDisplayName(qgetenv("WAYLAND_DISPLAY"));
        const QByteArray socket = WaylandSocketPath(Watched.WaylandDisplay, qgetenv("XDG_RUNTIME_DIR"));
        Watched.Wayland = WaylandConnection(socket.constData());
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
