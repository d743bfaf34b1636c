// SPDX-License-Identifier: MIT
// Text boxes: single-line EDIT controls, which scroll with their text. A
// text box's limit holds the user back, not the program: a text longer than
// the limit moves it up, so that the user can still edit what the program
// wrote. The control's own single level of undo is the box's: the program's
// writes empty it.
#include "Win32Kind.h"

#include "vcl/contract/Layer.h"

#include <algorithm>

namespace {

DWORD EditStyle(const Native::TControlRow&)
{
    return ES_AUTOHSCROLL | ES_LEFT;
}

int LimitFor(const std::wstring& text)
{
    return std::max<int>(Layer::UserTextLimit, static_cast<int>(text.size()));
}

void EditCreated(TNativeControl& control, const Native::TControlRow&, const std::wstring& text)
{
    SetTextLimit(control, LimitFor(text));
}

void WriteEditText(TNativeControl& control, const std::wstring& text)
{
    if (const int limit = LimitFor(text); limit != control.TextLimit)
        SetTextLimit(control, limit);
    SetWindowText(control, text);
    SendMessageW(control.Handle, EM_EMPTYUNDOBUFFER, 0, 0);
}

} // namespace

const TWin32Kind Win32Edit{L"EDIT",     EditStyle,     WS_EX_CLIENTEDGE, TextAsItIs,
                           EditCreated, WriteEditText, nullptr,          false};

namespace Native {

// Its form passes the control's EN_CHANGE on, which follows the program's writes too.
void OnTextChange(TNativeControl& control, std::function<void()> handler)
{
    control.TextChange = std::move(handler);
}

} // namespace Native
