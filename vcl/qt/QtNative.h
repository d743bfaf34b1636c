// SPDX-License-Identifier: MIT
// The Qt side of the layer's components: each control is a widget of its
// form's window.
#pragma once

#include "vcl/Native.h"
#include "vcl/TControl.h"
#include "vcl/TForm.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

#include <memory>
#include <optional>

struct TNativeControl {
    QWidget* Widget; // owned by the form's window
    TControlKind Kind;
};

struct TNativeForm {
    std::unique_ptr<QWidget> Window;
    // The application's font while the controls are built; see SetUpForm.
    std::optional<QFont> DesktopFont;
};

struct TNativeApplication {
    int Argc; // Qt keeps it by reference
    std::unique_ptr<QApplication> App;
};

inline QWidget* WidgetOf(const TControl& control)
{
    return control.Native().Widget;
}

inline QWidget* WindowOf(const TForm& form)
{
    return form.Native().Window.get();
}

// The control's widget as the kind it was created as.
template <class TWidget> TWidget* WidgetAs(const TNativeControl& control)
{
    return static_cast<TWidget*>(control.Widget);
}

template <class TWidget> TWidget* WidgetAs(const TControl& control)
{
    return WidgetAs<TWidget>(control.Native());
}
