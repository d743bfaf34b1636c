// SPDX-License-Identifier: MIT
#include "TButton.h"

#include "ButtonWidget.h"

TButton::TButton(TComponent* Owner, QWidget* parent) : TButtonControl(Owner, new ButtonWidget(parent))
{
    QObject::connect(Button(), &QAbstractButton::clicked, Button(), [this] { Fire(OnClick); });
}
