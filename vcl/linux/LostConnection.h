// SPDX-License-Identifier: MIT
// A connection to an X display that its server has closed, and the line
// that says so.
#pragma once

#include <string>

// The line for a lost connection, without the program's name; `said` is what
// the X library said about it, if anything.
std::string LostDisplayLine(const std::string& display, const std::string& said);

// Whether a connection among the program's open files, an X server's or one
// whose other end has gone, has been closed by that end. Safe to call from a
// signal handler.
bool AnX11ConnectionWasClosed();
