#pragma once

#include "graphics/BlockTexture.h"
#include "graphics/GraphicDib.h"

#include <memory>
#include <vector>

// A memory bitmap shown on screen through a grid of block textures of at most 256 x 256
// pixels. Main thread only.
class CDibBar
{
public:
    static constexpr uint32_t kBlockSize = 256;

    CDibBar() = default;
    virtual ~CDibBar() = default;

    CDibBar(const CDibBar&) = delete;
    CDibBar& operator=(const CDibBar&) = delete;

    bool Create(HDC dc, uint32_t width, uint32_t height);
    void Render(int x, int y);
    void SetClipRect(const RECT& rect);
    // Copies the whole bitmap into the blocks again.
    void Invalidate();

    // Whole blocks of a length and the remainder.
    static void SplitLength(uint32_t length, uint32_t blockSize, uint32_t* count, uint32_t* remainder);
    // The length itself when it is a power of two, else the next one (0 for 0).
    static uint32_t NextPowerOfTwo(uint32_t length);

    const std::vector<std::unique_ptr<CBlockTexture>>& GetBlocks() const { return m_blocks; }
    uint32_t GetWidth() const { return m_width; }
    uint32_t GetHeight() const { return m_height; }
    CGraphicDib& GetDib() { return m_dib; }

protected:
    virtual void OnCreate() {}
    void BuildBlocks(uint32_t width, uint32_t height, uint32_t blockSize);
    void MakeBlock(const RECT& rect, uint32_t textureWidth, uint32_t textureHeight);

    CGraphicDib m_dib;
    std::vector<std::unique_ptr<CBlockTexture>> m_blocks;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
};
