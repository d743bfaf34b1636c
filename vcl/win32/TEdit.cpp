// SPDX-License-Identifier: MIT
#include "vcl/TEdit.h"

#include "Win32Native.h"

#include <algorithm>

// The EDIT control's own single level of undo is the box's; a line break
// that is pasted goes no further than the first line, as the control itself
// cuts it there.
TEdit::TEdit(TForm* Parent)
    : TControl(Parent, NewChildWindow(Parent, L"EDIT", ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE))
{
    SendMessageW(HandleOf(*this), EM_SETLIMITTEXT, UserTextLimit, 0);
}

String TEdit::Text() const
{
    return WindowText(HandleOf(*this));
}

// A write by the program, which the user cannot undo. The control's limit
// holds the user back, not the program; a longer text moves it up so that
// the user can still edit what the program wrote.
void TEdit::SetText(const String& text)
{
    const HWND handle = HandleOf(*this);
    const std::wstring wide = Widen(text);
    const auto limit = static_cast<WPARAM>(std::max<std::size_t>(UserTextLimit, wide.size()));
    if (static_cast<WPARAM>(SendMessageW(handle, EM_GETLIMITTEXT, 0, 0)) != limit)
        SendMessageW(handle, EM_SETLIMITTEXT, limit, 0);
    SetWindowTextW(handle, wide.c_str());
    SendMessageW(handle, EM_EMPTYUNDOBUFFER, 0, 0);
}

// Not yet told to screen readers on Windows, which describe a check box by
// its own caption.
void TEdit::AddDescribedControl(TControl& /*control*/) {}
