// SPDX-License-Identifier: MIT
// Drives a form as a user does, and reads what its controls show, through
// the window system beneath the layer: one implementation for each, so that
// one table of cases serves every window system.
#pragma once

#include "vcl/TCheckBox.h"
#include "vcl/TEdit.h"
#include "vcl/TForm.h"

#include <optional>
#include <ostream>

namespace Driver {

// Shows the form and returns once it is the active window; false if it never became so.
bool ShowActive(TForm& form);

// A left click in the middle of the control.
void Click(const TControl& control);
// A left click at a place of the form's client area, on whatever shows there.
void ClickAt(const TForm& form, int x, int y);

// Replaces the box's text as a user does: select all, then type.
void Type(const TEdit& edit, const String& text);
// Types at the control's cursor.
void TypeAtCursor(const TControl& control, const String& text);

void Focus(const TControl& control);
enum class Key { Return, KeypadEnter, Space, Tab, ShiftTab, Right, Left, SelectAll, Undo, Paste };
// A key pressed where the focus is.
void Press(Key key);

// What the control shows: a caption, a text, or a memo's lines joined by "\n".
String Shown(const TControl& control);
bool ShownChecked(const TCheckBox& box);
bool ShownEnabled(const TControl& control);
// The name of the control that has the focus, or the empty text.
String FocusedControl();

// What assistive technology is told of the control: what it is called and what it is for.
struct Heard {
    String name;
    String description;
    friend bool operator==(const Heard&, const Heard&) = default;
    friend void PrintTo(const Heard& heard, std::ostream* os)
    {
        *os << "{\"" << heard.name << "\", \"" << heard.description << "\"}";
    }
};
Heard HeardOf(const TControl& control);

// Lets the window system deliver what is pending.
void ProcessEvents();

void SetClipboardText(const String& text);
String ClipboardText();

// What a modal message box showed.
struct SeenBox {
    String title;
    String text;
    bool errorIcon;
    bool oneOkButton;
};
// Clicks the control; a message box that its handler opens is read and
// closed from the keyboard, and what it showed returned.
std::optional<SeenBox> ClickAndCloseMessageBox(const TControl& control);

} // namespace Driver
