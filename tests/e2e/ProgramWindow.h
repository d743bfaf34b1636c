// SPDX-License-Identifier: MIT
// What the end-to-end suites of the real program share, whatever window
// system it runs on: the program as a child process, and a user in front of
// its window on an X display, who clicks the places of the window's design
// and presses keys through xdotool.
#pragma once

#include "ProgramProcess.h"

#include <gtest/gtest.h>

class ProgramWindow : public testing::Test
{
protected:
    void TearDown() override;

    // Input reaches the program through the X server (and, on Windows,
    // Wine's); a suite that can tell when it has been handled waits here.
    virtual void Settle() {}

    // The window named Form1 on the display, once it shows, and where its
    // client area lies on the screen; false if the program ended or it never came.
    bool FindWindow(const std::string& display, int timeout);

    void ClickAt(Point client);
    void ClickOn(const char* name) { ClickAt(DesignPlace(name).Center()); }
    // Replaces the box's text as a user does: to the start, select to the end, type over it.
    void TypeInto(const char* name, const std::string& text);
    void Key(const std::string& key);

    Image Grab() const;
    Image Region(const char* name) const { return Grab().Copy(DesignPlace(name)); }
    // Kept in the artifacts folder for a failure to be looked at.
    void SaveScreenshot(const std::string& name) const;

    Child program;
    std::string display;
    std::string window;
    Point clientOrigin; // on the screen
};
