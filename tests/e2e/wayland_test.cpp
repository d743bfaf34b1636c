// SPDX-License-Identifier: MIT
// The program on a Wayland desktop: its window, and a compositor that goes
// away while the window is shown or at any point while the program starts.
#include "ProgramProcess.h"
#include "WaylandProxy.h"

#include <QLocalSocket>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A headless compositor of the test's own, listening as `Socket` in a
// runtime folder of the test's own.
class Compositor
{
public:
    static constexpr char Socket[] = "recognizer-test";

    bool Start()
    {
        compositor_.setProcessEnvironment(ProgramEnvironment(runtime_));
        compositor_.start(
            QStringLiteral("weston"),
            {"--backend=headless-backend.so", QStringLiteral("--socket=") + Socket, "--idle-time=0", "--no-config"});
        // Ready once its socket takes a connection.
        return compositor_.waitForStarted(Timeout) && WaitWhileRunning(compositor_, [&] {
                   QLocalSocket probe;
                   probe.connectToServer(runtime_.filePath(QString::fromLatin1(Socket)));
                   return probe.waitForConnected(Timeout);
               });
    }

    const QTemporaryDir& Runtime() const { return runtime_; }
    QByteArray RuntimePath() const { return runtime_.path().toLocal8Bit(); }
    std::string HowItEnded() { return ::HowItEnded(compositor_); }

    void Kill()
    {
        compositor_.kill();
        compositor_.waitForFinished(Timeout);
    }
    ~Compositor() { Kill(); }

private:
    QTemporaryDir runtime_;
    QProcess compositor_;
};

// Starts the program on the Wayland display of that name in the compositor's runtime folder.
void StartOnWayland(QProcess& program, const Compositor& compositor, const QString& display, bool protocolLog = false)
{
    QProcessEnvironment environment = ProgramEnvironment(compositor.Runtime());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.remove(QStringLiteral("DISPLAY"));
    if (protocolLog)
        environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.start(ProgramPath, {});
}

// The program's window announces the desktop entry it belongs to as its application id.
TEST(OnWayland, TheWindowAnnouncesItsDesktopEntry)
{
    Compositor compositor;
    ASSERT_TRUE(compositor.Start()) << "the compositor " << compositor.HowItEnded();
    QProcess program;
    StartOnWayland(program, compositor, QString::fromLatin1(Compositor::Socket), true);
    ASSERT_TRUE(program.waitForStarted(Timeout));
    QString protocol;
    const bool announced = WaitWhileRunning(program, [&] {
        protocol += QString::fromLocal8Bit(program.readAllStandardError());
        return protocol.contains(QStringLiteral("set_app_id("));
    });
    protocol += QString::fromLocal8Bit(program.readAllStandardError());
    const std::string howItEnded = HowItEnded(program);
    program.kill();
    program.waitForFinished(Timeout);
    ASSERT_TRUE(announced) << "no application id; the program " << howItEnded << '\n'
                           << protocol.right(2000).toStdString();
    EXPECT_TRUE(protocol.contains(QStringLiteral("xdg_toplevel@")));
    EXPECT_TRUE(protocol.contains(QStringLiteral("set_app_id(\"" RECOGNIZER_APP_ID "\")")));
}

// The program through a proxy that cuts nothing, up to its window's first
// frame (a buffer attached and committed, as its protocol log tells); the
// number of the compositor's messages until then.
int MessagesUntilTheWindowShows(Compositor& compositor, std::string& failure)
{
    WaylandProxy proxy(compositor.RuntimePath(), Compositor::Socket, "measured", -1);
    QProcess program;
    StartOnWayland(program, compositor, QStringLiteral("measured"), true);
    QString protocol;
    const bool shown = WaitWhileRunning(
        program,
        [&] {
            protocol += QString::fromLocal8Bit(program.readAllStandardError());
            const qsizetype attached = protocol.indexOf(QStringLiteral(".attach(wl_buffer@"));
            return attached >= 0 && protocol.indexOf(QStringLiteral(".commit()"), attached) >= 0;
        },
        StartTimeout);
    const int messages = proxy.MessagesPassed();
    if (!shown)
        failure = "no frame through the proxy; the program " + HowItEnded(program) + '\n' +
                  protocol.right(2000).toStdString() + '\n' + proxy.Conversation();
    program.kill();
    program.waitForFinished(Timeout);
    return shown ? messages : 0;
}

// What the program said, and how it ended, as one line of its own and status 1.
void ExpectOneLineAndStatusOne(QProcess& program, const QRegularExpression& line, const std::string& context)
{
    const std::string howItEnded = HowItEnded(program);
    EXPECT_TRUE(howItEnded.starts_with("ended with status 1 and said:\n")) << howItEnded << '\n' << context;
    const QStringList lines =
        QString::fromStdString(howItEnded.substr(howItEnded.find('\n') + 1)).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << howItEnded << '\n' << context;
    EXPECT_TRUE(line.match(lines.first()).hasMatch()) << howItEnded << '\n' << context;
}

// The compositor goes while the window is shown: status 1 and one line, not
// Qt's own, twice. Shown is the window's first frame as its requests tell,
// not a count of the compositor's messages: how many come before it varies
// with the program's speed.
TEST(LosingTheCompositor, WhileTheWindowIsShownEndsWithStatusOneAndOneLine)
{
    Compositor compositor;
    ASSERT_TRUE(compositor.Start()) << "the compositor " << compositor.HowItEnded();

    WaylandProxy proxy(compositor.RuntimePath(), Compositor::Socket, "shown", -1);
    QProcess program;
    StartOnWayland(program, compositor, QStringLiteral("shown"));
    ASSERT_TRUE(WaitWhileRunning(
        program, [&] { return proxy.FramesCommitted() > 0; }, StartTimeout))
        << "the program " << HowItEnded(program) << '\n'
        << proxy.Conversation();
    compositor.Kill();
    ASSERT_TRUE(program.waitForFinished(Timeout)) << "the program " << HowItEnded(program);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    ExpectOneLineAndStatusOne(
        program,
        QRegularExpression(QStringLiteral("^recognizer: the connection to the Wayland display \"shown\" was lost$")),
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
    const QRegularExpression ours(QStringLiteral("^recognizer: (no display could be opened: tried the Wayland "
                                                 "display \"cut\"|the connection to the Wayland display \"cut\" "
                                                 "was lost(: .+)?)$"));
    // The last few may come in another order from run to run: the window's
    // own events, once it is there.
    const int lastCut = messages * 3 / 4;
    for (int cut = 0; cut <= lastCut; ++cut) {
        SCOPED_TRACE("cut after message " + std::to_string(cut) + " of " + std::to_string(messages));
        WaylandProxy proxy(compositor.RuntimePath(), Compositor::Socket, "cut", cut);
        ASSERT_TRUE(proxy.Listening());
        QProcess program;
        StartOnWayland(program, compositor, QStringLiteral("cut"));
        ASSERT_TRUE(program.waitForFinished(StartTimeout)) << "the program " << HowItEnded(program) << '\n'
                                                           << proxy.Conversation();
        ExpectOneLineAndStatusOne(program, ours, proxy.Conversation());
    }
}

} // namespace
