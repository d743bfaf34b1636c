// SPDX-License-Identifier: MIT
// Drives the real program on the X display that DISPLAY names, with real X
// input from xdotool, and checks what can be seen from outside.
#include "ProgramWindow.h"
#include "tests/support/qt/XWindow.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

class RunningProgram : public ProgramWindow
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X display, e.g. under xvfb-run";
        program.setProcessEnvironment(ProgramEnvironment(runtime));
        program.start(ProgramPath, {});
        ASSERT_TRUE(program.waitForStarted(Timeout));
        ASSERT_TRUE(FindWindow(qEnvironmentVariable("DISPLAY"), StartTimeout))
            << "no window; the program " << HowItEnded(program);
        Xdotool({"windowfocus", "--sync", window});
    }

    // Input is asynchronous; a region has changed once the program has handled it.
    bool WaitForChange(const char* name, const QImage& before)
    {
        return WaitWhileRunning(program, [&] { return Region(name) != before; });
    }

    QTemporaryDir runtime;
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
    TypeInto("Edit1", "abc");
    ClickOn("Button1");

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

    const QImage label6Before = Region("Label6");
    Xdotool({"windowfocus", "--sync", window});
    TypeInto("Edit1", "6");
    ClickOn("Button1");
    EXPECT_TRUE(WaitForChange("Label6", label6Before));
    EXPECT_TRUE(VisibleWindows("recognizer").isEmpty());
}

// The answers spell the shown vector, so the result box shows the object's
// name: it then looks exactly like Edit8, a box of the same size holding it.
TEST_F(RunningProgram, TrainingAndExpertiseByMouseAndKeyboardNameTheObject)
{
    const QImage resultBefore = Region("Edit21");
    ClickOn("CheckBox1");
    ClickOn("CheckBox3");
    ClickOn("Button2");
    TypeInto("Edit13", "1 0 1 0 0 0 ");
    ClickOn("Button4");
    ASSERT_TRUE(WaitForChange("Edit21", resultBefore));
    EXPECT_EQ(program.state(), QProcess::Running);
    SaveScreenshot("e2e-final.png");
    EXPECT_TRUE(WaitWhileRunning(program, [&] { return Region("Edit21") == Region("Edit8"); }))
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

} // namespace
