// SPDX-License-Identifier: MIT
// The controls' child windows: the system's own controls, each subclassed
// for what assistive technology is told and for the end of its window, by
// its window procedure: the common controls' subclassing would load their
// library at start, a share of the start under Wine that scripts/bench-wine.sh
// measures (bench/README.md gives it).
#include "Win32Kind.h"

#include "vcl/contract/Layer.h"

#include <algorithm>

namespace {

// Each kind in the order of TControlKind.
const TWin32Kind& KindOf(TControlKind kind)
{
    static const TWin32Kind* const Kinds[] = {&Win32Label, &Win32Edit, &Win32Button, &Win32CheckBox, &Win32Memo};
    return *Kinds[static_cast<std::size_t>(kind)];
}

// The window made once with all its row: its final style, text, place and
// size, then its font. Siblings clip each other, so that what shows of a
// control is what a click reaches.
void CreateChildWindow(TNativeControl& control, const Native::TControlRow& row)
{
    const TWin32Kind& kind = *control.Kind;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | kind.Style(row) |
                        (row.TabPosition != NoTab ? WS_TABSTOP : 0) | (row.Enabled ? 0 : WS_DISABLED);
    const std::wstring text = kind.WindowText(Widen(row.Text));
    control.Font = ControlFontOf(*control.Form, row.Font);
    const SIZE size =
        row.AutoSize ? CaptionSize(*control.Form, control.Font, text) : SIZE{row.Bounds.Width, row.Bounds.Height};
    const HWND handle =
        CreateWindowExW(kind.ExtendedStyle, kind.ClassName, text.c_str(), style, row.Bounds.Left, row.Bounds.Top,
                        size.cx, size.cy, control.Form->Window,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(control.Id)), GetModuleHandleW(nullptr), nullptr);
    if (!handle)
        throw Exception("A control could not be created (error " + std::to_string(GetLastError()) + ")");
    control.Handle = handle;
    control.ClassProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlProcedure)));
    SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(control.Font), FALSE);
    if (kind.Created)
        kind.Created(control, row, text);
}

LRESULT HandleMessage(TNativeControl& control, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT &&
        (control.AccessibleName || control.AccessibleDescription))
        if (const LRESULT object = AccessibleObjectOf(control, wParam))
            return object;
    if (LRESULT result = 0; control.Kind->Answer && control.Kind->Answer(control, message, wParam, lParam, result))
        return result;
    return CallClassProcedure(control, message, wParam, lParam);
}

} // namespace

std::wstring TextAsItIs(const std::wstring& text)
{
    return text;
}

void SetWindowText(TNativeControl& control, const std::wstring& text)
{
    SetWindowTextW(control.Handle, text.c_str());
}

void SetTextLimit(TNativeControl& control, int limit)
{
    SendMessageW(control.Handle, EM_SETLIMITTEXT, static_cast<WPARAM>(limit), 0);
    control.TextLimit = limit;
}

LRESULT CallClassProcedure(const TNativeControl& control, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(control.ClassProcedure, control.Handle, message, wParam, lParam);
}

LRESULT CALLBACK ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    TNativeControl* control = ControlOfWindow(window);
    if (!control)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        const WNDPROC classProcedure = control->ClassProcedure;
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProcedure));
        control->Handle = nullptr;
        return CallWindowProcW(classProcedure, window, message, wParam, lParam);
    }
    try {
        return HandleMessage(*control, message, wParam, lParam);
    } catch (...) {
        Layer::HandleException(std::current_exception());
        return CallClassProcedure(*control, message, wParam, lParam);
    }
}

