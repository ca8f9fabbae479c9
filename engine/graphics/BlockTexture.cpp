/*
 * Mirrors one rectangle of a memory bitmap in a Direct3D texture and draws it as a screen quad.
 * Create comes first, as it ties the block to the bitmap and allocates the texture; InvalidateRect
 * then copies changed pixels across, and Render draws what was last copied. Without a texture,
 * InvalidateRect copies nothing and Render draws nothing. The block owns the texture but only
 * borrows the bitmap, which must stay alive while InvalidateRect can be called.
 */
#include "graphics/BlockTexture.h"

#include "base/LogFile.h"
#include "graphics/ClipQuad.h"
#include "graphics/GraphicDib.h"

#include <algorithm>
#include <cstring>

CBlockTexture::~CBlockTexture()
{
    if (m_texture)
        m_texture->Release();
}

// May be called again: the old texture is released and the bitmap shows only after the next
// InvalidateRect. A clip rectangle set earlier stays in force.
bool CBlockTexture::Create(CGraphicDib* dib, const RECT& rect, uint32_t textureWidth, uint32_t textureHeight)
{
    if (m_texture)
        m_texture->Release();
    m_texture = nullptr;
    m_dib = dib;
    m_rect = rect;
    m_textureWidth = textureWidth;
    m_textureHeight = textureHeight;
    // Direct3D 9 allows LockRect on a default-pool texture only if it is dynamic, and both this
    // method and InvalidateRect rely on that.
    IDirect3DDevice9Ex* device = GetDevice();
    if (!device || FAILED(device->CreateTexture(textureWidth, textureHeight, 1, D3DUSAGE_DYNAMIC, D3DFMT_A8R8G8B8,
                                                D3DPOOL_DEFAULT, &m_texture, nullptr)))
    {
        m_texture = nullptr;
        Tracef("Failed to create block texture %u, %u\n", textureWidth, textureHeight);
        return false;
    }
    // A new texture starts transparent, whatever the device left in it.
    D3DLOCKED_RECT locked{};
    if (SUCCEEDED(m_texture->LockRect(0, &locked, nullptr, 0)))
    {
        // Cleared row by row because Pitch, the byte distance between rows, may exceed
        // textureWidth * 4.
        for (uint32_t y = 0; y < textureHeight; ++y)
            std::memset(static_cast<uint8_t*>(locked.pBits) + static_cast<size_t>(y) * locked.Pitch, 0,
                        textureWidth * 4);
        m_texture->UnlockRect(0);
    }
    return true;
}

void CBlockTexture::SetClipRect(const RECT& rect)
{
    m_isClipping = true;
    m_clipRect = rect;
}

void CBlockTexture::InvalidateRect(const RECT& rect)
{
    // A rectangle that merely touches an edge passes this test and is dropped without a trace by
    // the empty-overlap test below.
    if (rect.right < m_rect.left || rect.left > m_rect.right || rect.bottom < m_rect.top || rect.top > m_rect.bottom)
    {
        Tracef("InvalidateRect() - Strange rect");
        return;
    }
    if (!m_texture || !m_dib || !m_dib->GetPointer())
        return;
    // The overlap, cut to the block and to the bitmap.
    const int left = std::max({rect.left, m_rect.left, 0});
    const int top = std::max({rect.top, m_rect.top, 0});
    const int right = std::min({rect.right, m_rect.right, m_dib->GetWidth()});
    const int bottom = std::min({rect.bottom, m_rect.bottom, m_dib->GetHeight()});
    if (left >= right || top >= bottom)
        return;
    // Bitmap coordinates become texture coordinates. For a block at {256, 0, 512, 256} and a
    // rectangle {200, 10, 300, 20}, the overlap is {256, 10, 300, 20} and the locked part is {0,
    // 10, 44, 20}.
    const RECT local = {left - m_rect.left, top - m_rect.top, right - m_rect.left, bottom - m_rect.top};
    if (static_cast<uint32_t>(local.right) > m_textureWidth || static_cast<uint32_t>(local.bottom) > m_textureHeight)
        return;
    D3DLOCKED_RECT locked{};
    if (FAILED(m_texture->LockRect(0, &locked, &local, 0)))
    {
        Tracef("InvalidateRect() - Failed to LockRect");
        return;
    }
    const uint32_t* pixels = m_dib->GetPointer();
    const int dibWidth = m_dib->GetWidth();
    for (int y = top; y < bottom; ++y)
    {
        // After a partial lock pBits points at the corner of the locked part, so rows count from
        // `top` and columns from `left`.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked.pBits) +
                                                static_cast<size_t>(y - top) * locked.Pitch);
        for (int x = left; x < right; ++x)
        {
            const uint32_t pixel = pixels[static_cast<size_t>(y) * dibWidth + x];
            // Only a pixel with all 32 bits zero stays transparent; 0x00102030 becomes 0xFF102030.
            row[x - left] = pixel == 0 ? 0u : (pixel | 0xFF000000u);
        }
    }
    m_texture->UnlockRect(0);
}

// The quad has the size of the texture, not of m_rect, and is offset by the block's place in the
// bitmap, so blocks drawn with the same x and y line up.
void CBlockTexture::Render(int x, int y)
{
    if (!m_texture)
        return;
    const float tw = static_cast<float>(m_textureWidth);
    const float th = static_cast<float>(m_textureHeight);
    float left = static_cast<float>(x + m_rect.left);
    float top = static_cast<float>(y + m_rect.top);
    float right = left + tw;
    float bottom = top + th;
    float u1 = 0.0f, v1 = 0.0f, u2 = 1.0f, v2 = 1.0f;
    if (m_isClipping)
    {
        const RECT& c = m_clipRect;
        if (c.right < left || right < c.left || c.bottom < top || bottom < c.top)
            return;
        // Each cut edge moves its texture coordinate by the same share, so the image is cropped,
        // not squeezed. With a width of 256, left at 100 and the clip edge at 164, u1 becomes 64 /
        // 256 = 0.25.
        if (left < c.left)
        {
            u1 = (c.left - left) / tw;
            left = static_cast<float>(c.left);
        }
        if (right > c.right)
        {
            u2 -= (right - c.right) / tw;
            right = static_cast<float>(c.right);
        }
        if (top < c.top)
        {
            v1 = (c.top - top) / th;
            top = static_cast<float>(c.top);
        }
        if (bottom > c.bottom)
        {
            v2 -= (bottom - c.bottom) / th;
            bottom = static_cast<float>(c.bottom);
        }
    }
    // Direct3D 9 puts pixel centres on whole coordinates; the half-pixel shift lines texels up
    // with pixels and avoids blurring.
    const TClippedQuad quad = {left - 0.5f, top - 0.5f, right - 0.5f, bottom - 0.5f, u1, v1, u2, v2};
    PDTVertex vertices[4];
    MakeQuadVertices(quad, 0xFFFFFFFF, false, vertices);
    DrawTexturedQuad(m_texture, vertices);
}
