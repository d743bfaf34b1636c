#include "TControl.h"

#include "DesignScale.h"
#include "TApplication.h"

#include <QWidget>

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

void TControl::ReadDesign(const TControlDesign& design, const TDesignScale& scale)
{
    SetName(design.Name);
    SetTag(design.Tag);
    Widget_->setObjectName(QString::fromStdString(design.Name));
    if (design.Font)
        Widget_->setFont(scale.Font(*design.Font));
    SetBounds(scale.Size(design.Left), scale.Size(design.Top), scale.Size(design.Width), scale.Size(design.Height));
    Widget_->setFocusPolicy(design.TabOrder == NoTab ? Qt::NoFocus : Qt::StrongFocus);
    SetEnabled(design.Options.Enabled);
}

void TControl::Fire(const TNotifyEvent& event)
{
    if (event)
        Application->Dispatch([&] { event(this); });
}
