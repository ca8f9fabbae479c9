#include "graphics/GraphicDib.h"
#include "graphics/CriticalSection.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
TEST(GraphicDib, CreatesTopDownBitmap)
{
    CGraphicDib dib;
    ASSERT_TRUE(dib.Create(nullptr, 16, 8));
    EXPECT_EQ(dib.GetWidth(), 16);
    EXPECT_EQ(dib.GetHeight(), 8);
    HDC dc = dib.GetDCHandle();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->pixels, dib.GetPointer());
    EXPECT_EQ(dc->textColor, 0xFFFFFFu);

    // A drawer that marks the first character cell: row 0 of the pointer is the top row.
    dc->drawText = [](platform::MemoryDC& target, int x, int y, const char*, size_t length) {
        target.pixels[y * target.width + x] = uint32_t(length);
    };
    ASSERT_TRUE(dib.TextOut(2, 0, "abc"));
    EXPECT_EQ(dib.GetPointer()[2], 3u);

    // A second create releases the first bitmap and context.
    ASSERT_TRUE(dib.Create(nullptr, 4, 4));
    EXPECT_NE(dib.GetDCHandle(), nullptr);
    EXPECT_FALSE(dib.TextOut(0, 0, "x")); // the new context has no font
    EXPECT_EQ(dib.GetPointer()[2], 0u);
}

TEST(GraphicDib, RefusesEmptyAndOversizedBitmaps)
{
    CGraphicDib dib;
    EXPECT_FALSE(dib.Create(nullptr, 0, 8));
    EXPECT_FALSE(dib.Create(nullptr, 8, -1));
    EXPECT_FALSE(dib.Create(nullptr, 1 << 20, 1 << 20));
    EXPECT_EQ(dib.GetPointer(), nullptr);
    EXPECT_EQ(dib.GetDCHandle(), nullptr);
}

TEST(CriticalSection, IsRecursiveAndExcludesOtherThreads)
{
    CriticalSection section;
    int counter = 0;
    section.Enter();
    section.Enter();
    std::thread other([&] {
        section.Enter();
        ++counter;
        section.Leave();
    });
    counter = 10;
    section.Leave();
    section.Leave();
    other.join();
    EXPECT_EQ(counter, 11);
}
} // namespace
