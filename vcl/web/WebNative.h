// SPDX-License-Identifier: MIT
// The web page's side of the layer's components: each form is an element of
// the page holding its controls, absolutely placed, and the layer's UTF-8
// texts become the page's strings only here.
#pragma once

#include "vcl/contract/Native.h"

#include <emscripten/val.h>

#include <functional>
#include <vector>

using emscripten::val;

struct TNativeControl {
    val Element = val::undefined();   // placed on the form
    val Focusable = val::undefined(); // the element that takes the focus and holds the state
    val Caption = val::undefined();   // where its text shows
    TNativeForm* Form = nullptr;
    TControlKind Kind;
    Native::TBounds Place = {};
    std::function<void()> Click;
    std::function<void()> TextChange;
};

struct TNativeForm {
    val Element = val::undefined();
    String FontName = "Tahoma";
    int FontHeight = -11;
    bool Shown = false;
};

struct TNativeApplication {
};

val Document();

// The CSS font of a design's face at a height in pixels, bold or not.
String CssFont(const String& face, int height, bool bold);
// The CSS font of a control of the form: the form's, bold or of another height as its row says.
String CssFont(const TNativeForm& form, const TControlFont& font);

// The width of a text on one line in the CSS font, and a line's height.
Native::TExtent MeasureText(const String& font, const String& text);

// Every call from the page into the program comes through here: nothing
// thrown escapes into the page's script.
void FromThePage(const std::function<void()>& work) noexcept;

// A listener of the program's, which the page calls with an event and a
// number that tells what it was; the work runs through FromThePage. Returns
// the number that the page calls it by.
int Listen(std::function<void(int code, val event)> work);
// A function of the page's that calls `work` with its event.
val Listener(std::function<void(val event)> work);
