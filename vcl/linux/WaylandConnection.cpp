// SPDX-License-Identifier: MIT
#include "WaylandConnection.h"

#include "NoDisplay.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cstddef>
#include <cstring>

// Recognises the program's Wayland connection among its open sockets by the address of the other
// end, then asks that socket whether and why it was closed. WaylandSocketPath gives the path to
// look for, and the descriptor WaylandConnection finds for it is what the last two functions take.
std::string WaylandDisplayName(const std::string& waylandDisplay)
{
    return waylandDisplay.empty() ? std::string("wayland-0") : waylandDisplay;
}

std::string WaylandSocketPath(const std::string& display, const std::string& runtimeDirectory)
{
    if (display.starts_with('/'))
        return display;
    if (runtimeDirectory.empty())
        return {};
    // "wayland-0" in "/run/user/1000" gives "/run/user/1000/wayland-0".
    return runtimeDirectory + '/' + display;
}

std::string LostWaylandLine(const std::string& display, const std::string& said)
{
    return LostConnectionLine("the Wayland display \"" + display + '"', said);
}

int WaylandConnection(const char* socketPath)
{
    if (!socketPath || !*socketPath)
        return -1;
    for (int fd = 0; fd < 1024; ++fd) {
        int type = 0;
        socklen_t size = sizeof type;
        // Also passes over numbers that are not open or not sockets, for which getsockopt fails.
        if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &size) != 0 || type != SOCK_STREAM)
            continue;
        sockaddr_un peer{};
        socklen_t length = sizeof peer;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || peer.sun_family != AF_UNIX)
            continue;
        // The compositor's end keeps the address it listens on, even once closed.
        const std::size_t pathLength = length - offsetof(sockaddr_un, sun_path);
        // The length may count a closing null, so strnlen finds the real end. A peer without a
        // name has length 0 and matches no path.
        if (pathLength <= sizeof peer.sun_path && strnlen(peer.sun_path, pathLength) == std::strlen(socketPath) &&
            std::strncmp(peer.sun_path, socketPath, pathLength) == 0)
            return fd;
    }
    return -1;
}

bool ClosedByTheCompositor(int connection)
{
    if (connection < 0)
        return false;
    // POLLRDHUP is reported only when asked for, the other two regardless; the zero timeout keeps
    // this from waiting.
    pollfd closing{connection, POLLRDHUP, 0};
    return poll(&closing, 1, 0) == 1 && (closing.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

std::string WhyTheConnectionClosed(int connection)
{
    int error = 0;
    socklen_t size = sizeof error;
    // Reading SO_ERROR also clears it, so a second call for the same failure returns an empty
    // string.
    if (getsockopt(connection, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error == 0)
        return {};
    return std::strerror(error);
}
