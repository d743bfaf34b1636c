// SPDX-License-Identifier: MIT
// The program started where there is no display it can open.
#include "ProgramProcess.h"

#include <gtest/gtest.h>

namespace {

// Starts the program with displays it cannot open and checks that it ends by itself with exit code
// 1 and exactly one line on standard error. Each table row pairs a DISPLAY value with the line
// expected for it, and the parameterised test fills in a display name known only at run time. The
// last test runs a real server with a cookie file and starts the program without a cookie to
// offer.
struct NoDisplayCase {
    const char* name;
    const char* display; // null: DISPLAY is not set; empty: a free display
    const char* said;    // "%1" is the display
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of
    // the struct's raw bytes.
    friend void PrintTo(const NoDisplayCase& c, std::ostream* os) { *os << c.name; }
};

class WithoutADisplay : public testing::TestWithParam<NoDisplayCase>
{
};

TEST_P(WithoutADisplay, SaysSoOnOneLineAndEndsWithStatusOne)
{
    TemporaryFolder runtime;
    Environment environment = ProgramEnvironment(runtime);
    environment.erase("DISPLAY");
    const FreeDisplay free;
    ASSERT_GE(free.Number(), 0) << "no free display number";
    // Null is tested before the dereference: "" gives the free display's name, "recognizer" stays
    // as it is, and null becomes "" because a std::string cannot be built from a null pointer.
    const std::string display = GetParam().display && !*GetParam().display ? free.Name()
                                : GetParam().display                       ? GetParam().display
                                                                           : "";
    // The null case must leave DISPLAY unset, not set to an empty value.
    if (GetParam().display)
        environment["DISPLAY"] = display;
    Child program;
    ASSERT_TRUE(program.Start(ProgramPath, {}, environment)) << HowItEnded(program);
    ASSERT_TRUE(program.WaitForEnd(Timeout));
    EXPECT_FALSE(program.Signalled());
    EXPECT_EQ(program.ExitCode(), 1);
    std::string said = GetParam().said;
    // With a display named ":99", the quoted "%1" becomes ":99"; rows without the marker are
    // compared as written.
    if (const std::size_t at = said.find("%1"); at != std::string::npos)
        said.replace(at, 2, display);
    EXPECT_EQ(StandardErrorLines(program), std::vector<std::string>{said});
}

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
    TemporaryFolder runtime;
    ASSERT_FALSE(runtime.Path().empty());
    ASSERT_TRUE(WriteCookieFile(runtime.FilePath("cookies")));
    PrivateXServer server;
    ASSERT_TRUE(server.Start(runtime.FilePath("cookies"))) << "Xvfb " << server.HowItEnded();
    Environment environment = ProgramEnvironment(runtime);
    environment["DISPLAY"] = server.Display();
    // Nothing here creates this file, and naming it keeps Xlib from falling back to the user's own
    // .Xauthority.
    environment["XAUTHORITY"] = runtime.FilePath("no-cookies");
    Child program;
    ASSERT_TRUE(program.Start(ProgramPath, {}, environment)) << HowItEnded(program);
    ASSERT_TRUE(program.WaitForEnd(Timeout)) << "the program " << HowItEnded(program);
    EXPECT_FALSE(program.Signalled());
    EXPECT_EQ(program.ExitCode(), 1);
    EXPECT_EQ(StandardErrorLines(program),
              std::vector<std::string>{"recognizer: no display could be opened: tried the X11 display \"" +
                                       server.Display() +
                                       "\": authorization required, but no authorization protocol specified"});
}

} // namespace
