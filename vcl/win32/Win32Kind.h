// SPDX-License-Identifier: MIT
// What one kind of control is on Windows: the system's control its child
// window is, made from its row, what it sets of itself, the program's writes
// of its text, and the messages it answers before its class. Each kind is in
// a file of its own (Label.cpp, Edit.cpp, Button.cpp, CheckBox.cpp, Memo.cpp);
// Control.cpp does what every kind shares.
#pragma once

#include "Win32Native.h"

struct TWin32Kind {
    const wchar_t* ClassName;
    // Its own style bits, by its row; and its extended style.
    DWORD (*Style)(const Native::TControlRow& row);
    DWORD ExtendedStyle;
    // The window's text for the row's text.
    std::wstring (*WindowText)(const std::wstring& text);
    // Once its window is made: what the kind sets of itself; may be null.
    void (*Created)(TNativeControl& control, const Native::TControlRow& row, const std::wstring& text);
    // The program's write of its text.
    void (*WriteText)(TNativeControl& control, const std::wstring& text);
    // A message the kind answers before its class, into `result`; false where
    // it leaves the message to its class. May be null.
    bool (*Answer)(TNativeControl& control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // A push button: Enter presses it while it has the focus.
    bool PressedByEnter;
};

extern const TWin32Kind Win32Label;
extern const TWin32Kind Win32Edit;
extern const TWin32Kind Win32Button;
extern const TWin32Kind Win32CheckBox;
extern const TWin32Kind Win32Memo;

// The text as it is, and the window's text set to it.
std::wstring TextAsItIs(const std::wstring& text);
void SetWindowText(TNativeControl& control, const std::wstring& text);

// What the user may type into a text box or a memo.
void SetTextLimit(TNativeControl& control, int limit);

// The control's class's own window procedure, for a message.
LRESULT CallClassProcedure(const TNativeControl& control, UINT message, WPARAM wParam, LPARAM lParam);
