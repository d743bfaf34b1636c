// SPDX-License-Identifier: MIT
// Running event handlers. An exception that escapes a handler goes to the
// error display and no further: it never crosses the window system's event
// loop. Controls and forms fire their events through here, with or without
// an application object.
#pragma once

#include "vcl/rtl/Classes.h"

#include <functional>

// Runs the handler; what escapes it goes to Layer::HandleException, which
// ignores the platform's silent abort and shows any other error. Nothing
// escapes: where the error cannot be shown, it is written to standard error.
void RunEventHandler(const std::function<void()>& handler);

// Shows one error. The application sets its own while it exists; without
// one, the error box comes up with the program file's title.
using TErrorDisplay = std::function<void(const Exception& error)>;
void SetErrorDisplay(TErrorDisplay display);
