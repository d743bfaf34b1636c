// SPDX-License-Identifier: MIT
#include "WaylandProxy.h"

#include "ProgramProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <deque>
#include <set>
#include <sstream>
#include <vector>

namespace {

// What the proxy holds for one direction before it stops reading from that
// side, as a socket's buffer would.
constexpr std::size_t BufferLimit = 4 << 20;
// The most files one message of the protocol carries, and so a read.
constexpr std::size_t MostFiles = 28;

// Bytes on their way to one side, with the files that came with them: a
// file goes with the first bytes sent after it came, and so reaches the
// other side no later than the message that names it.
struct Pending {
    std::string bytes;
    std::deque<int> files;

    Pending() = default;
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
    bool Empty() const { return bytes.empty(); }
    ~Pending()
    {
        for (int file : files)
            close(file);
    }
};

// A read: the bytes and files taken, nothing to do now, or the end.
enum class Read { Some, Again, Ended };

Read Receive(int fd, std::string& bytes, std::deque<int>& files)
{
    char buffer[65536];
    alignas(cmsghdr) char control[CMSG_SPACE(MostFiles * sizeof(int))];
    iovec part{buffer, sizeof buffer};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t count = recvmsg(fd, &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
    if (count < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Read::Again : Read::Ended;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header))
        if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS) {
            const std::size_t taken = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            const auto* received = reinterpret_cast<const int*>(CMSG_DATA(header));
            files.insert(files.end(), received, received + taken);
        }
    if (count == 0)
        return Read::Ended;
    bytes.append(buffer, static_cast<std::size_t>(count));
    return Read::Some;
}

// Sends what the other side takes now; false once it is gone.
bool SendSome(int fd, Pending& pending)
{
    iovec part{pending.bytes.data(), pending.bytes.size()};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(MostFiles * sizeof(int))];
    const std::size_t files = std::min(pending.files.size(), MostFiles);
    if (files > 0) {
        message.msg_control = control;
        message.msg_controllen = CMSG_SPACE(files * sizeof(int));
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(files * sizeof(int));
        auto* sent = reinterpret_cast<int*>(CMSG_DATA(header));
        for (std::size_t i = 0; i < files; ++i)
            sent[i] = pending.files[i];
    }
    const ssize_t count = sendmsg(fd, &message, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (count < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    for (std::size_t i = 0; i < files; ++i) {
        close(pending.files.front());
        pending.files.pop_front();
    }
    pending.bytes.erase(0, static_cast<std::size_t>(count));
    return true;
}

// A message of the protocol starts with its object's id and a word whose
// upper half is the message's whole length in bytes.
std::size_t MessageLength(const std::string& bytes)
{
    if (bytes.size() < 8)
        return 0;
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + 4, sizeof word);
    const std::size_t length = word >> 16;
    return length >= 8 && bytes.size() >= length ? length : 0;
}

std::uint32_t Word(const std::string& message, std::size_t at)
{
    std::uint32_t word = 0;
    if (at + sizeof word <= message.size())
        std::memcpy(&word, message.data() + at, sizeof word);
    return word;
}

// Follows the client's requests far enough to see a surface's frames: the
// registry, the compositors bound through it, the surfaces they make, and a
// commit of a surface that has a buffer attached.
class FrameWatch
{
public:
    void Take(const std::string& message)
    {
        const std::uint32_t object = Word(message, 0);
        const std::uint32_t opcode = Word(message, 4) & 0xffff;
        if (object == Display && opcode == GetRegistry)
            registry_ = Word(message, 8);
        else if (object == registry_ && registry_ != 0 && opcode == Bind)
            TakeBind(message);
        else if (compositors_.contains(object) && opcode == CreateSurface)
            surfaces_.insert(Word(message, 8));
        else if (surfaces_.contains(object))
            TakeSurfaceRequest(object, opcode, message);
    }
    int Frames() const { return frames_; }

private:
    // wl_display, wl_registry, wl_compositor and wl_surface as the core protocol numbers them.
    static constexpr std::uint32_t Display = 1, GetRegistry = 1, Bind = 0, CreateSurface = 0;
    static constexpr std::uint32_t Destroy = 0, Attach = 1, Commit = 6;

