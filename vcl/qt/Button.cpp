// SPDX-License-Identifier: MIT
// Buttons: the button widget (ButtonWidget.h) as a control of the form.
#include "ButtonWidget.h"
#include "QtKind.h"

// Offers the button widget to the shared control code as a table of functions. The two text
// functions need only a QAbstractButton and are visible outside, so the check box's table uses
// them as well.
QString ButtonText(const TNativeControl& control)
{
    return WidgetAs<QAbstractButton>(control)->text();
}

void SetButtonText(TNativeControl& control, const QString& text)
{
    WidgetAs<QAbstractButton>(control)->setText(text);
}

namespace {

QWidget* MakeButton(QWidget* window)
{
    return new ButtonWidget(window);
}

void SetButtonDesign(TNativeControl& control, const Native::TControlRow& row)
{
    SetButtonText(control, QString::fromStdString(row.Text));
}

void OnButtonClick(TNativeControl& control, std::function<void()> handler)
{
    auto* button = WidgetAs<ButtonWidget>(control);
    // Each call adds a handler beside the earlier ones; the connections end with the button.
    QObject::connect(button, &QAbstractButton::clicked, button, [handler = std::move(handler)] { handler(); });
}

} // namespace

const TQtKind QtButton{MakeButton, nullptr, SetButtonDesign, ButtonText, SetButtonText, OnButtonClick};
