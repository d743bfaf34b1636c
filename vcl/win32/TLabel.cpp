// SPDX-License-Identifier: MIT
#include "vcl/TLabel.h"

#include "Win32Native.h"

// Drawn over the form's background (its form answers WM_CTLCOLORSTATIC);
// an "&" in a caption is shown as it is.
TLabel::TLabel(TForm* Parent) : TControl(Parent, NewChildWindow(Parent, L"STATIC", SS_LEFT | SS_NOPREFIX, 0)) {}

String TLabel::Caption() const
{
    return WindowText(HandleOf(*this));
}

void TLabel::SetCaption(const String& caption)
{
    SetWindowTextW(HandleOf(*this), Widen(caption).c_str());
    AdjustBounds();
}

// Not yet told to screen readers on Windows, which name a control by the
// label just before it in the window's order: a label here may name several.
void TLabel::AddNamedControl(TControl& /*control*/) {}

void TLabel::ReadOptions(const TControlOptions& options)
{
    AutoSize_ = options.AutoSize;
    const HWND handle = HandleOf(*this);
    LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE) & ~(SS_LEFT | SS_LEFTNOWORDWRAP);
    SetWindowLongPtrW(handle, GWL_STYLE, style | (options.WordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP));
}

// An auto-sized label is as wide as its caption on one line and one line high;
// an empty caption is measured as a space, so the label keeps a width.
void TLabel::AdjustBounds()
{
    if (!AutoSize_)
        return;
    const HWND handle = HandleOf(*this);
    std::wstring text = Widen(Caption());
    if (text.empty())
        text = L" ";
    const auto font = reinterpret_cast<HFONT>(SendMessageW(handle, WM_GETFONT, 0, 0));
    const HDC context = GetDC(handle);
    const HGDIOBJ previous = SelectObject(context, font);
    SIZE size{};
    GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    SelectObject(context, previous);
    ReleaseDC(handle, context);
    SetWindowPos(handle, nullptr, 0, 0, size.cx, metrics.tmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
