// SPDX-License-Identifier: MIT
#include "DesignFont.h"

#include <algorithm>
#include <cstdlib>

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
