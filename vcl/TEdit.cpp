// SPDX-License-Identifier: MIT
#include "TEdit.h"

#include "EditWidget.h"

TEdit::TEdit(TComponent* Owner, QWidget* parent) : TControl(Owner, new EditWidget(parent))
{
    Edit_ = static_cast<EditWidget*>(Widget());
}

String TEdit::Text() const
{
    return Edit_->text().toStdString();
}

void TEdit::SetText(const String& text)
{
    Edit_->setProgramText(QString::fromStdString(text));
}
