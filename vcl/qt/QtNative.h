// SPDX-License-Identifier: MIT
// The Qt side of the layer's components: each control is a widget of its
// form's window.
#pragma once

#include "vcl/contract/Native.h"

#include <QApplication>
#include <QWidget>

#include <memory>

struct TQtKind;

struct TNativeControl {
    QWidget* Widget; // owned by the form's window
    const TQtKind* Kind;
    bool AutoSize = false; // labels that size themselves to their captions
};

struct TNativeForm {
    std::unique_ptr<QWidget> Window;
};

struct TNativeApplication {
    int Argc; // Qt keeps it by reference
    std::unique_ptr<QApplication> App;
};

// The control's widget as the class it was created as; a control of another
// class is a fault of the layer's, said as an error rather than followed.
template <class TWidget> TWidget* WidgetAs(const TNativeControl& control)
{
    auto* widget = qobject_cast<TWidget*>(control.Widget);
    if (!widget)
        throw Exception("the control " + control.Widget->objectName().toStdString() + " is no " +
                        TWidget::staticMetaObject.className());
    return widget;
}

// The font of a control of the form: the form's, bold or of another height as its row says.
QFont ControlFont(const TNativeForm& form, const TControlFont& font);

// The size of a label that sizes itself to its caption.
QSize CaptionSize(const QFont& font, const QString& caption);
