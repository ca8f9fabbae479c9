#pragma once

// Finding a shown top-level window by its title on the X display, for the screen capture and
// the synthetic input the tests and the single-instance check use.
#include <X11/Xlib.h>

#include <memory>
#include <string>

namespace platform::x11
{
struct DisplayCloser
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// A busy display server refuses a connection now and then; a few tries ride that out.
DisplayPtr OpenDisplay();

// The window's title: its UTF-8 _NET_WM_NAME, else its WM_NAME.
std::string WindowTitle(Display* display, Window window);

// Depth-first below parent (window managers put each client window inside a frame); 0 when no
// shown window carries the title.
Window FindShownWindow(Display* display, Window parent, const std::string& title, int depth);

// An X error handler for walks over windows that may go away meanwhile: such a window is
// simply not found.
int IgnoreErrors(Display*, XErrorEvent*);
} // namespace platform::x11
