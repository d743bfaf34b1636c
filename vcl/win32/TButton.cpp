// SPDX-License-Identifier: MIT
#include "vcl/TButton.h"

#include "Win32Native.h"

// Its form passes the button's BN_CLICKED on as a click; Enter on the focused
// button is the message loop's.
TButton::TButton(TForm* Parent) : TButtonControl(Parent, NewChildWindow(Parent, L"BUTTON", BS_PUSHBUTTON, 0)) {}
