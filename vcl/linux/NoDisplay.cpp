// SPDX-License-Identifier: MIT
#include "NoDisplay.h"

#include "HeldOutput.h"
#include "WaylandConnection.h"

#include <xcb/xcb.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Puts into words which display could not be opened or was lost, and why. DisplayTried picks the
// display from the settings and calls back for a reason only when it names an X11 display.
// WhyTheX11DisplayFailed finds such a reason in the server's words or, failing that, in a second
// connection attempt, whose two error codes X11FailureReason translates. Text from outside passes
// through AsClause before it joins a line.
std::string Trimmed(const std::string& text)
{
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    std::size_t start = 0, end = text.size();
    while (start < end && space(static_cast<unsigned char>(text[start])))
        ++start;
    while (end > start && space(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(start, end - start);
}

} // namespace

std::string AsClause(const std::string& said)
{
    std::string clause;
    // Trimmed first, so that text opening with a line break still gives its first real line
    // instead of ending the loop at once.
    for (char c : Trimmed(said)) {
        if (c == '\n' || c == '\r' || clause.size() == 200)
            break;
        clause += (c >= ' ' && c <= '~') ? c : '?';
    }
    // The cut at a line break or at 200 characters can leave blanks at the end.
    clause = Trimmed(clause);
    // "Connection refused" becomes "connection refused", while "EOF" keeps its capitals because
    // its second letter is one too.
    if (clause.size() > 1 && std::isupper(static_cast<unsigned char>(clause[0])) &&
        !std::isupper(static_cast<unsigned char>(clause[1])))
        clause[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(clause[0])));
    return clause;
}

std::string LostConnectionLine(const std::string& display, const std::string& said)
{
    std::string line = "the connection to " + display + " was lost";
    if (const std::string clause = AsClause(said); !clause.empty())
        line += ": " + clause;
    return line;
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

DisplaySettings DisplaySettingsOfEnvironment(const char* platformVariable)
{
    return {Environment(platformVariable), Environment("WAYLAND_DISPLAY"), Environment("DISPLAY")};
}

std::string DisplayTried(const DisplaySettings& settings, const std::function<std::string()>& whyX11Failed)
{
    if (settings.Platform.starts_with("wayland"))
        return "the Wayland display \"" + WaylandDisplayName(settings.WaylandDisplay) + '"';
    // An empty platform counts as X11 here, as does any name that begins with "xcb".
    if (!settings.Platform.empty() && !settings.Platform.starts_with("xcb"))
        return "the display of the platform \"" + settings.Platform + '"';
    if (settings.X11Display.empty())
        return "an X11 display, but DISPLAY is not set";
    return "the X11 display \"" + settings.X11Display + "\": " + whyX11Failed();
}

std::string X11FailureReason(int xcbError, int connectErrno)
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
    // Only XCB_CONN_ERROR gets this far, the one code for which errno tells more. A missing local
    // socket (ENOENT) reads the same as a refused connection.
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
std::string WhyTheX11DisplayFailed(const std::string& display, const std::string& serverSaid)
{
    if (const std::string said = AsClause(serverSaid); !said.empty())
        return said;
    HeldStandardError probeSaid;
    probeSaid.Hold();
    // Calls that succeed leave errno alone, so an older error would otherwise pass for the reason
    // of this attempt.
    errno = 0;
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    // Saved at once, since the calls below may change errno.
    const int connectError = errno;
    // xcb_connect returns an object even when it fails, so the error is read from it before
    // xcb_disconnect frees it.
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    // Words printed during the attempt win over the error codes.
    if (const std::string said = AsClause(probeSaid.Release()); !said.empty())
        return said;
    return X11FailureReason(error, connectError);
}
