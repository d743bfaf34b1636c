// SPDX-License-Identifier: MIT
// The program's connection to a Wayland compositor, seen from its socket: Qt
// ends the program with _exit(1) when that connection breaks, after a warning
// of its own, so the warning is the last moment to say why in one line.
#pragma once

#include <QByteArray>

// The Wayland display Qt connects to: WAYLAND_DISPLAY, or "wayland-0".
QByteArray WaylandDisplayName(const QByteArray& waylandDisplay);

// Where its socket is: the name itself where it is a path, else in
// XDG_RUNTIME_DIR; empty where there is no runtime folder to look in.
QByteArray WaylandSocketPath(const QByteArray& display, const QByteArray& runtimeDirectory);

// The line for a lost connection, without the program's name; `said` is what
// the system said about it, if anything.
QByteArray LostWaylandLine(const QByteArray& display, const QByteArray& said);

// The open file that is a connection to the socket at that path, or -1.
// Safe to call from a signal handler.
int WaylandConnection(const char* socketPath);

// Whether that connection has been closed by the compositor. Safe to call
// from a signal handler.
bool ClosedByTheCompositor(int connection);

// What the system said of a closed connection: the socket's error, if any.
QByteArray WhyTheConnectionClosed(int connection);
