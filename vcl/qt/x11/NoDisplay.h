// SPDX-License-Identifier: MIT
// The one line the program says when it cannot open a display: which display
// it tried, and why that failed.
#pragma once

#include <QByteArray>

#include <functional>

// A server's own words, made fit for the middle of our line: its first line,
// printable ASCII only, not too long, starting in lower case as a clause does.
QByteArray AsClause(const QByteArray& said);

// What the window system goes by to find its display.
struct DisplaySettings {
    QByteArray Platform;       // QT_QPA_PLATFORM
    QByteArray WaylandDisplay; // WAYLAND_DISPLAY
    QByteArray X11Display;     // DISPLAY
};
DisplaySettings DisplaySettingsOfEnvironment();

// The display tried, for "tried ...", with the reason an X11 display failed,
// which `whyX11Failed` is asked for only when there is an X11 display to name.
QByteArray DisplayTried(const DisplaySettings& settings, const std::function<QByteArray()>& whyX11Failed);

// Why an X11 connection failed, from the client library's error code and
// the error the connection attempt left in errno.
QByteArray X11FailureReason(int xcbError, int connectErrno);

// Why the X11 display could not be opened: the server's own words if it said
// any (`serverSaid`, taken from standard error), else what one more attempt
// to connect tells.
QByteArray WhyTheX11DisplayFailed(const QByteArray& display, const QByteArray& serverSaid);
