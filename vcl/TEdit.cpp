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

void TEdit::AddDescribedControl(TControl& control)
{
    QWidget* described = control.Widget();
    described->setAccessibleDescription(Edit_->text());
    QObject::connect(Edit_, &QLineEdit::textChanged, described,
                     [described](const QString& text) { described->setAccessibleDescription(text); });
}
