// SPDX-License-Identifier: MIT
// The texts of the lines the program ends with when it has no display.
#include "vcl/linux/LostConnection.h"
#include "vcl/linux/NoDisplay.h"
#include "vcl/linux/WaylandConnection.h"

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Checks, as plain string comparisons with no display opened, how the program words the failure to
// reach a display or the loss of one. Three tables of cases feed parameterised tests, one row for
// each test. A row's name becomes part of the test's name through the lambda after its table, so
// names must be unique within a table and hold only letters, digits or underscores. PrintTo makes
// a failure show that name instead of the row's raw bytes. The tests at the end call their
// functions directly and share no state.
struct ClauseCase {
    const char* name;
    std::string said;
    std::string clause;
    friend void PrintTo(const ClauseCase& c, std::ostream* os) { *os << c.name; }
};

class ServerWords : public testing::TestWithParam<ClauseCase>
{
};

TEST_P(ServerWords, MakeAClause)
{
    EXPECT_EQ(AsClause(GetParam().said), GetParam().clause);
}

// The first letter is lowered only where no second capital follows it: "Authorization" becomes
// "authorization", but "XIO" and a lone "X" stay. Masking goes by bytes, so the escape byte gives
// one "?" and the two-byte letter after it gives two. Blank space at the front goes before the
// first line is taken, or "  \r\n Refused \n" would give nothing. 300 letters are cut to 200.
INSTANTIATE_TEST_SUITE_P(
    Said, ServerWords,
    testing::Values(ClauseCase{"FirstLineOnly",
                               "Authorization required, but no authorization protocol specified\n\nmore",
                               "authorization required, but no authorization protocol specified"},
                    ClauseCase{"AcronymKept", "XIO:  fatal IO error 11\n", "XIO:  fatal IO error 11"},
                    ClauseCase{"SurroundingSpaceGoes", "  \r\n Refused \n", "refused"},
                    ClauseCase{"ControlsAndNonAsciiMasked", "bad\x1b[31m\xd0\xb9", "bad?[31m??"},
                    ClauseCase{"LongCut", std::string(300, 'a'), std::string(200, 'a')}, ClauseCase{"Nothing", "", ""},
                    ClauseCase{"OneCapital", "X", "X"}),
    [](const testing::TestParamInfo<ClauseCase>& info) { return info.param.name; });

struct TriedCase {
    const char* name;
    // In order: the platform asked for, the Wayland display, the X11 display.
    DisplaySettings settings;
    std::string tried;
    friend void PrintTo(const TriedCase& c, std::ostream* os) { *os << c.name; }
};

class DisplayTriedText : public testing::TestWithParam<TriedCase>
{
};

TEST_P(DisplayTriedText, NamesTheDisplayAndWhy)
{
    // Counts the calls for the reason, which the callback supplies in place of a real connection
    // attempt.
    int asked = 0;
    const std::string tried = DisplayTried(GetParam().settings, [&] {
        ++asked;
        return std::string("connection refused");
    });
    EXPECT_EQ(tried, GetParam().tried);
    // The reason is asked for once where the text quotes it, and not at all for Wayland, another
    // platform or an unset DISPLAY.
    EXPECT_EQ(asked, GetParam().tried.find("refused") != std::string::npos ? 1 : 0);
}

// An empty platform means X11 here, even with a Wayland display set and DISPLAY empty.
// "wayland-egl" counts as Wayland, and an empty Wayland name reads as "wayland-0".
INSTANTIATE_TEST_SUITE_P(
    Settings, DisplayTriedText,
    testing::Values(TriedCase{"X11", {"", "", ":5"}, "the X11 display \":5\": connection refused"},
                    TriedCase{"Xcb", {"xcb", "wayland-1", ":5.0"}, "the X11 display \":5.0\": connection refused"},
                    TriedCase{"NoDisplaySet", {"", "wayland-1", ""}, "an X11 display, but DISPLAY is not set"},
                    TriedCase{"Wayland", {"wayland", "wayland-1", ":5"}, "the Wayland display \"wayland-1\""},
                    TriedCase{"WaylandByDefault", {"wayland-egl", "", ""}, "the Wayland display \"wayland-0\""},
                    TriedCase{"OtherPlatform", {"vnc", "", ":5"}, "the display of the platform \"vnc\""}),
    [](const testing::TestParamInfo<TriedCase>& info) { return info.param.name; });

