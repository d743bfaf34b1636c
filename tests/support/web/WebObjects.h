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

inline val ElementOf(const TControl& control)
{
    return PageObject(TNativeAccess::Of(control).Element);
}

inline val FocusableOf(const TControl& control)
{
    return PageObject(TNativeAccess::Of(control).Focusable);
}

inline val CaptionOf(const TControl& control)
{
    return PageObject(TNativeAccess::Of(control).Caption);
}

inline val ElementOf(const TForm& form)
{
    return PageObject(TNativeAccess::Of(form).Element);
}
