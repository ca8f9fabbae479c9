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

// Presses and releases one key, named as X names its key symbols ("a", "1", "Tab", "Return"),
// holding it down for a moment as a hand would; needs the display's test extension.
bool PressKeyInWindowWithTitle(const char* title, const char* keyName);
} // namespace platform
