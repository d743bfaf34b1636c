// SPDX-License-Identifier: MIT
// The Windows side of the layer's components: each control is a child window
// of its form's window, and the layer's UTF-8 texts become UTF-16 only here.
#pragma once

#include "vcl/TApplication.h"
#include "vcl/TControl.h"
#include "vcl/TForm.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

struct TNativeControl {
    HWND Handle = nullptr; // destroyed with the form's window
    TForm* Parent = nullptr;
};

struct TNativeForm {
    HWND Window = nullptr;
    std::wstring FontName;
    HFONT Font = nullptr;                  // the form's, which its controls take unless the design says otherwise
    std::vector<HFONT> OwnFonts;           // the form's and those of controls with a font of their own
    HWND FocusedWhenDeactivated = nullptr; // given back when the window is active again
    bool QuitWhenDestroyed = false;        // the main form ends the message loop
    ~TNativeForm();
};

struct TNativeApplication {
    HINSTANCE Instance = nullptr;
};

inline HWND HandleOf(const TControl& control)
{
    return control.Native().Handle;
}

inline HWND WindowOf(const TForm& form)
{
    return form.Native().Window;
}

std::wstring Widen(std::string_view utf8);
String Narrow(std::wstring_view utf16);

// A new control: a child window of the given class and styles on its form's window.
std::unique_ptr<TNativeControl> NewChildWindow(TForm* parent, const wchar_t* className, DWORD style,
                                               DWORD extendedStyle);

// The control that a child window of a form belongs to, or null for any
// other window: a property of the window, which no other code sets.
inline constexpr wchar_t ControlProperty[] = L"org.recognizer.TControl";
TControl* ControlOf(HWND handle);

// The window's text, as the layer's text.
String WindowText(HWND handle);

// A font of the face at a design's height in pixels; the caller owns it.
HFONT CreateDesignFont(const std::wstring& face, int height, bool bold);

// The height of a line in the font: its ascent and descent.
int LineHeight(HFONT font);
