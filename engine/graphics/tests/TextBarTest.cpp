/*
 * Draws text bars on the fixture's device and judges them by counting pixels: Ink counts what
 * reached the screen, OpaqueTexels what sits in the bar's first block texture. A screen test draws
 * into the bar, calls Render, then Capture, and reads pixels only after that. The block tests
 * check how a bar is cut into pieces of at most 256 pixels a side, each on a power-of-two texture.
 */
#include "graphics/TextBar.h"

#include "base/Charset.h"

#include "DeviceFixture.h"

namespace
{
struct TBlock
{
    RECT rect;
    uint32_t textureWidth;
    uint32_t textureHeight;
};

class TextBar : public CDeviceFixture
{
protected:
    void SetUp() override
    {
        CDeviceFixture::SetUp();
        SetDefaultCodePage(1252);
    }
    void TearDown() override
    {
        // The code page is not part of the fixture object, so it has to be put back by hand or it
        // would carry over into later tests.
        SetDefaultCodePage(0);
        CDeviceFixture::TearDown();
    }

    // Counts the pixels that are not opaque black; x2 and y2 are exclusive. The count only means
    // drawn pixels while the background is 0xFF000000.
    int Ink(int x1, int y1, int x2, int y2) const
    {
        int count = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                count += At(x, y) != 0xFF000000u;
        return count;
    }

    // Opaque texels of the bar's first block.
    static int OpaqueTexels(const CDibBar& bar)
    {
        IDirect3DTexture9* texture = bar.GetBlocks().front()->GetD3DTexture();
        D3DLOCKED_RECT locked{};
        EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
        int count = 0;
        // Rows are reached through Pitch because a locked row may take more bytes than its width
        // times four.
        for (uint32_t y = 0; y < bar.GetBlocks().front()->GetTextureHeight(); ++y)
            for (uint32_t x = 0; x < bar.GetBlocks().front()->GetTextureWidth(); ++x)
                count +=
                    (reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch)[x] >>
                     24) == 0xFF;
        // DrawsTextAndClears counts texels before it renders the same bar, so the lock must not
        // outlast this call.
        texture->UnlockRect(0);
        return count;
    }
};

TEST(DibBar, PowersOfTwo)
{
    // Zero stays zero and exact powers are kept; 257 is the first length that needs 512.
    const uint32_t cases[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {44, 64}, {256, 256}, {257, 512}};
    for (const auto& c : cases)
        EXPECT_EQ(CDibBar::NextPowerOfTwo(c[0]), c[1]) << c[0];
    uint32_t count = 0, rest = 0;
    // 300 is one full block of 256 and a rest of 44; 100 has no full block and is all rest.
    CDibBar::SplitLength(300, 256, &count, &rest);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(rest, 44u);
    CDibBar::SplitLength(100, 256, &count, &rest);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(rest, 100u);
}

