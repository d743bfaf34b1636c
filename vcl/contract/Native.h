// SPDX-License-Identifier: MIT
// The contract's first half: all that a half of the layer gives the shared
// layer, the primitives below over the three structs of NativeHandle.h.
// (What the layer gives a half is Layer.h.) Each window system has a half of
// its own, in a folder of its own (qt/, win32/, web/). Everything that is the
// same on every window system is written once in the shared layer, over these
// primitives: reading a design and laying it out for the screen, the tab
// order, what assistive technology is told at start, the memo's lines, the
// application's bookkeeping and its title rule, running handlers and showing
// their errors.
//
// A form and its controls are each made in one call from their laid-out rows;
// what the program changes later goes through the primitives of one property.
//
// Neither the event loop nor the error box has to block: where the loop is
// the host's (a web page), RunEventLoop returns at once and the host's loop
// goes on after main, and the error box is shown after its handler has ended.
// Modal then means that the form takes no input while the box is open.
#pragma once

#include "vcl/NativeHandle.h"
#include "vcl/rtl/FormDesign.h"
#include "vcl/rtl/SysUtils.h"

#include <functional>
#include <optional>
#include <vector>

namespace Native {

// ---- The application ----------------------------------------------------

// Starts the window system. Where it cannot (no display, or one that
// refuses the program) the program ends with status 1 and one line on
// standard error that says why; so it does when the display is lost later,
// never by a signal. On Linux the lines are, after "PROGRAM: ":
//   no display could be opened: tried the X11 display "NAME": WHY
//   no display could be opened: tried the Wayland display "NAME"
//   the connection to the X11 display "NAME" was lost[: WHAT THE X LIBRARY SAID]
//   the connection to the Wayland display "NAME" was lost[: WHAT THE SYSTEM SAID]
// whether the connection breaks while the window system starts or later, and
// however the toolkit meets it (its own exit, a crash, SIGPIPE): one line,
// never the toolkit's own words besides. The window system's own scaling is
// off: the layer scales the design to the screen (ScreenPixelsPerInch).
// Assistive technology knows the application by the program file's name.
TNativeHandle<TNativeApplication> OpenApplication(int& argc, char** argv);

// Shows nothing itself: dispatches events until the main form is closed, and
// returns true. Where the event loop is the host's, returns false at once:
// the host dispatches the events from then on, to forms that outlive main.
bool RunEventLoop(TNativeApplication& application, TNativeForm& mainForm);

// Dispatches the events that are waiting, then returns.
void ProcessMessages(TNativeApplication& application);

// The full path of the running program's file.
String ProgramFilePath();

// The text with every character in lower case, as the window system has it.
String LowerCase(const String& text);

// A box that shows the window system's error icon, the title, the text and
// one OK button, over the active window or else over `owner` (which may be
// null). The error icon is the one the window system's own error messages
// show (Qt's style's critical icon, Windows' MB_ICONERROR); where its
// dialogs have none, the one its desktop's own error dialogs draw, as the
// page draws a red disc with a white cross.
void ShowErrorBox(const TNativeForm* owner, const String& title, const String& text);

// ---- Forms ----------------------------------------------------------------

// The screen's setting, or 0 where it is unknown.
int ScreenPixelsPerInch();

// The height of a line of text in the font, as this window system measures it.
int TextHeight(const String& fontName, const TFontDesign& font);

// A form's own row, laid out for the screen.
struct TFormRow {
    String Name;
    String Caption;
    int ClientWidth, ClientHeight;
    String FontName;
    TFontDesign Font; // its controls' unless their rows say otherwise
};

// The form's window, of the system's button-face colour. It shows and takes
// input from ShowForm on; until then it is hidden or, where the host shows it
// already (a page that shows its form as it loads), it takes no input.
TNativeHandle<TNativeForm> CreateForm(const TFormRow& row);

struct TBounds {
    int Left, Top, Width, Height;
};

// A control's laid-out row: all it is made with.
struct TControlRow {
    TControlKind Kind;
    String Name;
    TBounds Bounds; // of a label that sizes itself, its place alone
    // Labels that size themselves to their captions: as wide as the caption on
    // one line in the label's font (an empty caption as wide as a space) and
    // one line high, in the window system's own measure; so they stay when
    // SetText changes the caption, and Bounds tells the size they have.
    bool AutoSize;
    String Text; // a caption or a text; the memo's lines separated by "\n"
    TControlFont Font;
    int TabPosition; // its place in the order Tab visits the form's controls, from 0; NoTab for none
    bool Enabled;
    bool WordWrap;         // labels: the caption on as many lines as the width needs
    int MaxLength;         // memos: what the user may type into it, 0 for no limit
    bool HorizontalScroll; // memos
    // What assistive technology is told the control is called and what it is
    // for; none where the window system tells what it finds itself.
    std::optional<String> AccessibleName;
    std::optional<String> AccessibleDescription;
    // Its place, from 0, where the controls are laid out in one column for a
    // screen narrower than the form (the web half does so): the tab order's,
    // each label beside the controls it names.
    int FlowPosition;
};

// The form's controls laid out once, by the shared layer: their rows, the
// order Tab visits them in, and the one that takes the focus as the form
// first shows. A half computes none of it again.
struct TControlLayout {
    std::vector<TControlRow> Rows;
    // The rows' indices in the order of their TabPosition; a row with none is not in it.
    std::vector<std::size_t> TabOrder;
    // The first in TabOrder that the design enables; none where there is none.
    std::optional<std::size_t> FirstFocus;
};

// The form's controls, one for each row and in the rows' order, which is the
// order they are created in: each lies over those before it. Labels and check
// boxes are drawn on the form's background; the memo's lines are the program's,
// which the user cannot undo. Each native object bears its row's Name.
//
// What the controls do of themselves, the user's input:
// - Tab and Shift+Tab visit the controls by TabOrder, whatever order the
//   window system would take; in the memo too, which takes no tab;
// - Return and keypad Enter press a focused button, and do nothing on a
//   check box or in a text box (a form has no default button); Space presses
//   a focused button and toggles a focused check box;
// - a text box takes at most Layer::UserTextLimit characters from the user,
//   and what the user types, pastes or drops into it is cut at its first
//   line break.
std::vector<TNativeHandle<TNativeControl>> CreateControls(TNativeForm& form, const TControlLayout& layout);

String FormCaption(const TNativeForm& form);
void SetFormCaption(TNativeForm& form, const String& caption);
int ClientWidth(const TNativeForm& form);
int ClientHeight(const TNativeForm& form);
// The form shows; `focus`, where there is one, takes the focus, unless a
// control of the form has it already (the layer names the first control in
// the tab order that is enabled then).
void ShowForm(TNativeForm& form, TNativeControl* focus);

// ---- Controls -------------------------------------------------------------

TBounds Bounds(const TNativeControl& control);
void SetBounds(TNativeControl& control, const TBounds& bounds);

bool Enabled(const TNativeControl& control);
void SetEnabled(TNativeControl& control, bool enabled);

// The caption of a label, button or check box; the text of a text box.
String Text(const TNativeControl& control);
// The program's write, which the user cannot undo; a text box takes any length.
void SetText(TNativeControl& control, const String& text);

// Buttons: pressed by a click, by Space, and by Enter while they have the
// focus. Check boxes: toggled, however that happened, and already showing it.
void OnClick(TNativeControl& control, std::function<void()> handler);
// Text boxes: their text changed by the user or by SetText.
void OnTextChange(TNativeControl& control, std::function<void()> handler);

bool Checked(const TNativeControl& control);

void SetAccessibleName(TNativeControl& control, const String& name);
void SetAccessibleDescription(TNativeControl& control, const String& description);

// Memos, their lines counted from 0. The program's writes are whole lines
// with no line break in them, and the user cannot undo them.
int LineCount(const TNativeControl& memo);
String Line(const TNativeControl& memo, int index);
void ReplaceLine(TNativeControl& memo, int index, const String& line);
void AppendLine(TNativeControl& memo, const String& line);

} // namespace Native
