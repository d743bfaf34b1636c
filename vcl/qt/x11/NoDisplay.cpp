// SPDX-License-Identifier: MIT
#include "NoDisplay.h"

#include "HeldOutput.h"

#include <xcb/xcb.h>

#include <cctype>
#include <cerrno>
#include <cstring>

QByteArray AsClause(const QByteArray& said)
{
    QByteArray clause;
    for (char c : said.trimmed()) {
        if (c == '\n' || c == '\r' || clause.size() == 200)
            break;
        clause += (c >= ' ' && c <= '~') ? c : '?';
    }
    clause = clause.trimmed();
    if (clause.size() > 1 && std::isupper(static_cast<unsigned char>(clause[0])) &&
        !std::isupper(static_cast<unsigned char>(clause[1])))
        clause[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(clause[0])));
    return clause;
}

DisplaySettings DisplaySettingsOfEnvironment()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")};
}

QByteArray DisplayTried(const DisplaySettings& settings, const std::function<QByteArray()>& whyX11Failed)
{
    if (settings.Platform.startsWith("wayland")) {
        const QByteArray& display = settings.WaylandDisplay;
        return "the Wayland display \"" + (display.isEmpty() ? QByteArray("wayland-0") : display) + '"';
    }
    if (!settings.Platform.isEmpty() && !settings.Platform.startsWith("xcb"))
        return "the display of the platform \"" + settings.Platform + '"';
    if (settings.X11Display.isEmpty())
        return "an X11 display, but DISPLAY is not set";
    return "the X11 display \"" + settings.X11Display + "\": " + whyX11Failed();
}

QByteArray X11FailureReason(int xcbError, int connectErrno)
{
    switch (xcbError) {
    case 0: // this time it answered
        return "it closed the connection before answering";
    case XCB_CONN_CLOSED_PARSE_ERR:
        return "that is not a display name";
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return "it has no such screen";
    case XCB_CONN_ERROR:
        break;
    default:
        return "the connection failed";
    }
    switch (connectErrno) {
    case ECONNREFUSED:
    case ENOENT:
        return "connection refused";
    case 0:
    case EAGAIN:
        return "it closed the connection before answering";
    default:
        return AsClause(std::strerror(connectErrno));
    }
}

// The program does not try again. An X server closes a connection before
// answering it only while it resets, which it does when its last client has
// left: on a desktop, when the session ends. The line names that case, so
// that whoever starts the program on a bare server can start it again.
QByteArray WhyTheX11DisplayFailed(const QByteArray& display, const QByteArray& serverSaid)
{
    if (const QByteArray said = AsClause(serverSaid); !said.isEmpty())
        return said;
    HeldStandardError probeSaid;
    probeSaid.Hold();
    errno = 0;
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const int connectError = errno;
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (const QByteArray said = AsClause(probeSaid.Release()); !said.isEmpty())
        return said;
    return X11FailureReason(error, connectError);
}
