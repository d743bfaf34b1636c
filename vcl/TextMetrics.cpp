/*
 * Reads a font's Windows ascent and descent from its OS/2 table and scales them to pixels by the
 * em size in its head table. Where either table is too short or the em size is zero, QFontMetrics
 * answers instead.
 */
#include "TextMetrics.h"

#include <QByteArray>
#include <QFont>
#include <QFontMetrics>
#include <QRawFont>

#include <cmath>

namespace {

int BigEndianUnsigned16(const QByteArray& table, int offset)
{
    // The casts stop bytes from 0x80 up being sign-extended; 0x08 0x00 gives 2048.
    return (static_cast<unsigned char>(table[offset]) << 8) | static_cast<unsigned char>(table[offset + 1]);
}

} // namespace

TTextMetrics PlatformTextMetrics(const QFont& font)
{
    const QFontMetrics fallback(font);
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray head = raw.fontTable("head");
    const QByteArray os2 = raw.fontTable("OS/2");
    // OS/2: usWinAscent at 74, usWinDescent at 76; head: unitsPerEm at 18.
    if (head.size() < 20 || os2.size() < 78)
        return {fallback.ascent(), fallback.descent()};
    const int unitsPerEm = BigEndianUnsigned16(head, 18);
    if (unitsPerEm == 0)
        return {fallback.ascent(), fallback.descent()};
    const double pixelSize = raw.pixelSize();
    const auto scaled = [&](int units) { return static_cast<int>(std::lround(units * pixelSize / unitsPerEm)); };
    return {scaled(BigEndianUnsigned16(os2, 74)), scaled(BigEndianUnsigned16(os2, 76))};
}
