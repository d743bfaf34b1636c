// SPDX-License-Identifier: MIT
#include "Win32Native.h"

namespace Native {

// Shows a modal error box over the thread's active window, or the owner's when none is active.
void ShowErrorBox(const TNativeForm* owner, const String& title, const String& text)
{
    HWND parent = GetActiveWindow();
    if (!parent && owner)
        parent = owner->Window;
    MessageBoxW(parent, Widen(text).c_str(), Widen(title).c_str(), MB_OK | MB_ICONERROR);
}

} // namespace Native
