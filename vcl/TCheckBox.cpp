// SPDX-License-Identifier: MIT
#include "TCheckBox.h"

#include "CheckBoxWidget.h"

TCheckBox::TCheckBox(TComponent* Owner, QWidget* parent) : TButtonControl(Owner, new CheckBoxWidget(parent))
{
    // Toggled, not clicked: keyboard and assistive technology toggle without a click.
    QObject::connect(Button(), &QAbstractButton::toggled, Button(), [this] { Fire(OnClick); });
}

bool TCheckBox::Checked() const
{
    return Button()->isChecked();
}
