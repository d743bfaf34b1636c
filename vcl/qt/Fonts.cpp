// SPDX-License-Identifier: MIT
#include "Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>
#include <QtEndian>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

namespace {

// Wine's bold Tahoma has the bold advances but outlines of regular weight; its bold look lives
// only in bitmaps for small sizes, which anti-aliased text never uses. Declared a little lighter
// than bold and without the bold style bits, the face is emboldened by the font engine when bold
// is asked for, and keeps its own wider advances.
void MarkBoldOutlinesToEmbolden(char* font, qint64 size)
{
    constexpr qint64 tableDirectory = 12;
    constexpr qint64 tableRecordSize = 16;
    if (size < tableDirectory)
        return;
    const int tableCount = qFromBigEndian<quint16>(font + 4);
    for (int i = 0; i < tableCount; ++i) {
        const qint64 record = tableDirectory + i * tableRecordSize;
        if (size < record + tableRecordSize)
            break;
        const std::string_view tag(font + record, 4);
        const qint64 offset = qFromBigEndian<quint32>(font + record + 8);
        if (tag == "OS/2" && offset + 64 <= size) {
            char* os2 = font + offset;
            qToBigEndian<quint16>(699, os2 + 4); // usWeightClass: the engine emboldens below 700
            const quint16 selection = qFromBigEndian<quint16>(os2 + 62);
            qToBigEndian<quint16>((selection & ~0x0020) | 0x0040, os2 + 62); // fsSelection: not bold, regular
        } else if (tag == "head" && offset + 46 <= size) {
            char* head = font + offset;
            qToBigEndian<quint16>(qFromBigEndian<quint16>(head + 44) & ~0x0001, head + 44); // macStyle: not bold
        }
    }
}

// The bold face with its outlines marked for emboldening, in a private
// mapping of its file that lives as long as the program, since the font
// database reads it from there: only the pages read come in, and only the
// two that change are copied.
QByteArray BoldFaceToEmbolden(const QString& path)
{
    const int file = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return {};
    struct stat status {
    };
    void* mapped = MAP_FAILED;
    if (fstat(file, &status) == 0 && status.st_size > 0)
        mapped = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ | PROT_WRITE, MAP_PRIVATE, file, 0);
    close(file);
    if (mapped == MAP_FAILED)
        return {};
    MarkBoldOutlinesToEmbolden(static_cast<char*>(mapped), status.st_size);
    return QByteArray::fromRawData(static_cast<const char*>(mapped), static_cast<qsizetype>(status.st_size));
}

// Loads the regular and bold faces from Debian's fonts-wine, which the
// program requires; returns the family they register, or an empty text.
QString LoadWineTahoma()
{
    const QString directory = QStringLiteral(RECOGNIZER_FONT_DIR);
    const int id = QFontDatabase::addApplicationFont(directory + QStringLiteral("/tahoma.ttf"));
    const QByteArray bold = BoldFaceToEmbolden(directory + QStringLiteral("/tahomabd.ttf"));
    if (id < 0 || bold.isEmpty() || QFontDatabase::addApplicationFontFromData(bold) < 0)
        return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

} // namespace

QString FontFamilyFor(const String& designName)
{
    const QString name = QString::fromStdString(designName);
    if (name.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) != 0)
        return name;
    static const QString tahoma = LoadWineTahoma();
    if (tahoma.isEmpty())
        throw Exception("Tahoma could not be loaded from " RECOGNIZER_FONT_DIR "; the package fonts-wine provides it");
    return tahoma;
}
