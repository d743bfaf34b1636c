#include "DesignScale.h"

#include "Fonts.h"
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

QFont TDesignScale::Font(const TFontDesign& design) const
{
    return DesignFont(FontFamily, TFontDesign{FontHeight(design.Height), design.Bold});
}

TDesignScale MakeDesignScale(const TFormDesign& design, int screenPixelsPerInch)
{
    TDesignScale scale;
    scale.FontFamily = FontFamilyFor(design.FontName);
    if (screenPixelsPerInch <= 0 || screenPixelsPerInch == design.PixelsPerInch) {
        scale.ScreenPixelsPerInch = scale.DesignPixelsPerInch = design.PixelsPerInch;
        scale.ScreenTextHeight = scale.DesignTextHeight = design.TextHeight;
        return scale;
    }
    scale.ScreenPixelsPerInch = screenPixelsPerInch;
    scale.DesignPixelsPerInch = design.PixelsPerInch;
    // The design's text height was measured by another font engine; measuring both heights here
    // keeps the ratio true to this one.
    scale.DesignTextHeight = PlatformTextMetrics(DesignFont(scale.FontFamily, design.Font)).Height();
    scale.ScreenTextHeight = PlatformTextMetrics(scale.Font(design.Font)).Height();
    return scale;
}
