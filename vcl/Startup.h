// SPDX-License-Identifier: MIT
// Starting the window system, and the one line the program says when it
// cannot open a display or loses the one it has.
#pragma once

#include <memory>

class QApplication;

namespace Startup {

// Creates the application. Qt's and the X library's start-up messages are
// held back and passed on once a display is open; without one the program
// ends with status 1 and one line on standard error that names the display
// it tried and why it failed.
std::unique_ptr<QApplication> OpenWindowSystem(int& argc, char** argv);

// From here on, a broken connection to the X display ends the program with
// status 1 and one line, whichever part of Qt or Xlib meets it first.
void EndQuietlyOnLostDisplay();

// Destroys the application, after the watch on its display has ended.
void CloseWindowSystem(std::unique_ptr<QApplication> application);

// Qt's own texts, such as the text boxes' menu, in the user's language.
void LoadQtTranslation(QApplication& application);

// The program's icon in all its sizes, for every window.
void LoadProgramIcon();

} // namespace Startup
