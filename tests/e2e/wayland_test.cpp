// SPDX-License-Identifier: MIT
// The program on a Wayland desktop.
#include "ProgramProcess.h"

#include <QLocalSocket>

#include <gtest/gtest.h>

namespace {

// A headless compositor of the test's own; the program's window announces the
// desktop entry it belongs to as its application id.
TEST(OnWayland, TheWindowAnnouncesItsDesktopEntry)
{
    // The compositor's socket appears in this directory. Declared before both processes, it is
    // removed only after their destructors have run.
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment environment = ProgramEnvironment(runtime);
    QProcess compositor;
    compositor.setProcessEnvironment(environment);
    compositor.start(QStringLiteral("weston"),
                     {"--backend=headless-backend.so", "--socket=recognizer-test", "--idle-time=0", "--no-config"});
    ASSERT_TRUE(compositor.waitForStarted(Timeout));
    // Ready once its socket takes a connection.
    ASSERT_TRUE(WaitWhileRunning(compositor,
                                 [&] {
                                     // A new socket for each try, since early ones fail until
                                     // weston has made its own; the destructor drops the
                                     // connection.
                                     QLocalSocket probe;
                                     probe.connectToServer(runtime.filePath(QStringLiteral("recognizer-test")));
                                     return probe.waitForConnected(Timeout);
                                 }))
        << "the compositor " << HowItEnded(compositor);

    // The compositor was given its own copy of the environment, so these changes reach the program
    // alone.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("recognizer-test"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    // Makes libwayland log each request and event to standard error, the test's only view of the
    // application id.
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("1"));
    // Without an X display the program cannot fall back to X11.
    environment.remove(QStringLiteral("DISPLAY"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(ProgramPath, {});
    ASSERT_TRUE(program.waitForStarted(Timeout));
    QString protocol;
    // Output is gathered across polls because the request may arrive in a later read than the
    // start of the log.
    const bool announced = WaitWhileRunning(program, [&] {
        protocol += QString::fromLocal8Bit(program.readAllStandardError());
        return protocol.contains(QStringLiteral("set_app_id("));
    });
    protocol += QString::fromLocal8Bit(program.readAllStandardError());
    // Taken before the kill, which would otherwise be what it reports.
    const std::string howItEnded = HowItEnded(program);
    program.kill();
    program.waitForFinished(Timeout);
    compositor.kill();
    compositor.waitForFinished(Timeout);
    // Checked only now because a failed ASSERT returns at once, and both processes are already
    // stopped.
    ASSERT_TRUE(announced) << "no application id; the program " << howItEnded << '\n'
                           << protocol.right(2000).toStdString();
    EXPECT_TRUE(protocol.contains(QStringLiteral("xdg_toplevel@")));
    // The closing quote is part of the match, so a longer id with the same beginning fails.
    EXPECT_TRUE(protocol.contains(QStringLiteral("set_app_id(\"" RECOGNIZER_APP_ID "\")")));
}

} // namespace
