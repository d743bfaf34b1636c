// SPDX-License-Identifier: MIT
// Drives the real program on the X display that DISPLAY names, with real X
// input from xdotool, and checks what can be seen from outside; and starts it
// where there is no display, or takes its display away.
#include "tests/support/XWindow.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

const QString ProgramPath = QStringLiteral(RECOGNIZER_PATH);
const QString ArtifactDirectory = QStringLiteral(ARTIFACT_DIR);
constexpr int Timeout = 10000;
// A program built with the sanitizers, on a loaded machine, may take this long to show its window.
constexpr int StartTimeout = 30000;

// Places from the window's design.
const QRect Edit1{189, 27, 131, 21};
const QRect Button1{257, 54, 185, 25};
const QRect Button2{32, 320, 121, 25};
const QRect Button4{222, 468, 121, 25};
const QRect CheckBox1{159, 98, 97, 17};
const QRect CheckBox3{160, 152, 97, 17};
const QRect Label6{172, 296, 177, 18};
const QRect Edit8{32, 293, 121, 21};
const QRect Edit13{32, 435, 78, 21};
const QRect Edit21{279, 517, 121, 21};

// Waits until the condition holds, and gives up at once when the child
// ends: the pause between looks is a wait for its end.
bool WaitWhileRunning(QProcess& child, const std::function<bool()>& condition, int timeout = Timeout)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (child.state() == QProcess::NotRunning || timer.elapsed() > timeout)
            return false;
        child.waitForFinished(50);
    }
    return true;
}

// How a child stands or ended, and what it said, for a failure's message.
std::string HowItEnded(QProcess& child)
{
    std::string how;
    if (child.state() != QProcess::NotRunning)
        how = "still runs";
    else if (child.exitStatus() == QProcess::CrashExit)
        how = "was killed by a signal";
    else
        how = "ended with status " + std::to_string(child.exitCode());
    const QByteArray said = child.readAllStandardError() + child.readAllStandardOutput();
    return how + (said.isEmpty() ? std::string(" and said nothing") : " and said:\n" + said.toStdString());
}

// The environment the program runs in: a runtime folder of its own, so that
// standard error holds only what the program itself says.
QProcessEnvironment ProgramEnvironment(const QTemporaryDir& runtime)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

QStringList StandardErrorLines(QProcess& process)
{
    return QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
}

QString Xdotool(const QStringList& arguments, const QString& display = {})
{
    QProcess xdotool;
    if (!display.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        xdotool.setProcessEnvironment(environment);
    }
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(Timeout)) {
        xdotool.kill();
        xdotool.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput()).trimmed();
}

QStringList VisibleWindows(const QString& name)
{
    QStringList ids;
    for (unsigned long window : XWindow::FindVisible(name))
        ids << QString::number(window);
    return ids;
}

class RunningProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X display, e.g. under xvfb-run";
        program.setProcessEnvironment(ProgramEnvironment(runtime));
        program.start(ProgramPath, {});
        ASSERT_TRUE(program.waitForStarted(Timeout));
        ASSERT_TRUE(WaitWhileRunning(
            program,
            [this] {
                const QStringList windows = VisibleWindows("Form1");
                if (!windows.isEmpty())
                    window = windows.first();
                return !windows.isEmpty();
            },
            StartTimeout))
            << "no window; the program " << HowItEnded(program);
        Xdotool({"windowfocus", "--sync", window});
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(Timeout);
        }
    }

    void ClickOn(const QRect& place)
    {
        Xdotool({"mousemove", "--sync", "--window", window, QString::number(place.center().x()),
                 QString::number(place.center().y()), "click", "1"});
    }

    void TypeInto(const QRect& box, const QString& text)
    {
        ClickOn(box);
        Xdotool({"key", "ctrl+a", "BackSpace"});
        Xdotool({"type", "--delay", "20", text});
    }

    QImage Region(const QRect& place) const { return XWindow::Grab(window.toULong()).copy(place); }

    // Input is asynchronous; a region has changed once the program has handled it.
    bool WaitForChange(const QRect& place, const QImage& before)
    {
        return WaitWhileRunning(program, [&] { return Region(place) != before; });
    }

    void SaveScreenshot(const QString& name) const
    {
        QDir().mkpath(ArtifactDirectory);
        XWindow::Grab(window.toULong()).save(ArtifactDirectory + u'/' + name);
    }

    QTemporaryDir runtime;
    QProcess program;
    QString window;
};

TEST_F(RunningProgram, ShowsWindowForm1AtItsClientSize)
{
    const QString geometry = Xdotool({"getwindowgeometry", "--shell", window});
    EXPECT_TRUE(geometry.contains("WIDTH=882")) << geometry.toStdString();
    EXPECT_TRUE(geometry.contains("HEIGHT=694")) << geometry.toStdString();
    EXPECT_EQ(Xdotool({"getwindowname", window}), "Form1");
}

