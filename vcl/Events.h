// SPDX-License-Identifier: MIT
// Running event handlers. An exception that escapes a handler goes to the
// error display and no further: it never crosses the window system's event
// loop. Controls and forms fire their events through here, with or without
// an application object.
#pragma once

#include "rtl/Classes.h"

#include <exception>
#include <functional>

void RunEventHandler(const std::function<void()>& handler);

// The platform's silent abort is ignored; any other error is shown. Nothing
// escapes: where the error cannot be shown, it is written to standard error.
void HandleException(std::exception_ptr error) noexcept;

// Shows one error. The application sets its own while it exists; without
// one, the error box comes up with the program file's title.
using TErrorDisplay = std::function<void(const Exception& error)>;
void SetErrorDisplay(TErrorDisplay display);
