// SPDX-License-Identifier: MIT
// Labels: STATIC controls, drawn over the form's background (the form
// answers WM_CTLCOLORSTATIC), their captions measured in a device context in
// memory that the form keeps.
#include "Win32Native.h"

namespace Native {

TExtent TextExtent(const TNativeForm& form, const TControlFont& font, const String& text)
{
    if (!form.Measuring)
        form.Measuring.emplace();
    const auto extent = form.Measuring->Measure(ControlFontOf(form, font), Widen(text));
    return {extent.Width, extent.LineHeight};
}

} // namespace Native
