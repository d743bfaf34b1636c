// SPDX-License-Identifier: MIT
#include "Gdi.h"

#include "vcl/rtl/SysUtils.h"

// Creates and frees fonts and device contexts, and measures text with them in pixels. A
// constructor that gets no handle throws, so there is no half-made object to check for.
// DeviceContext keeps one font selected for its whole life, while MeasuringContext selects one for
// each measurement.
Font::Font(const std::wstring& face, int height, bool bold)
    : handle_(CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                          face.c_str()))
{
    if (!handle_)
        throw Exception("A font could not be created (error " + std::to_string(GetLastError()) + ")");
}

Font::~Font()
{
    // Null after a move: the font is deleted once, by its last owner.
    if (handle_)
        DeleteObject(handle_);
}

DeviceContext::DeviceContext(HWND window, HFONT font) : window_(window), context_(GetDC(window))
{
    if (!context_)
        throw Exception("A device context could not be had (error " + std::to_string(GetLastError()) + ")");
    previous_ = font ? SelectObject(context_, font) : nullptr;
}

DeviceContext::~DeviceContext()
{
    // The caller's font is taken out before the context goes, so that its owner can delete it
    // afterwards.
    if (previous_)
        SelectObject(context_, previous_);
    ReleaseDC(window_, context_);
}

int DeviceContext::LineHeight() const
{
    TEXTMETRICW metrics{};
    GetTextMetricsW(context_, &metrics);
    return metrics.tmHeight;
}

int DeviceContext::TextWidth(const std::wstring& text) const
{
    SIZE size{};
    GetTextExtentPoint32W(context_, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

MeasuringContext::MeasuringContext() : context_(CreateCompatibleDC(nullptr))
{
    if (!context_)
        throw Exception("A device context could not be made (error " + std::to_string(GetLastError()) + ")");
}

MeasuringContext::~MeasuringContext()
{
    DeleteDC(context_);
}

MeasuringContext::Extent MeasuringContext::Measure(HFONT font, const std::wstring& text) const
{
    // Kept to be put back below: the context outlives this call, and a font left selected in it
    // could not be deleted by its owner.
    const HGDIOBJ previous = SelectObject(context_, font);
    SIZE size{};
    GetTextExtentPoint32W(context_, text.c_str(), static_cast<int>(text.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context_, &metrics);
    SelectObject(context_, previous);
    return {size.cx, metrics.tmHeight};
}
