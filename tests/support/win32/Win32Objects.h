// SPDX-License-Identifier: MIT
// The windows behind the layer's components, for the tests of the Win32 half.
#pragma once

#include "Win32Native.h"
#include "vcl/TControl.h"
#include "vcl/TForm.h"
#include "vcl/internal/NativeAccess.h"

inline HWND HandleOf(const TControl& control)
{
    return TNativeAccess::Of(control).Handle;
}

inline HWND WindowOf(const TForm& form)
{
    return TNativeAccess::Of(form).Window;
}
