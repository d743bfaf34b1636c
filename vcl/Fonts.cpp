// SPDX-License-Identifier: MIT
#include "Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>
#include <QtEndian>

namespace {

QStringList WineFontDirectories()
{
    QStringList directories;
#ifdef WINE_FONT_DIR
    directories << QStringLiteral(WINE_FONT_DIR);
#endif
    directories << QStringLiteral("/usr/share/wine/fonts");
    return directories;
}

// Wine's bold Tahoma has the bold advances but outlines of regular weight; its bold look lives
// only in bitmaps for small sizes, which anti-aliased text never uses. Declared a little lighter
// than bold and without the bold style bits, the face is emboldened by the font engine when bold
// is asked for, and keeps its own wider advances.
QByteArray BoldOutlinesToEmbolden(QByteArray font)
{
    constexpr int tableDirectory = 12;
    constexpr int tableRecordSize = 16;
    if (font.size() < tableDirectory)
        return font;
    const int tableCount = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < tableCount; ++i) {
        const int record = tableDirectory + i * tableRecordSize;
        if (font.size() < record + tableRecordSize)
            break;
        const QByteArray tag = font.mid(record, 4);
        const quint32 offset = qFromBigEndian<quint32>(font.constData() + record + 8);
        if (tag == "OS/2" && offset + 64 <= quint32(font.size())) {
            char* os2 = font.data() + offset;
            qToBigEndian<quint16>(699, os2 + 4); // usWeightClass: the engine emboldens below 700
            const quint16 selection = qFromBigEndian<quint16>(os2 + 62);
            qToBigEndian<quint16>((selection & ~0x0020) | 0x0040, os2 + 62); // fsSelection: not bold, regular
        } else if (tag == "head" && offset + 46 <= quint32(font.size())) {
            char* head = font.data() + offset;
            qToBigEndian<quint16>(qFromBigEndian<quint16>(head + 44) & ~0x0001, head + 44); // macStyle: not bold
        }
    }
    return font;
}

// Loads the regular and bold faces; returns the family they register, or an empty text.
QString LoadWineTahoma()
{
    for (const QString& directory : WineFontDirectories()) {
        const int id = QFontDatabase::addApplicationFont(directory + QStringLiteral("/tahoma.ttf"));
        if (id < 0)
            continue;
        QFile bold(directory + QStringLiteral("/tahomabd.ttf"));
        if (bold.open(QIODevice::ReadOnly))
            QFontDatabase::addApplicationFontFromData(BoldOutlinesToEmbolden(bold.readAll()));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            return families.first();
    }
    return {};
}

} // namespace

QString FontFamilyFor(const String& designName)
{
    const QString name = QString::fromStdString(designName);
    if (name.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) != 0)
        return name;
    static const QString tahoma = LoadWineTahoma();
    // Without the file, fontconfig finds an installed Tahoma or substitutes the system sans face.
    return tahoma.isEmpty() ? name : tahoma;
}
