// SPDX-License-Identifier: MIT
#include "DesignFont.h"
#include "Fonts.h"
#include "tests/support/qt/GoldenImage.h"
#include "tests/vcl/TestForm.h"
#include "vcl/contract/Native.h"
#include "vcl/internal/DesignScale.h"

#include <QFontInfo>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Draws one Russian phrase in the form's font and in its bold variant and compares the amount of
// ink, once for each pixel density. The design is scaled to the density first, and the resulting
// font description becomes the regular QFont from which the bold one is copied, so the two differ
// in weight alone.
class BoldAtScale : public testing::TestWithParam<int>
{
};

// The form's font made bold, as a design's Bold column asks, must draw with
// clearly more ink than the form's font itself, whatever the screen's setting.
TEST_P(BoldAtScale, DrawsClearlyHeavierThanRegular)
{
    const QString family = FontFamilyFor("Tahoma");
    ASSERT_EQ(QFontInfo(QFont(family)).family(), QStringLiteral("Tahoma")) << "Tahoma from fonts-wine is required";
    const TFormDesign scaled = ScaleDesign(
        TestDesign, GetParam(), [](const TFontDesign& font) { return Native::TextHeight(TestDesign.FontName, font); });
    const QFont regular = DesignFont(family, scaled.Font);
    QFont bold = regular;
    bold.setBold(true);

    const QString text = QStringLiteral("Введите количество объектов");
    const auto ink = [&](const QFont& font) {
        // Four pixels of margin on each side keep strokes at the edge of the text inside the
        // image.
        QImage image(QFontMetrics(font).horizontalAdvance(text) + 8, QFontMetrics(font).height() + 8,
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(4, 4 + QFontMetrics(font).ascent(), text);
        // Painting has to end before the image's pixels are read.
        painter.end();
        return Ink(image, qRgb(255, 255, 255));
    };
    EXPECT_GT(ink(bold), 1.3 * ink(regular));
}

// These are scales of 100, 125, 150 and 200 percent.
INSTANTIATE_TEST_SUITE_P(PixelsPerInch, BoldAtScale, testing::Values(96, 120, 144, 192));

} // namespace
