// SPDX-License-Identifier: MIT
// Writes a PNG of an X window: screenshot WINDOW-ID FILE.png
#include "tests/support/x11/XWindow.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WINDOW-ID FILE.png\n", argv[0]);
        return 2;
    }
    const Image image = XWindow::Grab(std::strtoul(argv[1], nullptr, 0));
    if (image.IsNull() || !WritePng(image, argv[2])) {
        std::fprintf(stderr, "%s: could not grab window %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
