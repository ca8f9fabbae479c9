/*
 * Owns a 32-bit pixel buffer and a memory device context that borrows it, so text drawn through
 * the context lands in pixels that can then be read directly.
 */
#include "graphics/GraphicDib.h"

#include "base/LogFile.h"

#include <cstring>

namespace
{
// Larger bitmaps than any texture the device can hold are refused.
constexpr int32_t kMaxSide = 16384;
} // namespace

CGraphicDib::~CGraphicDib()
{
    Destroy();
}

bool CGraphicDib::Create(HDC, int32_t width, int32_t height)
{
    // Released before the size check, so a refused size leaves the object empty and not with its
    // earlier bitmap.
    Destroy();
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return false;
    m_pixels = platform::ZeroedBuffer<uint32_t>(size_t(width) * size_t(height));
    m_dc = std::make_unique<platform::MemoryDC>();
    m_dc->pixels = m_pixels.data();
    m_dc->width = width;
    m_dc->height = height;
    m_dc->textColor = 0xFFFFFF;
    m_width = width;
    m_height = height;
    return true;
}

void CGraphicDib::Destroy()
{
    // The context goes first because it holds a raw pointer into the pixels.
    m_dc.reset();
    m_pixels = {};
    m_width = m_height = 0;
}

void CGraphicDib::SetBkMode(int mode)
{
    if (m_dc)
        m_dc->backgroundMode = mode;
}

bool CGraphicDib::TextOut(int32_t x, int32_t y, const char* text)
{
    if (!m_dc || !text)
        return false;
    m_dc->backgroundColor = 0;
    if (!m_dc->drawText)
    {
        TraceError("CGraphicDib::TextOut - no font selected");
        return false;
    }
    m_dc->drawText(*m_dc, x, y, text, std::strlen(text));
    return true;
}
