#pragma once

#include <cstdint>
#include <vector>

namespace platform
{
// Top-level windows of the whole display, those of other processes included (the X server's
// window tree). Main thread only; false when there is no display.

// Whether a shown top-level window carries exactly this title.
bool IsWindowWithTitleShown(const char* title);

// The size of the first shown top-level window with this title, and its place on the display.
bool GetWindowWithTitleArea(const char* title, int& x, int& y, int& width, int& height);

// The size of the display's screen.
bool GetDisplaySize(int& width, int& height);

// Copies the client area of the first shown top-level window with this title: width x height
// pixels, 0xAARRGGBB with alpha 0xFF, row by row from the top.
bool CaptureWindowWithTitle(const char* title, int& width, int& height, std::vector<uint32_t>& argb);
} // namespace platform
