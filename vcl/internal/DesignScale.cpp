// SPDX-License-Identifier: MIT
#include "DesignScale.h"

#include <cstdint>
#include <cstdlib>

int MulDivRounded(int value, int numerator, int denominator)
{
    // Widened before multiplying, since the product of two ints may not fit in an int.
    const std::int64_t product = std::int64_t{value} * numerator;
    const std::int64_t half = std::abs(denominator) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    // Rounding works on magnitudes because integer division truncates toward zero: for -11 * 120 /
    // 96, (1320 + 48) / 96 gives 14, and the sign makes it -14.
    const std::int64_t magnitude = (std::abs(product) + half) / std::abs(denominator);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

bool IsLaidOutFor(const TFormDesign& design, int screenPixelsPerInch)
{
    return screenPixelsPerInch <= 0 || screenPixelsPerInch == design.PixelsPerInch;
}

TFormDesign ScaleDesign(const TFormDesign& design, int screenPixelsPerInch, const TTextHeight& textHeight)
{
    if (IsLaidOutFor(design, screenPixelsPerInch))
        return design;

    TFormDesign scaled = design;
    const auto scaleFont = [&](int height) { return MulDivRounded(height, screenPixelsPerInch, design.PixelsPerInch); };
    scaled.PixelsPerInch = screenPixelsPerInch;
    scaled.Font.Height = scaleFont(design.Font.Height);
    for (TControlDesign& row : scaled.Controls)
        if (row.Font.Height)
            row.Font.Height = scaleFont(*row.Font.Height);

    // The design's text height is measured again by this window system, so
    // that both heights of the ratio are counted alike.
    const int designTextHeight = textHeight(design.Font);
    // Measured only after the form's font height has been scaled, because this height is the
    // numerator of the ratio for everything below.
    scaled.TextHeight = textHeight(scaled.Font);
    // With text heights of 13 in the design and 16 on screen, a width of 100 becomes 123.
    const auto scale = [&](int value) { return MulDivRounded(value, scaled.TextHeight, designTextHeight); };
    scaled.ClientWidth = scale(design.ClientWidth);
    scaled.ClientHeight = scale(design.ClientHeight);
    for (TControlDesign& row : scaled.Controls) {
        // Place and size are rounded separately, so a right edge can differ by a pixel from its
        // own scaled value: left 10 and width 10 end at 24, while 20 scales to 25.
        row.Left = scale(row.Left);
        row.Top = scale(row.Top);
        row.Width = scale(row.Width);
        row.Height = scale(row.Height);
    }
    return scaled;
}
