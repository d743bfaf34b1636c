// SPDX-License-Identifier: MIT
#include "vcl/TMemo.h"

#include "Win32Native.h"

namespace {

// The text up to its first line break, which would start a line of its own.
std::wstring FirstLineOf(std::wstring text)
{
    text.resize(std::min(text.size(), text.find_first_of(L"\r\n")));
    return text;
}

// The program writes past the user's limit and leaves nothing the user could undo.
void ReplaceSelection(HWND memo, const std::wstring& text)
{
    const auto limit = SendMessageW(memo, EM_GETLIMITTEXT, 0, 0);
    SendMessageW(memo, EM_SETLIMITTEXT, 0, 0);
    SendMessageW(memo, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(memo, EM_SETLIMITTEXT, static_cast<WPARAM>(limit), 0);
    SendMessageW(memo, EM_EMPTYUNDOBUFFER, 0, 0);
}

} // namespace

// Return starts a new line; Tab moves on to the next control, as in a dialog.
TMemo::TMemo(TForm* Parent)
    : TControl(Parent, NewChildWindow(Parent, L"EDIT",
                                      ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_WANTRETURN | WS_HSCROLL,
                                      WS_EX_CLIENTEDGE))
{
}

int TMemo::LineCount() const
{
    return static_cast<int>(SendMessageW(HandleOf(*this), EM_GETLINECOUNT, 0, 0));
}

String TMemo::Line(int index) const
{
    const HWND memo = HandleOf(*this);
    if (index < 0 || index >= LineCount())
        return {};
    const auto start = SendMessageW(memo, EM_LINEINDEX, static_cast<WPARAM>(index), 0);
    const auto length = static_cast<std::size_t>(SendMessageW(memo, EM_LINELENGTH, static_cast<WPARAM>(start), 0));
    // EM_GETLINE takes the buffer's size in its first character.
    std::wstring line(std::max<std::size_t>(length, 1), L'\0');
    line[0] = static_cast<wchar_t>(length);
    const auto copied =
        SendMessageW(memo, EM_GETLINE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(line.data()));
    line.resize(static_cast<std::size_t>(copied));
    return Narrow(line);
}

void TMemo::SetLine(int index, const String& text)
{
    const HWND memo = HandleOf(*this);
    if (index < 0 || index >= LineCount())
        return;
    const auto start = SendMessageW(memo, EM_LINEINDEX, static_cast<WPARAM>(index), 0);
    const auto length = SendMessageW(memo, EM_LINELENGTH, static_cast<WPARAM>(start), 0);
    SendMessageW(memo, EM_SETSEL, static_cast<WPARAM>(start), start + length);
    ReplaceSelection(memo, FirstLineOf(Widen(text)));
}

void TMemo::AddLine(const String& text)
{
    const HWND memo = HandleOf(*this);
    const int end = GetWindowTextLengthW(memo);
    SendMessageW(memo, EM_SETSEL, static_cast<WPARAM>(end), end);
    ReplaceSelection(memo, L"\r\n" + FirstLineOf(Widen(text)));
}

void TMemo::ReadOptions(const TControlOptions& options)
{
    const HWND memo = HandleOf(*this);
    SendMessageW(memo, EM_SETLIMITTEXT, static_cast<WPARAM>(options.MaxLength), 0);
    if (!options.HorizontalScroll)
        ShowScrollBar(memo, SB_HORZ, FALSE);
}

void TMemo::SetDesignText(const String& lines)
{
    std::wstring text;
    for (wchar_t c : Widen(lines))
        text += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
    const HWND memo = HandleOf(*this);
    SetWindowTextW(memo, text.c_str());
    SendMessageW(memo, EM_EMPTYUNDOBUFFER, 0, 0);
}
