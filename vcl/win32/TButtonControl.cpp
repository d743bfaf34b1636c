// SPDX-License-Identifier: MIT
#include "vcl/TButtonControl.h"

#include "Win32Native.h"

// Shows the caption as the button's window text, converted to UTF-16.
void TButtonControl::SetCaption(const String& caption)
{
    SetWindowTextW(HandleOf(*this), Widen(caption).c_str());
}
