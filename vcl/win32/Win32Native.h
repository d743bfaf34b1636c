// SPDX-License-Identifier: MIT
// The Windows side of the layer's components: each control is a child window
// of its form's window, and the layer's UTF-8 texts become UTF-16 only here.
#pragma once

#include "Gdi.h"

#include "vcl/contract/Native.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TWin32Kind;

struct TNativeControl {
    // Null until its window is made, and once the window system has destroyed it (WM_NCDESTROY).
    HWND Handle = nullptr;
    WNDPROC ClassProcedure = nullptr; // the window procedure of the control's class
    TNativeForm* Form = nullptr;
    const TWin32Kind* Kind = nullptr;
    // The control's number on its form, its window's id: the control is found
    // by it, and the dialog manager names the button that Enter presses by it
    // (DM_GETDEFID).
    WORD Id = 0;
    String Name;
    HFONT Font = nullptr;  // the form's, which it owns
    bool AutoSize = false; // labels that size themselves to their captions
    int TextLimit = 0;     // text boxes and memos: what the user may type, as the control was last told
    std::function<void()> Click;
    std::function<void()> TextChange;
    // What a screen reader is told; none for what the system says itself.
    std::optional<std::wstring> AccessibleName;
    std::optional<std::wstring> AccessibleDescription;
};

struct TNativeForm {
    // Null once the window system has destroyed the window (WM_NCDESTROY).
    HWND Window = nullptr;
    std::wstring FontName;
    // The form's own font and the other ones its controls use, one for each
    // height and weight, made when first asked for.
    mutable std::map<std::pair<int, bool>, Font> Fonts;
    HFONT FormFont = nullptr;
    mutable std::optional<MeasuringContext> Measuring; // made when a caption is first measured
    int FontHeight = 0;
    // In creation order: control n has the number n + 1; null once it has gone.
    std::vector<TNativeControl*> Controls;
    std::vector<TNativeControl*> TabOrder;
    HWND FocusedWhenDeactivated = nullptr; // given back when the window is active again
    bool QuitWhenDestroyed = false;        // the main form ends the message loop
    bool Shown = false;
};

struct TNativeApplication {
};

std::wstring Widen(std::string_view utf8);
String Narrow(std::wstring_view utf16);

// The window's text, as the layer's text.
String WindowText(HWND handle);

// The form whose window this is, from its creation to its destruction; else null.
TNativeForm* FormOfWindow(HWND window);
// The control whose child window this is, from its creation to its destruction; else null.
// Found without asking the window system's server, as on every message.
TNativeControl* ControlOfWindow(HWND window);

// The font of the form's face at the height and weight, made once for the form.
HFONT FormFontOf(const TNativeForm& form, int height, bool bold);
// The font of a control of the form: the form's, bold or of another height as its row says.
HFONT ControlFontOf(const TNativeForm& form, const TControlFont& font);

// The size of a label that sizes itself to its caption, in the font.
SIZE CaptionSize(const TNativeForm& form, HFONT font, const std::wstring& caption);

// The keyboard of a form; true when the message was one of its keys and is done with.
bool HandleFormKey(MSG& message);

// The control's own window procedure, before its class's: what assistive
// technology is told, and the end of its window.
LRESULT CALLBACK ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// An object of Active Accessibility for the control's client area, answering
// WM_GETOBJECT: the system's own, with the control's name and description.
LRESULT AccessibleObjectOf(const TNativeControl& control, WPARAM wParam);
// What the first of those objects took, given back as the application ends.
void EndAccessibility();
