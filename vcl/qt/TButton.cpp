// SPDX-License-Identifier: MIT
#include "vcl/TButton.h"

#include "ButtonWidget.h"
#include "QtNative.h"

// Passes the widget's clicked signal on to Click(); the connection ends with the widget.
TButton::TButton(TForm* Parent) : TButtonControl(Parent, NewWidget<ButtonWidget>(Parent))
{
    auto* button = WidgetAs<ButtonWidget>(*this);
    QObject::connect(button, &QAbstractButton::clicked, button, [this] { Click(); });
}
