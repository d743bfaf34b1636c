// Drives the real program on the X display that DISPLAY names, with real X
// input from xdotool, and checks what can be seen from outside.
#include "tests/support/XWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRect>
#include <QThread>

#include <gtest/gtest.h>

namespace {

const QString ProgramPath = QStringLiteral(RECOGNIZER_PATH);
const QString ArtifactDirectory = QStringLiteral(ARTIFACT_DIR);
constexpr int Timeout = 10000;

// Places from the window's design.
const QRect Edit1{189, 27, 131, 21};
const QRect Button1{257, 54, 185, 25};
const QRect Button2{32, 320, 121, 25};
const QRect Button4{222, 468, 121, 25};
const QRect CheckBox1{159, 98, 97, 17};
const QRect CheckBox3{160, 152, 97, 17};
const QRect Label6{172, 296, 177, 18};
const QRect Edit13{32, 435, 78, 21};
const QRect Edit21{279, 517, 121, 21};

QString Xdotool(const QStringList& arguments)
{
    QProcess xdotool;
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

bool WaitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > Timeout)
            return false;
        QThread::msleep(50);
    }
    return true;
}

class RunningProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X display, e.g. under xvfb-run";
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(ProgramPath, {});
        ASSERT_TRUE(program.waitForStarted(Timeout));
        ASSERT_TRUE(WaitFor([this] {
            const QStringList windows = VisibleWindows("Form1");
            if (!windows.isEmpty())
                window = windows.first();
            return !windows.isEmpty();
        }));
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
    bool WaitForChange(const QRect& place, const QImage& before) const
    {
        return WaitFor([&] { return Region(place) != before; });
    }

    void SaveScreenshot(const QString& name) const
    {
        QDir().mkpath(ArtifactDirectory);
        XWindow::Grab(window.toULong()).save(ArtifactDirectory + u'/' + name);
    }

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
    ASSERT_TRUE(WaitFor([&] { return !(boxes = VisibleWindows("recognizer")).isEmpty(); }));
    SaveScreenshot("e2e-error-box-owner.png");
    Xdotool({"windowfocus", "--sync", boxes.first()});
    Xdotool({"key", "Return"});
    ASSERT_TRUE(WaitFor([] { return VisibleWindows("recognizer").isEmpty(); }));
    EXPECT_EQ(program.state(), QProcess::Running);

    const QImage label6Before = Region(Label6);
    Xdotool({"windowfocus", "--sync", window});
    TypeInto(Edit1, "6");
    ClickOn(Button1);
    EXPECT_TRUE(WaitForChange(Label6, label6Before));
    EXPECT_TRUE(VisibleWindows("recognizer").isEmpty());
}

TEST_F(RunningProgram, TrainingAndExpertiseByMouseAndKeyboard)
{
    const QImage resultBefore = Region(Edit21);
    ClickOn(CheckBox1);
    ClickOn(CheckBox3);
    ClickOn(Button2);
    TypeInto(Edit13, "1 0 1 0 0 0 ");
    ClickOn(Button4);
    EXPECT_TRUE(WaitForChange(Edit21, resultBefore));
    EXPECT_EQ(program.state(), QProcess::Running);
    SaveScreenshot("e2e-final.png");
}

TEST_F(RunningProgram, ClosingTheWindowEndsTheProgramWithExitCodeZero)
{
    ASSERT_TRUE(XWindow::RequestClose(window.toULong()));
    ASSERT_TRUE(program.waitForFinished(Timeout));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
