// SPDX-License-Identifier: MIT
// What controls do alike on every window system.
#include "vcl/TControl.h"

#include "contract/Native.h"
#include "internal/Events.h"

// Owns the window system's control and passes place, size and enabled state through to it, so
// these are read afresh on each call and not stored here. Only the name and the tag come from the
// design row and stay in the component.
TControl::TControl(TComponent* Owner, TNativeHandle<TNativeControl> native)
    : TComponent(Owner), Native_(std::move(native))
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
}

void TControl::Fire(const TNotifyEvent& event)
{
    // An event without a handler does nothing; otherwise the handler gets this control as its
    // sender.
    if (event)
        RunEventHandler([&] { event(this); });
}
