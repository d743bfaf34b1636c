// SPDX-License-Identifier: MIT
// The program started where there is no display it can open.
#include "ProgramProcess.h"

#include <gtest/gtest.h>

namespace {

// Starts the program with a DISPLAY it cannot use and checks that it exits normally with status 1
// and exactly one line on standard error. The parameterized test covers an unset variable, a
// display number with no server behind it and a malformed name, each row pairing the DISPLAY value
// with the expected line. A separate test runs a real server that demands a cookie the program
// does not have.
struct NoDisplayCase {
    const char* name;
    const char* display; // null: DISPLAY is not set; empty: a free display
    const char* said;    // "%1" is the display
    // googletest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const NoDisplayCase& c, std::ostream* os) { *os << c.name; }
};

class WithoutADisplay : public testing::TestWithParam<NoDisplayCase>
{
};

TEST_P(WithoutADisplay, SaysSoOnOneLineAndEndsWithStatusOne)
{
    QTemporaryDir runtime;
    QProcessEnvironment environment = ProgramEnvironment(runtime);
    // Drops any inherited DISPLAY, so that the null case really runs without one.
    environment.remove(QStringLiteral("DISPLAY"));
    const FreeDisplay free;
    ASSERT_GE(free.Number(), 0) << "no free display number";
    // "" becomes the free display's name and "recognizer" stays as it is; null gives a null
    // string, which the next check keeps out of the environment.
    const QString display = GetParam().display && !*GetParam().display ? free.Name() : GetParam().display;
    if (GetParam().display)
        environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(ProgramPath, {});
    ASSERT_TRUE(program.waitForFinished(Timeout));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    QString said = QString::fromUtf8(GetParam().said);
    // Changes only the ServerNotThere line, the one text that holds "%1".
    said.replace(QStringLiteral("%1"), display);
    EXPECT_EQ(StandardErrorLines(program), QStringList{said});
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Displays, WithoutADisplay,
    testing::Values(
        NoDisplayCase{"NoneSet", nullptr,
                      "recognizer: no display could be opened: tried an X11 display, but DISPLAY is not set"},
        NoDisplayCase{"ServerNotThere", "",
                      "recognizer: no display could be opened: tried the X11 display \"%1\": connection refused"},
        NoDisplayCase{"NotADisplayName", "recognizer",
                      "recognizer: no display could be opened: tried the X11 display \"recognizer\": "
                      "that is not a display name"}),
    [](const testing::TestParamInfo<NoDisplayCase>& info) { return info.param.name; });

// A display that is there but refuses the program says why, in the server's words.
TEST(WithARefusingDisplay, SaysWhyOnOneLineAndEndsWithStatusOne)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    // The server is started with this file, so it has to be written first.
    ASSERT_TRUE(WriteCookieFile(runtime.filePath(QStringLiteral("cookies"))));
    PrivateXServer server;
    ASSERT_TRUE(server.Start(runtime.filePath(QStringLiteral("cookies")))) << "Xvfb " << server.HowItEnded();
    QProcessEnvironment environment = ProgramEnvironment(runtime);
    environment.insert(QStringLiteral("DISPLAY"), server.Display());
    // Nothing here creates "no-cookies", so the program has no cookie to offer.
    environment.insert(QStringLiteral("XAUTHORITY"), runtime.filePath(QStringLiteral("no-cookies")));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(ProgramPath, {});
    ASSERT_TRUE(program.waitForFinished(Timeout)) << "the program " << HowItEnded(program);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(StandardErrorLines(program),
              QStringList{"recognizer: no display could be opened: tried the X11 display \"" + server.Display() +
                          "\": authorization required, but no authorization protocol specified"});
}

} // namespace
