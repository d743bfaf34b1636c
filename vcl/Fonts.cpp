#include "Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace {

QStringList WineFontDirectories()
{
    QStringList directories;
#ifdef WINE_FONT_DIR
    directories << QStringLiteral(WINE_FONT_DIR);
#endif
    directories << QStringLiteral("/usr/share/wine/fonts") << QStringLiteral("/usr/lib/wine/fonts")
                << QStringLiteral("/opt/wine/share/wine/fonts");
    return directories;
}

// Loads the regular and bold faces; returns the family they register, or an empty text.
QString LoadWineFont(const QString& regularFile, const QString& boldFile)
{
    for (const QString& directory : WineFontDirectories()) {
        const QString regular = directory + u'/' + regularFile;
        if (!QFile::exists(regular))
            continue;
        const int id = QFontDatabase::addApplicationFont(regular);
        if (id < 0)
            continue;
        QFontDatabase::addApplicationFont(directory + u'/' + boldFile);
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
    static const QString tahoma = LoadWineFont(QStringLiteral("tahoma.ttf"), QStringLiteral("tahomabd.ttf"));
    // Without the file, fontconfig finds an installed Tahoma or substitutes the system sans face.
    return tahoma.isEmpty() ? name : tahoma;
}
