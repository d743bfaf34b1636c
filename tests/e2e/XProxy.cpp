// SPDX-License-Identifier: MIT
#include "XProxy.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <sstream>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// What the proxy holds for one direction before it stops reading from that
// side, as a socket's buffer would.
constexpr std::size_t BufferLimit = 4 << 20;

// The core protocol's requests by major opcode; extensions have 128 and up.
constexpr std::array<const char*, 128> RequestNames = {
    "",
    "CreateWindow",
    "ChangeWindowAttributes",
    "GetWindowAttributes",
    "DestroyWindow",
    "DestroySubwindows",
    "ChangeSaveSet",
    "ReparentWindow",
    "MapWindow",
    "MapSubwindows",
    "UnmapWindow",
    "UnmapSubwindows",
    "ConfigureWindow",
    "CirculateWindow",
    "GetGeometry",
    "QueryTree",
    "InternAtom",
    "GetAtomName",
    "ChangeProperty",
    "DeleteProperty",
    "GetProperty",
    "ListProperties",
    "SetSelectionOwner",
    "GetSelectionOwner",
    "ConvertSelection",
    "SendEvent",
    "GrabPointer",
    "UngrabPointer",
    "GrabButton",
    "UngrabButton",
    "ChangeActivePointerGrab",
    "GrabKeyboard",
    "UngrabKeyboard",
    "GrabKey",
    "UngrabKey",
    "AllowEvents",
    "GrabServer",
    "UngrabServer",
    "QueryPointer",
    "GetMotionEvents",
    "TranslateCoordinates",
    "WarpPointer",
    "SetInputFocus",
    "GetInputFocus",
    "QueryKeymap",
    "OpenFont",
    "CloseFont",
    "QueryFont",
    "QueryTextExtents",
    "ListFonts",
    "ListFontsWithInfo",
    "SetFontPath",
    "GetFontPath",
    "CreatePixmap",
    "FreePixmap",
    "CreateGC",
    "ChangeGC",
    "CopyGC",
    "SetDashes",
    "SetClipRectangles",
    "FreeGC",
    "ClearArea",
    "CopyArea",
    "CopyPlane",
    "PolyPoint",
    "PolyLine",
    "PolySegment",
    "PolyRectangle",
    "PolyArc",
    "FillPoly",
    "PolyFillRectangle",
    "PolyFillArc",
    "PutImage",
    "GetImage",
    "PolyText8",
    "PolyText16",
    "ImageText8",
    "ImageText16",
    "CreateColormap",
    "FreeColormap",
    "CopyColormapAndFree",
    "InstallColormap",
    "UninstallColormap",
    "ListInstalledColormaps",
    "AllocColor",
    "AllocNamedColor",
    "AllocColorCells",
    "AllocColorPlanes",
    "FreeColors",
    "StoreColors",
    "StoreNamedColor",
    "QueryColors",
    "LookupColor",
    "CreateCursor",
    "CreateGlyphCursor",
    "FreeCursor",
    "RecolorCursor",
    "QueryBestSize",
    "QueryExtension",
    "ListExtensions",
    "ChangeKeyboardMapping",
    "GetKeyboardMapping",
    "ChangeKeyboardControl",
    "GetKeyboardControl",
    "Bell",
    "ChangePointerControl",
    "GetPointerControl",
    "SetScreenSaver",
    "GetScreenSaver",
    "ChangeHosts",
    "ListHosts",
    "SetAccessControl",
    "SetCloseDownMode",
    "KillClient",
    "RotateProperties",
    "ForceScreenSaver",
    "SetPointerMapping",
    "GetPointerMapping",
    "SetModifierMapping",
    "GetModifierMapping",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "NoOperation",
};

// The table covers the core opcodes, so 1 gives "CreateWindow (1)" while 130 gives "extension
// request 130". An extension's opcode is handed out by the server at run time and has no fixed
// name. The empty entries keep each later name at the index of its opcode.
std::string RequestName(int opcode)
{
    if (opcode >= 128)
        return "extension request " + std::to_string(opcode);
    return std::string(RequestNames[static_cast<std::size_t>(opcode)]) + " (" + std::to_string(opcode) + ')';
}

