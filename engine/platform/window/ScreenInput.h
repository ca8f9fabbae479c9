#pragma once

namespace platform
{
// Input for the top-level window of another process that carries exactly this title, as a
// person at the display would give it: the window takes the keyboard focus, then receives the
// pointer moves, clicks and keys. For tests that drive a whole client; main thread only; false
// when there is no display or no such window.

// Moves the pointer to (x, y) of the window's client area.
bool MovePointerInWindowWithTitle(const char* title, int x, int y);

// Moves the pointer to (x, y) of the window's client area and clicks the left button there.
bool ClickWindowWithTitle(const char* title, int x, int y);

// The same with the right button.
bool RightClickWindowWithTitle(const char* title, int x, int y);

// Presses and releases one key, named as X names its key symbols ("a", "1", "Tab", "Return"),
// holding it down for a moment as a hand would; needs the display's test extension.
bool PressKeyInWindowWithTitle(const char* title, const char* keyName);

// Presses one key (down) or releases it, named as above; between the two the key stays held,
// so that a program which looks at its keyboard once a frame sees the press however slow its
// frames are. Needs the display's test extension.
bool HoldKeyInWindowWithTitle(const char* title, const char* keyName, bool down);

// Asks the window to close the way a window manager's close button does (WM_DELETE_WINDOW).
bool CloseWindowWithTitle(const char* title);
} // namespace platform
