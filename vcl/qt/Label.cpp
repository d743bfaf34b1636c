// SPDX-License-Identifier: MIT
// Measuring labels' captions.
#include "QtNative.h"
#include "TextMetrics.h"

#include <QFontMetrics>

#include <cstdlib>

QFont ControlFont(const TNativeForm& form, const TControlFont& design)
{
    QFont font = form.Window->font();
    if (design.Height)
        font.setPixelSize(std::abs(*design.Height));
    font.setBold(design.Bold);
    return font;
}

namespace Native {

// A line is as high as the design's metrics make it, not as Qt's do.
TExtent TextExtent(const TNativeForm& form, const TControlFont& design, const String& text)
{
    const QFont font = ControlFont(form, design);
    return {QFontMetrics(font).horizontalAdvance(QString::fromStdString(text)), DesignTextMetrics(font).Height()};
}

} // namespace Native
