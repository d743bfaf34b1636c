// SPDX-License-Identifier: MIT
#include "XWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

// Finds windows of another program, asks them to close and reads their pictures and icons, all
// through one cached Xlib connection. Each operation gets the display from Connection and gives an
// empty result or false when there is none. A window may vanish between two requests, so the error
// handler just returns, and the calls' own results decide what is kept. Disconnect must run before
// the display's server ends; a later operation opens a new connection.
int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

// One connection at a time, to the display DISPLAY names: opening one per
// look would keep the server busy accepting them while the program under
// test tries to connect. It is closed before its server goes, as a lost
// server would end this process.
struct SharedConnection {
    Display* display = nullptr;
    std::string name;
};

SharedConnection& Shared()
{
    static SharedConnection shared;
    return shared;
}

void Close(SharedConnection& shared)
{
    if (shared.display)
        XCloseDisplay(shared.display);
    shared = {};
}

// Reads DISPLAY on each call, so a changed value closes the old connection before one to the new
// display is opened. After a failed open the record stays empty, and the next call tries again.
Display* Connection()
{
    SharedConnection& shared = Shared();
    const char* set = std::getenv("DISPLAY");
    const std::string name = set ? set : "";
    if (shared.display && shared.name == name)
        return shared.display;
    Close(shared);
    shared.display = XOpenDisplay(name.c_str());
    if (shared.display) {
        shared.name = name;
        // Xlib's default handler ends the process on a protocol error such as BadWindow. The
        // handler is process-wide, not per display.
        XSetErrorHandler(IgnoreErrors);
    }
    return shared.display;
}

} // namespace

namespace XWindow {

// Closes only on an exact match of the name, so naming another display leaves the open connection
// alone.
void Disconnect(const std::string& display)
{
    if (Shared().name == display)
        Close(Shared());
}

std::vector<unsigned long> FindVisible(const std::string& name)
{
    Display* display = Connection();
    if (!display)
        return {};
    std::vector<unsigned long> found;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes{};
            // Stays null unless XFetchName is reached and finds a name, so the XFree below frees
            // only what Xlib handed over.
            char* windowName = nullptr;
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
                XFetchName(display, children[i], &windowName) && windowName && windowName == name)
                found.push_back(children[i]);
            if (windowName)
                XFree(windowName);
        }
        XFree(children);
    }
    XSync(display, False);
    return found;
}

bool RequestClose(unsigned long window)
{
    Display* display = Connection();
    if (!display)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // The empty event mask sends the event to the client that created the window. The XSync after
    // it flushes the request and waits until the server has handled it.
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return sent != 0;
}

Image Grab(unsigned long window)
{
    Display* display = Connection();
    if (!display)
        return {};
    XWindowAttributes attributes{};
    Image image;
    // XGetImage needs a viewable window. If the window goes away after this check, XGetImage gives
    // null and the image stays a null one.
    if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable) {
        XImage* pixels = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                                   static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (pixels && pixels->bits_per_pixel == 32) {
            image = {pixels->width, pixels->height, {}};
            image.pixels.reserve(static_cast<std::size_t>(pixels->width) * pixels->height);
            // The server's 32-bit pixels are 0x__RRGGBB, their top byte unused.
            for (int y = 0; y < pixels->height; ++y)
                for (int x = 0; x < pixels->width; ++x)
                    image.pixels.push_back(0xff000000u | static_cast<std::uint32_t>(XGetPixel(pixels, x, y)));
        }
        if (pixels)
            XDestroyImage(pixels);
    }
    XSync(display, False);
    return image;
}

std::vector<Image> Icons(unsigned long window)
{
    Display* display = Connection();
    if (!display)
        return {};
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<Image> icons;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0, 1 << 20, False, XA_CARDINAL,
                           &type, &format, &count, &remaining, &data) == Success &&
        data && format == 32) {
        // Xlib hands 32-bit items over as longs: width, height, then the pixels, for each icon.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long at = 0; at + 2 <= count;) {
            const unsigned long width = items[at];
            const unsigned long height = items[at + 1];
            at += 2;
            // At most 1024 a side keeps width * height within 1048576, so the product cannot
            // overflow. A 16 by 16 icon takes 2 + 256 items and the next one starts at 258; a last
            // icon that is cut short ends the loop, and those before it are kept.
            if (width == 0 || height == 0 || width > 1024 || height > 1024 || count - at < width * height)
                break;
            Image icon{static_cast<int>(width), static_cast<int>(height), {}};
            for (unsigned long i = 0; i < width * height; ++i)
                icon.pixels.push_back(static_cast<std::uint32_t>(items[at++]));
            icons.push_back(std::move(icon));
        }
    }
    if (data)
        XFree(data);
    return icons;
}

} // namespace XWindow
