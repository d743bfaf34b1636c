// SPDX-License-Identifier: MIT
// A picture as the end-to-end tests take and compare it: rows of 32-bit
// pixels, 0xAARRGGBB, read from and written to PNG files by libpng.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Point {
    int x = 0;
    int y = 0;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend bool operator==(Point, Point) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // The middle pixel; of two, the left or upper one.
    Point Center() const { return {left + (width - 1) / 2, top + (height - 1) / 2}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // row after row

    bool IsNull() const { return width == 0 || height == 0; }
    std::uint32_t Pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // The part of it in `area`; what lies outside the picture is transparent black.
    Image Copy(const Rect& area) const;
    friend bool operator==(const Image&, const Image&) = default;
};

// The PNG file's picture; a null one where it cannot be read.
Image ReadPng(const std::string& path);

// Writes the picture as a PNG file; false where it cannot.
bool WritePng(const Image& image, const std::string& path);
