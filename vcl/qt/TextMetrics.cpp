// SPDX-License-Identifier: MIT
#include "TextMetrics.h"

#include <QByteArray>
#include <QFont>
#include <QFontMetrics>
#include <QRawFont>

#include <cmath>
#include <utility>
#include <vector>

namespace {

int BigEndianUnsigned16(const QByteArray& table, int offset)
{
    return (static_cast<unsigned char>(table[offset]) << 8) | static_cast<unsigned char>(table[offset + 1]);
}

TTextMetrics QtTextMetrics(const QFont& font)
{
    const QFontMetrics metrics(font);
    return {metrics.ascent(), metrics.descent()};
}

TTextMetrics ReadTextMetrics(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray head = raw.fontTable("head");
    const QByteArray os2 = raw.fontTable("OS/2");
    // OS/2: usWinAscent at 74, usWinDescent at 76; head: unitsPerEm at 18.
    if (head.size() < 20 || os2.size() < 78)
        return QtTextMetrics(font);
    const int unitsPerEm = BigEndianUnsigned16(head, 18);
    if (unitsPerEm == 0)
        return QtTextMetrics(font);
    const double pixelSize = raw.pixelSize();
    const auto scaled = [&](int units) { return static_cast<int>(std::lround(units * pixelSize / unitsPerEm)); };
    return {scaled(BigEndianUnsigned16(os2, 74)), scaled(BigEndianUnsigned16(os2, 76))};
}

} // namespace

// A form has a handful of fonts but many labels; reading the tables once per
// font keeps start-up short. So few fonts are compared faster than a key for
// each could be written out.
TTextMetrics DesignTextMetrics(const QFont& font)
{
    static std::vector<std::pair<QFont, TTextMetrics>> cache;
    for (const auto& [known, metrics] : cache)
        if (known == font)
            return metrics;
    const TTextMetrics metrics = ReadTextMetrics(font);
    cache.emplace_back(font, metrics);
    return metrics;
}
