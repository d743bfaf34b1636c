// SPDX-License-Identifier: MIT
// What one kind of control is on the page: its element's markup, made from
// its row, and what its text does. Each kind is in a file of its own
// (Label.cpp, Edit.cpp, Button.cpp, CheckBox.cpp, Memo.cpp), its script's
// side in one of the same name (label.js...); Markup.cpp and Control.cpp do
// what every kind shares.
#pragma once

#include "vcl/contract/Native.h"

#include <string_view>

// The text as the page's markup has it, inside an element or in quotes.
String Escaped(std::string_view text);
String Attribute(std::string_view name, std::string_view value);

// How the element that takes the focus is reached: Tab visits the page's
// elements in their order, which is the rows' when the tab column follows the
// rows; else by their tab indices. One that Tab does not visit has -1.
struct TTabbing {
    const Native::TControlRow* First; // the one that takes the focus first
    bool InRowOrder;
};

// What a control's element is made from.
struct TElementDesign {
    const Native::TFormRow& Form;
    const Native::TControlRow& Row;
    const TTabbing& Tabbing;
    bool Focused; // it takes the focus once the page has painted
};

// The element's classes: the kind's own, and those its row gives.
String Classes(std::string_view kindClass, const Native::TControlRow& row);
// Its name and its style: its place, size and font, with the kind's own properties after them.
String Placed(const TElementDesign& design, std::string_view kindStyle = {});
// What the element that takes the focus has: how Tab reaches it, whether it
// takes the focus once the page has painted and whether it is enabled, and
// what assistive technology is told of it.
String FocusAttributes(const TElementDesign& design);
// A size of the design where the form is laid out in one column.
String Narrowed(const Native::TFormRow& form, int size);

struct TWebKind {
    String (*Markup)(const TElementDesign& design);
    // The program's writes of its text tell its change handler, as the user's do.
    bool WritesTellTheChange;
};

extern const TWebKind WebLabel;
extern const TWebKind WebEdit;
extern const TWebKind WebButton;
extern const TWebKind WebCheckBox;
extern const TWebKind WebMemo;

const TWebKind& WebKindOf(TControlKind kind);
