#pragma once

#include <QImage>
#include <QString>

// The few things the end-to-end tests do to a window from outside that
// xdotool does not: ask it to close as a window manager would, and take its
// picture. Both use the display named by DISPLAY.
namespace XWindow {

// Sends WM_DELETE_WINDOW; false when the display or window is not there.
bool RequestClose(unsigned long window);

// The window's contents; a null image when it cannot be read.
QImage Grab(unsigned long window);

} // namespace XWindow
