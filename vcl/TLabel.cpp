// SPDX-License-Identifier: MIT
#include "TLabel.h"

#include "TextMetrics.h"

#include <QFontMetrics>
#include <QLabel>

TLabel::TLabel(TComponent* Owner, QWidget* parent) : TControl(Owner, new QLabel(parent))
{
    Label_ = static_cast<QLabel*>(Widget());
    // Captions are shown as typed: no markup, no accelerators.
    Label_->setTextFormat(Qt::PlainText);
    Label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label_->setMargin(0);
    Label_->setIndent(0);
}

String TLabel::Caption() const
{
    return Label_->text().toStdString();
}

void TLabel::SetCaption(const String& caption)
{
    Label_->setText(QString::fromStdString(caption));
    AdjustBounds();
    for (QWidget* named : Named_)
        named->setAccessibleName(Label_->text());
}

// Qt's buddy relation would name one widget only, and would show an "&" in a
// caption typed by the user as a keyboard shortcut instead.
void TLabel::AddNamedControl(TControl& control)
{
    Named_.push_back(control.Widget());
    control.Widget()->setAccessibleName(Label_->text());
}

void TLabel::ReadOptions(const TControlOptions& options)
{
    // Keep the baseline where the design's line metrics put it.
    const int ascentDifference = DesignTextMetrics(Label_->font()).Ascent - Label_->fontMetrics().ascent();
    Label_->setContentsMargins(0, std::max(0, ascentDifference), 0, 0);
    AutoSize_ = options.AutoSize;
    Label_->setWordWrap(options.WordWrap);
}

// An auto-sized label is as wide as its caption on one line and one line high;
// an empty caption is measured as a space, so the label keeps a width.
void TLabel::AdjustBounds()
{
    if (!AutoSize_)
        return;
    const QString text = Label_->text().isEmpty() ? QStringLiteral(" ") : Label_->text();
    Label_->resize(Label_->fontMetrics().horizontalAdvance(text), DesignTextMetrics(Label_->font()).Height());
}
