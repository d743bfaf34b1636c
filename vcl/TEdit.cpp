// SPDX-License-Identifier: MIT
#include "TEdit.h"

#include <QLineEdit>

#include <limits>

TEdit::TEdit(TComponent* Owner, QWidget* parent) : TControl(Owner, new QLineEdit(parent))
{
    Edit_ = static_cast<QLineEdit*>(Widget());
    Edit_->setMaxLength(std::numeric_limits<int>::max());
}

String TEdit::Text() const
{
    return Edit_->text().toStdString();
}

void TEdit::SetText(const String& text)
{
    Edit_->setText(QString::fromStdString(text));
}
