/*
 * Finds shown windows on the X display by exact title and reports their place or copies their
 * pixels; one function only reads the screen size. Each call opens its own connection and closes
 * it on return, so nothing is kept between calls. The title lookups install IgnoreErrors after
 * connecting and restore the previous handler before returning, because Xlib has one error handler
 * for the whole process.
 */
#include "platform/window/ScreenCapture.h"

#include "platform/window/X11WindowLookup.h"

#include <X11/Xutil.h>

#include <cstring>

namespace platform
{
bool IsWindowWithTitleShown(const char* title)
{
    x11::DisplayPtr display = x11::OpenDisplay();
    if (!display || !title)
        return false;
    const auto previous = XSetErrorHandler(x11::IgnoreErrors);
    // Depth 2 covers three levels: the root's children, their children and one level more, which
    // reaches a client window inside a window manager's frame.
    const bool found = x11::FindShownWindow(display.get(), DefaultRootWindow(display.get()), title, 2) != 0;
    XSetErrorHandler(previous);
    return found;
}

bool GetWindowWithTitleArea(const char* title, int& x, int& y, int& width, int& height)
{
    x11::DisplayPtr display = x11::OpenDisplay();
    if (!display || !title)
        return false;
    const auto previous = XSetErrorHandler(x11::IgnoreErrors);
    const Window root = DefaultRootWindow(display.get());
    const Window window = x11::FindShownWindow(display.get(), root, title, 2);
    XWindowAttributes attributes;
    Window child = 0;
    // Maps the window's own corner (0, 0) to root coordinates, since the attributes give a
    // position relative to the parent, which may be a frame.
    const bool ok = window && XGetWindowAttributes(display.get(), window, &attributes) &&
                    XTranslateCoordinates(display.get(), window, root, 0, 0, &x, &y, &child);
    if (ok)
    {
        width = attributes.width;
        height = attributes.height;
    }
    XSetErrorHandler(previous);
    return ok;
}

bool GetDisplaySize(int& width, int& height)
{
    x11::DisplayPtr display = x11::OpenDisplay();
    if (!display)
        return false;
    width = DisplayWidth(display.get(), DefaultScreen(display.get()));
    height = DisplayHeight(display.get(), DefaultScreen(display.get()));
    return true;
}

bool CaptureWindowWithTitle(const char* title, int& width, int& height, std::vector<uint32_t>& argb)
{
    x11::DisplayPtr display = x11::OpenDisplay();
    if (!display || !title)
        return false;
    const auto previous = XSetErrorHandler(x11::IgnoreErrors);
    bool ok = false;
    const Window window = x11::FindShownWindow(display.get(), DefaultRootWindow(display.get()), title, 2);
    XWindowAttributes attributes;
    if (window && XGetWindowAttributes(display.get(), window, &attributes))
    {
        XImage* image = XGetImage(display.get(), window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                                  AllPlanes, ZPixmap);
        // XGetImage gives null when the server refuses the copy, for instance because the window
        // has gone; the outputs then stay untouched.
        if (image)
        {
            width = attributes.width;
            height = attributes.height;
            argb.resize(size_t(width) * size_t(height));
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    argb[size_t(y) * size_t(width) + size_t(x)] = 0xFF000000u | (XGetPixel(image, x, y) & 0xFFFFFFu);
            XDestroyImage(image);
            ok = true;
        }
    }
    XSetErrorHandler(previous);
    return ok;
}
} // namespace platform
