// SPDX-License-Identifier: MIT
// Ending the program in one line of its own when its display goes away,
// whichever part of Qt meets it first.
#pragma once

#include <string>

class HeldStandardError;

// From here on, a broken connection to the X display or the Wayland
// compositor ends the program with status 1 and one line, whichever part of
// Qt or Xlib meets it first; on another platform, nothing does. Standard
// error, held while Qt started, is given back and what it held written out
// before the watch can say anything: its line must not go into the held
// output.
void WatchForLostDisplay(const std::string& programName, HeldStandardError& heldOutput);

// Ends the watch, before the application goes.
void EndWatchForLostDisplay();
