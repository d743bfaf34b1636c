// SPDX-License-Identifier: MIT
// The window driver over the Windows API: the user's input as the system
// takes it (SendInput), to the window under the pointer or with the focus,
// through the application's own message loop; the controls' own state read
// back by message, and what a screen reader is told through Active
// Accessibility.
#include "tests/support/WindowDriver.h"

#include "tests/support/win32/Win32Objects.h"

#include "vcl/TApplication.h"

#include <oleacc.h>

#include <cstring>
#include <utility>
#include <vector>

namespace {

// Plays the user of a Win32 window by putting mouse and keyboard records into the system's input
// queue and then letting the application process its messages. Clicks and keys go through Send, so
// a call returns after that processing; only the Return that closes a message box goes straight to
// SendInput, because the box's own loop takes it. What a control shows is read from its window by
// handle, without any input. A message box holds up the click that opened it, so a timer callback
// reads and closes it from inside and hands the result over in Seen.
void Pump()
{
    Application->ProcessMessages();
}

// One SendInput call carries the whole sequence, so no other input falls between its records. An
// empty vector adds no input and only pumps.
void Send(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Pump();
}

// The pointer's place in the units of absolute input: 0 to 65535 across the screen.
INPUT MouseAt(POINT screen, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    // On a screen 1920 wide, x = 960 becomes 960 * 65536 / 1920 = 32768. MulDiv keeps the product
    // in 64 bits and rounds the quotient.
    input.mi.dx = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | flags;
    return input;
}

void ClickOnScreen(POINT screen)
{
    Send({MouseAt(screen, 0), MouseAt(screen, MOUSEEVENTF_LEFTDOWN), MouseAt(screen, MOUSEEVENTF_LEFTUP)});
}

// The extended flag tells apart keys that share a virtual key: keypad Enter from Return, and the
// arrows, Home and End from their twins on the keypad.
INPUT KeyInput(WORD key, bool up, bool extended = false)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

void PressKey(WORD key, bool extended = false)
{
    Send({KeyInput(key, false, extended), KeyInput(key, true, extended)});
}

void PressWithControl(WORD key)
{
    // Control goes down first and up last, so the key arrives as a chord and no modifier stays
    // held for the next press.
    Send({KeyInput(VK_CONTROL, false), KeyInput(key, false), KeyInput(key, true), KeyInput(VK_CONTROL, true)});
}

// The EDIT control knows no Ctrl+A: from the start of the text to its end, with Shift held.
void SelectAll()
{
    // Shift goes down only after Home, so Home just moves the caret and End then selects from
    // there.
    Send({KeyInput(VK_CONTROL, false), KeyInput(VK_HOME, false, true), KeyInput(VK_HOME, true, true),
          KeyInput(VK_SHIFT, false), KeyInput(VK_END, false, true), KeyInput(VK_END, true, true),
          KeyInput(VK_SHIFT, true), KeyInput(VK_CONTROL, true)});
}

// Each UTF-16 unit as a character of its own, as an input method types it.
void TypeCharacters(const std::wstring& text)
{
    std::vector<INPUT> inputs;
    // wVk stays 0, as KEYEVENTF_UNICODE requires. Three letters make six records; a character
    // outside the BMP goes as two surrogates, each pressed and released.
    for (wchar_t unit : text)
        for (bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = unit;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
    Send(std::move(inputs));
}

// What the box seen during the click showed.
std::optional<Driver::SeenBox> Seen;

// The counter travels as a pointer in the LPARAM, and TRUE keeps the enumeration going to the last
// child.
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
    // The static's type is a value in the low bits, not a flag, hence the mask. LoadIconW returns
    // the shared system icon, so comparing handles is enough.
    if (lstrcmpiW(className, L"Static") == 0 && IsWindowVisible(child) && (style & SS_TYPEMASK) == SS_ICON &&
        reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == LoadIconW(nullptr, IDI_ERROR))
        *reinterpret_cast<bool*>(found) = true;
    return TRUE;
}

// A message box is a dialog of the system's class "#32770" on this thread.
BOOL CALLBACK ReadAndCloseBox(HWND window, LPARAM)
{
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    // A longer class name is cut to 15 characters and cannot match. TRUE moves on to the thread's
    // next window.
    if (lstrcmpW(className, L"#32770") != 0 || !IsWindowVisible(window))
        return TRUE;
    Driver::SeenBox box{WindowText(window), WindowText(GetDlgItem(window, 0xFFFF)), false, false};
    EnumChildWindows(window, FindErrorIcon, reinterpret_cast<LPARAM>(&box.errorIcon));
    int buttons = 0;
    EnumChildWindows(window, CountButton, reinterpret_cast<LPARAM>(&buttons));
    box.oneOkButton = buttons == 1 && GetDlgItem(window, IDOK) != nullptr;
    // Set before Return is sent: later timer ticks then leave the box alone, and no second Return
    // follows while it closes.
    Seen = box;
    // Return, on the box's focused button.
    SendInput(2, std::vector<INPUT>{KeyInput(VK_RETURN, false), KeyInput(VK_RETURN, true)}.data(), sizeof(INPUT));
    return FALSE;
}

// Runs inside the box's own modal loop.
void CALLBACK LookForBox(HWND, UINT, UINT_PTR, DWORD)
{
    if (!Seen)
        EnumThreadWindows(GetCurrentThreadId(), ReadAndCloseBox, 0);
}

// Takes over the BSTR and frees it after the copy; null gives an empty string.
String FromBstr(BSTR text)
{
    const String narrow = text ? Narrow(std::wstring_view(text, SysStringLen(text))) : String();
    SysFreeString(text);
    return narrow;
}

} // namespace