// Its form is its parent, and its number its window's id: both are read in
// this process, where a window property took a round trip to Wine's server
// on every message.
TNativeControl* ControlOfWindow(HWND window)
{
    const TNativeForm* form = window ? FormOfWindow(GetParent(window)) : nullptr;
    if (!form)
        return nullptr;
    const LONG_PTR id = GetWindowLongPtrW(window, GWLP_ID);
    if (id < 1 || static_cast<std::size_t>(id) > form->Controls.size())
        return nullptr;
    TNativeControl* control = form->Controls[static_cast<std::size_t>(id - 1)];
    return control && control->Handle == window ? control : nullptr;
}

void TNativeDelete::operator()(TNativeControl* control) const noexcept
{
    if (control->Handle)
        DestroyWindow(control->Handle);
    std::replace(control->Form->Controls.begin(), control->Form->Controls.end(), control,
                 static_cast<TNativeControl*>(nullptr));
    std::erase(control->Form->TabOrder, control);
    delete control;
}

namespace Native {

// Made from the last to the first: a new child window lies under those made
// before it, so each then lies over those that come before it in the rows.
std::vector<TNativeHandle<TNativeControl>> CreateControls(TNativeForm& form, const TControlLayout& layout)
{
    const std::vector<TControlRow>& rows = layout.Rows;
    std::vector<TNativeHandle<TNativeControl>> controls;
    controls.reserve(rows.size());
    for (const TControlRow& row : rows) {
        TNativeHandle<TNativeControl> control(new TNativeControl);
        control->Form = &form;
        control->Kind = &KindOf(row.Kind);
        control->Name = row.Name;
        control->AutoSize = row.AutoSize;
        control->AccessibleName = row.AccessibleName ? std::optional(Widen(*row.AccessibleName)) : std::nullopt;
        control->AccessibleDescription =
            row.AccessibleDescription ? std::optional(Widen(*row.AccessibleDescription)) : std::nullopt;
        form.Controls.push_back(control.get());
        control->Id = static_cast<WORD>(form.Controls.size());
        controls.push_back(std::move(control));
    }
    for (std::size_t i = rows.size(); i-- > 0;)
        CreateChildWindow(*controls[i], rows[i]);
    // The tab column is not the children's z-order: the form's keyboard follows it itself.
    for (std::size_t index : layout.TabOrder)
        form.TabOrder.push_back(controls[index].get());
    return controls;
}

TBounds Bounds(const TNativeControl& control)
{
    RECT bounds{};
    GetWindowRect(control.Handle, &bounds);
    MapWindowPoints(HWND_DESKTOP, GetParent(control.Handle), reinterpret_cast<POINT*>(&bounds), 2);
    return {bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top};
}

void SetBounds(TNativeControl& control, const TBounds& bounds)
{
    SetWindowPos(control.Handle, nullptr, bounds.Left, bounds.Top, bounds.Width, bounds.Height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Enabled(const TNativeControl& control)
{
    return IsWindowEnabled(control.Handle) != FALSE;
}

void SetEnabled(TNativeControl& control, bool enabled)
{
    EnableWindow(control.Handle, enabled ? TRUE : FALSE);
}

String Text(const TNativeControl& control)
{
    return WindowText(control.Handle);
}

void SetText(TNativeControl& control, const String& text)
{
    const std::wstring wide = Widen(text);
    control.Kind->WriteText(control, wide);
    if (control.AutoSize) {
        const SIZE size = CaptionSize(*control.Form, control.Font, wide);
        SetWindowPos(control.Handle, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Its form passes the control's BN_CLICKED on: a check box has toggled by then.
void OnClick(TNativeControl& control, std::function<void()> handler)
{
    control.Click = std::move(handler);
}

// A screen reader hears of a change once the window shows: before, it has
// asked for nothing it could be told again.
void SetAccessibleName(TNativeControl& control, const String& name)
{
    control.AccessibleName = Widen(name);
    if (control.Form->Shown)
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control.Handle, OBJID_CLIENT, CHILDID_SELF);
}

void SetAccessibleDescription(TNativeControl& control, const String& description)
{
    control.AccessibleDescription = Widen(description);
    if (control.Form->Shown)
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control.Handle, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace Native
