// SPDX-License-Identifier: MIT
// What one kind of control is over Qt: its widget, made from its row, its
// text, and what its click is. Each kind is in a file of its own (Label.cpp,
// Edit.cpp, Button.cpp, CheckBox.cpp, Memo.cpp), beside its widget class
// where it has one; Control.cpp does what every kind shares.
#pragma once

#include "QtNative.h"

#include <functional>

struct TQtKind {
    // The kind's widget on the form's window, with what the kind sets up of itself.
    QWidget* (*Make)(QWidget* window);
    // What the kind sets by its font, once it has the one its row gives; may be null.
    void (*FitToFont)(TNativeControl& control);
    // The row's text, and what else of the row is the kind's own.
    void (*SetDesign)(TNativeControl& control, const Native::TControlRow& row);
    // The caption or text; the empty text where the kind has none (a memo has lines).
    QString (*Text)(const TNativeControl& control);
    // The program's write.
    void (*SetText)(TNativeControl& control, const QString& text);
    // What a click of the kind is; null where it has none.
    void (*OnClick)(TNativeControl& control, std::function<void()> handler);
};

extern const TQtKind QtLabel;
extern const TQtKind QtEdit;
extern const TQtKind QtButton;
extern const TQtKind QtCheckBox;
extern const TQtKind QtMemo;

// A button's and a check box's caption.
QString ButtonText(const TNativeControl& control);
void SetButtonText(TNativeControl& control, const QString& text);