TEST_F(RunningProgram, NonIntegerCountShowsTheErrorBoxAndTheProgramGoesOn)
{
    TypeInto(Edit1, "abc");
    ClickOn(Button1);

    // The box carries the application's title, the program file's name.
    QStringList boxes;
    ASSERT_TRUE(WaitWhileRunning(program, [&] { return !(boxes = VisibleWindows("recognizer")).isEmpty(); }))
        << "no error box; the program " << HowItEnded(program);
    SaveScreenshot("e2e-error-box-owner.png");
    Xdotool({"windowfocus", "--sync", boxes.first()});
    Xdotool({"key", "Return"});
    ASSERT_TRUE(WaitWhileRunning(program, [] { return VisibleWindows("recognizer").isEmpty(); }))
        << "the error box stays; the program " << HowItEnded(program);
    EXPECT_EQ(program.state(), QProcess::Running);

    const QImage label6Before = Region(Label6);
    Xdotool({"windowfocus", "--sync", window});
    TypeInto(Edit1, "6");
    ClickOn(Button1);
    EXPECT_TRUE(WaitForChange(Label6, label6Before));
    EXPECT_TRUE(VisibleWindows("recognizer").isEmpty());
}

// The answers spell the shown vector, so the result box shows the object's
// name: it then looks exactly like Edit8, a box of the same size holding it.
TEST_F(RunningProgram, TrainingAndExpertiseByMouseAndKeyboardNameTheObject)
{
    const QImage resultBefore = Region(Edit21);
    ClickOn(CheckBox1);
    ClickOn(CheckBox3);
    ClickOn(Button2);
    TypeInto(Edit13, "1 0 1 0 0 0 ");
    ClickOn(Button4);
    ASSERT_TRUE(WaitForChange(Edit21, resultBefore));
    EXPECT_EQ(program.state(), QProcess::Running);
    SaveScreenshot("e2e-final.png");
    EXPECT_TRUE(WaitWhileRunning(program, [&] { return Region(Edit21) == Region(Edit8); }))
        << "Edit21 does not show what Edit8 shows; see " << ArtifactDirectory.toStdString() << "/e2e-final.png";
}

TEST_F(RunningProgram, ClosingTheWindowEndsTheProgramWithExitCodeZero)
{
    ASSERT_TRUE(XWindow::RequestClose(window.toULong()));
    ASSERT_TRUE(program.waitForFinished(Timeout));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(StandardErrorLines(program), QStringList{});
}

// Docks and task bars match a running window to its launcher by WM_CLASS.
TEST_F(RunningProgram, WindowClassIsTheDesktopEntrysStartupWMClass)
{
    QFile entry(QStringLiteral(DESKTOP_ENTRY));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    QString startupClass;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(u'\n'))
        if (line.startsWith(QStringLiteral("StartupWMClass=")))
            startupClass = line.section(u'=', 1);
    ASSERT_FALSE(startupClass.isEmpty());

    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-id", window, "WM_CLASS"});
    ASSERT_TRUE(xprop.waitForFinished(Timeout));
    const QString windowClass = QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
    // WM_CLASS(STRING) = "instance", "class"
    EXPECT_TRUE(windowClass.endsWith(", \"" + startupClass + '"')) << windowClass.toStdString();
}

// Reading its own icon must not make Qt load an image format plug-in for every format it knows.
TEST_F(RunningProgram, LoadsNoImageFormatPlugin)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromLocal8Bit(maps.readAll());
    EXPECT_TRUE(mapped.contains(QStringLiteral("libQt6Widgets")));
    EXPECT_FALSE(mapped.contains(QStringLiteral("/imageformats/")));
    EXPECT_FALSE(mapped.contains(QStringLiteral("libQt6Svg")));
}

