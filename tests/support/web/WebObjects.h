// SPDX-License-Identifier: MIT
// The page's objects behind the layer's components, for the tests of the web
// half, reached through embind.
#pragma once

#include "WebNative.h"
#include "vcl/TControl.h"
#include "vcl/TForm.h"
#include "vcl/internal/NativeAccess.h"

#include <emscripten/val.h>

using emscripten::val;

// The page's object that the program holds by that number; undefined for none.
val PageObject(TPageObject object);

inline val Document()
{
    return val::global("document");
}

// A control's element, the element of it that takes the focus (null for a
// label) and the one its text shows in (null for a text box and the memo).
inline val ElementOf(const TControl& control)
{
    return PageObject(TNativeAccess::Of(control).PageControl)["element"];
}

inline val FocusableOf(const TControl& control)
{
    return PageObject(TNativeAccess::Of(control).PageControl)["input"];
}

inline val CaptionOf(const TControl& control)
{
    return PageObject(TNativeAccess::Of(control).PageControl)["caption"];
}

inline val ElementOf(const TForm& form)
{
    return PageObject(TNativeAccess::Of(form).Element);
}
