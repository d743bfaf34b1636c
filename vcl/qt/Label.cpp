// SPDX-License-Identifier: MIT
// Labels that size themselves to their captions.
#include "QtNative.h"
#include "TextMetrics.h"

#include <QFontMetrics>

// A line is as high as the design's metrics make it, not as Qt's do; an empty
// caption is as wide as a space, so that the label keeps a width.
QSize CaptionSize(const QFont& font, const QString& caption)
{
    return {QFontMetrics(font).horizontalAdvance(caption.isEmpty() ? QStringLiteral(" ") : caption),
            DesignTextMetrics(font).Height()};
}
