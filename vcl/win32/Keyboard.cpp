// SPDX-License-Identifier: MIT
// A form's keyboard, all of it, as the component library's forms have it:
// - Tab and Shift+Tab move through the design's tab column, from every
//   control, the memo included; the children's z-order is their creation
//   order, which the dialog manager would follow instead;
// - an arrow key on a control that does not want it (a button, a check box)
//   moves to the next control in that column (right, down) or the one before
//   (left, up);
// - Enter presses the focused button: the form names it as its default
//   (DM_GETDEFID) and the dialog manager presses it; held down, it presses once;
// - Space presses a button or toggles a check box: the controls' own.
// Each control says which keys it wants for itself (WM_GETDLGCODE).
#include "Win32Kind.h"

#include <algorithm>

namespace {

bool WantsKey(HWND control, MSG& message)
{
    const LRESULT code = SendMessageW(control, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message));
    if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE))
        return true;
    return (code & (message.wParam == VK_TAB ? DLGC_WANTTAB : DLGC_WANTARROWS)) != 0;
}

bool TakesFocus(const TNativeControl& control)
{
    return control.Handle && IsWindowEnabled(control.Handle) && IsWindowVisible(control.Handle);
}

// As the dialog manager does, a text box reached by the keyboard has all its text selected.
void MoveFocus(const TNativeForm& form, bool forward)
{
    const auto& order = form.TabOrder;
    if (order.empty())
        return;
    const auto focused = std::find(order.begin(), order.end(), ControlOfWindow(GetFocus()));
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    std::ptrdiff_t at = focused == order.end() ? (forward ? -1 : count) : focused - order.begin();
    for (std::ptrdiff_t step = 0; step < count; ++step) {
        at = (at + (forward ? 1 : -1) + count) % count;
        const TNativeControl& next = *order[static_cast<std::size_t>(at)];
        if (!TakesFocus(next))
            continue;
        SetFocus(next.Handle);
        if (SendMessageW(next.Handle, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
            SendMessageW(next.Handle, EM_SETSEL, 0, -1);
        return;
    }
}

} // namespace

bool HandleFormKey(MSG& message)
{
    const HWND window = GetAncestor(message.hwnd, GA_ROOT);
    const TNativeForm* form = FormOfWindow(window);
    if (!form)
        return false;
    if (message.message == WM_KEYDOWN) {
        switch (message.wParam) {
        case VK_TAB:
            if (GetKeyState(VK_CONTROL) < 0 || WantsKey(message.hwnd, message))
                break;
            MoveFocus(*form, GetKeyState(VK_SHIFT) >= 0);
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if (WantsKey(message.hwnd, message))
                break;
            MoveFocus(*form, message.wParam == VK_RIGHT || message.wParam == VK_DOWN);
            return true;
        case VK_RETURN:
            if ((message.lParam & (1 << 30)) != 0) { // a repeat of a key held down
                const TNativeControl* focused = ControlOfWindow(message.hwnd);
                if (focused && focused->Kind->PressedByEnter)
                    return true;
            }
            break;
        default:
            break;
        }
    }
    return IsDialogMessageW(window, &message) != FALSE;
}