    // bind(name, interface, version, id): the interface is a string of
    // its length with its terminator, padded to whole words.
    void TakeBind(const std::string& message)
    {
        const std::uint32_t length = Word(message, 12);
        if (length == 0 || 16 + length > message.size())
            return;
        const std::string interface = message.substr(16, length - 1);
        const std::size_t padded = (length + 3) & ~std::size_t{3};
        if (interface == "wl_compositor")
            compositors_.insert(Word(message, 16 + padded + 4));
    }

    void TakeSurfaceRequest(std::uint32_t surface, std::uint32_t opcode, const std::string& message)
    {
        if (opcode == Destroy) {
            surfaces_.erase(surface);
            attached_.erase(surface);
        } else if (opcode == Attach) {
            if (Word(message, 8) != 0)
                attached_.insert(surface);
            else
                attached_.erase(surface);
        } else if (opcode == Commit && attached_.contains(surface)) {
            ++frames_;
        }
    }

    std::uint32_t registry_ = 0;
    std::set<std::uint32_t> compositors_, surfaces_, attached_;
    int frames_ = 0;
};

} // namespace

struct WaylandProxy::Connection {
    int number = 0;
    int client = -1;
    int compositor = -1;
    Pending toCompositor;       // the client's bytes and files, not taken yet
    std::string fromCompositor; // the compositor's bytes that are not a whole message yet
    Pending toClient;           // whole messages that the client has not taken yet
    int passed = 0;
    std::size_t requestBytes = 0;
    std::string fromClient; // the client's bytes that are not a whole message yet
    FrameWatch frames;
    // Cut: no more of the compositor's messages are passed on.
    bool cut = false;
    // The client is given what it has been passed, then the connection ends.
    bool closing = false;
    std::string howItEnded;

    bool Over() const { return client < 0; }

    void End(std::string how)
    {
        for (int* fd : {&client, &compositor})
            if (*fd >= 0) {
                close(*fd);
                *fd = -1;
            }
        howItEnded = std::move(how);
    }
};

WaylandProxy::WaylandProxy(const std::string& runtimeDirectory, const std::string& compositor, const std::string& name,
                           int cutAfter)
    : compositorPath_(runtimeDirectory + '/' + compositor), socketPath_(runtimeDirectory + '/' + name),
      cutAfter_(cutAfter)
{
    if (pipe2(stopPipe_, O_CLOEXEC) != 0)
        return;
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath_.c_str(), sizeof address.sun_path - 1);
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 8) != 0) {
        if (listener_ >= 0)
            close(listener_);
        listener_ = -1;
        return;
    }
    thread_ = std::thread([this] { Run(); });
}

WaylandProxy::~WaylandProxy()
{
    if (thread_.joinable()) {
        const char stop = 0;
        (void)!write(stopPipe_[1], &stop, 1);
        thread_.join();
    }
    for (auto& connection : connections_)
        connection->End("the proxy stopped");
    StopListening();
    for (int fd : stopPipe_)
        if (fd >= 0)
            close(fd);
}

void WaylandProxy::StopListening()
{
    if (listener_ < 0)
        return;
    close(listener_);
    unlink(socketPath_.c_str());
    listener_ = -1;
}

int WaylandProxy::MessagesPassed() const
{
    const std::lock_guard guard(lock_);
    return connections_.empty() ? 0 : connections_.front()->passed;
}

int WaylandProxy::FramesCommitted() const
{
    const std::lock_guard guard(lock_);
    return connections_.empty() ? 0 : connections_.front()->frames.Frames();
}

std::string WaylandProxy::Conversation() const
{
    const std::lock_guard guard(lock_);
    if (connections_.empty())
        return "no client has connected to the proxy";
    std::ostringstream said;
    for (const auto& c : connections_) {
        said << "client " << c->number << ": " << c->requestBytes << " bytes of requests, frames " << c->frames.Frames()
             << ", messages from the compositor " << c->passed << "; bytes waiting for the compositor "
             << c->toCompositor.bytes.size() << ", for the client " << c->toClient.bytes.size() << "; "
             << (c->Over() ? "ended: " + c->howItEnded : std::string("going on")) << '\n';
    }
    return said.str();
}

