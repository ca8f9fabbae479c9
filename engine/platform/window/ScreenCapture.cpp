#include "platform/window/ScreenCapture.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <unistd.h>
#include <memory>
#include <string>

namespace platform
{
namespace
{
struct DisplayCloser
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

std::string WindowTitle(Display* display, Window window)
{
    std::string title;
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data)
    {
        title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
        if (!title.empty())
            return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name)
    {
        title = name;
        XFree(name);
    }
    return title;
}

bool IsShownWindow(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Depth-first over the tree below root: window managers put each client window inside a frame.
Window FindWindow(Display* display, Window parent, const std::string& title, int depth)
{
    Window root = 0, parentOut = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i)
    {
        if (IsShownWindow(display, children[i]) && WindowTitle(display, children[i]) == title)
            found = children[i];
        else if (depth > 0)
            found = FindWindow(display, children[i], title, depth - 1);
    }
    if (children)
        XFree(children);
    return found;
}

// A busy display server refuses a connection now and then; a few tries ride that out.
DisplayPtr OpenDisplay()
{
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        if (Display* display = XOpenDisplay(nullptr))
            return DisplayPtr(display);
        usleep(20000);
    }
    return nullptr;
}

int ErrorHandler(Display*, XErrorEvent*)
{
    return 0; // a window that went away during the walk is simply not found
}
} // namespace

bool IsWindowWithTitleShown(const char* title)
{
    DisplayPtr display = OpenDisplay();
    if (!display || !title)
        return false;
    const auto previous = XSetErrorHandler(ErrorHandler);
    const bool found = FindWindow(display.get(), DefaultRootWindow(display.get()), title, 2) != 0;
    XSetErrorHandler(previous);
    return found;
}

bool CaptureWindowWithTitle(const char* title, int& width, int& height, std::vector<uint32_t>& argb)
{
    DisplayPtr display = OpenDisplay();
    if (!display || !title)
        return false;
    const auto previous = XSetErrorHandler(ErrorHandler);
    bool ok = false;
    const Window window = FindWindow(display.get(), DefaultRootWindow(display.get()), title, 2);
    XWindowAttributes attributes;
    if (window && XGetWindowAttributes(display.get(), window, &attributes))
    {
        XImage* image = XGetImage(display.get(), window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                                  AllPlanes, ZPixmap);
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
