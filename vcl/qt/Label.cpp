// SPDX-License-Identifier: MIT
// Labels' widgets.
#include "QtNative.h"
#include "TextMetrics.h"

#include <QFontMetrics>
#include <QLabel>

namespace Native {

void SetWordWrap(TNativeControl& label, bool wordWrap)
{
    WidgetAs<QLabel>(label)->setWordWrap(wordWrap);
}

// A line is as high as the design's metrics make it, not as Qt's do.
TExtent TextExtent(const TNativeControl& label, const String& text)
{
    const QFont font = label.Widget->font();
    return {QFontMetrics(font).horizontalAdvance(QString::fromStdString(text)), DesignTextMetrics(font).Height()};
}

} // namespace Native
