// SPDX-License-Identifier: MIT
#include "vcl/TButtonControl.h"

#include "QtNative.h"

#include <QAbstractButton>

// Works through QAbstractButton, so that push buttons and check boxes share it.
void TButtonControl::SetCaption(const String& caption)
{
    WidgetAs<QAbstractButton>(*this)->setText(QString::fromStdString(caption));
}
