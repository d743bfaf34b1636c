// SPDX-License-Identifier: MIT
// The page's elements behind the layer's components, for the tests of the web half.
#pragma once

#include "WebNative.h"
#include "vcl/TControl.h"
#include "vcl/TForm.h"
#include "vcl/internal/NativeAccess.h"

inline const val& ElementOf(const TControl& control)
{
    return TNativeAccess::Of(control).Element;
}

inline const val& FocusableOf(const TControl& control)
{
    return TNativeAccess::Of(control).Focusable;
}

inline const val& ElementOf(const TForm& form)
{
    return TNativeAccess::Of(form).Element;
}
