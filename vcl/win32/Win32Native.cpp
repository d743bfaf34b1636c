// SPDX-License-Identifier: MIT
#include "Win32Native.h"

// Serves the other components with text conversion, child windows and fonts. Text is UTF-8 outside
// and UTF-16 towards Windows, so Widen and Narrow stand on either side of the window calls.
// NewChildWindow makes the window that a control's constructor then registers for ControlOf to
// find.
std::wstring Widen(std::string_view utf8)
{
    // The conversion call fails on a length of zero, so empty text returns early.
    if (utf8.empty())
        return {};
    // The first call only counts: "é" is two bytes in UTF-8 but one UTF-16 unit.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

String Narrow(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0, nullptr, nullptr);
    String narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), narrow.data(), size, nullptr,
                        nullptr);
    return narrow;
}

std::unique_ptr<TNativeControl> NewChildWindow(TForm* parent, const wchar_t* className, DWORD style,
                                               DWORD extendedStyle)
{
    // Identifiers tell the controls apart in the notifications they send their form.
    static WORD nextIdentifier = 100;
    // The window starts with no size, which SetBounds gives it later. For a child window the menu
    // argument carries the identifier.
    const HWND handle = CreateWindowExW(
        extendedStyle, className, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, WindowOf(*parent),
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nextIdentifier++)), GetModuleHandleW(nullptr), nullptr);
    if (!handle)
        throw Exception("A control could not be created (error " + std::to_string(GetLastError()) + ")");
    SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(parent->Native().Font), FALSE);
    return std::make_unique<TNativeControl>(TNativeControl{handle, parent});
}

// Null for a window without the property; callers test the result through dynamic_cast.
TControl* ControlOf(HWND handle)
{
    return static_cast<TControl*>(GetPropW(handle, ControlProperty));
}

String WindowText(HWND handle)
{
    // One extra unit holds the terminating null: "OK" needs 3, and the count copied, 2, trims it
    // off.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

// The caller owns the font. A negative height means character height, a positive one cell height.
HFONT CreateDesignFont(const std::wstring& face, int height, bool bold)
{
    return CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       face.c_str());
}

int LineHeight(HFONT font)
{
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    // A font still selected into a context cannot be deleted, and ReadWindow deletes its font
    // right after measuring.
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return metrics.tmHeight;
}
