#pragma once

namespace platform
{
// Input for the top-level window of another process that carries exactly this title, as a
// person at the display would give it: the window takes the keyboard focus, then receives the
// pointer moves and clicks. For tests that drive a whole client; main thread only; false
// when there is no display or no such window.

// Moves the pointer to (x, y) of the window's client area.
bool MovePointerInWindowWithTitle(const char* title, int x, int y);

// Moves the pointer to (x, y) of the window's client area and clicks the left button there.
bool ClickWindowWithTitle(const char* title, int x, int y);
} // namespace platform
