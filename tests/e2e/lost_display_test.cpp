// SPDX-License-Identifier: MIT
// The program losing its X display, once it runs and while it starts.
#include "ProgramProcess.h"
#include "XProxy.h"

#include <QRegularExpression>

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
    QTemporaryDir runtime;
    QProcess program;
    StartOnDisplay(program, runtime, server.Display());
    ASSERT_TRUE(program.waitForStarted(Timeout));

    QString window;
    ASSERT_TRUE(WaitWhileRunning(
        program,
        [&] {
            window = Xdotool({"search", "--onlyvisible", "--name", "^Form1$"}, server.Display()).section(u'\n', 0, 0);
            return !window.isEmpty();
        },
        StartTimeout))
        << "no window on " << server.Display().toStdString() << "; the program " << HowItEnded(program);
    if (errorBoxOpen) {
        const QRect Edit1 = DesignPlace("Edit1");
        const QRect Button1 = DesignPlace("Button1");
        Xdotool({"windowfocus", "--sync", window}, server.Display());
        Xdotool({"mousemove", "--sync", "--window", window, QString::number(Edit1.center().x()),
                 QString::number(Edit1.center().y()), "click", "1"},
                server.Display());
        Xdotool({"type", "x"}, server.Display());
        Xdotool({"mousemove", "--sync", "--window", window, QString::number(Button1.center().x()),
                 QString::number(Button1.center().y()), "click", "1"},
                server.Display());
        ASSERT_TRUE(WaitWhileRunning(
            program,
            [&] {
                return !Xdotool({"search", "--onlyvisible", "--name", "^recognizer$"}, server.Display()).isEmpty();
            }))
            << "no error box; the program " << HowItEnded(program);
    }

    server.Kill();
    ASSERT_TRUE(program.waitForFinished(Timeout)) << "the program " << HowItEnded(program);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(StandardErrorLines(program),
              QStringList{"recognizer: the connection to the X11 display \"" + server.Display() + "\" was lost"});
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
    QTemporaryDir runtime;
    QProcess program;
    StartOnDisplay(program, runtime, proxy.Display());
    const bool shown = WaitWhileRunning(
        program,
        [&] {
            return !Xdotool({"search", "--onlyvisible", "--name", "^Form1$"}, server.Display()).isEmpty();
        },
        StartTimeout);
    const int messages = proxy.MessagesPassed();
    if (!shown)
        failure = "no window through the proxy; the program " + HowItEnded(program) + '\n' + proxy.Conversation();
    program.kill();
    program.waitForFinished(Timeout);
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
        QTemporaryDir runtime;
        QProcessEnvironment environment = ProgramEnvironment(runtime);
        environment.insert(QStringLiteral("DISPLAY"), proxy.Display());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(ProgramPath, {});
        ASSERT_TRUE(program.waitForFinished(StartTimeout)) << "the program " << HowItEnded(program) << '\n'
                                                           << proxy.Conversation();
        const std::string howItEnded = HowItEnded(program);
        EXPECT_TRUE(howItEnded.starts_with("ended with status 1 and said:\n")) << howItEnded;
        const QString said = QString::fromStdString(howItEnded.substr(howItEnded.find('\n') + 1));
        const QStringList lines = said.split(u'\n', Qt::SkipEmptyParts);
        const QRegularExpression ours("^recognizer: (no display could be opened: tried the X11 display \"" +
                                      proxy.Display() + "\": .+|the connection to the X11 display \"" +
                                      proxy.Display() + "\" was lost(: .+)?)$");
        ASSERT_EQ(lines.size(), 1) << howItEnded;
        EXPECT_TRUE(ours.match(lines.first()).hasMatch()) << howItEnded;
    }
}

} // namespace
