#pragma once

#include "platform/gfx/MemoryDC.h"
#include "platform/memory/ZeroedBuffer.h"

#include <cstdint>
#include <memory>

// A CPU-side 32-bit bitmap (rows top-down) with a memory device context, into which text and
// glyphs are drawn before the pixels are copied into textures. Main thread only.
class CGraphicDib
{
public:
    CGraphicDib() = default;
    virtual ~CGraphicDib();

    CGraphicDib(const CGraphicDib&) = delete;
    CGraphicDib& operator=(const CGraphicDib&) = delete;

    // Releases an earlier bitmap first. False for an empty or oversized bitmap.
    bool Create(HDC compatible, int32_t width, int32_t height);
    void Destroy();

    HDC GetDCHandle() const { return m_dc.get(); }
    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    uint32_t* GetPointer() { return m_pixels.empty() ? nullptr : m_pixels.data(); }
    void SetBkMode(int mode);
    // Draws the whole text on a black background with the DC's text drawer; false when no font
    // was selected into the DC.
    bool TextOut(int32_t x, int32_t y, const char* text);

private:
    std::unique_ptr<platform::MemoryDC> m_dc;
    // Glyph atlases draw into a few rows of a large bitmap: its untouched rows stay unbacked.
    platform::ZeroedBuffer<uint32_t> m_pixels;
    int32_t m_width = 0;
    int32_t m_height = 0;
};
