// SPDX-License-Identifier: MIT
#include "Image.h"

#include <png.h>

// libpng's simplified interface: its BGRA is 0xAARRGGBB on a little-endian
// machine, and every machine these tests run on is one.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__);

// Cuts rectangles out of pictures and moves whole pictures between memory and PNG files. Reading
// and writing both fix the format to BGRA, so libpng does the conversion to and from the 32-bit
// pixels. Failure comes back as a null image or false, not as an exception.
Image Image::Copy(const Rect& area) const
{
    // Every pixel starts at 0; with left = -1 and width 3, x = 0 keeps that 0 and x = 1 takes
    // column 0.
    Image part{area.width, area.height, std::vector<std::uint32_t>(static_cast<std::size_t>(area.width) * area.height)};
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            const int fromX = area.left + x;
            const int fromY = area.top + y;
            if (fromX >= 0 && fromX < width && fromY >= 0 && fromY < height)
                part.pixels[static_cast<std::size_t>(y) * area.width + x] = Pixel(fromX, fromY);
        }
    return part;
}

Image ReadPng(const std::string& path)
{
    png_image file{};
    file.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&file, path.c_str()))
        return {};
    file.format = PNG_FORMAT_BGRA;
    Image image{static_cast<int>(file.width), static_cast<int>(file.height),
                std::vector<std::uint32_t>(static_cast<std::size_t>(file.width) * file.height)};
    // A row stride of 0 means rows packed without gaps, as `pixels` holds them.
    if (!png_image_finish_read(&file, nullptr, image.pixels.data(), 0, nullptr)) {
        png_image_free(&file);
        return {};
    }
    return image;
}

bool WritePng(const Image& image, const std::string& path)
{
    png_image file{};
    file.version = PNG_IMAGE_VERSION;
    file.width = static_cast<png_uint_32>(image.width);
    file.height = static_cast<png_uint_32>(image.height);
    file.format = PNG_FORMAT_BGRA;
    return !image.IsNull() && png_image_write_to_file(&file, path.c_str(), 0, image.pixels.data(), 0, nullptr);
}
