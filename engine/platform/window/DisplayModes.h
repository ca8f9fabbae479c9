#pragma once

#include <vector>

namespace platform
{
// One full-screen mode of the first display.
struct DisplayMode
{
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0; // 16 or 32; other formats are not listed
    int refreshRate = 0;  // Hz, 0 when unknown
};

// The modes of the first display that share the desktop's pixel format, in the order the
// system lists them. Empty when there is no display.
std::vector<DisplayMode> GetDisplayModes();

// The largest window size: with windowed, the usable area of the first display (without
// panels); otherwise the whole screen. False when there is no display.
bool GetScreenSize(bool windowed, int& width, int& height);
} // namespace platform
