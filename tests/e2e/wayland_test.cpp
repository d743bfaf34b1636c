// SPDX-License-Identifier: MIT
// The program on a Wayland desktop: its window, and a compositor that goes
// away while the window is shown or at any point while the program starts.
#include "ProgramProcess.h"
#include "WaylandProxy.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A headless compositor of the test's own, listening as `Socket` in a
// runtime folder of the test's own.
class Compositor
{
public:
    static constexpr char Socket[] = "recognizer-test";

    bool Start()
    {
        // Ready once its socket takes a connection.
        return compositor_.Start(
                   "weston",
                   {"--backend=headless-backend.so", std::string("--socket=") + Socket, "--idle-time=0", "--no-config"},
                   ProgramEnvironment(runtime_)) &&
               WaitWhileRunning(compositor_, [&] {
                   const int probe = ConnectTo(runtime_.FilePath(Socket));
                   if (probe >= 0)
                       close(probe);
                   return probe >= 0;
               });
    }

    const TemporaryFolder& Runtime() const { return runtime_; }
    std::string HowItEnded() { return ::HowItEnded(compositor_); }
    void Kill() { compositor_.Kill(); }

private:
    TemporaryFolder runtime_;
    Child compositor_;
};

// Starts the program on the Wayland display of that name in the compositor's runtime folder.
bool StartOnWayland(Child& program, const Compositor& compositor, const std::string& display, bool protocolLog = false)
{
    Environment environment = ProgramEnvironment(compositor.Runtime());
    environment["WAYLAND_DISPLAY"] = display;
    environment["QT_QPA_PLATFORM"] = "wayland";
    environment.erase("DISPLAY");
    if (protocolLog)
        environment["WAYLAND_DEBUG"] = "1";
    return program.Start(ProgramPath, {}, environment);
}

// The end of a long text, for a failure's message.
std::string Tail(const std::string& text)
{
    return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
}

// The program's window announces the desktop entry it belongs to as its application id.
TEST(OnWayland, TheWindowAnnouncesItsDesktopEntry)
{
    Compositor compositor;
    ASSERT_TRUE(compositor.Start()) << "the compositor " << compositor.HowItEnded();
    Child program;
    ASSERT_TRUE(StartOnWayland(program, compositor, Compositor::Socket, true)) << HowItEnded(program);
    std::string protocol;
    const bool announced = WaitWhileRunning(program, [&] {
        protocol += program.TakeError();
        return protocol.find("set_app_id(") != std::string::npos;
    });
    protocol += program.TakeError();
    const std::string howItEnded = HowItEnded(program);
    program.Kill();
    ASSERT_TRUE(announced) << "no application id; the program " << howItEnded << '\n' << Tail(protocol);
    EXPECT_NE(protocol.find("xdg_toplevel@"), std::string::npos);
    EXPECT_NE(protocol.find("set_app_id(\"" RECOGNIZER_APP_ID "\")"), std::string::npos);
}

// The program through a proxy that cuts nothing, up to its window's first
// frame (a buffer attached and committed, as its protocol log tells); the
// number of the compositor's messages until then.
int MessagesUntilTheWindowShows(Compositor& compositor, std::string& failure)
{
    WaylandProxy proxy(compositor.Runtime().Path(), Compositor::Socket, "measured", -1);
    Child program;
    StartOnWayland(program, compositor, "measured", true);
    std::string protocol;
    const bool shown = WaitWhileRunning(
        program,
        [&] {
            protocol += program.TakeError();
            const std::size_t attached = protocol.find(".attach(wl_buffer@");
            return attached != std::string::npos && protocol.find(".commit()", attached) != std::string::npos;
        },
        StartTimeout);
    const int messages = proxy.MessagesPassed();
    if (!shown)
        failure = "no frame through the proxy; the program " + HowItEnded(program) + '\n' + Tail(protocol) + '\n' +
                  proxy.Conversation();
    program.Kill();
    return shown ? messages : 0;
}

// What the program said, and how it ended, as one line of its own and status 1.
void ExpectOneLineAndStatusOne(Child& program, const std::function<bool(const std::string&)>& ours,
                               const std::string& context)
{
    const std::string howItEnded = HowItEnded(program);
    EXPECT_TRUE(howItEnded.starts_with("ended with status 1 and said:\n")) << howItEnded << '\n' << context;
    const std::vector<std::string> lines = Lines(howItEnded.substr(howItEnded.find('\n') + 1));
    ASSERT_EQ(lines.size(), 1u) << howItEnded << '\n' << context;
    EXPECT_TRUE(ours(lines.front())) << howItEnded << '\n' << context;
}

// The compositor goes while the window is shown: status 1 and one line, not
// Qt's own, twice. Shown is the window's first frame as its requests tell,
// not a count of the compositor's messages: how many come before it varies
// with the program's speed.
TEST(LosingTheCompositor, WhileTheWindowIsShownEndsWithStatusOneAndOneLine)
{
    Compositor compositor;
    ASSERT_TRUE(compositor.Start()) << "the compositor " << compositor.HowItEnded();

    WaylandProxy proxy(compositor.Runtime().Path(), Compositor::Socket, "shown", -1);
    Child program;
    ASSERT_TRUE(StartOnWayland(program, compositor, "shown")) << HowItEnded(program);
    ASSERT_TRUE(WaitWhileRunning(
        program, [&] { return proxy.FramesCommitted() > 0; }, StartTimeout))
        << "the program " << HowItEnded(program) << '\n'
        << proxy.Conversation();
    compositor.Kill();
    ASSERT_TRUE(program.WaitForEnd(Timeout)) << "the program " << HowItEnded(program);
    EXPECT_FALSE(program.Signalled());
    ExpectOneLineAndStatusOne(
        program,
        [](const std::string& line) {
            return line == "recognizer: the connection to the Wayland display \"shown\" was lost";
        },
        proxy.Conversation());
}

// Wherever the connection breaks while the program starts, it ends with
// status 1 and one line of its own that says why.
TEST(LosingTheCompositorWhileStarting, EndsWithStatusOneAndOneLineAtEveryPoint)
{
    Compositor compositor;
    ASSERT_TRUE(compositor.Start()) << "the compositor " << compositor.HowItEnded();
    std::string failure;
    const int messages = MessagesUntilTheWindowShows(compositor, failure);
    ASSERT_GT(messages, 0) << failure;
    const auto ours = [](const std::string& line) {
        const std::string lost = "recognizer: the connection to the Wayland display \"cut\" was lost";
        return line == "recognizer: no display could be opened: tried the Wayland display \"cut\"" || line == lost ||
               HasReasonAfter(line, lost, ": ");
    };
    // The last few may come in another order from run to run: the window's
    // own events, once it is there.
    const int lastCut = messages * 3 / 4;
    for (int cut = 0; cut <= lastCut; ++cut) {
        SCOPED_TRACE("cut after message " + std::to_string(cut) + " of " + std::to_string(messages));
        WaylandProxy proxy(compositor.Runtime().Path(), Compositor::Socket, "cut", cut);
        ASSERT_TRUE(proxy.Listening());
        Child program;
        StartOnWayland(program, compositor, "cut");
        ASSERT_TRUE(program.WaitForEnd(StartTimeout)) << "the program " << HowItEnded(program) << '\n'
                                                      << proxy.Conversation();
        ExpectOneLineAndStatusOne(program, ours, proxy.Conversation());
    }
}

} // namespace
