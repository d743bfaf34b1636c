// SPDX-License-Identifier: MIT
// Labels: STATIC controls, drawn over the form's background (the form answers WM_CTLCOLORSTATIC).
#include "Win32Native.h"

namespace Native {

void SetWordWrap(TNativeControl& label, bool wordWrap)
{
    const LONG_PTR style = GetWindowLongPtrW(label.Handle, GWL_STYLE) & ~(SS_LEFT | SS_LEFTNOWORDWRAP);
    SetWindowLongPtrW(label.Handle, GWL_STYLE, style | (wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP));
}

TExtent TextExtent(const TNativeControl& label, const String& text)
{
    const DeviceContext context(label.Handle, reinterpret_cast<HFONT>(SendMessageW(label.Handle, WM_GETFONT, 0, 0)));
    return {context.TextWidth(Widen(text)), context.LineHeight()};
}

} // namespace Native
