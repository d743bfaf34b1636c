// SPDX-License-Identifier: MIT
// Owners of the GDI objects the half uses: each gives back what it took
// when it goes, whatever way the code leaves.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>
#include <utility>

// A font of a face at a design's height in pixels, and a weight.
class Font
{
public:
    Font(const std::wstring& face, int height, bool bold);
    ~Font();
    Font(Font&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    Font& operator=(Font&&) = delete;

    HFONT Handle() const { return handle_; }

private:
    HFONT handle_;
};

// A window's device context, or the screen's for a null window, with a font
// selected into it, if any.
class DeviceContext
{
public:
    explicit DeviceContext(HWND window, HFONT font = nullptr);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    HDC Handle() const { return context_; }
    // The height of a line in the selected font: its ascent and descent.
    int LineHeight() const;
    // The width of the text on one line in the selected font.
    int TextWidth(const std::wstring& text) const;

private:
    HWND window_;
    HDC context_;
    HGDIOBJ previous_;
};

// A device context in memory for measuring text, kept by its owner: unlike a
// window's, it costs no call to the window system.
class MeasuringContext
{
public:
    MeasuringContext();
    ~MeasuringContext();
    MeasuringContext(const MeasuringContext&) = delete;
    MeasuringContext& operator=(const MeasuringContext&) = delete;

    struct Extent {
        int Width, LineHeight;
    };
    // The text on one line in the font: its width, and the height of a line.
    Extent Measure(HFONT font, const std::wstring& text) const;

private:
    HDC context_;
};
