// SPDX-License-Identifier: MIT
#include "TControl.h"

#include "TApplication.h"

#include <QWidget>

#include <cstdlib>

TControl::TControl(TComponent* Owner, QWidget* widget) : TComponent(Owner), Widget_(widget) {}

// The widget belongs to the form's window, which deletes it with its children.
TControl::~TControl() = default;

int TControl::Left() const
{
    return Widget_->x();
}

int TControl::Top() const
{
    return Widget_->y();
}

int TControl::Width() const
{
    return Widget_->width();
}

int TControl::Height() const
{
    return Widget_->height();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    Widget_->setGeometry(left, top, width, height);
}

bool TControl::Enabled() const
{
    return Widget_->isEnabled();
}

void TControl::SetEnabled(bool enabled)
{
    Widget_->setEnabled(enabled);
}

void TControl::ReadDesign(const TControlDesign& design)
{
    SetName(design.Name);
    SetTag(design.Tag);
    Widget_->setObjectName(QString::fromStdString(design.Name));
    if (!design.Font.IsParentFont()) {
        QFont font = Widget_->parentWidget()->font();
        if (design.Font.Height)
            font.setPixelSize(std::abs(*design.Font.Height));
        font.setBold(design.Font.Bold);
        Widget_->setFont(font);
    }
    SetBounds(design.Left, design.Top, design.Width, design.Height);
    Widget_->setFocusPolicy(design.TabOrder == NoTab ? Qt::NoFocus : Qt::StrongFocus);
    ReadOptions(design.Options);
    SetDesignText(design.Text);
}

void TControl::Fire(const TNotifyEvent& event)
{
    if (event)
        Application->Dispatch([&] { event(this); });
}
