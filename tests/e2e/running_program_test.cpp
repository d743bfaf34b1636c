// SPDX-License-Identifier: MIT
// Drives the real program on the X display that DISPLAY names, with real X
// input from xdotool, and checks what can be seen from outside.
#include "ProgramWindow.h"
#include "tests/support/x11/XWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace {

class RunningProgram : public ProgramWindow
{
protected:
    void SetUp() override
    {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display) << "needs an X display, e.g. under xvfb-run";
        ASSERT_TRUE(program.Start(ProgramPath, {}, ProgramEnvironment(runtime))) << HowItEnded(program);
        ASSERT_TRUE(FindWindow(display, StartTimeout)) << "no window; the program " << HowItEnded(program);
        Xdotool({"windowfocus", "--sync", window});
    }

    // Input is asynchronous; a region has changed once the program has handled it.
    bool WaitForChange(const char* name, const Image& before)
    {
        return WaitWhileRunning(program, [&] { return Region(name) != before; });
    }

    TemporaryFolder runtime;
};

TEST_F(RunningProgram, ShowsWindowForm1AtItsClientSize)
{
    const std::string geometry = Xdotool({"getwindowgeometry", "--shell", window});
    EXPECT_TRUE(geometry.find("WIDTH=882") != std::string::npos) << geometry;
    EXPECT_TRUE(geometry.find("HEIGHT=694") != std::string::npos) << geometry;
    EXPECT_EQ(Xdotool({"getwindowname", window}), "Form1");
}

TEST_F(RunningProgram, NonIntegerCountShowsTheErrorBoxAndTheProgramGoesOn)
{
    TypeInto("Edit1", "abc");
    ClickOn("Button1");

    // The box carries the application's title, the program file's name.
    std::vector<std::string> boxes;
    ASSERT_TRUE(WaitWhileRunning(program, [&] { return !(boxes = VisibleWindows("recognizer")).empty(); }))
        << "no error box; the program " << HowItEnded(program);
    SaveScreenshot("e2e-error-box-owner.png");
    Xdotool({"windowfocus", "--sync", boxes.front()});
    Xdotool({"key", "Return"});
    ASSERT_TRUE(WaitWhileRunning(program, [] { return VisibleWindows("recognizer").empty(); }))
        << "the error box stays; the program " << HowItEnded(program);
    EXPECT_TRUE(program.Running());

    const Image label6Before = Region("Label6");
    Xdotool({"windowfocus", "--sync", window});
    TypeInto("Edit1", "6");
    ClickOn("Button1");
    EXPECT_TRUE(WaitForChange("Label6", label6Before));
    EXPECT_TRUE(VisibleWindows("recognizer").empty());
}

// The answers spell the shown vector, so the result box shows the object's
// name: it then looks exactly like Edit8, a box of the same size holding it.
TEST_F(RunningProgram, TrainingAndExpertiseByMouseAndKeyboardNameTheObject)
{
    const Image resultBefore = Region("Edit21");
    ClickOn("CheckBox1");
    ClickOn("CheckBox3");
    ClickOn("Button2");
    TypeInto("Edit13", "1 0 1 0 0 0 ");
    ClickOn("Button4");
    ASSERT_TRUE(WaitForChange("Edit21", resultBefore));
    EXPECT_TRUE(program.Running());
    SaveScreenshot("e2e-final.png");
    EXPECT_TRUE(WaitWhileRunning(program, [&] { return Region("Edit21") == Region("Edit8"); }))
        << "Edit21 does not show what Edit8 shows; see " << ArtifactDirectory << "/e2e-final.png";
}

TEST_F(RunningProgram, ClosingTheWindowEndsTheProgramWithExitCodeZero)
{
    ASSERT_TRUE(XWindow::RequestClose(std::strtoul(window.c_str(), nullptr, 10)));
    ASSERT_TRUE(program.WaitForEnd(Timeout));
    EXPECT_FALSE(program.Signalled());
    EXPECT_EQ(program.ExitCode(), 0);
    EXPECT_EQ(StandardErrorLines(program), std::vector<std::string>{});
}

// Docks and task bars match a running window to its launcher by WM_CLASS.
TEST_F(RunningProgram, WindowClassIsTheDesktopEntrysStartupWMClass)
{
    std::istringstream entry(ReadFile(DESKTOP_ENTRY));
    std::string startupClass;
    for (std::string line; std::getline(entry, line);)
        if (line.starts_with("StartupWMClass="))
            startupClass = line.substr(line.find('=') + 1);
    ASSERT_FALSE(startupClass.empty());

    Child xprop;
    ASSERT_TRUE(xprop.Start("xprop", {"-id", window, "WM_CLASS"}));
    ASSERT_TRUE(xprop.WaitForEnd(Timeout));
    std::string windowClass = xprop.TakeOutput();
    while (!windowClass.empty() && windowClass.back() == '\n')
        windowClass.pop_back();
    // WM_CLASS(STRING) = "instance", "class"
    EXPECT_TRUE(windowClass.ends_with(", \"" + startupClass + '"')) << windowClass;
}

int Alpha(std::uint32_t argb)
{
    return static_cast<int>(argb >> 24);
}

int Channel(std::uint32_t argb, int shift)
{
    return static_cast<int>((argb >> shift) & 0xff);
}

// The desktop shows the icon the program was given, in each of its sizes.
TEST_F(RunningProgram, OffersItsIconInEverySizeItShips)
{
    const std::vector<Image> offered = XWindow::Icons(std::strtoul(window.c_str(), nullptr, 10));
    for (int size : {16, 24, 32, 48, 64}) {
        SCOPED_TRACE(size);
        const Image shipped = ReadPng(ICON_DIR "/recognizer-" + std::to_string(size) + ".png");
        ASSERT_FALSE(shipped.IsNull());
        const auto sameSize = [&](const Image& icon) {
            return icon.width == shipped.width && icon.height == shipped.height;
        };
        const auto found = std::find_if(offered.begin(), offered.end(), sameSize);
        ASSERT_NE(found, offered.end()) << "no icon of " << size << " px among " << offered.size();
        int differing = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const std::uint32_t a = found->Pixel(x, y);
                const std::uint32_t b = shipped.Pixel(x, y);
                // Premultiplied on the way, a translucent colour may move by a step or two.
                const int tolerance = Alpha(b) == 255 ? 0 : Alpha(b) == 0 ? 255 : 255 / Alpha(b) + 1;
                bool differs = Alpha(a) != Alpha(b);
                for (int shift : {16, 8, 0})
                    differs = differs || std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance;
                if (differs)
                    ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

} // namespace
