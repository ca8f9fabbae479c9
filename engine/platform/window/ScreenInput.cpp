/*
 * Gives pointer, button and key input to a window found by title, and can ask such a window to
 * close. The input functions build a FocusedWindow, which connects, finds the window and gives it
 * the focus, then act through it and let its destructor flush the requests and disconnect. Pointer
 * and button input goes through the X test extension when it was loaded and as events sent to the
 * window otherwise; keys have no such fallback and fail instead. CloseWindowWithTitle takes its
 * own path and leaves the focus alone.
 */
#include "platform/window/ScreenInput.h"

#include "platform/window/X11WindowLookup.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dlfcn.h>
#include <unistd.h>

namespace platform
{
namespace
{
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
        // Loading runs once, on the first call; a failed load is kept too, so the library is not
        // tried again.
        static const TestExtension extension = Load();
        return extension;
    }

    // Covers the pointer functions only; KeyState checks key by itself.
    explicit operator bool() const { return button && motion; }

private:
    static TestExtension Load()
    {
        TestExtension extension;
        void* library = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return extension;
        // The library stays open, because these pointers lead into its code. A symbol that is not
        // found leaves its pointer null.
        extension.key = reinterpret_cast<KeyEvent>(dlsym(library, "XTestFakeKeyEvent"));
        extension.button = reinterpret_cast<ButtonEvent>(dlsym(library, "XTestFakeButtonEvent"));
        extension.motion = reinterpret_cast<MotionEvent>(dlsym(library, "XTestFakeMotionEvent"));
        return extension;
    }
};

// The display and the titled window, which now has the keyboard focus.
class FocusedWindow
{
public:
    // A missing display, a null title or an unknown window leaves m_window at 0, so callers must
    // test the object before they use it.
    explicit FocusedWindow(const char* title)
    {
        m_display = x11::OpenDisplay();
        if (!m_display || !title)
            return;
        m_previous = XSetErrorHandler(x11::IgnoreErrors);
        m_window = x11::FindShownWindow(m_display.get(), DefaultRootWindow(m_display.get()), title, 2);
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
        // Errors from earlier requests arrive late, so the sync collects them while IgnoreErrors
        // is still installed. The connection closes after this body, when m_display is destroyed.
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
        if (!KeyState(symbol, true))
            return false;
        usleep(30000);
        return KeyState(symbol, false);
    }

    bool KeyState(KeySym symbol, bool down)
    {
        const TestExtension& test = TestExtension::Get();
        // A key code names a key, not a character: no Shift is added, so "A" presses the same key
        // as "a" on a usual layout. Code 0 means that no key gives this symbol.
        const KeyCode code = XKeysymToKeycode(m_display.get(), symbol);
        if (!test.key || code == 0)
            return false;
        test.key(m_display.get(), code, down ? True : False, CurrentTime);
        // Waits until the server has handled the event, so the pause in Key starts after the press
        // has arrived.
        XSync(m_display.get(), False);
        return true;
    }

    void Move(int x, int y)
    {
        if (const TestExtension& test = TestExtension::Get())
        {
            int screenX = 0, screenY = 0;
            Window child = 0;
            // The extension wants screen coordinates: with the window's corner at (100, 50), the
            // point (10, 20) becomes (110, 70).
            XTranslateCoordinates(m_display.get(), m_window, DefaultRootWindow(m_display.get()), x, y, &screenX,
                                  &screenY, &child);
            test.motion(m_display.get(), DefaultScreen(m_display.get()), screenX, screenY, CurrentTime);
            XFlush(m_display.get());
            return;
        }
        // This tells the window of a move without moving the real pointer, and keeps window
        // coordinates.
        XEvent motion{};
        motion.xmotion.type = MotionNotify;
        motion.xmotion.root = DefaultRootWindow(m_display.get());
        motion.xmotion.x = x;
        motion.xmotion.y = y;
        motion.xmotion.same_screen = True;
        Send(motion, PointerMotionMask);
    }

    void Click(int x, int y, unsigned int button)
    {
        Move(x, y);
        if (const TestExtension& test = TestExtension::Get())
        {
            test.button(m_display.get(), button, True, CurrentTime);
            test.button(m_display.get(), button, False, CurrentTime);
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
            event.xbutton.button = button;
            // The state field holds the buttons down just before the event: none for the press,
            // the button itself for the release. The two masks cover the left and right buttons
            // used here.
            event.xbutton.state = type == ButtonRelease ? (button == Button3 ? Button3Mask : Button1Mask) : 0;
            event.xbutton.same_screen = True;
            Send(event, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask);
        }
    }

private:
    x11::DisplayPtr m_display;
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
    window.Click(x, y, Button1);
    return true;
}

bool RightClickWindowWithTitle(const char* title, int x, int y)
{
    FocusedWindow window(title);
    if (!window)
        return false;
    window.Click(x, y, Button3);
    return true;
}

bool PressKeyInWindowWithTitle(const char* title, const char* keyName)
{
    FocusedWindow window(title);
    // An unknown name gives NoSymbol. The window has already been given the focus by then, so even
    // a call that returns false can move the focus.
    const KeySym symbol = keyName ? XStringToKeysym(keyName) : NoSymbol;
    return window && symbol != NoSymbol && window.Key(symbol);
}

bool HoldKeyInWindowWithTitle(const char* title, const char* keyName, bool down)
{
    FocusedWindow window(title);
    const KeySym symbol = keyName ? XStringToKeysym(keyName) : NoSymbol;
    // Sends one half only; a caller that passes down as true must call again with false, or the
    // key stays pressed.
    return window && symbol != NoSymbol && window.KeyState(symbol, down);
}

bool CloseWindowWithTitle(const char* title)
{
    x11::DisplayPtr display = x11::OpenDisplay();
    if (!display || !title)
        return false;
    const XErrorHandler previous = XSetErrorHandler(x11::IgnoreErrors);
    const Window window = x11::FindShownWindow(display.get(), DefaultRootWindow(display.get()), title, 2);
    if (window)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        // With no event mask the message goes to the client that made the window.
        XSendEvent(display.get(), window, False, NoEventMask, &event);
    }
    XSync(display.get(), False);
    XSetErrorHandler(previous);
    // True means that the request was sent, not that the window closed; the program behind it
    // decides what to do.
    return window != 0;
}
} // namespace platform
