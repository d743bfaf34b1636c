// SPDX-License-Identifier: MIT
#include "XProxy.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

int ConnectTo(const QByteArray& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

std::uint32_t Unsigned(const QByteArray& bytes, qsizetype at, int size, bool bigEndian)
{
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at + (bigEndian ? i : size - 1 - i)]);
        value = (value << 8) | byte;
    }
    return value;
}

// The length of the server's next whole message at the start of `pending`,
// or 0 while it is incomplete: the set-up reply first, then events, errors
// and replies of 32 bytes, replies and generic events with more after them.
qsizetype NextMessage(const QByteArray& pending, bool setUpDone, bool bigEndian)
{
    if (!setUpDone) {
        if (pending.size() < 8)
            return 0;
        const qsizetype length = 8 + 4 * static_cast<qsizetype>(Unsigned(pending, 6, 2, bigEndian));
        return pending.size() >= length ? length : 0;
    }
    if (pending.size() < 32)
        return 0;
    const int type = static_cast<unsigned char>(pending[0]) & 0x7F;
    const qsizetype extra =
        type == 1 || type == 35 ? 4 * static_cast<qsizetype>(Unsigned(pending, 4, 4, bigEndian)) : 0;
    return pending.size() >= 32 + extra ? 32 + extra : 0;
}

bool SendAll(int fd, const char* data, qsizetype size)
{
    for (qsizetype at = 0; at < size;) {
        const ssize_t count = send(fd, data + at, static_cast<size_t>(size - at), MSG_NOSIGNAL);
        if (count <= 0)
            return false;
        at += count;
    }
    return true;
}

} // namespace

XProxy::XProxy(const QString& serverDisplay, int cutAfter)
    : serverPath_("/tmp/.X11-unix/X" + serverDisplay.mid(1).toLatin1()), cutAfter_(cutAfter)
{
    if (display_.Number() < 0 || pipe2(stopPipe_, O_CLOEXEC) != 0)
        return;
    socketPath_ = "/tmp/.X11-unix/X" + QByteArray::number(display_.Number());
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath_.constData(), sizeof address.sun_path - 1);
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 8) != 0) {
        if (listener_ >= 0)
            close(listener_);
        listener_ = -1;
        return;
    }
    thread_ = std::thread([this] { Run(); });
}

XProxy::~XProxy()
{
    if (thread_.joinable()) {
        const char stop = 0;
        (void)!write(stopPipe_[1], &stop, 1);
        thread_.join();
    }
    if (listener_ >= 0) {
        close(listener_);
        unlink(socketPath_.constData());
    }
    for (int fd : stopPipe_)
        if (fd >= 0)
            close(fd);
}

// One client at a time, as the program has one connection; after the cut
// the display is gone, as if its server had died.
void XProxy::Run()
{
    for (;;) {
        pollfd waiting[] = {{listener_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (poll(waiting, 2, -1) < 0 || waiting[1].revents)
            return;
        const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        const int server = ConnectTo(serverPath_);
        if (server >= 0) {
            Relay(client, server);
            close(server);
        }
        close(client);
        if (cutAfter_ >= 0 && passed_ >= cutAfter_) {
            close(listener_);
            unlink(socketPath_.constData());
            listener_ = -1;
            return;
        }
    }
}

void XProxy::Relay(int client, int server)
{
    QByteArray fromServer;
    bool setUpDone = false;
    bool bigEndian = false;
    bool byteOrderKnown = false;
    char buffer[65536];
    if (cutAfter_ == 0)
        return;
    for (;;) {
        pollfd waiting[] = {{client, POLLIN, 0}, {server, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (poll(waiting, 3, -1) < 0 || waiting[2].revents)
            return;
        if (waiting[0].revents) {
            const ssize_t count = recv(client, buffer, sizeof buffer, 0);
            if (count <= 0)
                return;
            if (!byteOrderKnown) {
                bigEndian = buffer[0] == 'B';
                byteOrderKnown = true;
            }
            if (!SendAll(server, buffer, count))
                return;
        }
        if (waiting[1].revents) {
            const ssize_t count = recv(server, buffer, sizeof buffer, 0);
            if (count <= 0)
                return;
            fromServer.append(buffer, count);
            // Whole messages only, so that the cut falls right after one.
            for (qsizetype length; (length = NextMessage(fromServer, setUpDone, bigEndian)) > 0;) {
                if (!SendAll(client, fromServer.constData(), length))
                    return;
                fromServer.remove(0, length);
                setUpDone = true;
                if (++passed_ == cutAfter_)
                    return;
            }
        }
    }
}
