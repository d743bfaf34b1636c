// SPDX-License-Identifier: MIT
#include "ProgramIcon.h"

#include "vcl/contract/Layer.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <cstdint>
#include <cstring>

// The sizes are in the resources under the program icon's name, stored
// uncompressed, each as its width and height (32-bit numbers) and then its
// rows of premultiplied ARGB32 pixels: decoded when the program was built, so
// that starting it decodes nothing (2 % of the instructions to the first
// paint, against reading the PNG files, startup_bench).
void LoadProgramIcon()
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/") + QLatin1String(Layer::ProgramIcon));
    for (const QString& name : sizes.entryList(QDir::Files)) {
        const QResource resource(sizes.filePath(name));
        if (resource.compressionAlgorithm() != QResource::NoCompression || !resource.data())
            continue;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        constexpr qint64 header = sizeof width + sizeof height;
        if (resource.size() < header)
            continue;
        std::memcpy(&width, resource.data(), sizeof width);
        std::memcpy(&height, resource.data() + sizeof width, sizeof height);
        const qint64 bytes = static_cast<qint64>(width) * height * 4;
        if (width == 0 || width > 1024 || height == 0 || height > 1024 || resource.size() != header + bytes)
            continue;
        QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
        std::memcpy(image.bits(), resource.data() + header, static_cast<std::size_t>(bytes));
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}
