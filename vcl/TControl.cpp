// SPDX-License-Identifier: MIT
// What controls do alike on every window system.
#include "TControl.h"

#include "Events.h"
#include "Native.h"
#include "TForm.h"

TControl::TControl(TForm* Parent, TControlKind kind)
    : TComponent(Parent), Native_(Native::CreateControl(Parent->Native(), kind))
{
}

TControl::~TControl() = default;

int TControl::Left() const
{
    return Native::Bounds(*Native_).Left;
}

int TControl::Top() const
{
    return Native::Bounds(*Native_).Top;
}

int TControl::Width() const
{
    return Native::Bounds(*Native_).Width;
}

int TControl::Height() const
{
    return Native::Bounds(*Native_).Height;
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    Native::SetBounds(*Native_, {left, top, width, height});
}

bool TControl::Enabled() const
{
    return Native::Enabled(*Native_);
}

void TControl::SetEnabled(bool enabled)
{
    Native::SetEnabled(*Native_, enabled);
}

void TControl::ReadDesign(const TControlDesign& design)
{
    SetName(design.Name);
    SetTag(design.Tag);
    Native::SetName(*Native_, design.Name);
    if (!design.Font.IsParentFont())
        Native::SetFont(*Native_, design.Font);
    SetBounds(design.Left, design.Top, design.Width, design.Height);
    Native::SetTabStop(*Native_, design.TabOrder != NoTab);
    ReadOptions(design.Options);
    SetDesignText(design.Text);
}

void TControl::Fire(const TNotifyEvent& event)
{
    if (event)
        RunEventHandler([&] { event(this); });
}