// Every client is served at once, each direction on its own: nothing waits
// for a side that is not ready, and what a side has not taken yet is kept.
void WaylandProxy::Run()
{
    for (;;) {
        std::vector<pollfd> waiting = {{stopPipe_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        std::vector<Connection*> served;
        {
            const std::lock_guard guard(lock_);
            for (auto& c : connections_) {
                if (c->Over())
                    continue;
                const bool reading = !c->closing;
                waiting.push_back(
                    {c->client,
                     static_cast<short>((reading && c->toCompositor.bytes.size() < BufferLimit ? POLLIN : 0) |
                                        (c->toClient.Empty() ? 0 : POLLOUT)),
                     0});
                waiting.push_back({c->compositor,
                                   static_cast<short>((reading && c->toClient.bytes.size() < BufferLimit ? POLLIN : 0) |
                                                      (c->toCompositor.Empty() ? 0 : POLLOUT)),
                                   0});
                served.push_back(c.get());
            }
        }
        if (poll(waiting.data(), waiting.size(), -1) < 0 && errno != EINTR)
            return;
        if (waiting[0].revents)
            return;
        if (waiting[1].revents)
            Accept();
        const std::lock_guard guard(lock_);
        for (std::size_t i = 0; i < served.size(); ++i)
            Serve(*served[i], waiting[2 + 2 * i].revents, waiting[3 + 2 * i].revents);
    }
}

void WaylandProxy::Accept()
{
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0)
        return;
    auto connection = std::make_unique<Connection>();
    connection->client = client;
    connection->compositor = ConnectTo(compositorPath_);
    const std::lock_guard guard(lock_);
    connection->number = static_cast<int>(connections_.size()) + 1;
    if (connection->compositor < 0)
        connection->End("the compositor took no connection");
    else if (cutAfter_ == 0)
        connection->End("cut before the compositor said anything");
    connections_.push_back(std::move(connection));
    if (cutAfter_ == 0)
        StopListening();
}

void WaylandProxy::Serve(Connection& c, short clientEvents, short compositorEvents)
{
    if (clientEvents & (POLLIN | POLLHUP | POLLERR)) {
        const std::size_t before = c.toCompositor.bytes.size();
        if (Receive(c.client, c.toCompositor.bytes, c.toCompositor.files) == Read::Ended) {
            c.End("the client closed it");
            return;
        }
        c.requestBytes += c.toCompositor.bytes.size() - before;
        c.fromClient.append(c.toCompositor.bytes, before);
        for (std::size_t length; (length = MessageLength(c.fromClient)) > 0;) {
            c.frames.Take(c.fromClient.substr(0, length));
            c.fromClient.erase(0, length);
        }
    }
    if (compositorEvents & (POLLIN | POLLHUP | POLLERR)) {
        if (Receive(c.compositor, c.fromCompositor, c.toClient.files) == Read::Ended) {
            c.closing = true;
            c.howItEnded = "the compositor closed it";
        }
    }
    // Whole messages only, so that a cut falls right after one.
    for (std::size_t length; !c.cut && (length = MessageLength(c.fromCompositor)) > 0;) {
        c.toClient.bytes.append(c.fromCompositor, 0, length);
        c.fromCompositor.erase(0, length);
        if (++c.passed == cutAfter_) {
            c.cut = c.closing = true;
            c.howItEnded = "cut after the compositor's message " + std::to_string(c.passed);
        }
    }
    if (!c.toClient.Empty() && !SendSome(c.client, c.toClient)) {
        c.End("the client went away");
        return;
    }
    if (!c.toCompositor.Empty() && !SendSome(c.compositor, c.toCompositor)) {
        c.End("the compositor went away");
        return;
    }
    if (c.closing && c.toClient.Empty()) {
        c.End(c.howItEnded);
        // After a cut the display is gone for anyone new, as if its compositor had died.
        if (cutAfter_ >= 0 && c.passed >= cutAfter_)
            StopListening();
    }
}
