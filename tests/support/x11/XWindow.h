// SPDX-License-Identifier: MIT
#pragma once

#include "Image.h"

#include <string>
#include <vector>

// The few things the end-to-end tests do to windows from outside besides
// xdotool's input: find them, ask one to close as a window manager would, and
// take its picture. All use the display named by DISPLAY.
namespace XWindow {

// Mapped top-level windows whose whole name is `name`. Windows that vanish
// while they are looked at are skipped.
std::vector<unsigned long> FindVisible(const std::string& name);

// Sends WM_DELETE_WINDOW; false when the display or window is not there.
bool RequestClose(unsigned long window);

// The window's contents, opaque; a null image when it cannot be read.
Image Grab(unsigned long window);

// Closes this process's connection to the display, if it has one; done
// before that display's server ends.
void Disconnect(const std::string& display);

// The icons the window offers the desktop (_NET_WM_ICON).
std::vector<Image> Icons(unsigned long window);

} // namespace XWindow
