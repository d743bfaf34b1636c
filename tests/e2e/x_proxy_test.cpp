// SPDX-License-Identifier: MIT
// The X proxy of the start-up sweep against a real X server: it passes
// every client's conversation on both ways at once, counts each client's
// messages on their own, and cuts where it is told.
#include "XProxy.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A message of the server's, as the client saw it.
struct Message {
    int type; // 0 error, 1 reply, else the event's code
    int sequence;
    std::size_t size;
    friend bool operator==(const Message&, const Message&) = default;
    friend void PrintTo(const Message& m, std::ostream* os)
    {
        *os << "{type " << m.type << ", sequence " << m.sequence << ", " << m.size << " bytes}";
    }
};

// An X client written out by hand, in the little-endian byte order, so that
// every byte it sends and every message it gets is the test's own.
class RawClient
{
public:
    explicit RawClient(const std::string& display)
    {
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = "/tmp/.X11-unix/X" + display.substr(1);
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~RawClient()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return fd_ >= 0; }

    // The set-up request, then its reply: the ids this client may use and the first screen's root.
    bool SetUp(std::string& failure)
    {
        Queue(std::string("l\0\x0b\0\0\0\0\0\0\0\0\0", 12));
        if (!Exchange(1, failure))
            return false;
        const std::string& reply = setUpReply_;
        if (reply.size() < 40 || reply[0] != 1) {
            failure = "the server refused the client";
            return false;
        }
        idBase_ = Word(reply, 12);
        const std::size_t vendorLength = Half(reply, 24);
        const std::size_t formats = static_cast<unsigned char>(reply[29]);
        root_ = Word(reply, 40 + ((vendorLength + 3) & ~std::size_t{3}) + 8 * formats);
        return true;
    }

    std::uint32_t Root() const { return root_; }
    std::uint32_t NewId() { return idBase_ | nextId_++; }

    // Requests, each of them numbered as the server numbers them.
    int CreateWindow(std::uint32_t window) { return Request(1, 0, {window, root_, 0, (100u << 16) | 100u, 0, 0, 0}); }
    int NoOperation(std::size_t words) { return Request(127, 0, std::vector<std::uint32_t>(words - 1, 0)); }
    int GetInputFocus() { return Request(43, 0, {}); }
    int GetImageOfRoot(int width, int height)
    {
        return Request(73, 2, {root_, 0, static_cast<std::uint32_t>(height << 16 | width), 0xFFFFFFFF});
    }
    // A client message that the server hands back to this client, which made the window.
    int SendEventTo(std::uint32_t window)
    {
        std::vector<std::uint32_t> words = {window, 0, 33u | 32u << 8, window, 1};
        words.resize(2 + 8, 0);
        return Request(25, 0, words);
    }

    // Writes everything queued, then reads until `count` more messages have
    // come or the server has closed the connection, or 20 s have passed.
    bool Exchange(std::size_t count, std::string& failure)
    {
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
        std::size_t written = 0;
        const std::size_t wanted = received_.size() + count;
        while (written < queued_.size()) {
            if (!Wait(POLLOUT, deadline)) {
                failure = "the proxy stopped taking requests after " + std::to_string(written) + " of " +
                          std::to_string(queued_.size()) + " bytes";
                return false;
            }
            const ssize_t sent =
                send(fd_, queued_.data() + written, queued_.size() - written, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (sent > 0)
                written += static_cast<std::size_t>(sent);
            else if (errno != EAGAIN && errno != EINTR) {
                failure = "the connection broke while writing";
                return false;
            }
        }
        queued_.clear();
        while (received_.size() < wanted && !closed_) {
            if (!Wait(POLLIN, deadline)) {
                failure = "only " + std::to_string(received_.size()) + " of " + std::to_string(wanted) +
                          " messages came back";
                return false;
            }
            Read();
        }
        return true;
    }

    bool Closed() const { return closed_; }
    const std::vector<Message>& Received() const { return received_; }

private:
    static std::uint32_t Word(const std::string& bytes, std::size_t at)
    {
        std::uint32_t value;
        std::memcpy(&value, bytes.data() + at, 4);
        return value;
    }
    static std::size_t Half(const std::string& bytes, std::size_t at)
    {
        return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
    }

    void Queue(const std::string& bytes) { queued_ += bytes; }

    int Request(int opcode, int detail, const std::vector<std::uint32_t>& words)
    {
        const auto length = static_cast<std::uint16_t>(1 + words.size());
        const char header[4] = {static_cast<char>(opcode), static_cast<char>(detail), static_cast<char>(length & 0xFF),
                                static_cast<char>(length >> 8)};
        queued_.append(header, 4);
        queued_.append(reinterpret_cast<const char*>(words.data()), 4 * words.size());
        return ++sequence_;
    }

    bool Wait(short events, Clock::time_point deadline)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd waiting{fd_, events, 0};
        return left > 0 && poll(&waiting, 1, static_cast<int>(left)) > 0;
    }

