// SPDX-License-Identifier: MIT
#include "TButton.h"

#include <QPushButton>

TButton::TButton(TComponent* Owner, QWidget* parent) : TButtonControl(Owner, new QPushButton(parent))
{
    QObject::connect(Button(), &QAbstractButton::clicked, Button(), [this] { Fire(OnClick); });
}
