// SPDX-License-Identifier: MIT
#include "QtNative.h"

#include <cstdlib>

// Leaves a control's bounds and enabled state to its Qt widget, which is asked each time, so no
// second copy can differ from it. ReadDesign applies a design in order: name and tag, font,
// bounds, focus, options and last the text.
TControl::TControl(TForm* Parent, std::unique_ptr<TNativeControl> native)
    : TComponent(Parent), Native_(std::move(native))
{
}

// The widget belongs to the form's window, which deletes it with its children.
TControl::~TControl() = default;

int TControl::Left() const
{
    return WidgetOf(*this)->x();
}

int TControl::Top() const
{
    return WidgetOf(*this)->y();
}

int TControl::Width() const
{
    return WidgetOf(*this)->width();
}

int TControl::Height() const
{
    return WidgetOf(*this)->height();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    WidgetOf(*this)->setGeometry(left, top, width, height);
}

bool TControl::Enabled() const
{
    // Qt also says false while a parent of the widget is disabled.
    return WidgetOf(*this)->isEnabled();
}

void TControl::SetEnabled(bool enabled)
{
    WidgetOf(*this)->setEnabled(enabled);
}

void TControl::ReadDesign(const TControlDesign& design)
{
    QWidget* widget = WidgetOf(*this);
    SetName(design.Name);
    SetTag(design.Tag);
    widget->setObjectName(QString::fromStdString(design.Name));
    if (!design.Font.IsParentFont()) {
        // Starting from the parent's font keeps its family; without a height of its own the
        // control keeps the parent's size too.
        QFont font = widget->parentWidget()->font();
        // The sign is dropped: -11 and 11 both give 11 pixels.
        if (design.Font.Height)
            font.setPixelSize(std::abs(*design.Font.Height));
        font.setBold(design.Font.Bold);
        widget->setFont(font);
    }
    SetBounds(design.Left, design.Top, design.Width, design.Height);
    widget->setFocusPolicy(design.TabOrder == NoTab ? Qt::NoFocus : Qt::StrongFocus);
    // The font is set by now because a label measures it here.
    ReadOptions(design.Options);
    SetDesignText(design.Text);
}
