// SPDX-License-Identifier: MIT
// Starting and closing Qt's window system: on a Linux desktop by x11/,
// which knows X11's and Wayland's ways of failing; for a Qt without X11 by
// portable/, which knows only Qt's.
#pragma once

#include <QApplication>

#include <memory>

// Creates the application. Qt's start-up messages (and on X11 the X
// library's) are held back and passed on once a display is open; without one
// the program ends with status 1 and one line on standard error that says
// so, on a Linux desktop naming the display it tried and why it failed.
// Should the display go while Qt starts on it, or afterwards, the program
// ends with status 1 and one line that says so.
std::unique_ptr<QApplication> OpenWindowSystem(int& argc, char** argv);

// Destroys the application, after the watch on its display has ended.
void CloseWindowSystem(std::unique_ptr<QApplication> application);
