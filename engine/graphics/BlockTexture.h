#pragma once

#include "graphics/GraphicBase.h"

class CGraphicDib;

// One texture (at most 256 x 256) that shows a rectangle of a memory bitmap: pixels are copied
// in on InvalidateRect, with black made transparent and everything else opaque. Main thread
// only.
class CBlockTexture : public CGraphicBase
{
public:
    CBlockTexture() = default;
    ~CBlockTexture() override;

    CBlockTexture(const CBlockTexture&) = delete;
    CBlockTexture& operator=(const CBlockTexture&) = delete;

    // A dynamic A8R8G8B8 texture of that size, cleared; false (with a trace line) when the
    // device refuses it.
    bool Create(CGraphicDib* dib, const RECT& rect, uint32_t textureWidth, uint32_t textureHeight);
    void SetClipRect(const RECT& rect);
    // Copies the part of the rectangle (in bitmap coordinates) that lies in this block.
    void InvalidateRect(const RECT& rect);
    void Render(int x, int y);

    const RECT& GetRect() const { return m_rect; }
    uint32_t GetTextureWidth() const { return m_textureWidth; }
    uint32_t GetTextureHeight() const { return m_textureHeight; }
    IDirect3DTexture9* GetD3DTexture() const { return m_texture; }

private:
    CGraphicDib* m_dib = nullptr;
    RECT m_rect = {0, 0, 0, 0};
    RECT m_clipRect = {0, 0, 0, 0};
    bool m_isClipping = false;
    uint32_t m_textureWidth = 0;
    uint32_t m_textureHeight = 0;
    IDirect3DTexture9* m_texture = nullptr;
};
