// SPDX-License-Identifier: MIT
#include "Win32Native.h"

// Ties a control object to its child window and works on that window directly. Bounds and the
// enabled state are read back from the window at each call, so they cannot drift from what it
// shows. A window property leads from the handle back to the object while the object lives.
TControl::TControl(TForm* Parent, std::unique_ptr<TNativeControl> native)
    : TComponent(Parent), Native_(std::move(native))
{
    // Stored as a TControl pointer, the type ControlOf casts back to.
    SetPropW(HandleOf(*this), ControlProperty, this);
}

// The child window goes with the form's window.
TControl::~TControl()
{
    // The window can outlive the object, and ControlOf must then find null, not a dangling
    // pointer.
    RemovePropW(HandleOf(*this), ControlProperty);
}

namespace {

// Gives the bounds in the parent's client coordinates, as SetBounds takes them. The rectangle is
// mapped as two points: a left edge at 110 on the screen, in a parent whose client area starts at
// 100, becomes 10.
RECT BoundsOf(HWND handle)
{
    RECT bounds{};
    GetWindowRect(handle, &bounds);
    MapWindowPoints(HWND_DESKTOP, GetParent(handle), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

} // namespace

int TControl::Left() const
{
    return BoundsOf(HandleOf(*this)).left;
}

int TControl::Top() const
{
    return BoundsOf(HandleOf(*this)).top;
}

int TControl::Width() const
{
    const RECT bounds = BoundsOf(HandleOf(*this));
    return bounds.right - bounds.left;
}

int TControl::Height() const
{
    const RECT bounds = BoundsOf(HandleOf(*this));
    return bounds.bottom - bounds.top;
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    SetWindowPos(HandleOf(*this), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TControl::Enabled() const
{
    return IsWindowEnabled(HandleOf(*this)) != FALSE;
}

void TControl::SetEnabled(bool enabled)
{
    EnableWindow(HandleOf(*this), enabled ? TRUE : FALSE);
}

void TControl::ReadDesign(const TControlDesign& design)
{
    const HWND handle = HandleOf(*this);
    SetName(design.Name);
    SetTag(design.Tag);
    if (!design.Font.IsParentFont()) {
        TNativeForm& form = Native().Parent->Native();
        int height = design.Font.Height ? *design.Font.Height : 0;
        // With no height of its own, the control takes the form font's, so the form's font must
        // exist by now.
        if (!design.Font.Height) {
            LOGFONTW formFont{};
            GetObjectW(form.Font, sizeof formFont, &formFont);
            height = formFont.lfHeight;
        }
        const HFONT font = CreateDesignFont(form.FontName, height, design.Font.Bold);
        // The form deletes the font after its window is destroyed, when no control uses it any
        // more.
        form.OwnFonts.push_back(font);
        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    SetBounds(design.Left, design.Top, design.Width, design.Height);
    LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
    // GetNextDlgTabItem stops only at windows with this style; the other style bits stay.
    style = design.TabOrder == NoTab ? (style & ~WS_TABSTOP) : (style | WS_TABSTOP);
    SetWindowLongPtrW(handle, GWL_STYLE, style);
    ReadOptions(design.Options);
    SetDesignText(design.Text);
}
