// SPDX-License-Identifier: MIT
#include "LostConnection.h"

#include "NoDisplay.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace {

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

std::string LostDisplayLine(const std::string& display, const std::string& said)
{
    return LostConnectionLine("the X11 display \"" + display + '"', said);
}

bool AnX11ConnectionWasClosed()
{
    for (int fd = 0; fd < 1024; ++fd)
        if (ClosedByItsPeer(fd))
            return true;
    return false;
}