struct ReasonCase {
    const char* name;
    int xcbError;
    // Tells the XCB_CONN_ERROR rows apart; the other rows pass 0.
    int connectErrno;
    std::string reason;
    friend void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.name; }
};

class X11Reason : public testing::TestWithParam<ReasonCase>
{
};

TEST_P(X11Reason, FollowsTheLibrarysErrorAndErrno)
{
    EXPECT_EQ(X11FailureReason(GetParam().xcbError, GetParam().connectErrno), GetParam().reason);
}

// A missing socket (ENOENT) reads the same as a refusal. XCB_CONN_ERROR with errno 0 reads like
// error 0, as a connection closed before an answer.
INSTANTIATE_TEST_SUITE_P(
    Errors, X11Reason,
    testing::Values(ReasonCase{"Answered", 0, 0, "it closed the connection before answering"},
                    ReasonCase{"ParseError", XCB_CONN_CLOSED_PARSE_ERR, 0, "that is not a display name"},
                    ReasonCase{"NoScreen", XCB_CONN_CLOSED_INVALID_SCREEN, 0, "it has no such screen"},
                    ReasonCase{"Refused", XCB_CONN_ERROR, ECONNREFUSED, "connection refused"},
                    ReasonCase{"NoSocket", XCB_CONN_ERROR, ENOENT, "connection refused"},
                    ReasonCase{"ClosedAtOnce", XCB_CONN_ERROR, 0, "it closed the connection before answering"},
                    ReasonCase{"OtherErrno", XCB_CONN_ERROR, EACCES, "permission denied"},
                    ReasonCase{"OtherError", XCB_CONN_CLOSED_MEM_INSUFFICIENT, 0, "the connection failed"}),
    [](const testing::TestParamInfo<ReasonCase>& info) { return info.param.name; });

TEST(LostDisplayText, NamesTheDisplayAndWhatTheLibrarySaid)
{
    // With nothing said, the line ends without a colon.
    EXPECT_EQ(LostDisplayLine(":7", ""), "the connection to the X11 display \":7\" was lost");
    // Only the first of the two lines is kept, and "XIO" keeps its capitals.
    EXPECT_EQ(LostDisplayLine(":7", "XIO:  fatal IO error 104 (Connection reset by peer) on X server \":7\"\n"
                                    "      after 15 requests"),
              "the connection to the X11 display \":7\" was lost: XIO:  fatal IO error 104 (Connection reset by "
              "peer) on X server \":7\"");
}

TEST(LostDisplayText, NamesTheWaylandDisplayAndWhatTheSystemSaid)
{
    EXPECT_EQ(LostWaylandLine("wayland-1", ""), "the connection to the Wayland display \"wayland-1\" was lost");
    // "Connection" loses its capital, as it now stands in mid-sentence.
    EXPECT_EQ(LostWaylandLine("wayland-1", "Connection reset by peer"),
              "the connection to the Wayland display \"wayland-1\" was lost: connection reset by peer");
}

TEST(WaylandSocket, IsTheDisplaysNameInTheRuntimeFolderOrThePathItIs)
{
    EXPECT_EQ(WaylandDisplayName(""), "wayland-0");
    EXPECT_EQ(WaylandDisplayName("wayland-1"), "wayland-1");
    EXPECT_EQ(WaylandSocketPath("wayland-1", "/run/user/1000"), "/run/user/1000/wayland-1");
    EXPECT_EQ(WaylandSocketPath("/tmp/compositor", "/run/user/1000"), "/tmp/compositor");
    // Without a runtime folder a bare name gives no path, rather than "/wayland-1".
    EXPECT_EQ(WaylandSocketPath("wayland-1", ""), "");
}

} // namespace