namespace Driver {

// Windows may refuse the foreground, so the result comes from asking which window is active once
// the messages have run.
bool ShowActive(TForm& form)
{
    form.Show();
    SetForegroundWindow(WindowOf(form));
    SetActiveWindow(WindowOf(form));
    Pump();
    return GetActiveWindow() == WindowOf(form);
}

void Click(const TControl& control)
{
    RECT bounds{};
    // These are screen coordinates, so the midpoint needs no conversion: left 100 and right 175
    // give x = 137.
    GetWindowRect(HandleOf(control), &bounds);
    ClickOnScreen({(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2});
}

void ClickAt(const TForm& form, int x, int y)
{
    // x and y count from the corner of the client area, without title bar and frame.
    POINT point{x, y};
    ClientToScreen(WindowOf(form), &point);
    ClickOnScreen(point);
}

void Type(const TEdit& edit, const String& text)
{
    SetFocus(HandleOf(edit));
    SelectAll();
    // Typed characters replace the selection, but an empty text sends none, so Backspace has to
    // clear the box.
    if (text.empty())
        PressKey(VK_BACK);
    TypeCharacters(Widen(text));
}

// Selects nothing first: the text goes in at the caret, or over whatever the control has selected
// at that moment.
void TypeAtCursor(const TControl& control, const String& text)
{
    SetFocus(HandleOf(control));
    TypeCharacters(Widen(text));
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
        PressKey(VK_RETURN);
        break;
    case Key::KeypadEnter:
        PressKey(VK_RETURN, true);
        break;
    case Key::Space:
        PressKey(VK_SPACE);
        break;
    case Key::Tab:
        PressKey(VK_TAB);
        break;
    case Key::ShiftTab:
        Send({KeyInput(VK_SHIFT, false), KeyInput(VK_TAB, false), KeyInput(VK_TAB, true), KeyInput(VK_SHIFT, true)});
        break;
    case Key::Right:
        PressKey(VK_RIGHT, true);
        break;
    case Key::Left:
        PressKey(VK_LEFT, true);
        break;
    case Key::SelectAll:
        SelectAll();
        break;
    case Key::Undo:
        PressWithControl('Z');
        break;
    case Key::Paste:
        PressWithControl('V');
        break;
    }
}

String Shown(const TControl& control)
{
    String text = WindowText(HandleOf(control));
    // Drops the CR of each pair, so that lines end in a plain line feed: "a\r\nb" has it at 1 and
    // becomes "a\nb". A lone CR stays.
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
    const TNativeControl* focused = ControlOfWindow(GetFocus());
    return focused ? focused->Name : String();
}

Heard HeardOf(const TControl& control)
{
    IAccessible* accessible = nullptr;
    // Without an accessible object both fields carry a marker, which differs from a name that is
    // merely empty.
    if (FAILED(AccessibleObjectFromWindow(HandleOf(control), static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return {"<not accessible>", "<not accessible>"};
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    BSTR description = nullptr;
    accessible->get_accName(self, &name);
    accessible->get_accDescription(self, &description);
    accessible->Release();
    return {FromBstr(name), FromBstr(description)};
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
    // Counts the terminator that CF_UNICODETEXT needs: three letters take 4 units, 8 bytes.
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
        GlobalUnlock(memory);
        // On success the system owns the memory, so it is freed here only when the call fails.
        if (!SetClipboardData(CF_UNICODETEXT, memory))
            GlobalFree(memory);
    }
    CloseClipboard();
}

String ClipboardText()
{
    String text;
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        // The handle stays the clipboard's: the text is copied while it is locked, and the handle
        // is not freed.
        text = Narrow(static_cast<const wchar_t*>(GlobalLock(data)));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

std::optional<SeenBox> ClickAndCloseMessageBox(const TControl& control)
{
    Seen.reset();
    // Has to be set before the click, which returns only after the box has closed. Without a
    // window the system picks the id, and KillTimer needs that one.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, LookForBox);
    Click(control);
    KillTimer(nullptr, timer);
    // Empty when no box came up; the exchange leaves nothing behind for the next call.
    return std::exchange(Seen, std::nullopt);
}

} // namespace Driver
