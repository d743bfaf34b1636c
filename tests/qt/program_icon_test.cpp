// SPDX-License-Identifier: MIT
// The program's icon, as the application loads it from the program's
// resources, in a process of its own: no other test has loaded anything.
#include <QApplication>
#include <QFile>
#include <QIcon>

#include <gtest/gtest.h>

// Reading its own icon must not make Qt load an image format plug-in for every format it knows.
TEST(ProgramIcon, LoadsNoImageFormatPlugin)
{
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(64, 64))) << sizes.size() << " sizes";
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromLocal8Bit(maps.readAll());
    EXPECT_TRUE(mapped.contains(QStringLiteral("libQt6Widgets")));
    EXPECT_FALSE(mapped.contains(QStringLiteral("/imageformats/")));
    EXPECT_FALSE(mapped.contains(QStringLiteral("libQt6Svg")));
}
