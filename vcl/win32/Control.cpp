// SPDX-License-Identifier: MIT
// The controls' child windows: the system's own controls, each subclassed
// for what assistive technology is told and for the end of its window, by
// its window procedure: the common controls' subclassing would load their
// library at start, which took a quarter of the time to the first paint
// under Wine.
#include "Win32Native.h"

#include "vcl/Events.h"
#include "vcl/TEdit.h"

#include <algorithm>

namespace {

// A property of the control's own window names it: no other code sets it.
constexpr wchar_t ControlProperty[] = L"org.recognizer.TNativeControl";

struct TWindowKind {
    const wchar_t* ClassName;
    DWORD Style;
    DWORD ExtendedStyle;
};

// An "&" in a caption is shown as it is. Return in the memo starts a new
// line; a single-line box scrolls with its text. The kinds that take the
// focus are tab stops until the design says otherwise.
TWindowKind WindowKindOf(TControlKind kind)
{
    switch (kind) {
    case TControlKind::Label:
        return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
    case TControlKind::Edit:
        return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE};
    case TControlKind::Button:
        return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
    case TControlKind::CheckBox:
        return {L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0};
    case TControlKind::Memo:
        return {L"EDIT", WS_TABSTOP | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_WANTRETURN, WS_EX_CLIENTEDGE};
    }
    throw Exception("Unknown control kind");
}

// The rest of its form's controls lie as they were created: each over the ones before it.
HWND InsertAfter(const TNativeControl& control)
{
    const auto& controls = control.Form->Controls;
    const auto next = std::find(controls.begin(), controls.end(), &control) + 1;
    return next < controls.end() && (*next)->Handle ? (*next)->Handle : HWND_TOP;
}

// Siblings clip each other, so that what shows of a control is what a click reaches.
void CreateChildWindow(TNativeControl& control, DWORD extraStyle)
{
    const TWindowKind kind = WindowKindOf(control.Kind);
    const HWND handle = CreateWindowExW(
        kind.ExtendedStyle, kind.ClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | kind.Style | extraStyle, 0,
        0, 0, 0, control.Form->Window, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(control.Id)),
        GetModuleHandleW(nullptr), nullptr);
    if (!handle)
        throw Exception("A control could not be created (error " + std::to_string(GetLastError()) + ")");
    if (!SetPropW(handle, ControlProperty, &control)) {
        DestroyWindow(handle);
        throw Exception("A control could not be subclassed");
    }
    control.Handle = handle;
    control.ClassProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlProcedure)));
    control.Placed = false;
    SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(control.Form->FormFont), FALSE);
    if (control.Kind == TControlKind::Edit)
        SendMessageW(handle, EM_SETLIMITTEXT, TEdit::UserTextLimit, 0);
}

LRESULT ClassProcedure(const TNativeControl& control, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(control.ClassProcedure, window, message, wParam, lParam);
}

LRESULT HandleMessage(TNativeControl& control, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETOBJECT:
        if (static_cast<LONG>(lParam) == OBJID_CLIENT && (control.AccessibleName || control.AccessibleDescription))
            if (const LRESULT object = AccessibleObjectOf(control, wParam))
                return object;
        break;
    case WM_GETDLGCODE:
        // Tab moves on from the memo too, as from any control of the form.
        if (const auto* key = reinterpret_cast<const MSG*>(lParam);
            control.Kind == TControlKind::Memo && key && key->message == WM_KEYDOWN && key->wParam == VK_TAB &&
            GetKeyState(VK_CONTROL) >= 0)
            return ClassProcedure(control, window, message, wParam, lParam) &
                   ~(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
        break;
    default:
        break;
    }
    return ClassProcedure(control, window, message, wParam, lParam);
}

} // namespace

LRESULT CALLBACK ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    TNativeControl* control = ControlOfWindow(window);
    if (!control)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        const WNDPROC classProcedure = control->ClassProcedure;
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProcedure));
        RemovePropW(window, ControlProperty);
        control->Handle = nullptr;
        return CallWindowProcW(classProcedure, window, message, wParam, lParam);
    }
    try {
        return HandleMessage(*control, window, message, wParam, lParam);
    } catch (...) {
        HandleException(std::current_exception());
        return ClassProcedure(*control, window, message, wParam, lParam);
    }
}

TNativeControl* ControlOfWindow(HWND window)
{
    return window ? static_cast<TNativeControl*>(GetPropW(window, ControlProperty)) : nullptr;
}

