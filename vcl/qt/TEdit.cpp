// SPDX-License-Identifier: MIT
#include "vcl/TEdit.h"

#include "EditWidget.h"
#include "QtNative.h"

// A one-line text box whose text can also serve as the accessible description of other controls.
TEdit::TEdit(TForm* Parent) : TControl(Parent, NewWidget<EditWidget>(Parent)) {}

String TEdit::Text() const
{
    return WidgetAs<EditWidget>(*this)->text().toStdString();
}

void TEdit::SetText(const String& text)
{
    WidgetAs<EditWidget>(*this)->setProgramText(QString::fromStdString(text));
}

void TEdit::AddDescribedControl(TControl& control)
{
    QWidget* described = WidgetOf(control);
    EditWidget* edit = WidgetAs<EditWidget>(*this);
    // The signal reports later changes only, so the present text is set first.
    described->setAccessibleDescription(edit->text());
    // With the described widget as context, the connection ends when either widget is deleted.
    QObject::connect(edit, &QLineEdit::textChanged, described,
                     [described](const QString& text) { described->setAccessibleDescription(text); });
}
