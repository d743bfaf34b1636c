// SPDX-License-Identifier: MIT
// Runs a GoogleTest suite inside the component layer's application on
// Windows. What it prints goes out at once: a program that ends abruptly
// leaves its output up to then, not an empty log.
#include "Win32Native.h"

#include "vcl/TApplication.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// A modal window that no test expects would block the suite until CTest gives
// up on it; this fails the running test after a few seconds and closes it.
// A message box is a dialog of the system's class "#32770" on this thread;
// its own loop runs the timer.
class UnexpectedModalGuard
{
public:
    UnexpectedModalGuard() { Timer = SetTimer(nullptr, 0, 250, Check); }
    ~UnexpectedModalGuard() { KillTimer(nullptr, Timer); }
    UnexpectedModalGuard(const UnexpectedModalGuard&) = delete;
    UnexpectedModalGuard& operator=(const UnexpectedModalGuard&) = delete;

private:
    static BOOL CALLBACK FindBox(HWND window, LPARAM found)
    {
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        if (lstrcmpW(className, L"#32770") != 0 || !IsWindowVisible(window))
            return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }

    static void CALLBACK Check(HWND, UINT, UINT_PTR, DWORD now)
    {
        HWND box = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&box));
        if (box != Seen) {
            Seen = box;
            SeenSince = now;
            return;
        }
        if (!box || now - SeenSince < 3000)
            return;
        ADD_FAILURE() << "a modal window stayed open for 3 s: \"" << WindowText(box) << '"';
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        Seen = nullptr;
    }

    static inline HWND Seen = nullptr;
    static inline DWORD SeenSince = 0;
    UINT_PTR Timer;
};

} // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    testing::InitGoogleTest(&argc, argv);
    TApplication application;
    Application->Initialize(argc, argv);
    const UnexpectedModalGuard guard;
    return RUN_ALL_TESTS();
}
