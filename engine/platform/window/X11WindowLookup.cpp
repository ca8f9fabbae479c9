/*
 * Connects to the X server and searches its window tree for a shown window with an exact title.
 * FindShownWindow reads the title of each shown candidate through WindowTitle and calls itself for
 * the level below; callers install IgnoreErrors first, as a window can vanish between two
 * requests.
 */
#include "platform/window/X11WindowLookup.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <unistd.h>

namespace platform::x11
{
DisplayPtr OpenDisplay()
{
    // Five tries with 20 ms after each failure: about 100 ms of waiting pass before null is
    // returned.
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        if (Display* display = XOpenDisplay(nullptr))
            return DisplayPtr(display);
        usleep(20000);
    }
    return nullptr;
}

std::string WindowTitle(Display* display, Window window)
{
    std::string title;
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so up to 4096 bytes are read. A missing property leaves data
    // null, and an empty title falls through to WM_NAME.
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

Window FindShownWindow(Display* display, Window parent, const std::string& title, int depth)
{
    Window root = 0, parentOut = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i)
    {
        XWindowAttributes attributes;
        const bool shown =
            XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable;
        // The window itself is tested before its children, so a frame that carries the title wins
        // over the client window inside it.
        if (shown && WindowTitle(display, children[i]) == title)
            found = children[i];
        else if (depth > 0)
            found = FindShownWindow(display, children[i], title, depth - 1);
    }
    if (children)
        XFree(children);
    return found;
}

int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}
} // namespace platform::x11
