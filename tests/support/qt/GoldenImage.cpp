// SPDX-License-Identifier: MIT
#include "GoldenImage.h"

#include <QDir>

#include <algorithm>
#include <cstdlib>

namespace {

// In steps of a 0 to 255 channel. The test is "greater than", so a difference of 24 passes and 25
// makes the pixel count as differing.
constexpr int ChannelTolerance = 24;
// Counted over the whole picture, whatever its size: 16 differing pixels still match, 17 do not.
constexpr int DifferingPixelsAllowed = 16;

// The largest of the three channel differences, not their sum; alpha is left out. For (10, 20, 30)
// against (40, 15, 30) the differences are 30, 5 and 0, so the result is 30.
int ChannelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

testing::AssertionResult MatchesGolden(const QImage& actualImage, const QString& name)
{
    // Both pictures are brought to 32 bits per pixel, because the loop below reads their scan
    // lines as arrays of QRgb; another format would be misread.
    const QImage actual = actualImage.convertToFormat(QImage::Format_RGB32);
    const QString referencePath = QStringLiteral(GOLDEN_DIR "/") + name + QStringLiteral(".png");
    // An unset or non-numeric variable reads as 0 and leads to the comparison. In update mode the
    // function returns before it reads the old reference.
    if (qEnvironmentVariableIntValue("UPDATE_GOLDEN") == 1) {
        if (!actual.save(referencePath))
            return testing::AssertionFailure() << "could not write " << referencePath.toStdString();
        return testing::AssertionSuccess() << "wrote " << referencePath.toStdString();
    }

    // A file that is absent or cannot be decoded gives a null image, which stays null through the
    // conversion, so the one check below covers both.
    const QImage reference = QImage(referencePath).convertToFormat(QImage::Format_RGB32);
    if (reference.isNull())
        return testing::AssertionFailure()
               << "no reference picture " << referencePath.toStdString() << " (make golden writes it)";

    QDir().mkpath(QStringLiteral(GOLDEN_OUTPUT_DIR));
    const QString actualPath = QStringLiteral(GOLDEN_OUTPUT_DIR "/") + name + QStringLiteral("-actual.png");
    const QString differencePath = QStringLiteral(GOLDEN_OUTPUT_DIR "/") + name + QStringLiteral("-difference.png");
    // The sizes must agree before the loop, which uses the actual picture's width and height to
    // index both. On a mismatch only the actual picture is saved, since there is no pixel-by-pixel
    // difference to draw.
    if (actual.size() != reference.size()) {
        actual.save(actualPath);
        return testing::AssertionFailure()
               << name.toStdString() << ": size " << actual.width() << "x" << actual.height() << ", reference "
               << reference.width() << "x" << reference.height() << "; actual picture: " << actualPath.toStdString();
    }

    // Differing pixels in red over a faded copy of the reference.
    QImage difference(actual.size(), QImage::Format_RGB32);
    int differing = 0;
    int largest = 0;
    for (int y = 0; y < actual.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(difference.scanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            const int channel = ChannelDifference(a[x], r[x]);
            // Tolerated pixels count here too, so this is the largest difference of the whole
            // picture.
            largest = std::max(largest, channel);
            if (channel > ChannelTolerance) {
                ++differing;
                d[x] = qRgb(255, 0, 0);
            } else {
                // Squeezes the grey range into its light end, black to 192 and white to 192 + 63 =
                // 255, so that the red pixels stand out.
                const int faded = 192 + qGray(r[x]) / 4;
                d[x] = qRgb(faded, faded, faded);
            }
        }
    }
    // A match writes no pictures, and does not remove those that an earlier failing run left in
    // the output directory.
    if (differing <= DifferingPixelsAllowed)
        return testing::AssertionSuccess();

    actual.save(actualPath);
    difference.save(differencePath);
    return testing::AssertionFailure() << name.toStdString() << ": " << differing << " pixels differ by more than "
                                       << ChannelTolerance << " (largest difference " << largest << ", "
                                       << DifferingPixelsAllowed
                                       << " allowed); actual picture: " << actualPath.toStdString()
                                       << ", differences: " << differencePath.toStdString();
}

// Sums how much darker each pixel is than the background, by grey value. A pixel lighter than the
// background adds 0, so it cannot cancel ink elsewhere.
double Ink(const QImage& image, QRgb background)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const int backgroundGray = qGray(background);
    double ink = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            ink += std::max(0, backgroundGray - qGray(line[x]));
    }
    // Dividing by the background's grey makes one black pixel count as 1. On white, a pixel of
    // grey 128 adds 127 / 255, about half a pixel. The background's grey must be above 0, as it is
    // the divisor.
    return ink / backgroundGray;
}
