// SPDX-License-Identifier: MIT
// What a half of the layer gives, and all that it gives: the primitives
// below, over the three structs of NativeHandle.h. Each window system has a
// half of its own, in a folder of its own (qt/, win32/, web/). Everything
// that is the same on every window system is written once beside this
// header, over these primitives: reading a design and laying it out for the
// screen, a label's auto-size rule, the memo's lines, the application's
// bookkeeping and its title rule, running handlers and showing their errors.
//
// Neither the event loop nor the error box has to block: where the loop is
// the host's (a web page), RunEventLoop returns to the host for good, and
// the error box is shown after its handler has ended. Modal then means that
// the form takes no input while the box is open.
#pragma once

#include "NativeHandle.h"
#include "rtl/FormDesign.h"
#include "rtl/SysUtils.h"

#include <functional>
#include <vector>

namespace Native {

// ---- The application ----------------------------------------------------

// Starts the window system. Where it cannot (no display, or one that
// refuses the program) the program ends with status 1 and one line on
// standard error that says why; so it does when the display is lost later.
TNativeHandle<TNativeApplication> OpenApplication(int& argc, char** argv);

// Shows nothing itself: dispatches events until the main form is closed.
void RunEventLoop(TNativeApplication& application, TNativeForm& mainForm);

// Dispatches the events that are waiting, then returns.
void ProcessMessages(TNativeApplication& application);

// The full path of the running program's file.
String ProgramFilePath();

// The text with every character in lower case, as the window system has it.
String LowerCase(const String& text);

// A box with the error icon, the title, the text and one OK button, over the
// active window or else over `owner` (which may be null).
void ShowErrorBox(const TNativeForm* owner, const String& title, const String& text);

// ---- Forms ----------------------------------------------------------------

TNativeHandle<TNativeForm> CreateForm();

// The screen's setting, or 0 where it is unknown.
int ScreenPixelsPerInch();

// The height of a line of text in the font, as this window system measures it.
int TextHeight(const String& fontName, const TFontDesign& font);

// Before the controls are created: the window's name, font, colour (the
// system's button face) and client size from the design laid out for the screen.
void SetUpForm(TNativeForm& form, const TFormDesign& laidOut);

// After they are: the controls that take the focus, in the order Tab visits them.
void FinishForm(TNativeForm& form, const std::vector<TNativeControl*>& tabOrder);

String FormCaption(const TNativeForm& form);
void SetFormCaption(TNativeForm& form, const String& caption);
int ClientWidth(const TNativeForm& form);
int ClientHeight(const TNativeForm& form);
void ShowForm(TNativeForm& form);

// ---- Controls -------------------------------------------------------------

// A control of the kind on the form, in the form's font, lying over those
// created before it.
TNativeHandle<TNativeControl> CreateControl(TNativeForm& form, TControlKind kind);

struct TBounds {
    int Left, Top, Width, Height;
};
TBounds Bounds(const TNativeControl& control);
void SetBounds(TNativeControl& control, const TBounds& bounds);

bool Enabled(const TNativeControl& control);
void SetEnabled(TNativeControl& control, bool enabled);

void SetName(TNativeControl& control, const String& name);
// The form's font, bold or of another height as the design says.
void SetFont(TNativeControl& control, const TControlFont& font);
void SetTabStop(TNativeControl& control, bool tabStop);

// The caption of a label, button or check box; the text of a text box.
String Text(const TNativeControl& control);
// The program's write, which the user cannot undo; a text box takes any length.
void SetText(TNativeControl& control, const String& text);

// Buttons: pressed by a click, by Space, and by Enter while they have the
// focus. Check boxes: toggled, however that happened, and already showing it.
void OnClick(TNativeControl& control, std::function<void()> handler);
// Text boxes: their text changed, whoever changed it.
void OnTextChange(TNativeControl& control, std::function<void()> handler);

bool Checked(const TNativeControl& control);

// Labels: their caption on as many lines as their width needs.
void SetWordWrap(TNativeControl& label, bool wordWrap);
// Labels: the width of the text on one line in their font, and a line's height.
struct TExtent {
    int Width, Height;
};
TExtent TextExtent(const TNativeControl& label, const String& text);

// What assistive technology is told a control is called, and what it is for.
void SetAccessibleName(TNativeControl& control, const String& name);
void SetAccessibleDescription(TNativeControl& control, const String& description);

// Memos, their lines counted from 0. The program's writes are whole lines
// with no line break in them, and the user cannot undo them.
int LineCount(const TNativeControl& memo);
String Line(const TNativeControl& memo, int index);
void ReplaceLine(TNativeControl& memo, int index, const String& line);
void AppendLine(TNativeControl& memo, const String& line);
// The lines separated by "\n".
void SetLines(TNativeControl& memo, const String& lines);
// What the user may type into it (0: no limit), and a horizontal scroll bar.
void SetMemoOptions(TNativeControl& memo, int maxLength, bool horizontalScroll);

} // namespace Native
