// SPDX-License-Identifier: MIT
#include "Win32Native.h"

#include "vcl/ErrorText.h"
#include "vcl/Native.h"

void ShowErrorBox(const TForm* owner, const String& title, const Exception& error)
{
    HWND parent = GetActiveWindow();
    if (!parent && owner)
        parent = WindowOf(*owner);
    MessageBoxW(parent, Widen(ErrorBoxText(error)).c_str(), Widen(title).c_str(), MB_OK | MB_ICONERROR);
}
