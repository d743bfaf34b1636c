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
    std::optional<MeasuringContext>& measuring = label.Form->Measuring;
    if (!measuring)
        measuring.emplace();
    const auto extent =
        measuring->Measure(reinterpret_cast<HFONT>(SendMessageW(label.Handle, WM_GETFONT, 0, 0)), Widen(text));
    return {extent.Width, extent.LineHeight};
}

} // namespace Native
