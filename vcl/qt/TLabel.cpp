// SPDX-License-Identifier: MIT
#include "vcl/TLabel.h"

#include "QtNative.h"
#include "TextMetrics.h"

#include <QFontMetrics>
#include <QLabel>

TLabel::TLabel(TForm* Parent) : TControl(Parent, NewWidget<QLabel>(Parent))
{
    auto* label = WidgetAs<QLabel>(*this);
    // Captions are shown as typed: no markup, no accelerators.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(0);
    label->setIndent(0);
}

String TLabel::Caption() const
{
    return WidgetAs<QLabel>(*this)->text().toStdString();
}

void TLabel::SetCaption(const String& caption)
{
    auto* label = WidgetAs<QLabel>(*this);
    label->setText(QString::fromStdString(caption));
    AdjustBounds();
    for (TControl* named : Named_)
        WidgetOf(*named)->setAccessibleName(label->text());
}

// Qt's buddy relation would name one widget only, and would show an "&" in a
// caption typed by the user as a keyboard shortcut instead.
void TLabel::AddNamedControl(TControl& control)
{
    Named_.push_back(&control);
    WidgetOf(control)->setAccessibleName(WidgetAs<QLabel>(*this)->text());
}

void TLabel::ReadOptions(const TControlOptions& options)
{
    auto* label = WidgetAs<QLabel>(*this);
    // Keep the baseline where the design's line metrics put it.
    const int ascentDifference = DesignTextMetrics(label->font()).Ascent - label->fontMetrics().ascent();
    label->setContentsMargins(0, std::max(0, ascentDifference), 0, 0);
    AutoSize_ = options.AutoSize;
    label->setWordWrap(options.WordWrap);
}

// An auto-sized label is as wide as its caption on one line and one line high;
// an empty caption is measured as a space, so the label keeps a width.
void TLabel::AdjustBounds()
{
    if (!AutoSize_)
        return;
    auto* label = WidgetAs<QLabel>(*this);
    const QString text = label->text().isEmpty() ? QStringLiteral(" ") : label->text();
    label->resize(label->fontMetrics().horizontalAdvance(text), DesignTextMetrics(label->font()).Height());
}
