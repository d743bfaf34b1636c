// SPDX-License-Identifier: MIT
// The program losing its X display, once it runs and while it starts.
#include "ProgramProcess.h"
#include "XProxy.h"

#include <gtest/gtest.h>

namespace {

class LosingTheDisplay : public testing::TestWithParam<bool>
{
};

// Whether idle or inside the error box's own loop, the program ends with a
// status and one line that says why, not with a signal.
TEST_P(LosingTheDisplay, EndsTheProgramWithANonZeroStatus)
{
    const bool errorBoxOpen = GetParam();
    PrivateXServer server;
    ASSERT_TRUE(server.Start()) << "Xvfb " << server.HowItEnded();
    TemporaryFolder runtime;
    Child program;
    ASSERT_TRUE(StartOnDisplay(program, runtime, server.Display())) << HowItEnded(program);
    std::string window;
    ASSERT_TRUE(WaitWhileRunning(
        program,
        [&] {
            window = FirstLine(Xdotool({"search", "--onlyvisible", "--name", "^Form1$"}, server.Display()));
            return !window.empty();
        },
        StartTimeout))
        << "no window on " << server.Display() << "; the program " << HowItEnded(program);
    if (errorBoxOpen) {
        const Point edit1 = DesignPlace("Edit1").Center();
        const Point button1 = DesignPlace("Button1").Center();
        Xdotool({"windowfocus", "--sync", window}, server.Display());
        Xdotool(
            {"mousemove", "--sync", "--window", window, std::to_string(edit1.x), std::to_string(edit1.y), "click", "1"},
            server.Display());
        Xdotool({"type", "x"}, server.Display());
        Xdotool({"mousemove", "--sync", "--window", window, std::to_string(button1.x), std::to_string(button1.y),
                 "click", "1"},
                server.Display());
        ASSERT_TRUE(WaitWhileRunning(
            program,
            [&] {
                return !Xdotool({"search", "--onlyvisible", "--name", "^recognizer$"}, server.Display()).empty();
            }))
            << "no error box; the program " << HowItEnded(program);
    }
    server.Kill();
    ASSERT_TRUE(program.WaitForEnd(Timeout)) << "the program " << HowItEnded(program);
    EXPECT_FALSE(program.Signalled());
    EXPECT_EQ(program.ExitCode(), 1);
    EXPECT_EQ(StandardErrorLines(program), std::vector<std::string>{"recognizer: the connection to the X11 display \"" +
                                                                    server.Display() + "\" was lost"});
}

INSTANTIATE_TEST_SUITE_P(States, LosingTheDisplay, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithTheErrorBoxOpen" : "Idle";
                         });

// The program on a display of the proxy's, up to its window on the real
// server; the number of the server's messages until then.
int MessagesUntilTheWindowShows(PrivateXServer& server, std::string& failure)
{
    XProxy proxy(server.Display(), -1);
    TemporaryFolder runtime;
    Child program;
    StartOnDisplay(program, runtime, proxy.Display());
    const bool shown = WaitWhileRunning(
        program,
        [&] {
            return !Xdotool({"search", "--onlyvisible", "--name", "^Form1$"}, server.Display()).empty();
        },
        StartTimeout);
    const int messages = proxy.MessagesPassed();
    if (!shown)
        failure = "no window through the proxy; the program " + HowItEnded(program) + '\n' + proxy.Conversation();
    program.Kill();
    return shown ? messages : 0;
}

// Wherever the connection breaks while the program starts, in Qt's set-up of
// its screens as much as before or after it, the program ends with status 1
// and one line of its own that says why.
TEST(LosingTheDisplayWhileStarting, EndsWithStatusOneAndOneLineAtEveryPoint)
{
    PrivateXServer server;
    ASSERT_TRUE(server.Start()) << "Xvfb " << server.HowItEnded();
    std::string failure;
    const int messages = MessagesUntilTheWindowShows(server, failure);
    ASSERT_GT(messages, 0) << failure;
    // The last few may come in another order from run to run: the window's
    // own events, once it is there.
    const int lastCut = messages * 3 / 4;
    for (int cut = 0; cut <= lastCut; ++cut) {
        SCOPED_TRACE("cut after message " + std::to_string(cut) + " of " + std::to_string(messages));
        XProxy proxy(server.Display(), cut);
        ASSERT_TRUE(proxy.Listening());
        TemporaryFolder runtime;
        Child program;
        StartOnDisplay(program, runtime, proxy.Display());
        ASSERT_TRUE(program.WaitForEnd(StartTimeout)) << "the program " << HowItEnded(program) << '\n'
                                                      << proxy.Conversation();
        const std::string howItEnded = HowItEnded(program);
        EXPECT_TRUE(howItEnded.starts_with("ended with status 1 and said:\n")) << howItEnded;
        const std::vector<std::string> lines = Lines(howItEnded.substr(howItEnded.find('\n') + 1));
        const std::string tried =
            "recognizer: no display could be opened: tried the X11 display \"" + proxy.Display() + '"';
        const std::string lost = "recognizer: the connection to the X11 display \"" + proxy.Display() + "\" was lost";
        ASSERT_EQ(lines.size(), 1u) << howItEnded;
        const std::string& line = lines.front();
        EXPECT_TRUE(HasReasonAfter(line, tried, ": ") || line == lost || HasReasonAfter(line, lost, ": "))
            << howItEnded;
    }
}

} // namespace
