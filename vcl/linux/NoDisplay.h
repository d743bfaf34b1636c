// SPDX-License-Identifier: MIT
// The one line the program says when it cannot open a display: which display
// it tried, and why that failed.
#pragma once

#include <functional>
#include <string>

// A server's own words, made fit for the middle of our line: its first line,
// printable ASCII only, not too long, starting in lower case as a clause does.
std::string AsClause(const std::string& said);

// "the connection to DISPLAY was lost", with the system's words on it, if
// any; `display` as the line names it ("the X11 display \":0\"").
std::string LostConnectionLine(const std::string& display, const std::string& said);

// What the window system goes by to find its display.
struct DisplaySettings {
    std::string Platform;       // QT_QPA_PLATFORM, or the toolkit's own choice of platform
    std::string WaylandDisplay; // WAYLAND_DISPLAY
    std::string X11Display;     // DISPLAY
};
// The settings of the environment, the platform by `platformVariable`.
DisplaySettings DisplaySettingsOfEnvironment(const char* platformVariable);

// The value of an environment variable, empty where it is not set.
std::string Environment(const char* name);

// The display tried, for "tried ...", with the reason an X11 display failed,
// which `whyX11Failed` is asked for only when there is an X11 display to name.
std::string DisplayTried(const DisplaySettings& settings, const std::function<std::string()>& whyX11Failed);

// Why an X11 connection failed, from the client library's error code and
// the error the connection attempt left in errno.
std::string X11FailureReason(int xcbError, int connectErrno);

// Why the X11 display could not be opened: the server's own words if it said
// any (`serverSaid`, taken from standard error), else what one more attempt
// to connect tells.
std::string WhyTheX11DisplayFailed(const std::string& display, const std::string& serverSaid);
