// SPDX-License-Identifier: MIT
// Labels: STATIC controls, drawn over the form's background (the form
// answers WM_CTLCOLORSTATIC), those that size themselves measured in a device
// context in memory that the form keeps.
#include "Win32Native.h"

// An empty caption is as wide as a space, so that the label keeps a width.
SIZE CaptionSize(const TNativeForm& form, HFONT font, const std::wstring& caption)
{
    if (!form.Measuring)
        form.Measuring.emplace();
    const auto extent = form.Measuring->Measure(font, caption.empty() ? std::wstring(L" ") : caption);
    return {extent.Width, extent.LineHeight};
}
