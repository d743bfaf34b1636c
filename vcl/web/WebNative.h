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
    Native::TBounds Place = {};     // of a label that sizes itself, its place alone
    bool AutoSize = false;          // labels that size themselves to their captions
    bool SizedByTheProgram = false; // such a label, since SetBounds and until its next caption
    std::function<void()> Click;
    std::function<void()> TextChange;
};

struct TNativeForm {
    val Element = val::undefined();
    Native::TFormRow Row;
    bool Shown = false;
};

struct TNativeApplication {
};

val Document();

// Every call from the page into the program comes through here: nothing
// thrown escapes into the page's script.
void FromThePage(const std::function<void()>& work) noexcept;

// A listener of the program's, which the page calls with an event and a
// number that tells what it was; the work runs through FromThePage. Returns
// the number that the page calls it by.
int Listen(std::function<void(int code, val event)> work);
// A function of the page's that calls `work` with its event.
val Listener(std::function<void(val event)> work);