TEST_F(TextBar, CoversTheBitmapWithBlocks)
{
    // Blocks are listed row by row, with rectangles in bar coordinates. For 512 x 300 the width
    // splits into 256 + 256 and the height into 256 + 44, which makes four blocks; the 44 rows of
    // the lower two sit on textures 64 high.
    const struct
    {
        uint32_t width, height;
        std::vector<TBlock> blocks;
    } cases[] = {
        {300, 20, {{{0, 0, 256, 20}, 256, 32}, {{256, 0, 300, 20}, 64, 32}}},
        {256, 256, {{{0, 0, 256, 256}, 256, 256}}},
        {100, 100, {{{0, 0, 100, 100}, 128, 128}}},
        {512,
         300,
         {{{0, 0, 256, 256}, 256, 256},
          {{256, 0, 512, 256}, 256, 256},
          {{0, 256, 256, 300}, 256, 64},
          {{256, 256, 512, 300}, 256, 64}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.width);
        CDibBar bar;
        ASSERT_TRUE(bar.Create(nullptr, c.width, c.height));
        // The sizes must agree before the loop uses one index for both lists.
        ASSERT_EQ(bar.GetBlocks().size(), c.blocks.size());
        for (size_t i = 0; i < c.blocks.size(); ++i)
        {
            const CBlockTexture& block = *bar.GetBlocks()[i];
            EXPECT_EQ(block.GetRect().left, c.blocks[i].rect.left);
            EXPECT_EQ(block.GetRect().top, c.blocks[i].rect.top);
            EXPECT_EQ(block.GetRect().right, c.blocks[i].rect.right);
            EXPECT_EQ(block.GetRect().bottom, c.blocks[i].rect.bottom);
            EXPECT_EQ(block.GetTextureWidth(), c.blocks[i].textureWidth);
            EXPECT_EQ(block.GetTextureHeight(), c.blocks[i].textureHeight);
        }
    }
    CDibBar empty;
    EXPECT_FALSE(empty.Create(nullptr, 0, 10));
}

TEST_F(TextBar, DrawsTextAndClears)
{
    CTextBar bar(14, false);
    ASSERT_TRUE(bar.Create(nullptr, 100, 20));
    EXPECT_EQ(OpaqueTexels(bar), 0); // cleared at creation
    bar.SetTextColor(255, 255, 0);
    bar.TextOut(2, 2, "Hello");
    int width = 0, height = 0;
    bar.GetTextExtent("Hello", &width, &height);
    EXPECT_GT(width, 20);
    EXPECT_EQ(height, 14);
    bar.Render(10, 10);
    Capture();
    EXPECT_GT(Ink(10, 10, 10 + 2 + width, 30), 20);
    // The text starts 2 pixels into a bar drawn at x = 10, so it ends near 12 + width. The check
    // begins 2 pixels further right and also shows that the unused rest of the bar leaves the
    // black background alone.
    EXPECT_EQ(Ink(10 + width + 4, 0, kWidth, kHeight), 0);
    const uint32_t sample = [&] {
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 40; ++x)
                if (At(x, y) != 0xFF000000u)
                    return At(x, y);
        return 0u;
    }();
    EXPECT_EQ(sample & 0xFFu, 0u); // yellow: no blue
    EXPECT_GT(OpaqueTexels(bar), 20);
    bar.ClearBar();
    EXPECT_EQ(OpaqueTexels(bar), 0);
}

TEST_F(TextBar, BlackTextIsInvisibleAlmostBlackIsNot)
{
    // The two bars differ only in colour. Text of colour 0, 0, 0 leaves no opaque texel, so a
    // caller who wants visible black has to pass something like 1, 1, 1.
    CTextBar black(14, true);
    ASSERT_TRUE(black.Create(nullptr, 64, 20));
    black.SetTextColor(0, 0, 0);
    black.TextOut(0, 0, "WWW");
    EXPECT_EQ(OpaqueTexels(black), 0);
    CTextBar dark(14, true);
    ASSERT_TRUE(dark.Create(nullptr, 64, 20));
    dark.SetTextColor(1, 1, 1);
    dark.TextOut(0, 0, "WWW");
    EXPECT_GT(OpaqueTexels(dark), 10);
}

TEST_F(TextBar, ClipRectangleCanHideTheBar)
{
    CTextBar bar(14, false);
    ASSERT_TRUE(bar.Create(nullptr, 64, 20));
    bar.TextOut(0, 0, "WWW");
    // The bar covers x 10 to 74 and y 10 to 30, which this screen rectangle does not touch, so
    // nothing is drawn.
    bar.SetClipRect({100, 80, 120, 90});
    bar.Render(10, 10);
    CTextBar half(14, false);
    ASSERT_TRUE(half.Create(nullptr, 64, 20));
    half.TextOut(0, 0, "WWWWW");
    // The bar spans x 50 to 114 and is cut at 60, so ink may appear only in its first 10 columns.
    half.SetClipRect({0, 0, 60, kHeight});
    half.Render(50, 50);
    Capture();
    EXPECT_EQ(Ink(0, 0, kWidth, 45), 0);
    EXPECT_GT(Ink(50, 50, 60, 70), 5);
    EXPECT_EQ(Ink(61, 45, kWidth, kHeight), 0);
}
} // namespace
