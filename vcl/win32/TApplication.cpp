// SPDX-License-Identifier: MIT
// The application on Windows: the message loop, with a dialog's keyboard.
#include "Win32Native.h"

#include "vcl/Native.h"
#include "vcl/TButton.h"
#include "vcl/TMemo.h"

TApplication::TApplication() : TComponent(nullptr)
{
    Attach();
}

TApplication::~TApplication()
{
    Detach();
}

void TApplication::Initialize(int& /*argc*/, char** /*argv*/)
{
    if (Native_)
        return;
    Native_ = std::make_unique<TNativeApplication>(TNativeApplication{GetModuleHandleW(nullptr)});
    Title_ = TitleFromProgramFile(ProgramFilePath());
}

// Windows groups a program's windows on the taskbar by its file.
void TApplication::SetDesktopFileName(const String& /*name*/) {}

namespace {

// Enter presses the push button that has the focus, as Space does; the
// window has no default button.
bool PressFocusedButton(const MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN)
        return false;
    auto* button = dynamic_cast<TButton*>(ControlOf(message.hwnd));
    if (!button || !button->Enabled())
        return false;
    if ((message.lParam & (1 << 30)) == 0) // not a repeat of a key held down
        SendMessageW(message.hwnd, BM_CLICK, 0, 0);
    return true;
}

// Tab and Shift+Tab move on from the memo too, as from any control of the
// form: a multi-line EDIT would keep the key for itself.
bool TabOutOfMemo(const MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB || GetKeyState(VK_CONTROL) < 0 ||
        !dynamic_cast<TMemo*>(ControlOf(message.hwnd)))
        return false;
    const HWND window = GetAncestor(message.hwnd, GA_ROOT);
    if (const HWND next = GetNextDlgTabItem(window, message.hwnd, GetKeyState(VK_SHIFT) < 0)) {
        SetFocus(next);
        if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
            SendMessageW(next, EM_SETSEL, 0, -1);
    }
    return true;
}

// With a dialog's keyboard: Tab and Shift+Tab move through the tab order,
// Space presses a focused button or toggles a check box.
void Dispatch(MSG& message)
{
    if (PressFocusedButton(message) || TabOutOfMemo(message))
        return;
    const HWND window = GetAncestor(message.hwnd, GA_ROOT);
    if (window && IsDialogMessageW(window, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

} // namespace

void TApplication::Run()
{
    if (!MainForm_)
        return;
    MainForm_->Native().QuitWhenDestroyed = true;
    MainForm_->Show();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        Dispatch(message);
}

void TApplication::ProcessMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        Dispatch(message);
    }
}

String ProgramFilePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return Narrow(path);
        }
        path.resize(path.size() * 2);
    }
}

String TitleFromProgramFile(const String& path)
{
    std::wstring name = Widen(path);
    name = name.substr(std::min(name.size(), name.find_last_of(L"/\\") + 1));
    name.resize(std::min(name.size(), name.find(L'.')));
    if (name.size() > 1)
        CharLowerBuffW(name.data() + 1, static_cast<DWORD>(name.size() - 1));
    return Narrow(name);
}
