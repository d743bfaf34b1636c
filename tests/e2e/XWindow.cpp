/*
 * Talks to a window directly through Xlib. Each call opens its own connection to the display,
 * which DisplayPtr closes on every return, so nothing is kept between calls.
 */
#include "XWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// Replaces Xlib's default handler, which would end the process if the window vanished during a
// grab.
int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

namespace XWindow {

bool RequestClose(unsigned long window)
{
    DisplayPtr display(XOpenDisplay(nullptr));
    if (!display)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display.get(), window, False, NoEventMask, &event);
    // Waits until the server has handled the event, before the connection closes.
    XSync(display.get(), False);
    return sent != 0;
}

QImage Grab(unsigned long window)
{
    DisplayPtr display(XOpenDisplay(nullptr));
    if (!display)
        return {};
    const auto previousHandler = XSetErrorHandler(IgnoreErrors);
    XWindowAttributes attributes{};
    QImage image;
    if (XGetWindowAttributes(display.get(), window, &attributes) && attributes.map_state == IsViewable) {
        XImage* pixels = XGetImage(display.get(), window, 0, 0, static_cast<unsigned>(attributes.width),
                                   static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (pixels && pixels->bits_per_pixel == 32) {
            // The first QImage only borrows the pixels; the copy must be made before XDestroyImage
            // frees them.
            image = QImage(reinterpret_cast<const uchar*>(pixels->data), pixels->width, pixels->height,
                           pixels->bytes_per_line, QImage::Format_RGB32)
                        .copy();
        }
        if (pixels)
            XDestroyImage(pixels);
    }
    // Brings in errors still under way while IgnoreErrors is installed; the handler is
    // process-wide, so it is put back afterwards.
    XSync(display.get(), False);
    XSetErrorHandler(previousHandler);
    return image;
}

} // namespace XWindow
