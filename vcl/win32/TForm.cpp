// SPDX-License-Identifier: MIT
// A form's window on Windows.
#include "Win32Native.h"

#include "vcl/DesignScale.h"
#include "vcl/Events.h"
#include "vcl/TButtonControl.h"

namespace {

constexpr wchar_t FormClass[] = L"TForm";
constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD FormExtendedStyle = WS_EX_CONTROLPARENT;

TForm* FormOf(HWND window)
{
    return reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    TForm* form = FormOf(window);
    switch (message) {
    case WM_COMMAND:
        // Buttons and check boxes (a check box has toggled already) tell their form.
        if (lParam && HIWORD(wParam) == BN_CLICKED)
            if (auto* button = dynamic_cast<TButtonControl*>(ControlOf(reinterpret_cast<HWND>(lParam))))
                button->Click();
        return 0;
    case WM_CTLCOLORSTATIC: {
        // Labels and check boxes are drawn over the form's own background.
        const auto context = reinterpret_cast<HDC>(wParam);
        SetBkMode(context, TRANSPARENT);
        SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_ACTIVATE:
        // As a dialog does: the control that had the focus gets it back.
        if (form && LOWORD(wParam) == WA_INACTIVE) {
            form->Native().FocusedWhenDeactivated = GetFocus();
        } else if (form && form->Native().FocusedWhenDeactivated &&
                   IsChild(window, form->Native().FocusedWhenDeactivated)) {
            SetFocus(form->Native().FocusedWhenDeactivated);
            return 0;
        }
        break;
    case WM_DESTROY:
        if (form && form->Native().QuitWhenDestroyed)
            PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// No exception crosses into the window system: what escapes goes to the error display.
LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        return HandleMessage(window, message, wParam, lParam);
    } catch (...) {
        HandleException(std::current_exception());
        return 0;
    }
}

void RegisterFormClass()
{
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = FormProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hIcon = LoadIconW(windowClass.hInstance, L"MAINICON");
        windowClass.hIconSm =
            static_cast<HICON>(LoadImageW(windowClass.hInstance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                          GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = FormClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    if (!registered)
        throw Exception("The window class of the forms could not be registered");
}

int ScreenPixelsPerInch()
{
    const HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return pixelsPerInch;
}

} // namespace

TNativeForm::~TNativeForm()
{
    if (Window)
        DestroyWindow(Window);
    for (HFONT font : OwnFonts)
        DeleteObject(font);
}

TForm::TForm(TComponent* Owner) : TComponent(Owner), Native_(std::make_unique<TNativeForm>())
{
    RegisterFormClass();
    Native_->Window =
        CreateWindowExW(FormExtendedStyle, FormClass, L"", FormStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!Native_->Window)
        throw Exception("A form's window could not be created (error " + std::to_string(GetLastError()) + ")");
    SetWindowLongPtrW(Native_->Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// The window's procedure no longer reaches the form while it goes; the
// controls go first (they are declared after the window), then the window
// with their child windows.
TForm::~TForm()
{
    SetWindowLongPtrW(Native_->Window, GWLP_USERDATA, 0);
}

String TForm::Caption() const
{
    return WindowText(WindowOf(*this));
}

void TForm::SetCaption(const String& caption)
{
    SetWindowTextW(WindowOf(*this), Widen(caption).c_str());
}

namespace {

RECT ClientRect(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return client;
}

} // namespace

int TForm::ClientWidth() const
{
    return ClientRect(WindowOf(*this)).right;
}

int TForm::ClientHeight() const
{
    return ClientRect(WindowOf(*this)).bottom;
}

// The first control in the tab order takes the focus, as in a dialog.
void TForm::Show()
{
    const HWND window = WindowOf(*this);
    ShowWindow(window, SW_SHOW);
    if (!IsChild(window, GetFocus()))
        if (const HWND first = GetNextDlgTabItem(window, nullptr, FALSE))
            SetFocus(first);
    UpdateWindow(window);
}

TFormDesign TForm::ReadWindow(const TFormDesign& design)
{
    TNativeForm& native = *Native_;
    native.FontName = Widen(design.FontName);
    const TFormDesign scaled = ScaleDesign(design, ScreenPixelsPerInch(), [&](const TFontDesign& font) {
        const HFONT measured = CreateDesignFont(native.FontName, font.Height, font.Bold);
        const int height = LineHeight(measured);
        DeleteObject(measured);
        return height;
    });
    SetName(scaled.Name);
    SetCaption(scaled.Caption);
    native.Font = CreateDesignFont(native.FontName, scaled.Font.Height, scaled.Font.Bold);
    native.OwnFonts.push_back(native.Font);
    SendMessageW(native.Window, WM_SETFONT, reinterpret_cast<WPARAM>(native.Font), FALSE);
    RECT frame{0, 0, scaled.ClientWidth, scaled.ClientHeight};
    AdjustWindowRectEx(&frame, FormStyle, FALSE, FormExtendedStyle);
    SetWindowPos(native.Window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return scaled;
}

void TForm::BeginControls() {}

void TForm::EndControls() {}

// The dialog manager moves the focus through the child windows in their
// z-order, so the tab order is that order.
void TForm::LinkTabOrder(const std::vector<TControl*>& order)
{
    HWND previous = HWND_TOP;
    for (TControl* control : order) {
        SetWindowPos(HandleOf(*control), previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = HandleOf(*control);
    }
}
