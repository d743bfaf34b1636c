// SPDX-License-Identifier: MIT
// The Qt side of the layer's components: each control is a widget of its
// form's window.
#pragma once

#include "vcl/TApplication.h"
#include "vcl/TControl.h"
#include "vcl/TForm.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

#include <memory>

struct TNativeControl {
    QWidget* Widget; // owned by the form's window
};

struct TNativeForm {
    std::unique_ptr<QWidget> Window;
    QFont DesktopFont; // the application's font while the controls are built
};

struct TNativeApplication {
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

// A new control's widget, a child of its form's window.
template <class TWidget> std::unique_ptr<TNativeControl> NewWidget(TForm* parent)
{
    return std::make_unique<TNativeControl>(TNativeControl{new TWidget(WindowOf(*parent))});
}

// The control's widget as the kind it was created as.
template <class TWidget> TWidget* WidgetAs(const TControl& control)
{
    return static_cast<TWidget*>(WidgetOf(control));
}
