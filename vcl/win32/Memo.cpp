// SPDX-License-Identifier: MIT
// The memo: a multi-line EDIT control. Return in it starts a new line; Tab
// moves on from it, as from any control of the form.
#include "Win32Kind.h"

namespace {

// ES_AUTOHSCROLL keeps long lines from wrapping, so the lines counted below are those the text's
// breaks make. Without ES_WANTRETURN a dialog's keyboard would take Enter for a default button.
DWORD MemoStyle(const Native::TControlRow& row)
{
    return static_cast<DWORD>(ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_WANTRETURN |
                              (row.HorizontalScroll ? WS_HSCROLL : 0));
}

// Its lines are separated by "\r\n".
std::wstring MemoText(const std::wstring& text)
{
    // Expects bare "\n" breaks: "a\nb" becomes "a\r\nb", but a "\r" already there is kept and gets
    // a second one after it.
    std::wstring lines;
    for (wchar_t c : text)
        lines += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
    return lines;
}

void MemoCreated(TNativeControl& control, const Native::TControlRow& row, const std::wstring&)
{
    SetTextLimit(control, row.MaxLength);
}

// Sets the result only when it returns true. lParam points to a key message only for WM_GETDLGCODE
// and may be null even then, hence the order of the tests. Ctrl+Tab is left alone.
bool AnswerMemo(TNativeControl& control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    const auto* key = reinterpret_cast<const MSG*>(lParam);
    if (message != WM_GETDLGCODE || !key || key->message != WM_KEYDOWN || key->wParam != VK_TAB ||
        GetKeyState(VK_CONTROL) < 0)
        return false;
    // WantsKey tests all three flags for Tab, so any one left set would keep the key in the memo.
    result =
        CallClassProcedure(control, message, wParam, lParam) & ~(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
    return true;
}

// The program writes past the user's limit and leaves nothing the user could undo.
void ReplaceSelection(const TNativeControl& memo, const std::wstring& text)
{
    // Zero lifts the limit to the control's maximum; the user's limit must come back after the
    // write.
    SendMessageW(memo.Handle, EM_SETLIMITTEXT, 0, 0);
    SendMessageW(memo.Handle, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(memo.Handle, EM_SETLIMITTEXT, static_cast<WPARAM>(memo.TextLimit), 0);
    SendMessageW(memo.Handle, EM_EMPTYUNDOBUFFER, 0, 0);
}

} // namespace

const TWin32Kind Win32Memo{L"EDIT",     MemoStyle,     WS_EX_CLIENTEDGE, MemoText,
                           MemoCreated, SetWindowText, AnswerMemo,       false};

namespace Native {

int LineCount(const TNativeControl& memo)
{
    return static_cast<int>(SendMessageW(memo.Handle, EM_GETLINECOUNT, 0, 0));
}

String Line(const TNativeControl& memo, int index)
{
    // EM_LINELENGTH wants a character's position, not a line's number.
    const auto start = SendMessageW(memo.Handle, EM_LINEINDEX, static_cast<WPARAM>(index), 0);
    const auto length =
        static_cast<std::size_t>(SendMessageW(memo.Handle, EM_LINELENGTH, static_cast<WPARAM>(start), 0));
    // EM_GETLINE takes the buffer's size in its first character.
    std::wstring line(std::max<std::size_t>(length, 1), L'\0');
    // An empty line still has a buffer of one character, so this write has room.
    line[0] = static_cast<wchar_t>(length);
    const auto copied =
        SendMessageW(memo.Handle, EM_GETLINE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(line.data()));
    // EM_GETLINE adds no terminating null; its count gives the length.
    line.resize(static_cast<std::size_t>(copied));
    return Narrow(line);
}

void ReplaceLine(TNativeControl& memo, int index, const String& line)
{
    const auto start = SendMessageW(memo.Handle, EM_LINEINDEX, static_cast<WPARAM>(index), 0);
    const auto length = SendMessageW(memo.Handle, EM_LINELENGTH, static_cast<WPARAM>(start), 0);
    SendMessageW(memo.Handle, EM_SETSEL, static_cast<WPARAM>(start), start + length);
    ReplaceSelection(memo, Widen(line));
}

void AppendLine(TNativeControl& memo, const String& line)
{
    const int end = GetWindowTextLengthW(memo.Handle);
    // An empty selection at the end makes the replacement an insertion.
    SendMessageW(memo.Handle, EM_SETSEL, static_cast<WPARAM>(end), end);
    ReplaceSelection(memo, L"\r\n" + Widen(line));
}

} // namespace Native
