// SPDX-License-Identifier: MIT
// All that passes between the web half's C++ and the page's script: what the
// program asks of the page (library.js), and what the page tells the
// program. The page's objects are held by number; a text the page gives is
// made with malloc, and its taker frees it (TakeText).
#pragma once

// A number of a page's object that the program holds, 0 for none: a form's
// element, or a control (its element and its parts).
using TPageObject = int;

struct TNativeControl;

extern "C" {

// Asked of the page.
TPageObject vclFindForm(const char* name);
TPageObject vclMakeForm(const char* markup);
void vclRemoveForm(TPageObject form);
void vclShowForm(TPageObject form, TPageObject focus);
char* vclFormCaption(TPageObject form);
void vclSetFormCaption(TPageObject form, const char* caption, bool shown);
int vclClientWidth(TPageObject form);
int vclClientHeight(TPageObject form);
char* vclDesignMark(TPageObject form);
int vclLineHeight(const char* font);

TPageObject vclTakeOverControls(TPageObject form, const char* markup, int count, TNativeControl* const* controls,
                                TPageObject* numbers);
void vclRemoveControl(TPageObject control);
void vclPlace(TPageObject control, int left, int top, int width, int height);
void vclFitCaption(TPageObject control, int left, int top);
void vclLaidOutSize(TPageObject control, int size[2]);
char* vclText(TPageObject control);
void vclSetText(TPageObject control, const char* text);
void vclSetAttribute(TPageObject control, const char* name, const char* value);
bool vclChecked(TPageObject control);
bool vclDisabled(TPageObject control);
void vclSetDisabled(TPageObject control, bool disabled);

int vclLineCount(TPageObject memo);
char* vclLine(TPageObject memo, int index);
void vclReplaceLine(TPageObject memo, int index, const char* line);
void vclAppendLine(TPageObject memo, const char* line);

void vclShowError(const char* title, const char* text);
char* vclProgramFile();
char* vclLowerCase(const char* text);

// Told by the page, each from the event that the page's script names.
void vclClicked(TNativeControl* control) noexcept;
void vclTyped(TNativeControl* control) noexcept;

} // extern "C"
