// SPDX-License-Identifier: MIT
// The window driver over the Windows API: the messages that the user's input
// becomes, through the application's own message loop, and the controls' own
// state read back by message.
#include "tests/support/WindowDriver.h"

#include "Win32Native.h"

#include "vcl/TButtonControl.h"

#include <cstring>
#include <utility>

namespace {

void Pump()
{
    Application->ProcessMessages();
}

// A key's press and release, posted to the control with the focus as the
// keyboard would, and passed through the message loop.
void PostKey(WORD key, bool extended = false)
{
    const HWND focus = GetFocus();
    if (!focus)
        return;
    const UINT scanCode = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    const LPARAM down = 1 | (static_cast<LPARAM>(scanCode) << 16) | (extended ? (1 << 24) : 0);
    PostMessageW(focus, WM_KEYDOWN, key, down);
    PostMessageW(focus, WM_KEYUP, key, down | (1 << 30) | (static_cast<LPARAM>(1) << 31));
    Pump();
}

// A control character, as Ctrl with a letter types it.
void PostControlCharacter(wchar_t character)
{
    if (const HWND focus = GetFocus()) {
        PostMessageW(focus, WM_CHAR, character, 1);
        Pump();
    }
}

void TypeCharacters(HWND handle, const std::wstring& text)
{
    for (wchar_t unit : text)
        SendMessageW(handle, WM_CHAR, unit, 1);
    Pump();
}

// What the box seen during the click showed.
std::optional<Driver::SeenBox> Seen;

BOOL CALLBACK CountButton(HWND child, LPARAM count)
{
    wchar_t className[16] = {};
    GetClassNameW(child, className, 16);
    if (lstrcmpiW(className, L"Button") == 0 && IsWindowVisible(child))
        ++*reinterpret_cast<int*>(count);
    return TRUE;
}

BOOL CALLBACK FindErrorIcon(HWND child, LPARAM found)
{
    wchar_t className[16] = {};
    GetClassNameW(child, className, 16);
    const auto style = GetWindowLongPtrW(child, GWL_STYLE);
    if (lstrcmpiW(className, L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON &&
        reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == LoadIconW(nullptr, IDI_ERROR))
        *reinterpret_cast<bool*>(found) = true;
    return TRUE;
}

// A message box is a dialog of the system's class "#32770" on this thread.
BOOL CALLBACK ReadAndCloseBox(HWND window, LPARAM)
{
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (lstrcmpW(className, L"#32770") != 0 || !IsWindowVisible(window))
        return TRUE;
    Driver::SeenBox box{WindowText(window), WindowText(GetDlgItem(window, 0xFFFF)), false, false};
    EnumChildWindows(window, FindErrorIcon, reinterpret_cast<LPARAM>(&box.errorIcon));
    int buttons = 0;
    EnumChildWindows(window, CountButton, reinterpret_cast<LPARAM>(&buttons));
    box.oneOkButton = buttons == 1 && GetDlgItem(window, IDOK) != nullptr;
    Seen = box;
    // Return, on the box's focused button.
    const HWND focus = GetFocus();
    PostMessageW(focus ? focus : window, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageW(focus ? focus : window, WM_KEYUP, VK_RETURN, 1 | (1 << 30) | (static_cast<LPARAM>(1) << 31));
    return FALSE;
}

// Runs inside the box's own modal loop.
void CALLBACK LookForBox(HWND, UINT, UINT_PTR, DWORD)
{
    if (!Seen)
        EnumThreadWindows(GetCurrentThreadId(), ReadAndCloseBox, 0);
}

} // namespace

namespace Driver {

bool ShowActive(TForm& form)
{
    form.Show();
    SetForegroundWindow(WindowOf(form));
    SetActiveWindow(WindowOf(form));
    Pump();
    return GetActiveWindow() == WindowOf(form);
}

// A click on a disabled control reaches nothing, as the user's does.
void Click(const TControl& control)
{
    const HWND handle = HandleOf(control);
    if (!IsWindowEnabled(handle))
        return;
    if (dynamic_cast<const TButtonControl*>(&control)) {
        SendMessageW(handle, BM_CLICK, 0, 0);
    } else {
        RECT client{};
        GetClientRect(handle, &client);
        const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
        SetFocus(handle);
        SendMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, middle);
        SendMessageW(handle, WM_LBUTTONUP, 0, middle);
    }
    Pump();
}

void Type(const TEdit& edit, const String& text)
{
    const HWND handle = HandleOf(edit);
    SetFocus(handle);
    SendMessageW(handle, EM_SETSEL, 0, -1);
    if (text.empty())
        SendMessageW(handle, WM_CHAR, VK_BACK, 1);
    TypeCharacters(handle, Widen(text));
}

void TypeAtCursor(const TControl& control, const String& text)
{
    SetFocus(HandleOf(control));
    TypeCharacters(HandleOf(control), Widen(text));
}

void Focus(const TControl& control)
{
    SetFocus(HandleOf(control));
    Pump();
}

void Press(Key key)
{
    switch (key) {
    case Key::Return:
        PostKey(VK_RETURN);
        break;
    case Key::KeypadEnter:
        PostKey(VK_RETURN, true);
        break;
    case Key::Space:
        PostKey(VK_SPACE);
        break;
    case Key::Tab:
        PostKey(VK_TAB);
        break;
    case Key::SelectAll:
        SendMessageW(GetFocus(), EM_SETSEL, 0, -1);
        break;
    case Key::Undo:
        PostControlCharacter(0x1A); // Ctrl+Z
        break;
    case Key::Paste:
        PostControlCharacter(0x16); // Ctrl+V
        break;
    }
}

String Shown(const TControl& control)
{
    String text = WindowText(HandleOf(control));
    for (std::size_t at; (at = text.find("\r\n")) != String::npos;)
        text.erase(at, 1);
    return text;
}

bool ShownChecked(const TCheckBox& box)
{
    return SendMessageW(HandleOf(box), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool ShownEnabled(const TControl& control)
{
    return IsWindowEnabled(HandleOf(control)) != FALSE;
}

String FocusedControl()
{
    const TControl* focused = ControlOf(GetFocus());
    return focused ? focused->Name() : String();
}

void ProcessEvents()
{
    Pump();
}

void SetClipboardText(const String& text)
{
    const std::wstring wide = Widen(text);
    if (!OpenClipboard(nullptr))
        return;
    EmptyClipboard();
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
        GlobalUnlock(memory);
        if (!SetClipboardData(CF_UNICODETEXT, memory))
            GlobalFree(memory);
    }
    CloseClipboard();
}

std::optional<SeenBox> ClickAndCloseMessageBox(const TControl& control)
{
    Seen.reset();
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, LookForBox);
    Click(control);
    KillTimer(nullptr, timer);
    return std::exchange(Seen, std::nullopt);
}

} // namespace Driver
