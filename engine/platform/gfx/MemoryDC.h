#pragma once

// The memory device context that stands in for a GDI DC over a 32-bit DIB section: the bitmap
// it draws into and the text colours and background mode. Text is drawn by the font layer:
// whoever selects a font into the DC installs its text drawer.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform
{
constexpr int kBkTransparent = 1;
constexpr int kBkOpaque = 2;

struct MemoryDC
{
    // Draws the bytes of text (in the locale's code page) with the DC's colours; x, y is the
    // top-left corner of the first character cell.
    using TextDrawer = std::function<void(MemoryDC& dc, int x, int y, const char* text, size_t length)>;

    uint32_t* pixels = nullptr; // rows top-down, width x 4 bytes per row
    int width = 0;
    int height = 0;
    uint32_t textColor = 0;       // 0x00BBGGRR
    uint32_t backgroundColor = 0; // 0x00BBGGRR
    int backgroundMode = kBkOpaque;
    TextDrawer drawText;
};
} // namespace platform

using HDC = platform::MemoryDC*;
