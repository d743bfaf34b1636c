// SPDX-License-Identifier: MIT
// The controls' widgets.
#include "ButtonWidget.h"
#include "CheckBoxWidget.h"
#include "EditWidget.h"
#include "MemoEditor.h"
#include "QtNative.h"
#include "TextMetrics.h"

#include <QLabel>

#include <cstdlib>

namespace {

QWidget* NewWidget(TControlKind kind, QWidget* window)
{
    switch (kind) {
    case TControlKind::Label: {
        auto* label = new QLabel(window);
        // Captions are shown as typed: no markup, no accelerators.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setMargin(0);
        label->setIndent(0);
        return label;
    }
    case TControlKind::Edit:
        return new EditWidget(window);
    case TControlKind::Button:
        return new ButtonWidget(window);
    case TControlKind::CheckBox:
        return new CheckBoxWidget(window);
    case TControlKind::Memo: {
        auto* memo = new MemoEditor(window);
        // Tab moves on to the next control, as in a dialog.
        memo->setTabChangesFocus(true);
        return memo;
    }
    }
    throw Exception("Unknown control kind");
}

// A label keeps its baseline where the design's line metrics put it.
void KeepDesignBaseline(TNativeControl& control)
{
    if (control.Kind != TControlKind::Label)
        return;
    auto* label = WidgetAs<QLabel>(control);
    const int ascentDifference = DesignTextMetrics(label->font()).Ascent - label->fontMetrics().ascent();
    label->setContentsMargins(0, std::max(0, ascentDifference), 0, 0);
}

} // namespace

// The widget belongs to the form's window, which deletes it with its children.
void TNativeDelete::operator()(TNativeControl* control) const noexcept
{
    delete control;
}

namespace Native {

TNativeHandle<TNativeControl> CreateControl(TNativeForm& form, TControlKind kind)
{
    TNativeHandle<TNativeControl> control(new TNativeControl{NewWidget(kind, form.Window.get()), kind});
    KeepDesignBaseline(*control);
    return control;
}

TBounds Bounds(const TNativeControl& control)
{
    const QRect geometry = control.Widget->geometry();
    return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
}

void SetBounds(TNativeControl& control, const TBounds& bounds)
{
    control.Widget->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

bool Enabled(const TNativeControl& control)
{
    return control.Widget->isEnabled();
}

void SetEnabled(TNativeControl& control, bool enabled)
{
    control.Widget->setEnabled(enabled);
}

void SetName(TNativeControl& control, const String& name)
{
    control.Widget->setObjectName(QString::fromStdString(name));
}

void SetFont(TNativeControl& control, const TControlFont& design)
{
    QFont font = control.Widget->parentWidget()->font();
    if (design.Height)
        font.setPixelSize(std::abs(*design.Height));
    font.setBold(design.Bold);
    control.Widget->setFont(font);
    KeepDesignBaseline(control);
}

void SetTabStop(TNativeControl& control, bool tabStop)
{
    control.Widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}

String Text(const TNativeControl& control)
{
    switch (control.Kind) {
    case TControlKind::Label:
        return WidgetAs<QLabel>(control)->text().toStdString();
    case TControlKind::Edit:
        return WidgetAs<EditWidget>(control)->text().toStdString();
    case TControlKind::Button:
    case TControlKind::CheckBox:
        return WidgetAs<QAbstractButton>(control)->text().toStdString();
    case TControlKind::Memo:
        break;
    }
    return {};
}

void SetText(TNativeControl& control, const String& text)
{
    const QString shown = QString::fromStdString(text);
    switch (control.Kind) {
    case TControlKind::Label:
        WidgetAs<QLabel>(control)->setText(shown);
        break;
    case TControlKind::Edit:
        WidgetAs<EditWidget>(control)->setProgramText(shown);
        break;
    case TControlKind::Button:
    case TControlKind::CheckBox:
        WidgetAs<QAbstractButton>(control)->setText(shown);
        break;
    case TControlKind::Memo:
        break;
    }
}

void OnClick(TNativeControl& control, std::function<void()> handler)
{
    auto* button = WidgetAs<QAbstractButton>(control);
    // A check box's toggle, not its click: keyboard and assistive technology toggle without a click.
    if (control.Kind == TControlKind::CheckBox)
        QObject::connect(button, &QAbstractButton::toggled, button, [handler = std::move(handler)] { handler(); });
    else
        QObject::connect(button, &QAbstractButton::clicked, button, [handler = std::move(handler)] { handler(); });
}

void OnTextChange(TNativeControl& control, std::function<void()> handler)
{
    auto* edit = WidgetAs<EditWidget>(control);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [handler = std::move(handler)] { handler(); });
}

bool Checked(const TNativeControl& control)
{
    return WidgetAs<QAbstractButton>(control)->isChecked();
}

// Qt's buddy relation would name one widget only, and would show an "&" in a
// caption typed by the user as a keyboard shortcut instead.
void SetAccessibleName(TNativeControl& control, const String& name)
{
    control.Widget->setAccessibleName(QString::fromStdString(name));
}

void SetAccessibleDescription(TNativeControl& control, const String& description)
{
    control.Widget->setAccessibleDescription(QString::fromStdString(description));
}

} // namespace Native
