// SPDX-License-Identifier: MIT
#include "vcl/TCheckBox.h"

#include "CheckBoxWidget.h"
#include "QtNative.h"

TCheckBox::TCheckBox(TForm* Parent) : TButtonControl(Parent, NewWidget<CheckBoxWidget>(Parent))
{
    auto* box = WidgetAs<CheckBoxWidget>(*this);
    // Toggled, not clicked: keyboard and assistive technology toggle without a click.
    QObject::connect(box, &QAbstractButton::toggled, box, [this] { Click(); });
}

bool TCheckBox::Checked() const
{
    return WidgetAs<CheckBoxWidget>(*this)->isChecked();
}
