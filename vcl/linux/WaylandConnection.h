// SPDX-License-Identifier: MIT
// The program's connection to a Wayland compositor, seen from its socket: a
// toolkit may end the program when that connection breaks (Qt with _exit(1),
// after a warning of its own), so the program knows it by its socket alone.
#pragma once

#include <string>

// The Wayland display a client connects to: WAYLAND_DISPLAY, or "wayland-0".
std::string WaylandDisplayName(const std::string& waylandDisplay);

// Where its socket is: the name itself where it is a path, else in
// XDG_RUNTIME_DIR; empty where there is no runtime folder to look in.
std::string WaylandSocketPath(const std::string& display, const std::string& runtimeDirectory);

// The line for a lost connection, without the program's name; `said` is what
// the system said about it, if anything.
std::string LostWaylandLine(const std::string& display, const std::string& said);

// The open file that is a connection to the socket at that path, or -1.
// Safe to call from a signal handler.
int WaylandConnection(const char* socketPath);

// Whether that connection has been closed by the compositor. Safe to call
// from a signal handler.
bool ClosedByTheCompositor(int connection);

// What the system said of a closed connection: the socket's error, if any.
std::string WhyTheConnectionClosed(int connection);