// A style that a control reads only when it is created needs a new window,
// as the component library's own controls get one.
void RecreateWithStyle(TNativeControl& control, DWORD extraStyle)
{
    const Native::TBounds bounds = Native::Bounds(control);
    const HFONT font = reinterpret_cast<HFONT>(SendMessageW(control.Handle, WM_GETFONT, 0, 0));
    const LONG_PTR style = GetWindowLongPtrW(control.Handle, GWL_STYLE);
    const std::wstring text = Widen(WindowText(control.Handle));
    DestroyWindow(control.Handle);
    CreateChildWindow(control, extraStyle);
    SetWindowLongPtrW(control.Handle, GWL_STYLE, style | extraStyle);
    SendMessageW(control.Handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetWindowTextW(control.Handle, text.c_str());
    Native::SetBounds(control, bounds);
}

void TNativeDelete::operator()(TNativeControl* control) const noexcept
{
    if (control->Handle)
        DestroyWindow(control->Handle);
    for (auto* list : {&control->Form->Controls, &control->Form->TabOrder})
        std::erase(*list, control);
    delete control;
}

namespace Native {

TNativeHandle<TNativeControl> CreateControl(TNativeForm& form, TControlKind kind)
{
    TNativeHandle<TNativeControl> control(new TNativeControl);
    control->Form = &form;
    control->Kind = kind;
    control->Id = static_cast<WORD>(form.Controls.size() + 1);
    form.Controls.push_back(control.get());
    CreateChildWindow(*control, 0);
    return control;
}

TBounds Bounds(const TNativeControl& control)
{
    RECT bounds{};
    GetWindowRect(control.Handle, &bounds);
    MapWindowPoints(HWND_DESKTOP, GetParent(control.Handle), reinterpret_cast<POINT*>(&bounds), 2);
    return {bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top};
}

// A new window lies under those before it; its first placing also lays it
// over them, one call to the window system for both.
void SetBounds(TNativeControl& control, const TBounds& bounds)
{
    const UINT order = control.Placed ? SWP_NOZORDER : 0;
    SetWindowPos(control.Handle, control.Placed ? nullptr : InsertAfter(control), bounds.Left, bounds.Top, bounds.Width,
                 bounds.Height, order | SWP_NOACTIVATE);
    control.Placed = true;
}

bool Enabled(const TNativeControl& control)
{
    return IsWindowEnabled(control.Handle) != FALSE;
}

void SetEnabled(TNativeControl& control, bool enabled)
{
    EnableWindow(control.Handle, enabled ? TRUE : FALSE);
}

void SetName(TNativeControl& control, const String& name)
{
    control.Name = name;
}

void SetFont(TNativeControl& control, const TControlFont& font)
{
    const HFONT handle = FormFontOf(*control.Form, font.Height ? *font.Height : control.Form->FontHeight, font.Bold);
    SendMessageW(control.Handle, WM_SETFONT, reinterpret_cast<WPARAM>(handle), FALSE);
}

// Each change of a window's style is a call to the window system; most
// controls have the style they were made with.
void SetTabStop(TNativeControl& control, bool tabStop)
{
    const LONG_PTR style = GetWindowLongPtrW(control.Handle, GWL_STYLE);
    const LONG_PTR wanted = tabStop ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP);
    if (wanted != style)
        SetWindowLongPtrW(control.Handle, GWL_STYLE, wanted);
}

String Text(const TNativeControl& control)
{
    return WindowText(control.Handle);
}

// A text box's limit holds the user back, not the program; a longer text
// moves it up so that the user can still edit what the program wrote. The
// EDIT control's own single level of undo is the box's: the program's writes
// empty it.
void SetText(TNativeControl& control, const String& text)
{
    const std::wstring wide = Widen(text);
    if (control.Kind == TControlKind::Edit) {
        const auto limit = static_cast<WPARAM>(std::max<std::size_t>(TEdit::UserTextLimit, wide.size()));
        if (static_cast<WPARAM>(SendMessageW(control.Handle, EM_GETLIMITTEXT, 0, 0)) != limit)
            SendMessageW(control.Handle, EM_SETLIMITTEXT, limit, 0);
    }
    SetWindowTextW(control.Handle, wide.c_str());
    if (control.Kind == TControlKind::Edit)
        SendMessageW(control.Handle, EM_EMPTYUNDOBUFFER, 0, 0);
}

// Its form passes the control's BN_CLICKED on: a check box has toggled by then.
void OnClick(TNativeControl& control, std::function<void()> handler)
{
    control.Click = std::move(handler);
}

// Its form passes the control's EN_CHANGE on, which follows the program's writes too.
void OnTextChange(TNativeControl& control, std::function<void()> handler)
{
    control.TextChange = std::move(handler);
}

bool Checked(const TNativeControl& control)
{
    return SendMessageW(control.Handle, BM_GETCHECK, 0, 0) == BST_CHECKED;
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
