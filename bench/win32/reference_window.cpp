// SPDX-License-Identifier: MIT
// The floor for start-up on Windows: the same window written directly with
// CreateWindowExW, as a Win32 engineer would write it, with the same places,
// texts, fonts, manifest and icon, but without the component layer and
// without handlers. Any Win32 program showing this window pays this.
#include "ui/Unit1Design.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <map>
#include <string>
#include <utility>

namespace {

// UTF-16 never needs more units than UTF-8 needs bytes, so a buffer of the byte count is large
// enough: six Cyrillic letters are 12 bytes and become 6 units. The resize then cuts the text to
// what was written. For an empty text the conversion returns 0 and the result stays empty.
std::wstring Widen(const std::string& utf8)
{
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                                             wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Static controls ask their parent for colours before they paint. Transparent text mode lets
    // the returned brush show behind the letters. The brush belongs to the system and must not be
    // deleted.
    case WM_CTLCOLORSTATIC:
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

struct Control {
    const wchar_t* className;
    DWORD style;
    DWORD extendedStyle;
};

// Gives only what differs between the kinds; wWinMain adds the child, visible, tab stop and
// disabled bits. The return after the switch serves a value that no case names.
Control ControlOf(const TControlDesign& row)
{
    switch (row.Kind) {
    case TControlKind::Label:
        // SS_NOPREFIX shows an ampersand as itself instead of underlining the next letter.
        return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
    case TControlKind::Edit:
        return {L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case TControlKind::Button:
        return {L"BUTTON", BS_PUSHBUTTON, 0};
    case TControlKind::CheckBox:
        return {L"BUTTON", BS_AUTOCHECKBOX, 0};
    case TControlKind::Memo:
        // ES_WANTRETURN keeps Enter in the box as a line break; otherwise IsDialogMessageW in the
        // message loop would use it to press the default button.
        return {L"EDIT", ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_WANTRETURN | WS_HSCROLL, WS_EX_CLIENTEDGE};
    }
    return {L"STATIC", 0, 0};
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"ReferenceWindow";
    RegisterClassExW(&windowClass);

    // WS_CLIPCHILDREN keeps the window from painting its background over the controls, which would
    // flicker.
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT frame{0, 0, Form1Design.ClientWidth, Form1Design.ClientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    const HWND window = CreateWindowExW(0, windowClass.lpszClassName, Widen(Form1Design.Caption).c_str(), style,
                                        CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                        frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);

    const std::wstring face = Widen(Form1Design.FontName);
    // One font for each pair of height and weight, shared by the controls that use it. Looking up
    // a new pair inserts a null handle, and the reference lets the lambda fill that entry in
    // place.
    std::map<std::pair<int, bool>, HFONT> fonts;
    const auto font = [&](int height, bool bold) {
        HFONT& made = fonts[{height, bold}];
        if (!made)
            made = CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                               face.c_str());
        return made;
    };
    int id = 100;
    for (const TControlDesign& row : Form1Design.Controls) {
        const Control control = ControlOf(row);
        std::wstring text = Widen(row.Text);
        if (row.Kind == TControlKind::Memo)
            text = L"\r\n\r\n\r\n\r\n\r\n\r\n";
        const DWORD tabStop = row.TabOrder == NoTab ? 0 : WS_TABSTOP;
        const DWORD disabled = row.Name == "Button4" ? WS_DISABLED : 0;
        // For a child window the menu argument carries its id, so the controls are numbered from
        // 100 in the order of the design's rows. That order is also the order in which Tab visits
        // them.
        const HWND child = CreateWindowExW(control.extendedStyle, control.className, text.c_str(),
                                           WS_CHILD | WS_VISIBLE | control.style | tabStop | disabled, row.Left,
                                           row.Top, row.Width, row.Height, window,
                                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id++)), instance, nullptr);
        // A row without a height of its own takes the form's.
        const int height = row.Font.Height ? *row.Font.Height : Form1Design.Font.Height;
        // No redraw is asked for, since the window is not on the screen yet. The control does not
        // take ownership of the font.
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font(height, row.Font.Bold)), FALSE);
    }

    // Shown only after every control exists and has its font, so the first painting is already the
    // complete one.
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // This handles Tab, arrows and other dialog keys. A message it has processed must not be
        // dispatched again, hence the continue.
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The loop ends after the window and its controls are destroyed, so no control still uses a
    // font when it is deleted.
    for (const auto& [key, made] : fonts)
        DeleteObject(made);
    return 0;
}
