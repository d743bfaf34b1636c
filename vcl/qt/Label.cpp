// SPDX-License-Identifier: MIT
// Labels, which size themselves to their captions where their rows say so.
#include "QtKind.h"
#include "TextMetrics.h"

#include <QFontMetrics>
#include <QLabel>

// A line is as high as the design's metrics make it, not as Qt's do; an empty
// caption is as wide as a space, so that the label keeps a width.
QSize CaptionSize(const QFont& font, const QString& caption)
{
    return {QFontMetrics(font).horizontalAdvance(caption.isEmpty() ? QStringLiteral(" ") : caption),
            DesignTextMetrics(font).Height()};
}

namespace {

QWidget* MakeLabel(QWidget* window)
{
    auto* label = new QLabel(window);
    // Captions are shown as typed: no markup, no accelerators.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(0);
    label->setIndent(0);
    return label;
}

// A label keeps its baseline where the design's line metrics put it.
void KeepDesignBaseline(TNativeControl& control)
{
    auto* label = WidgetAs<QLabel>(control);
    const int ascentDifference = DesignTextMetrics(label->font()).Ascent - label->fontMetrics().ascent();
    label->setContentsMargins(0, std::max(0, ascentDifference), 0, 0);
}

void SetLabelDesign(TNativeControl& control, const Native::TControlRow& row)
{
    auto* label = WidgetAs<QLabel>(control);
    label->setWordWrap(row.WordWrap);
    label->setText(QString::fromStdString(row.Text));
}

QString LabelText(const TNativeControl& control)
{
    return WidgetAs<QLabel>(control)->text();
}

void SetLabelText(TNativeControl& control, const QString& text)
{
    WidgetAs<QLabel>(control)->setText(text);
    if (control.AutoSize)
        control.Widget->resize(CaptionSize(control.Widget->font(), text));
}

} // namespace

const TQtKind QtLabel{MakeLabel, KeepDesignBaseline, SetLabelDesign, LabelText, SetLabelText, nullptr};
