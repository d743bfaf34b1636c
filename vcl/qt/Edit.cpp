// SPDX-License-Identifier: MIT
// Text boxes: the edit widget (EditWidget.cpp) as a control of the form.
#include "EditWidget.h"
#include "QtKind.h"

namespace {

// Offers the edit widget to the shared control code as a table of functions. Text from the design
// and later writes both go through setProgramText, which also forgets the undo history.
QWidget* MakeEdit(QWidget* window)
{
    return new EditWidget(window);
}

void SetEditDesign(TNativeControl& control, const Native::TControlRow& row)
{
    WidgetAs<EditWidget>(control)->setProgramText(QString::fromStdString(row.Text));
}

QString EditText(const TNativeControl& control)
{
    return WidgetAs<EditWidget>(control)->text();
}

void SetEditText(TNativeControl& control, const QString& text)
{
    WidgetAs<EditWidget>(control)->setProgramText(text);
}

} // namespace

// With no click function in the last place, Native::OnClick throws for a text box.
const TQtKind QtEdit{MakeEdit, nullptr, SetEditDesign, EditText, SetEditText, nullptr};

namespace Native {

void OnTextChange(TNativeControl& control, std::function<void()> handler)
{
    auto* edit = WidgetAs<EditWidget>(control);
    // Unlike textEdited, textChanged also reports the program's own writes.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [handler = std::move(handler)] { handler(); });
}

} // namespace Native
