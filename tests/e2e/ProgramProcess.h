// SPDX-License-Identifier: MIT
// What the end-to-end suites share: the real program as a child process,
// waits that end as soon as the child does, X input through xdotool, places
// from the window's design, and X servers of the tests' own.
#pragma once

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <string>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline const QString ProgramPath = QStringLiteral(RECOGNIZER_PATH);
inline const QString ArtifactDirectory = QStringLiteral(ARTIFACT_DIR);
inline constexpr int Timeout = 10000;
// A program built with the sanitizers, on a loaded machine, may take this long to show its window.
inline constexpr int StartTimeout = 30000;

// Where the window's design puts the control of that name, at 96 dpi.
QRect DesignPlace(const char* name);

// Waits until the condition holds, and gives up at once when the child
// ends: the pause between looks is a wait for its end.
bool WaitWhileRunning(QProcess& child, const std::function<bool()>& condition, int timeout = Timeout);

// How a child stands or ended, and what it said, for a failure's message.
std::string HowItEnded(QProcess& child);

// The environment the program runs in: a runtime folder of its own, so that
// standard error holds only what the program itself says, and the session
// bus of the test process's own, so that it neither finds the desktop's nor
// launches one (with dbus-x11 installed, a program without a bus starts one
// through its X display).
QProcessEnvironment ProgramEnvironment(const QTemporaryDir& runtime);

// The address of a D-Bus session bus that this test process starts on first
// use and stops when it ends. The bus knows no display, so that nothing it
// starts on the program's behalf talks to the program's X server.
QString SessionBusAddress();

QStringList StandardErrorLines(QProcess& process);

// Starts the program on the X display of that name, with a runtime folder of its own.
void StartOnDisplay(QProcess& program, const QTemporaryDir& runtime, const QString& display);

// Runs xdotool on the display that `display` or else DISPLAY names; what it printed.
QString Xdotool(const QStringList& arguments, const QString& display = {});

// Ids of the mapped top-level windows of that whole name on DISPLAY.
QStringList VisibleWindows(const QString& name);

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
    QString Name() const { return u':' + QString::number(number_); }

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
    bool Start(const QString& cookieFile = {}, const QString& screen = QStringLiteral(TEST_SCREEN));
    const QString& Display() const { return display_; }
    std::string HowItEnded() { return ::HowItEnded(server_); }
    void Kill();
    ~PrivateXServer() { Kill(); }

private:
    QProcess server_;
    QString display_;
};

// An authority file with one MIT-MAGIC-COOKIE-1 for any display, in the
// X authority format: big-endian counted fields.
bool WriteCookieFile(const QString& path);