    void Read()
    {
        char buffer[65536];
        const ssize_t count = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR)) {
            closed_ = true;
            return;
        }
        if (count < 0)
            return;
        pending_.append(buffer, static_cast<std::size_t>(count));
        for (;;) {
            if (setUpReply_.empty()) {
                if (pending_.size() < 8 || pending_.size() < 8 + 4 * Half(pending_, 6))
                    return;
                setUpReply_ = pending_.substr(0, 8 + 4 * Half(pending_, 6));
                received_.push_back({-1, 0, setUpReply_.size()});
                pending_.erase(0, setUpReply_.size());
                continue;
            }
            if (pending_.size() < 32)
                return;
            const int type = static_cast<unsigned char>(pending_[0]);
            const std::size_t size = 32 + (type == 1 ? 4 * std::size_t{Word(pending_, 4)} : 0);
            if (pending_.size() < size)
                return;
            received_.push_back({type, static_cast<int>(Half(pending_, 2)), size});
            pending_.erase(0, size);
        }
    }

    int fd_ = -1;
    std::string queued_;
    std::string pending_;
    std::string setUpReply_;
    std::vector<Message> received_;
    bool closed_ = false;
    int sequence_ = 0;
    std::uint32_t idBase_ = 0;
    std::uint32_t nextId_ = 1;
    std::uint32_t root_ = 0;
};

constexpr int SentClientMessage = 33 | 0x80;

class XProxyTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()) << "Xvfb " << server.HowItEnded(); }

    PrivateXServer server;
};

// A client that writes megabytes of requests before it reads a byte, while
// the server answers with megabytes of images and events: a proxy that
// waited on either side while the other had something to say would stall.
TEST_F(XProxyTest, PassesLargeRequestsAndAnswersBothWaysAtOnce)
{
    XProxy proxy(server.Display(), -1);
    ASSERT_TRUE(proxy.Listening());
    RawClient client(proxy.Display());
    ASSERT_TRUE(client.Connected());
    std::string failure;
    ASSERT_TRUE(client.SetUp(failure)) << failure << '\n' << proxy.Conversation();

    const std::uint32_t window = client.NewId();
    client.CreateWindow(window);
    std::vector<Message> expected;
    for (int round = 0; round < 64; ++round) {
        client.NoOperation(16384); // 64 kB
        expected.push_back({SentClientMessage, client.SendEventTo(window), 32});
        expected.push_back({1, client.GetInputFocus(), 32});
        if (round % 4 == 0)
            expected.push_back({1, client.GetImageOfRoot(256, 256), 32 + 256 * 256 * 4});
    }
    ASSERT_TRUE(client.Exchange(expected.size(), failure)) << failure << '\n' << proxy.Conversation();

    const std::vector<Message> received(client.Received().begin() + 1, client.Received().end());
    EXPECT_EQ(received, expected);
    EXPECT_EQ(proxy.MessagesPassed(), 1 + static_cast<int>(expected.size()));
}

// Two clients at once, each with a count of its own; the conversation says
// how far each has come.
TEST_F(XProxyTest, ServesEveryClientWithACountOfItsOwn)
{
    XProxy proxy(server.Display(), -1);
    RawClient first(proxy.Display());
    RawClient second(proxy.Display());
    std::string failure;
    ASSERT_TRUE(first.SetUp(failure)) << failure;
    ASSERT_TRUE(second.SetUp(failure)) << failure;
    for (int i = 0; i < 3; ++i)
        first.GetInputFocus();
    second.GetInputFocus();
    ASSERT_TRUE(first.Exchange(3, failure)) << failure;
    ASSERT_TRUE(second.Exchange(1, failure)) << failure;
    EXPECT_EQ(proxy.MessagesPassed(), 4);
    const std::string conversation = proxy.Conversation();
    EXPECT_NE(conversation.find("client 1: requests 3 (the last GetInputFocus (43)), messages from the server 4 "
                                "(the last reply)"),
              std::string::npos)
        << conversation;
    EXPECT_NE(conversation.find("client 2: requests 1 (the last GetInputFocus (43)), messages from the server 2"),
              std::string::npos)
        << conversation;
}

// Right after the server's N-th message the client's connection ends, and
// the display takes no one new.
TEST_F(XProxyTest, CutsAfterTheChosenMessage)
{
    XProxy proxy(server.Display(), 3);
    RawClient client(proxy.Display());
    std::string failure;
    ASSERT_TRUE(client.SetUp(failure)) << failure;
    const int firstRequest = client.GetInputFocus();
    const int secondRequest = client.GetInputFocus();
    for (int i = 0; i < 3; ++i)
        client.GetInputFocus();
    ASSERT_TRUE(client.Exchange(5, failure)) << failure;
    EXPECT_TRUE(client.Closed());
    EXPECT_EQ(client.Received().size(), 3u);
    EXPECT_EQ(client.Received().back(), (Message{1, secondRequest, 32}));
    EXPECT_EQ(client.Received()[1], (Message{1, firstRequest, 32}));
    EXPECT_EQ(proxy.MessagesPassed(), 3);
    EXPECT_FALSE(RawClient(proxy.Display()).Connected());
}

} // namespace
