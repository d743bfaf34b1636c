// SPDX-License-Identifier: MIT
// Ending the program in one line of its own when its display goes away.
#pragma once

#include <QByteArray>

class HeldStandardError;

// The line for a lost connection, without the program's name; `said` is what
// the X library said about it, if anything.
QByteArray LostDisplayLine(const QByteArray& display, const QByteArray& said);

// Whether a connection among the program's open files, an X server's or one
// whose other end has gone, has been closed by that end. Safe to call from a
// signal handler.
bool AnX11ConnectionWasClosed();

// From here on, a broken connection to the X display or the Wayland
// compositor ends the program with status 1 and one line, whichever part of
// Qt or Xlib meets it first; on another platform, nothing does. Standard
// error, held while Qt started, is given back and what it held written out
// before the watch can say anything: its line must not go into the held
// output.
void WatchForLostDisplay(const QByteArray& programName, HeldStandardError& heldOutput);

// Ends the watch, before the application goes.
void EndWatchForLostDisplay();
