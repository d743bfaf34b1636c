// SPDX-License-Identifier: MIT
#include "TButtonControl.h"

#include <QAbstractButton>

TButtonControl::TButtonControl(TComponent* Owner, QAbstractButton* button) : TControl(Owner, button), Button_(button) {}

void TButtonControl::SetCaption(const String& caption)
{
    Button_->setText(QString::fromStdString(caption));
}
