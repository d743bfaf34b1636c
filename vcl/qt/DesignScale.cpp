// SPDX-License-Identifier: MIT
#include "DesignScale.h"

#include "TextMetrics.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

int MulDiv(int value, int numerator, int denominator)
{
    const std::int64_t product = std::int64_t{value} * numerator;
    const std::int64_t half = std::abs(denominator) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    const std::int64_t magnitude = (std::abs(product) + half) / std::abs(denominator);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

QFont DesignFont(const QString& family, const TFontDesign& design)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    // A negative height is the character height; a positive one includes the internal leading,
    // which this layer does not distinguish.
    font.setPixelSize(std::max(1, std::abs(design.Height)));
    font.setBold(design.Bold);
    return font;
}

TFormDesign ScaleDesign(const TFormDesign& design, const QString& fontFamily, int screenPixelsPerInch)
{
    if (screenPixelsPerInch <= 0 || screenPixelsPerInch == design.PixelsPerInch)
        return design;

    TFormDesign scaled = design;
    const auto scaleFont = [&](int height) { return MulDiv(height, screenPixelsPerInch, design.PixelsPerInch); };
    scaled.PixelsPerInch = screenPixelsPerInch;
    scaled.Font.Height = scaleFont(design.Font.Height);
    for (TControlDesign& row : scaled.Controls)
        if (row.Font.Height)
            row.Font.Height = scaleFont(*row.Font.Height);

    // The design's text height is measured again with this font engine, so that both
    // heights of the ratio are counted alike.
    const int designTextHeight = DesignTextMetrics(DesignFont(fontFamily, design.Font)).Height();
    scaled.TextHeight = DesignTextMetrics(DesignFont(fontFamily, scaled.Font)).Height();
    const auto scale = [&](int value) { return MulDiv(value, scaled.TextHeight, designTextHeight); };
    scaled.ClientWidth = scale(design.ClientWidth);
    scaled.ClientHeight = scale(design.ClientHeight);
    for (TControlDesign& row : scaled.Controls) {
        row.Left = scale(row.Left);
        row.Top = scale(row.Top);
        row.Width = scale(row.Width);
        row.Height = scale(row.Height);
    }
    return scaled;
}