// The desktop shows the icon the program was given, in each of its sizes.
TEST_F(RunningProgram, OffersItsIconInEverySizeItShips)
{
    const std::vector<QImage> offered = XWindow::Icons(window.toULong());
    for (int size : {16, 24, 32, 48, 64}) {
        SCOPED_TRACE(size);
        const QImage shipped =
            QImage(QStringLiteral(ICON_DIR "/recognizer-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(shipped.isNull());
        const auto sameSize = [&](const QImage& icon) { return icon.size() == shipped.size(); };
        const auto found = std::find_if(offered.begin(), offered.end(), sameSize);
        ASSERT_NE(found, offered.end()) << "no icon of " << size << " px among " << offered.size();
        int differing = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb a = found->pixel(x, y);
                const QRgb b = shipped.pixel(x, y);
                // Premultiplied on the way, a translucent colour may move by a step or two.
                const int tolerance = qAlpha(b) == 255 ? 0 : qAlpha(b) == 0 ? 255 : 255 / qAlpha(b) + 1;
                if (qAlpha(a) != qAlpha(b) || std::abs(qRed(a) - qRed(b)) > tolerance ||
                    std::abs(qGreen(a) - qGreen(b)) > tolerance || std::abs(qBlue(a) - qBlue(b)) > tolerance)
                    ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

// ---- on a Wayland desktop ------------------------------------------------------

// A headless compositor of the test's own; the program's window announces the
// desktop entry it belongs to as its application id.
TEST(OnWayland, TheWindowAnnouncesItsDesktopEntry)
{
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
                                     QLocalSocket probe;
                                     probe.connectToServer(runtime.filePath(QStringLiteral("recognizer-test")));
                                     return probe.waitForConnected(Timeout);
                                 }))
        << "the compositor " << HowItEnded(compositor);

    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("recognizer-test"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("1"));
    environment.remove(QStringLiteral("DISPLAY"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(ProgramPath, {});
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
    compositor.kill();
    compositor.waitForFinished(Timeout);
    ASSERT_TRUE(announced) << "no application id; the program " << howItEnded << '\n'
                           << protocol.right(2000).toStdString();
    EXPECT_TRUE(protocol.contains(QStringLiteral("xdg_toplevel@")));
    EXPECT_TRUE(protocol.contains(QStringLiteral("set_app_id(\"org.recognizer.Recognizer\")")));
}

// ---- X servers of the test's own ------------------------------------------------

// An X server of the test's own, which the test can take away. It does not
// reset when its last client leaves: a reset closes the connections still
// being set up, and the test's own short-lived clients come and go beside
// the program's.
class PrivateXServer
{
public:
    // With a cookie file, the server takes only clients that show a cookie from it.
    bool Start(const QString& cookieFile = {})
    {
        QStringList arguments{"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"};
        if (!cookieFile.isEmpty())
            arguments << "-auth" << cookieFile;
        server_.start(QStringLiteral("Xvfb"), arguments);
        // The number comes once the server listens.
        if (!server_.waitForStarted(Timeout) || !server_.waitForReadyRead(Timeout))
            return false;
        const QByteArray number = server_.readLine().trimmed();
        display_ = u':' + QString::fromLatin1(number);
        return !number.isEmpty();
    }

    const QString& Display() const { return display_; }
    std::string HowItEnded() { return ::HowItEnded(server_); }

    void Kill()
    {
        server_.kill();
        server_.waitForFinished(Timeout);
    }

    ~PrivateXServer() { Kill(); }

private:
    QProcess server_;
    QString display_;
};

// An authority file with one MIT-MAGIC-COOKIE-1 for any display, in the
// X authority format: big-endian counted fields.
bool WriteCookieFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::BigEndian);
    const auto counted = [&](const QByteArray& field) {
        out << quint16(field.size());
        out.writeRawData(field.constData(), static_cast<int>(field.size()));
    };
    out << quint16(0xFFFF); // any address
    counted({});
    counted("0");
    counted("MIT-MAGIC-COOKIE-1");
    counted(QByteArray::fromHex("00112233445566778899aabbccddeeff"));
    return out.status() == QDataStream::Ok;
}

// ---- without a display -------------------------------------------------------

struct NoDisplayCase {
    const char* name;
    const char* display; // null: DISPLAY is not set
    const char* said;
    friend void PrintTo(const NoDisplayCase& c, std::ostream* os) { *os << c.name; }
};

class WithoutADisplay : public testing::TestWithParam<NoDisplayCase>
{
};

TEST_P(WithoutADisplay, SaysSoOnOneLineAndEndsWithStatusOne)
{
    QTemporaryDir runtime;
    QProcessEnvironment environment = ProgramEnvironment(runtime);
    environment.remove(QStringLiteral("DISPLAY"));
    if (GetParam().display)
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(GetParam().display));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(ProgramPath, {});
    ASSERT_TRUE(program.waitForFinished(Timeout));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(StandardErrorLines(program), QStringList{QString::fromUtf8(GetParam().said)});
}

INSTANTIATE_TEST_SUITE_P(
    Displays, WithoutADisplay,
    testing::Values(
        NoDisplayCase{"NoneSet", nullptr,
                      "recognizer: no display could be opened: tried an X11 display, but DISPLAY is not set"},
        NoDisplayCase{"ServerNotThere", ":93",
                      "recognizer: no display could be opened: tried the X11 display \":93\": connection refused"},
        NoDisplayCase{"NotADisplayName", "recognizer",
                      "recognizer: no display could be opened: tried the X11 display \"recognizer\": "
                      "that is not a display name"}),
    [](const testing::TestParamInfo<NoDisplayCase>& info) { return info.param.name; });

// A display that is there but refuses the program says why, in the server's words.
TEST(WithARefusingDisplay, SaysWhyOnOneLineAndEndsWithStatusOne)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    ASSERT_TRUE(WriteCookieFile(runtime.filePath(QStringLiteral("cookies"))));
    PrivateXServer server;
    ASSERT_TRUE(server.Start(runtime.filePath(QStringLiteral("cookies")))) << "Xvfb " << server.HowItEnded();
    QProcessEnvironment environment = ProgramEnvironment(runtime);
    environment.insert(QStringLiteral("DISPLAY"), server.Display());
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

// ---- losing the display --------------------------------------------------------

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
    QProcessEnvironment environment = ProgramEnvironment(runtime);
    environment.insert(QStringLiteral("DISPLAY"), server.Display());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(ProgramPath, {});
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

} // namespace