// The top bit of the type marks an event that another client sent with SendEvent, so it is masked
// off: 161 is named "event 33". The detail byte is used for errors only, where it holds the error
// code.
std::string MessageName(unsigned char type, unsigned char detail)
{
    switch (type & 0x7F) {
    case 0:
        return "error " + std::to_string(detail);
    case 1:
        return "reply";
    case 35:
        return "generic event";
    default:
        return "event " + std::to_string(type & 0x7F);
    }
}

// Reads up to four bytes, most significant first: the bytes 1 and 2 give 258 when big-endian and
// 513 otherwise. The cast keeps a byte of 128 or more from being sign-extended over the bits
// already gathered.
std::uint32_t Unsigned(const char* bytes, int size, bool bigEndian)
{
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[bigEndian ? i : size - 1 - i]);
    return value;
}

// X pads variable fields to a multiple of four bytes: 5 becomes 8, while 0 and 8 stay as they are.
std::size_t Padded(std::size_t size)
{
    return (size + 3) & ~std::size_t{3};
}

// Bytes on their way to one side: what has been taken off the front is
// dropped now and then, not at every write.
class Pending
{
public:
    bool Empty() const { return start_ == bytes_.size(); }
    std::size_t Size() const { return bytes_.size() - start_; }
    // The pointer holds only until the next Append or Drop, either of which may move the bytes.
    const char* Data() const { return bytes_.data() + start_; }
    void Append(const char* data, std::size_t size) { bytes_.append(data, size); }
    // The size must not exceed Size(). Erasing shifts what remains to the front, so it waits until
    // everything is taken or more than 1 MiB lies dead before start_.
    void Drop(std::size_t size)
    {
        start_ += size;
        if (start_ == bytes_.size() || start_ > (1 << 20)) {
            bytes_.erase(0, start_);
            start_ = 0;
        }
    }

private:
    std::string bytes_;
    std::size_t start_ = 0;
};

// Counts the client's requests as they pass, holding no more of them than
// the header that gives a request's length.
class RequestStream
{
public:
    // The data may be split anywhere, even inside a header: head_ and skip_ carry the position
    // over to the next call. Bodies are passed over by count, and only header bytes are looked at
    // one by one.
    void Take(const char* data, std::size_t size)
    {
        while (size > 0) {
            if (skip_ > 0) {
                const std::size_t skipped = std::min<std::size_t>(skip_, size);
                skip_ -= skipped;
                data += skipped;
                size -= skipped;
                continue;
            }
            head_ += *data++;
            --size;
            Examine();
        }
    }

    bool BigEndian() const { return bigEndian_; }
    std::uint64_t Count() const { return count_; }
    std::string Last() const { return count_ == 0 ? "none" : RequestName(lastOpcode_); }

private:
    // Once the header tells the whole length, the rest is skipped.
    void Examine()
    {
        // The first thing a client sends has a layout of its own: 12 bytes, then a protocol name
        // and its data, each padded. A name of 18 bytes and data of 16 make 12 + 20 + 16 = 48, so
        // 36 bytes are still to be skipped. It is not counted as a request.
        if (!setUpSeen_) {
            if (head_.size() < 12)
                return;
            // This must be known before the lengths are read. It holds for the whole connection
            // and for the server's messages too, which is why NextMessage asks for it.
            bigEndian_ = head_[0] == 'B';
            const std::size_t nameLength = Unsigned(head_.data() + 6, 2, bigEndian_);
            const std::size_t dataLength = Unsigned(head_.data() + 8, 2, bigEndian_);
            Skip(12 + Padded(nameLength) + Padded(dataLength));
            setUpSeen_ = true;
            return;
        }
        if (head_.size() < 4)
            return;
        // The length counts units of four bytes and includes the header itself.
        std::uint64_t words = Unsigned(head_.data() + 2, 2, bigEndian_);
        if (words == 0) { // a big request: the length follows
            if (head_.size() < 8)
                return;
            words = Unsigned(head_.data() + 4, 4, bigEndian_);
        }
        lastOpcode_ = static_cast<unsigned char>(head_[0]);
        ++count_;
        // The maximum keeps the subtraction in Skip from wrapping around: a big request that
        // claims 1 word would give 4 bytes, less than the 8 already held.
        Skip(std::max<std::uint64_t>(4 * words, head_.size()));
    }

