// SPDX-License-Identifier: MIT
// Writes a PNG of an X window: screenshot WINDOW-ID FILE.png
#include "tests/support/qt/XWindow.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WINDOW-ID FILE.png\n", argv[0]);
        return 2;
    }
    const QImage image = XWindow::Grab(std::strtoul(argv[1], nullptr, 0));
    if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: could not grab window %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
