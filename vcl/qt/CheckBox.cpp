// SPDX-License-Identifier: MIT
// Check boxes: the check box widget (CheckBoxWidget.h) as a control of the form.
#include "CheckBoxWidget.h"
#include "QtKind.h"

namespace {

QWidget* MakeCheckBox(QWidget* window)
{
    return new CheckBoxWidget(window);
}

void SetCheckBoxDesign(TNativeControl& control, const Native::TControlRow& row)
{
    SetButtonText(control, QString::fromStdString(row.Text));
}

// Its toggle, not its click: keyboard and assistive technology toggle without a click.
void OnCheckBoxClick(TNativeControl& control, std::function<void()> handler)
{
    auto* box = WidgetAs<CheckBoxWidget>(control);
    QObject::connect(box, &QAbstractButton::toggled, box, [handler = std::move(handler)] { handler(); });
}

} // namespace

const TQtKind QtCheckBox{MakeCheckBox, nullptr, SetCheckBoxDesign, ButtonText, SetButtonText, OnCheckBoxClick};

namespace Native {

bool Checked(const TNativeControl& control)
{
    return WidgetAs<CheckBoxWidget>(control)->isChecked();
}

} // namespace Native
