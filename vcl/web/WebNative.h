// SPDX-License-Identifier: MIT
// The web page's side of the layer's components: each form is an element of
// the page holding its controls, absolutely placed. The program holds the
// page's objects by number (Page.h), and the layer's UTF-8 texts become the
// page's strings only in the page's script.
#pragma once

#include "Page.h"
#include "vcl/contract/Native.h"

#include <functional>

struct TWebKind;

struct TNativeControl {
    TPageObject PageControl = 0; // its element and its parts
    TNativeForm* Form = nullptr;
    const TWebKind* Kind = nullptr;
    Native::TBounds Place = {};     // of a label that sizes itself, its place alone
    bool AutoSize = false;          // labels that size themselves to their captions
    bool SizedByTheProgram = false; // such a label, since SetBounds and until its next caption
    std::function<void()> Click;
    std::function<void()> TextChange;
};

struct TNativeForm {
    TPageObject Element = 0;
    Native::TFormRow Row;
    bool Shown = false;
};

struct TNativeApplication {
};

// A text that the page's script made for the program, taken over.
String TakeText(char* text);

// Every call from the page into the program comes through here: nothing
// thrown escapes into the page's script.
void FromThePage(const std::function<void()>& work) noexcept;
