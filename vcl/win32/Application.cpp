// SPDX-License-Identifier: MIT
// The application on Windows: the message loop, and texts at the boundary.
#include "Win32Native.h"

// Pumps the thread's messages and converts texts between the program's UTF-8 and the system's
// UTF-16. RunEventLoop waits for messages until the quit message, ProcessMessages empties the
// queue and returns, and both hand a message to Dispatch, where the form's keyboard sees it first.
// Texts from the system come back through Narrow.
void TNativeDelete::operator()(TNativeApplication* application) const noexcept
{
    EndAccessibility();
    delete application;
}

namespace {

void Dispatch(MSG& message)
{
    // HandleFormKey ends in IsDialogMessageW, which translates and dispatches by itself: a message
    // it took must not be dispatched twice.
    if (HandleFormKey(message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

} // namespace

namespace Native {

TNativeHandle<TNativeApplication> OpenApplication(int& /*argc*/, char** /*argv*/)
{
    return TNativeHandle<TNativeApplication>(new TNativeApplication);
}

bool RunEventLoop(TNativeApplication& /*application*/, TNativeForm& mainForm)
{
    // The form's WM_DESTROY reads this flag and posts the quit message that ends the loop.
    mainForm.QuitWhenDestroyed = true;
    MSG message;
    // GetMessageW gives 0 for WM_QUIT but -1 for an error, so a plain test for non-zero would go
    // on after a failure.
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        Dispatch(message);
    return true;
}

void ProcessMessages(TNativeApplication& /*application*/)
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Posted again with its exit code, so that the RunEventLoop further up the stack still
            // gets it.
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
        // A path that does not fit is cut, and the length is then the buffer's size: 259 of 260 is
        // whole, 260 means another try with 520.
        if (length < path.size()) {
            path.resize(length);
            return Narrow(path);
        }
        path.resize(path.size() * 2);
    }
}

String LowerCase(const String& text)
{
    std::wstring wide = Widen(text);
    if (!wide.empty())
        CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return Narrow(wide);
}

} // namespace Native

std::wstring Widen(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

String Narrow(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0, nullptr, nullptr);
    String narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), narrow.data(), size, nullptr,
                        nullptr);
    return narrow;
}

String WindowText(HWND handle)
{
    // One more for the terminating null, which the resize drops: "abc" takes 4, then 3.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}
