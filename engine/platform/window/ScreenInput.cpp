#include "platform/window/ScreenInput.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dlfcn.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace platform
{
namespace
{
struct DisplayCloser
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0; // a window that went away is simply not reached
}

// The X test extension gives input through the server itself, as a keyboard and a mouse would;
// it is loaded when first needed (the display server may lack it: then events are sent to the
// window directly, which some toolkits take only in part).
struct TestExtension
{
    using KeyEvent = int (*)(Display*, unsigned int, Bool, unsigned long);
    using ButtonEvent = int (*)(Display*, unsigned int, Bool, unsigned long);
    using MotionEvent = int (*)(Display*, int, int, int, unsigned long);
    KeyEvent key = nullptr;
    ButtonEvent button = nullptr;
    MotionEvent motion = nullptr;

    static const TestExtension& Get()
    {
        static const TestExtension extension = Load();
        return extension;
    }

    explicit operator bool() const { return button && motion; }

private:
    static TestExtension Load()
    {
        TestExtension extension;
        void* library = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return extension;
        extension.key = reinterpret_cast<KeyEvent>(dlsym(library, "XTestFakeKeyEvent"));
        extension.button = reinterpret_cast<ButtonEvent>(dlsym(library, "XTestFakeButtonEvent"));
        extension.motion = reinterpret_cast<MotionEvent>(dlsym(library, "XTestFakeMotionEvent"));
        return extension;
    }
};

std::string WindowName(Display* display, Window window)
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

Window FindShown(Display* display, Window parent, const std::string& title, int depth)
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
        const bool shown = XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable;
        if (shown && WindowName(display, children[i]) == title)
            found = children[i];
        else if (depth > 0)
            found = FindShown(display, children[i], title, depth - 1);
    }
    if (children)
        XFree(children);
    return found;
}

// The display and the titled window, which now has the keyboard focus.
class FocusedWindow
{
public:
    explicit FocusedWindow(const char* title)
    {
        for (int attempt = 0; attempt < 5 && !m_display; ++attempt)
        {
            m_display.reset(XOpenDisplay(nullptr));
            if (!m_display)
                usleep(20000);
        }
        if (!m_display || !title)
            return;
        m_previous = XSetErrorHandler(IgnoreErrors);
        m_window = FindShown(m_display.get(), DefaultRootWindow(m_display.get()), title, 2);
        // The focus is given once and kept: a focus change reaches the toolkit only after a
        // short while.
        Window focused = 0;
        int revert = 0;
        XGetInputFocus(m_display.get(), &focused, &revert);
        if (m_window && focused != m_window)
            XSetInputFocus(m_display.get(), m_window, RevertToParent, CurrentTime);
    }

    ~FocusedWindow()
    {
        if (!m_display)
            return;
        XSync(m_display.get(), False);
        XSetErrorHandler(m_previous);
    }

    FocusedWindow(const FocusedWindow&) = delete;
    FocusedWindow& operator=(const FocusedWindow&) = delete;

    explicit operator bool() const { return m_window != 0; }

    void Send(XEvent& event, long mask)
    {
        event.xany.display = m_display.get();
        event.xany.window = m_window;
        XSendEvent(m_display.get(), m_window, True, mask, &event);
        XFlush(m_display.get());
    }

    // A key held for a moment: a press and its release in one instant can be taken for
    // auto-repeat, or fall between two looks at the keyboard.
    bool Key(KeySym symbol)
    {
        const TestExtension& test = TestExtension::Get();
        const KeyCode code = XKeysymToKeycode(m_display.get(), symbol);
        if (!test.key || code == 0)
            return false;
        test.key(m_display.get(), code, True, CurrentTime);
        XSync(m_display.get(), False);
        usleep(30000);
        test.key(m_display.get(), code, False, CurrentTime);
        XSync(m_display.get(), False);
        return true;
    }

    void Move(int x, int y)
    {
        if (const TestExtension& test = TestExtension::Get())
        {
            int screenX = 0, screenY = 0;
            Window child = 0;
            XTranslateCoordinates(m_display.get(), m_window, DefaultRootWindow(m_display.get()), x, y, &screenX, &screenY,
                                  &child);
            test.motion(m_display.get(), DefaultScreen(m_display.get()), screenX, screenY, CurrentTime);
            XFlush(m_display.get());
            return;
        }
        XEvent motion{};
        motion.xmotion.type = MotionNotify;
        motion.xmotion.root = DefaultRootWindow(m_display.get());
        motion.xmotion.x = x;
        motion.xmotion.y = y;
        motion.xmotion.same_screen = True;
        Send(motion, PointerMotionMask);
    }

    void Click(int x, int y)
    {
        Move(x, y);
        if (const TestExtension& test = TestExtension::Get())
        {
            test.button(m_display.get(), Button1, True, CurrentTime);
            test.button(m_display.get(), Button1, False, CurrentTime);
            XFlush(m_display.get());
            return;
        }
        for (const int type : {ButtonPress, ButtonRelease})
        {
            XEvent event{};
            event.xbutton.type = type;
            event.xbutton.root = DefaultRootWindow(m_display.get());
            event.xbutton.x = x;
            event.xbutton.y = y;
            event.xbutton.button = Button1;
            event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
            event.xbutton.same_screen = True;
            Send(event, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask);
        }
    }

private:
    DisplayPtr m_display;
    Window m_window = 0;
    XErrorHandler m_previous = nullptr;
};
} // namespace

bool MovePointerInWindowWithTitle(const char* title, int x, int y)
{
    FocusedWindow window(title);
    if (!window)
        return false;
    window.Move(x, y);
    return true;
}

bool ClickWindowWithTitle(const char* title, int x, int y)
{
    FocusedWindow window(title);
    if (!window)
        return false;
    window.Click(x, y);
    return true;
}


bool PressKeyInWindowWithTitle(const char* title, const char* keyName)
{
    FocusedWindow window(title);
    const KeySym symbol = keyName ? XStringToKeysym(keyName) : NoSymbol;
    return window && symbol != NoSymbol && window.Key(symbol);
}
} // namespace platform
