// SPDX-License-Identifier: MIT
// Labels: STATIC controls, drawn over the form's background (the form
// answers WM_CTLCOLORSTATIC), those that size themselves measured in a device
// context in memory that the form keeps.
#include "Win32Kind.h"

// An empty caption is as wide as a space, so that the label keeps a width.
SIZE CaptionSize(const TNativeForm& form, HFONT font, const std::wstring& caption)
{
    if (!form.Measuring)
        form.Measuring.emplace();
    const auto extent = form.Measuring->Measure(font, caption.empty() ? std::wstring(L" ") : caption);
    return {extent.Width, extent.LineHeight};
}

namespace {

// An "&" in a caption is shown as it is.
DWORD LabelStyle(const Native::TControlRow& row)
{
    return static_cast<DWORD>((row.WordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP) | SS_NOPREFIX);
}

} // namespace

const TWin32Kind Win32Label{L"STATIC", LabelStyle, 0, TextAsItIs, nullptr, SetWindowText, nullptr, false};