    // The total includes the header bytes in head_, so it must be at least their number, and they
    // are subtracted before being cleared.
    void Skip(std::uint64_t total)
    {
        skip_ = total - head_.size();
        head_.clear();
    }

    bool setUpSeen_ = false;
    bool bigEndian_ = false;
    std::string head_;
    std::uint64_t skip_ = 0;
    std::uint64_t count_ = 0;
    int lastOpcode_ = 0;
};

// What a read or write did: bytes moved, nothing to do now, or the end.
constexpr ssize_t Again = -2;

// Gives the bytes read, 0 at the end of the stream, -1 on a real error, or Again when there is
// merely nothing now. Callers must test for Again before taking a negative count as the end.
ssize_t Receive(int fd, char* buffer, std::size_t size)
{
    const ssize_t count = recv(fd, buffer, size, MSG_DONTWAIT);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return Again;
    return count;
}

// Sends what the other side takes now; false once it is gone.
bool SendSome(int fd, Pending& pending)
{
    // Without MSG_NOSIGNAL, writing to a side that has closed would raise SIGPIPE and could kill
    // the whole test process. A partial send is normal; the rest stays in pending.
    const ssize_t count = send(fd, pending.Data(), pending.Size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (count < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    pending.Drop(static_cast<std::size_t>(count));
    return true;
}

} // namespace

// One client and its own connection to the server. The proxy's list keeps it after it has ended,
// so that its counts and the reason can still be reported.
struct XProxy::Connection {
    int number = 0;
    int client = -1;
    int server = -1;
    Pending toServer;       // the client's bytes that the server has not taken yet
    std::string fromServer; // the server's bytes that are not a whole message yet
    Pending toClient;       // whole messages that the client has not taken yet
    RequestStream requests;
    bool setUpDone = false;
    int passed = 0;
    std::string lastMessage = "none";
    // The client is given what it has been passed, then the connection ends.
    bool closing = false;
    // When the connection is closing this is set ahead of End, since the client may still have
    // bytes to take.
    std::string howItEnded;
    enum class Side { Nobody, Client, Server } spokeLast = Side::Nobody;
    Clock::time_point lastHeard = Clock::now();

    bool Over() const { return client < 0; }

    // Closes both sides together and marks the connection as over. A second call closes nothing
    // more, but replaces the reason. The text is taken by value, so howItEnded itself can be
    // passed in.
    void End(std::string how)
    {
        for (int* fd : {&client, &server})
            if (*fd >= 0) {
                close(*fd);
                *fd = -1;
            }
        howItEnded = std::move(how);
    }

    // The length of the server's next whole message, or 0 while it is
    // incomplete: the set-up reply first, then events, errors and replies of
    // 32 bytes, replies and generic events with more after them.
    std::size_t NextMessage() const
    {
        // The set-up reply gives the length of what follows its first 8 bytes, in units of four,
        // at byte 6. The client's byte order is known by then, because the server answers only
        // after the client's set-up request.
        if (!setUpDone) {
            if (fromServer.size() < 8)
                return 0;
            const std::size_t length = 8 + 4 * std::size_t{Unsigned(fromServer.data() + 6, 2, requests.BigEndian())};
            return fromServer.size() >= length ? length : 0;
        }
        if (fromServer.size() < 32)
            return 0;
        const int type = static_cast<unsigned char>(fromServer[0]) & 0x7F;
        // The field counts units of four bytes beyond the first 32, so a reply with 5 there is 32
        // + 20 = 52 bytes long. In other events and errors these bytes mean something else and
        // must not be read as a length.
        const std::size_t extra =
            type == 1 || type == 35 ? 4 * std::size_t{Unsigned(fromServer.data() + 4, 4, requests.BigEndian())} : 0;
        return fromServer.size() >= 32 + extra ? 32 + extra : 0;
    }
};

// The display is expected as a colon and a number: ":99" leads to the socket X99. If a step fails,
// listener_ stays or becomes -1, which Listening() reports, and no thread is started.
XProxy::XProxy(const std::string& serverDisplay, int cutAfter)
    : serverPath_("/tmp/.X11-unix/X" + serverDisplay.substr(1)), cutAfter_(cutAfter)
{
    if (display_.Number() < 0 || pipe2(stopPipe_, O_CLOEXEC) != 0)
        return;
    socketPath_ = "/tmp/.X11-unix/X" + std::to_string(display_.Number());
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
    // Started last, when everything Run uses is in place. Clients can already connect before the
    // thread first polls, as the socket is listening.
    thread_ = std::thread([this] { Run(); });
}

XProxy::~XProxy()
{
    // The byte wakes Run from a poll that has no timeout. Only after the join may the connections
    // and the listener be touched without the lock.
    if (thread_.joinable()) {
        const char stop = 0;
        (void)!write(stopPipe_[1], &stop, 1);
        thread_.join();
    }
    for (auto& connection : connections_)
        connection->End("the proxy stopped");
    // After a cut the listener is already closed and its path removed, so neither is done twice.
    if (listener_ >= 0) {
        close(listener_);
        unlink(socketPath_.c_str());
    }
    for (int fd : stopPipe_)
        if (fd >= 0)
            close(fd);
}

int XProxy::MessagesPassed() const
{
    const std::lock_guard guard(lock_);
    // Connections are appended and never removed, so the front one is always the first client,
    // even after it has ended.
    return connections_.empty() ? 0 : connections_.front()->passed;
}

std::string XProxy::Conversation() const
{
    const std::lock_guard guard(lock_);
    if (connections_.empty())
        return "no client has connected to the proxy";
    std::ostringstream said;
    for (const auto& c : connections_) {
        const double quiet = std::chrono::duration<double>(Clock::now() - c->lastHeard).count();
        said << "client " << c->number << ": requests " << c->requests.Count() << " (the last " << c->requests.Last()
             << "), messages from the server " << c->passed << " (the last " << c->lastMessage
             << "); bytes waiting for the server " << c->toServer.Size() << ", for the client " << c->toClient.Size()
             << "; ";
        // The first state that applies is told: an end, then bytes that a side has left untaken,
        // and only then who spoke last.
        if (c->Over())
            said << "ended: " << c->howItEnded;
        else if (!c->toServer.Empty())
            said << "the server is not reading";
        else if (!c->toClient.Empty())
            said << "the client is not reading";
        else if (c->spokeLast == Connection::Side::Client)
            said << "the client spoke last, " << quiet << " s ago, and waits on the server";
        else if (c->spokeLast == Connection::Side::Server)
            said << "the server spoke last, " << quiet << " s ago, and waits on the client";
        else
            said << "nobody has spoken";
        said << '\n';
    }
    return said.str();
}

// Every client is served at once, each direction on its own: nothing waits
// for a side that is not ready, and what a side has not taken yet is kept.
void XProxy::Run()
{
    for (;;) {
        // Entry 0 is the stop pipe, entry 1 the listener, and each served client adds two more.
        // Once the listener is -1, poll ignores its entry.
        std::vector<pollfd> waiting = {{stopPipe_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        // These pointers outlive the lock below because the list owns each connection by
        // unique_ptr and drops none while the thread runs.
        std::vector<Connection*> served;
        {
            const std::lock_guard guard(lock_);
            for (auto& c : connections_) {
                if (c->Over())
                    continue;
                const bool reading = !c->closing;
                // A side is read only while the buffer for the opposite side is under its limit,
                // which holds back a fast sender. POLLOUT is asked for only when bytes wait;
                // otherwise poll would return at once, over and over.
                waiting.push_back({c->client,
                                   static_cast<short>((reading && c->toServer.Size() < BufferLimit ? POLLIN : 0) |
                                                      (c->toClient.Empty() ? 0 : POLLOUT)),
                                   0});
                waiting.push_back({c->server,
                                   static_cast<short>((reading && c->toClient.Size() < BufferLimit ? POLLIN : 0) |
                                                      (c->toServer.Empty() ? 0 : POLLOUT)),
                                   0});
                served.push_back(c.get());
            }
        }
        // The lock is not held here, so the test can ask for the state while the proxy sleeps.
        // After an interruption the events are still the zeros set above, and the round does
        // nothing.
        if (poll(waiting.data(), waiting.size(), -1) < 0 && errno != EINTR)
            return;
        if (waiting[0].revents)
            return;
        // Accept takes the lock itself, so it must run before the guard below. A client it adds is
        // not in served and gets its turn in the next round.
        if (waiting[1].revents)
            Accept();
        const std::lock_guard guard(lock_);
        for (std::size_t i = 0; i < served.size(); ++i)
            Serve(*served[i], waiting[2 + 2 * i].revents, waiting[3 + 2 * i].revents);
    }
}

void XProxy::Accept()
{
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0)
        return;
    auto connection = std::make_unique<Connection>();
    connection->client = client;
    // Connecting comes before the lock is taken, so readers are not held up by it.
    connection->server = ConnectTo(serverPath_);
    const std::lock_guard guard(lock_);
    connection->number = static_cast<int>(connections_.size()) + 1;
    // A connection that fails here is still added to the list, so that Conversation can tell why.
    if (connection->server < 0)
        connection->End("the server took no connection");
    else if (cutAfter_ == 0)
        connection->End("cut before the server said anything");
    connections_.push_back(std::move(connection));
    // Serve compares the count only after raising it to at least 1, so a cut at 0 has to be made
    // here.
    if (cutAfter_ == 0) {
        close(listener_);
        unlink(socketPath_.c_str());
        listener_ = -1;
    }
}

void XProxy::Serve(Connection& c, short clientEvents, short serverEvents)
{
    char buffer[65536];
    // Poll reports a hang-up or an error even when reading was not asked for; the read then tells
    // which it is.
    if (clientEvents & (POLLIN | POLLHUP | POLLERR)) {
        const ssize_t count = Receive(c.client, buffer, sizeof buffer);
        if (count == 0 || (count < 0 && count != Again)) {
            c.End("the client closed it");
            return;
        }
        if (count > 0) {
            // The bytes go on unchanged, and the stream only counts them. Requests still waiting
            // for the server are therefore counted too.
            c.toServer.Append(buffer, static_cast<std::size_t>(count));
            c.requests.Take(buffer, static_cast<std::size_t>(count));
            c.spokeLast = Connection::Side::Client;
            c.lastHeard = Clock::now();
        }
    }
    if (serverEvents & (POLLIN | POLLHUP | POLLERR)) {
        const ssize_t count = Receive(c.server, buffer, sizeof buffer);
        if (count == 0 || (count < 0 && count != Again)) {
            // The connection is not ended yet: whole messages already queued for the client are
            // delivered first.
            c.closing = true;
            c.howItEnded = "the server closed it";
        } else if (count > 0) {
            c.fromServer.append(buffer, static_cast<std::size_t>(count));
            c.spokeLast = Connection::Side::Server;
            c.lastHeard = Clock::now();
        }
    }
    // Whole messages only, so that a cut falls right after one.
    for (std::size_t length; !c.closing && (length = c.NextMessage()) > 0;) {
        // The name is taken before the bytes are erased and before setUpDone changes, since it
        // depends on both. With a cut after 3 and five messages in one read, three are queued and
        // the other two stay in fromServer, never to be sent.
        c.lastMessage = c.setUpDone ? MessageName(static_cast<unsigned char>(c.fromServer[0]),
                                                  static_cast<unsigned char>(c.fromServer[1]))
                                    : "set-up reply";
        c.toClient.Append(c.fromServer.data(), length);
        c.fromServer.erase(0, length);
        c.setUpDone = true;
        // A negative cutAfter_ never matches, as the count starts from 1.
        if (++c.passed == cutAfter_) {
            c.closing = true;
            c.howItEnded = "cut after the server's message " + std::to_string(c.passed);
        }
    }
    // Sending is tried at once, without waiting for POLLOUT. What the socket does not take makes
    // Run ask for POLLOUT in the next round.
    if (!c.toClient.Empty() && !SendSome(c.client, c.toClient)) {
        c.End("the client went away");
        return;
    }
    if (!c.toServer.Empty() && !SendSome(c.server, c.toServer)) {
        c.End("the server went away");
        return;
    }
    if (c.closing && c.toClient.Empty()) {
        c.End(c.howItEnded);
        // After a cut the display is gone for anyone new, as if its server had died.
        if (cutAfter_ >= 0 && c.passed >= cutAfter_ && listener_ >= 0) {
            close(listener_);
            unlink(socketPath_.c_str());
            listener_ = -1;
        }
    }
}
