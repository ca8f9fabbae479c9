/*
 * Cuts a memory bitmap into a grid of textures and passes drawing, clipping and refreshing on to
 * them. Create makes the bitmap first, because the blocks are built from it, and until it succeeds
 * the other calls have no blocks to work on.
 */
#include "graphics/DibBar.h"

#include "base/LogFile.h"

bool CDibBar::Create(HDC dc, uint32_t width, uint32_t height)
{
    if (!m_dib.Create(dc, static_cast<int32_t>(width), static_cast<int32_t>(height)))
    {
        Tracef(" Failed to create CDibBar\n");
        return false;
    }
    m_width = width;
    m_height = height;
    BuildBlocks(width, height, kBlockSize);
    // The hook runs last, so an override already finds the bitmap, the size and the blocks in
    // place.
    OnCreate();
    return true;
}

// A length of 600 with blocks of 256 gives a count of 2 and a remainder of 88. The block size must
// not be zero.
void CDibBar::SplitLength(uint32_t length, uint32_t blockSize, uint32_t* count, uint32_t* remainder)
{
    *count = length < blockSize ? 0 : length / blockSize;
    *remainder = length % blockSize;
}

uint32_t CDibBar::NextPowerOfTwo(uint32_t length)
{
    if (length == 0)
        return 0;
    uint32_t power = 1;
    while (power < length)
        power <<= 1;
    return power;
}

// A zero texture side means there is no leftover strip, so nothing is added. A block that cannot
// be created is left out without failing the whole bar.
void CDibBar::MakeBlock(const RECT& rect, uint32_t textureWidth, uint32_t textureHeight)
{
    if (textureWidth == 0 || textureHeight == 0)
        return;
    auto block = std::make_unique<CBlockTexture>();
    if (!block->Create(&m_dib, rect, textureWidth, textureHeight))
        return;
    m_blocks.push_back(std::move(block));
}

// A 600 x 300 bitmap gives two full blocks, a right block of 88 x 256 in a 128 x 256 texture, two
// bottom blocks of 256 x 44 in 256 x 64 textures and a corner of 88 x 44 in a 128 x 64 texture.
void CDibBar::BuildBlocks(uint32_t width, uint32_t height, uint32_t blockSize)
{
    m_blocks.clear();
    uint32_t columns = 0, restWidth = 0, rows = 0, restHeight = 0;
    SplitLength(width, blockSize, &columns, &restWidth);
    SplitLength(height, blockSize, &rows, &restHeight);
    const uint32_t restTextureWidth = NextPowerOfTwo(restWidth);
    const uint32_t restTextureHeight = NextPowerOfTwo(restHeight);
    auto rect = [](uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
        return RECT{static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(x + w),
                    static_cast<int32_t>(y + h)};
    };
    for (uint32_t j = 0; j < rows; ++j)
    {
        for (uint32_t i = 0; i < columns; ++i)
            MakeBlock(rect(blockSize * i, blockSize * j, blockSize, blockSize), blockSize, blockSize);
        MakeBlock(rect(blockSize * columns, blockSize * j, restWidth, blockSize), restTextureWidth, blockSize);
    }
    for (uint32_t i = 0; i < columns; ++i)
        MakeBlock(rect(blockSize * i, blockSize * rows, blockSize, restHeight), blockSize, restTextureHeight);
    MakeBlock(rect(blockSize * columns, blockSize * rows, restWidth, restHeight), restTextureWidth, restTextureHeight);
}

// The blocks share one origin, as each was given its own place in the bitmap when it was made.
void CDibBar::Render(int x, int y)
{
    for (const auto& block : m_blocks)
        block->Render(x, y);
}

void CDibBar::SetClipRect(const RECT& rect)
{
    for (const auto& block : m_blocks)
        block->SetClipRect(rect);
}

void CDibBar::Invalidate()
{
    const RECT whole = {0, 0, static_cast<int32_t>(m_width), static_cast<int32_t>(m_height)};
    for (const auto& block : m_blocks)
        block->InvalidateRect(whole);
}
