// SPDX-License-Identifier: MIT
#include "ProgramWindow.h"

#include "tests/support/x11/XWindow.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

// Acts as the user at the program's window, sending input with xdotool and taking pictures through
// XWindow. FindWindow has to succeed first, as it sets the display, window id and client origin
// that the other methods rely on. Clicks, typing and keys end in Settle, where a suite may wait.
void ProgramWindow::TearDown()
{
    program.Kill();
}

bool ProgramWindow::FindWindow(const std::string& onDisplay, int timeout)
{
    display = onDisplay;
    const bool found = WaitWhileRunning(
        program,
        [&] {
            window = FirstLine(Xdotool({"search", "--onlyvisible", "--name", "^Form1$"}, display));
            return !window.empty();
        },
        timeout);
    if (!found)
        return false;
    // X=… Y=… among the lines of --shell: the window's place on the screen,
    // which is its client area's (there is no window manager to frame it).
    std::istringstream geometry(Xdotool({"getwindowgeometry", "--shell", window}, display));
    for (std::string line; std::getline(geometry, line);) {
        if (line.starts_with("X="))
            clientOrigin.x = std::atoi(line.c_str() + 2);
        else if (line.starts_with("Y="))
            clientOrigin.y = std::atoi(line.c_str() + 2);
    }
    return true;
}

void ProgramWindow::ClickAt(Point client)
{
    // With the client area at 100,50 a click at 10,20 lands on 110,70 of the screen.
    const Point screen = clientOrigin + client;
    Xdotool({"mousemove", "--sync", std::to_string(screen.x), std::to_string(screen.y), "click", "1"}, display);
    Settle();
}

void ProgramWindow::TypeInto(const char* name, const std::string& text)
{
    ClickOn(name);
    // Deleting the selection first leaves the box empty even when `text` is.
    Xdotool({"key", "Home", "shift+End", "BackSpace"}, display);
    Xdotool({"type", "--delay", "20", text}, display);
    Settle();
}

void ProgramWindow::Key(const std::string& key)
{
    Xdotool({"key", key}, display);
    Settle();
}

Image ProgramWindow::Grab() const
{
    // Changes DISPLAY for the whole test process, so later Xdotool calls without a display follow
    // it too.
    setenv("DISPLAY", display.c_str(), 1);
    return XWindow::Grab(std::strtoul(window.c_str(), nullptr, 10));
}

void ProgramWindow::SaveScreenshot(const std::string& name) const
{
    std::error_code ignored;
    std::filesystem::create_directories(ArtifactDirectory, ignored);
    WritePng(Grab(), ArtifactDirectory + '/' + name);
}
