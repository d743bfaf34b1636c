// SPDX-License-Identifier: MIT
// A form's window on Windows.
#include "Win32Kind.h"

#include "vcl/contract/Layer.h"

namespace {

constexpr wchar_t FormClass[] = L"TForm";
constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD FormExtendedStyle = WS_EX_CONTROLPARENT;

// Zero until RegisterFormClass succeeds. FormOfWindow compares a window's class with it before it
// reads any user data as a form.
ATOM FormClassAtom = 0;

// A case that returns has answered the message; one that breaks leaves it to DefWindowProcW. What
// a control's handler throws passes through here to FormProcedure.
LRESULT HandleMessage(TNativeForm& form, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // Buttons and check boxes (a check box has toggled already) and text boxes tell their form.
        if (TNativeControl* control = ControlOfWindow(reinterpret_cast<HWND>(lParam));
            control && control->Form == &form) {
            // BN_CLICKED is 0, which is also the high word of a menu's command, so the code alone
            // does not show that a button sent this: the check above must first find a control of
            // this form.
            if (HIWORD(wParam) == BN_CLICKED && control->Click)
                control->Click();
            else if (HIWORD(wParam) == EN_CHANGE && control->TextChange)
                control->TextChange();
        }
        return 0;
    case DM_GETDEFID:
        // The button with the focus is the one Enter presses; the form has no default button.
        if (const TNativeControl* focused = ControlOfWindow(GetFocus());
            focused && focused->Form == &form && focused->Kind->PressedByEnter)
            return MAKELRESULT(focused->Id, DC_HASDEFID);
        return 0;
    case WM_CTLCOLORSTATIC: {
        // Labels and check boxes are drawn over the form's own background.
        const auto context = reinterpret_cast<HDC>(wParam);
        SetBkMode(context, TRANSPARENT);
        SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
        // The brush belongs to the system, so nobody deletes it.
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_ACTIVATE:
        // As a dialog does: the control that had the focus gets it back.
        if (LOWORD(wParam) == WA_INACTIVE) {
            form.FocusedWhenDeactivated = GetFocus();
        } else if (form.FocusedWhenDeactivated && IsChild(window, form.FocusedWhenDeactivated)) {
            // IsChild refuses a remembered window that has since been destroyed. Returning here
            // matters: DefWindowProcW would put the focus on the form's window itself.
            SetFocus(form.FocusedWhenDeactivated);
            return 0;
        }
        break;
    case WM_DESTROY:
        if (form.QuitWhenDestroyed)
            PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The form is the window's from WM_NCCREATE to WM_NCDESTROY, and no
// exception crosses into the window system: what escapes goes to the error display.
LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        // This is the last argument CreateForm gives CreateWindowExW. Storing both links now lets
        // the messages sent during creation reach the form, before CreateWindowExW has returned.
        auto* form = static_cast<TNativeForm*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->Window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    // Null for what comes before WM_NCCREATE, such as WM_GETMINMAXINFO, and after WM_NCDESTROY.
    TNativeForm* form = FormOfWindow(window);
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        // TNativeDelete looks at this: a window already destroyed, by its close box for instance,
        // is not destroyed a second time.
        form->Window = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    try {
        return HandleMessage(*form, window, message, wParam, lParam);
    } catch (...) {
        Layer::HandleException(std::current_exception());
        return 0;
    }
}

// A failure throws and leaves the atom at zero, so the next form tries again.
void RegisterFormClass()
{
    if (FormClassAtom)
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = FormProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    const std::wstring icon = Widen(Layer::ProgramIcon);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, icon.c_str());
    windowClass.hIconSm =
        static_cast<HICON>(LoadImageW(windowClass.hInstance, icon.c_str(), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                      GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class takes a system colour in place of a brush as its index plus one, since index 0 would
    // look like no brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = FormClass;
    FormClassAtom = RegisterClassExW(&windowClass);
    if (!FormClassAtom)
        throw Exception("The window class of the forms could not be registered (error " +
                        std::to_string(GetLastError()) + ")");
}

RECT ClientRect(const TNativeForm& form)
{
    RECT client{};
    GetClientRect(form.Window, &client);
    return client;
}

} // namespace

// DestroyWindow sends its messages before it returns, and FormProcedure still uses the form for
// them, so the form is deleted last.
void TNativeDelete::operator()(TNativeForm* form) const noexcept
{
    if (form->Window)
        DestroyWindow(form->Window);
    delete form;
}

TNativeForm* FormOfWindow(HWND window)
{
    // Other classes may keep anything in their user data; only a window of the forms' class has it
    // cast to a form.
    if (!window || !FormClassAtom || GetClassLongPtrW(window, GCW_ATOM) != FormClassAtom)
        return nullptr;
    return reinterpret_cast<TNativeForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// Fonts are made at first use and kept in the form's map by height and weight: two controls asking
// for 13 pixels bold get the same handle. The map's Font owns it, so callers must not delete it.
HFONT FormFontOf(const TNativeForm& form, int height, bool bold)
{
    auto font = form.Fonts.find({height, bold});
    if (font == form.Fonts.end())
        font = form.Fonts.emplace(std::pair(height, bold), Font(form.FontName, height, bold)).first;
    return font->second.Handle();
}

// A control with its own font but no height takes the form's height and keeps its own weight: bold
// on a form of height 13 looks up 13 and bold.
HFONT ControlFontOf(const TNativeForm& form, const TControlFont& font)
{
    return font.IsParentFont() ? form.FormFont
                               : FormFontOf(form, font.Height ? *font.Height : form.FontHeight, font.Bold);
}

namespace Native {

// The window is made with its caption and final size, then takes its font.
TNativeHandle<TNativeForm> CreateForm(const TFormRow& row)
{
    RegisterFormClass();
    TNativeHandle<TNativeForm> form(new TNativeForm);
    form->FontName = Widen(row.FontName);
    form->FontHeight = row.Font.Height;
    // FormFontOf reads FontName from the form, so the name has to be set first.
    form->FormFont = FormFontOf(*form, row.Font.Height, row.Font.Bold);
    RECT frame{0, 0, row.ClientWidth, row.ClientHeight};
    // The frame grows outwards from the client area, so left and top turn negative: with borders
    // of 8, a width of 400 runs from -8 to 408, and right minus left gives 416.
    AdjustWindowRectEx(&frame, FormStyle, FALSE, FormExtendedStyle);
    if (!CreateWindowExW(FormExtendedStyle, FormClass, Widen(row.Caption).c_str(), FormStyle, CW_USEDEFAULT,
                         CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                         GetModuleHandleW(nullptr), form.get()))
        throw Exception("A form's window could not be created (error " + std::to_string(GetLastError()) + ")");
    // No redraw is asked for, as the window is not shown until ShowForm.
    SendMessageW(form->Window, WM_SETFONT, reinterpret_cast<WPARAM>(form->FormFont), FALSE);
    return form;
}

int ScreenPixelsPerInch()
{
    return GetDeviceCaps(DeviceContext(nullptr).Handle(), LOGPIXELSY);
}

// Needs no form, only a face and a design's font. The context is a temporary and goes before the
// font selected into it.
int TextHeight(const String& fontName, const TFontDesign& font)
{
    const Font measured(Widen(fontName), font.Height, font.Bold);
    return DeviceContext(nullptr, measured.Handle()).LineHeight();
}

String FormCaption(const TNativeForm& form)
{
    return WindowText(form.Window);
}

void SetFormCaption(TNativeForm& form, const String& caption)
{
    SetWindowTextW(form.Window, Widen(caption).c_str());
}

int ClientWidth(const TNativeForm& form)
{
    // A client rectangle starts at 0, 0, so its right edge is the width, as its bottom is the
    // height.
    return ClientRect(form).right;
}

int ClientHeight(const TNativeForm& form)
{
    return ClientRect(form).bottom;
}

// The first control in the tab order that can take the focus takes it, as in a dialog.
void ShowForm(TNativeForm& form, TNativeControl* focus)
{
    form.Shown = true;
    ShowWindow(form.Window, SW_SHOW);
    // Showing the window can already have given a child the focus through WM_ACTIVATE; that child
    // keeps it. A null focus leaves things as they are.
    if (focus && !IsChild(form.Window, GetFocus()))
        SetFocus(focus->Handle);
    // Paints at once instead of waiting for the message loop.
    UpdateWindow(form.Window);
}

} // namespace Native
