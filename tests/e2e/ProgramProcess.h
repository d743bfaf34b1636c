// SPDX-License-Identifier: MIT
// What the end-to-end suites share: the real program as a child process,
// waits that end as soon as the child does, X input through xdotool, places
// from the window's design, and X servers of the tests' own.
#pragma once

#include "Child.h"
#include "tests/support/x11/Image.h"

#include <functional>
#include <string>
#include <vector>

inline const std::string ProgramPath = RECOGNIZER_PATH;
inline const std::string ArtifactDirectory = ARTIFACT_DIR;
inline constexpr int Timeout = 10000;
// A program built with the sanitizers, on a loaded machine, may take this long to show its window.
inline constexpr int StartTimeout = 30000;

// Where the window's design puts the control of that name, at 96 dpi.
Rect DesignPlace(const char* name);

inline bool WaitWhileRunning(Child& child, const std::function<bool()>& condition)
{
    return WaitWhileRunning(child, condition, Timeout);
}

// The environment the program runs in: a runtime folder of its own, so that
// standard error holds only what the program itself says, and the session
// bus of the test process's own, so that it neither finds the desktop's nor
// launches one (with dbus-x11 installed, a program without a bus starts one
// through its X display).
Environment ProgramEnvironment(const TemporaryFolder& runtime);

// The address of a D-Bus session bus that this test process starts on first
// use and stops when it ends. The bus knows no display, so that nothing it
// starts on the program's behalf talks to the program's X server.
std::string SessionBusAddress();

std::vector<std::string> StandardErrorLines(Child& process);

// Starts the program on the X display of that name, with a runtime folder of its own.
bool StartOnDisplay(Child& program, const TemporaryFolder& runtime, const std::string& display);

// Runs xdotool on the display that `display` or else DISPLAY names; what it
// printed, without the line break at its end.
std::string Xdotool(const std::vector<std::string>& arguments, const std::string& display = {});

// The first line of the text.
std::string FirstLine(const std::string& text);

// Whether the line is `start` followed by `separator` and words of the system's.
bool HasReasonAfter(const std::string& line, const std::string& start, const std::string& separator);

// The test's end of a connection to the Unix socket at that path, not
// blocking; -1 where the socket takes none.
int ConnectTo(const std::string& path);

// Ids of the mapped top-level windows of that whole name on DISPLAY.
std::vector<std::string> VisibleWindows(const std::string& name);

// A display number that no X server has taken, held by a lock file of the
// test's own for as long as this lives, so that none takes it meanwhile.
class FreeDisplay
{
public:
    FreeDisplay();
    ~FreeDisplay();
    FreeDisplay(const FreeDisplay&) = delete;
    FreeDisplay& operator=(const FreeDisplay&) = delete;

    int Number() const { return number_; }
    std::string Name() const { return ':' + std::to_string(number_); }

private:
    int number_ = -1;
};

// An X server of the test's own, which the test can take away. It does not
// reset when its last client leaves: a reset closes the connections still
// being set up, and the test's own short-lived clients come and go beside
// the program's.
class PrivateXServer
{
public:
    // With a cookie file, the server takes only clients that show a cookie from it.
    bool Start(const std::string& cookieFile = {}, const std::string& screen = TEST_SCREEN);
    const std::string& Display() const { return display_; }
    std::string HowItEnded() { return ::HowItEnded(server_); }
    void Kill();
    ~PrivateXServer() { Kill(); }

private:
    Child server_;
    std::string display_;
};

// An authority file with one MIT-MAGIC-COOKIE-1 for any display, in the
// X authority format: big-endian counted fields.
bool WriteCookieFile(const std::string& path);
