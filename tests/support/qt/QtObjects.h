// SPDX-License-Identifier: MIT
// The Qt objects behind the layer's components, for the tests of the Qt half.
#pragma once

#include "QtNative.h"
#include "vcl/TControl.h"
#include "vcl/TForm.h"
#include "vcl/internal/NativeAccess.h"

inline QWidget* WidgetOf(const TControl& control)
{
    return TNativeAccess::Of(control).Widget;
}

inline QWidget* WindowOf(const TForm& form)
{
    return TNativeAccess::Of(form).Window.get();
}

template <class TWidget> TWidget* WidgetAs(const TControl& control)
{
    return WidgetAs<TWidget>(TNativeAccess::Of(control));
}
