/*
 * Tests the platform font class against faces installed on the machine: matching by name, cell
 * metrics, clipped drawing, styles, fallback glyphs and blending. A test fills in a
 * TFontDescription, has CFont::Create build a font from it, then draws single characters into a
 * small pixel buffer and inspects the result. DrawCharacter tests use a TCanvas prefilled with a
 * marker value, so pixels the font wrote can be told from pixels it left alone. The blending test
 * uses a zeroed buffer instead, because there the old contents are part of the result. The tests
 * share no state, so their order does not matter.
 */
#include "platform/font/Font.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using platform::CFont;
using platform::TFontDescription;

// Cannot be mistaken for drawn output: a grey pixel has a zero top byte and three equal colour
// bytes. Its low byte is 0xEF, not zero, so Ink has to exclude it explicitly.
constexpr uint32_t kUntouched = 0xDEADBEEF;

struct TCanvas
{
    // The cast comes before the multiplication so that the product is computed in size_t rather
    // than int.
    explicit TCanvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, kUntouched) {}

    // The view points into this canvas's own vector, so it must not outlive the canvas. The last
    // value is the row step in pixels, not bytes.
    platform::TBitmapView View() { return {pixels.data(), width, height, width}; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    // Counts lit pixels in rows top to bottom - 1; a negative bottom stands for the full height.
    // Pixels written as black are not counted.
    int Ink(int top = 0, int bottom = -1) const
    {
        int count = 0;
        for (int y = top; y < (bottom < 0 ? height : bottom); ++y)
            for (int x = 0; x < width; ++x)
                if (At(x, y) != kUntouched && (At(x, y) & 0xFF) != 0)
                    ++count;
        return count;
    }

    int width;
    int height;
    std::vector<uint32_t> pixels;
};

std::unique_ptr<CFont> Make(const char* face, int height, unsigned codePage = 1252)
{
    TFontDescription description;
    description.face = face;
    description.height = height;
    description.codePage = codePage;
    return CFont::Create(description);
}

// The character starts at (4, 4), which leaves 60 pixels to the right and below, enough for the
// 48-high cells used later.
int InkOf(TFontDescription description, char16_t ch)
{
    auto font = CFont::Create(description);
    EXPECT_NE(font, nullptr);
    TCanvas canvas(64, 64);
    font->DrawCharacter(ch, 4, 4, canvas.View(), {0, 0, 64, 64});
    return canvas.Ink();
}

TEST(Font, MatchesInstalledAndSubstitutedFaces)
{
    auto dejavu = Make("DejaVu Sans", 14);
    ASSERT_NE(dejavu, nullptr);
    EXPECT_EQ(dejavu->GetFamilyName(), "DejaVu Sans");
    // A Windows face that is not installed gets fontconfig's substitute.
    auto arial = Make("Arial", 12);
    ASSERT_NE(arial, nullptr);
    EXPECT_FALSE(arial->GetFamilyName().empty());

    // The lower-case spelling checks that case is ignored. These expectations depend on the
    // machine: DejaVu Sans and Liberation Sans must be installed, and Tahoma must not be.
    EXPECT_TRUE(platform::IsFontFamilyInstalled("dejavu sans", 1252));
    EXPECT_TRUE(platform::IsFontFamilyInstalled("Liberation Sans", 1252));
    EXPECT_FALSE(platform::IsFontFamilyInstalled("Tahoma", 1252));
    EXPECT_FALSE(platform::IsFontFamilyInstalled("", 1252));
}

TEST(Font, CellHeightIsTheRequestedHeightAndHeightsAreClamped)
{
    const struct
    {
        int requested;
        int cell;
    } cases[] = {{12, 12}, {24, 24}, {0, CFont::kMinHeight}, {-5, CFont::kMinHeight}, {100000, CFont::kMaxHeight}};
    for (const auto& c : cases)
    {
        auto font = Make("DejaVu Sans", c.requested);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->GetCellHeight(), c.cell) << c.requested;
        EXPECT_LE(font->GetAscent(), font->GetCellHeight());
        int width = 0;
        int height = 0;
        ASSERT_TRUE(font->GetTextExtent(u'W', &width, &height));
        EXPECT_EQ(height, c.cell);
    }
}

TEST(Font, WidthsAddUpToTheAdvance)
{
    auto font = Make("DejaVu Sans", 16);
    ASSERT_NE(font, nullptr);
    for (const char16_t ch : {u'A', u'i', u'W', u' ', u'j'})
    {
        platform::TCharacterWidths widths;
        ASSERT_TRUE(font->GetCharacterWidths(ch, &widths));
        int advance = 0;
        ASSERT_TRUE(font->GetTextExtent(ch, &advance, nullptr));
        // The sum may differ from the whole-number advance by up to one pixel.
        EXPECT_NEAR(widths.a + widths.b + widths.c, advance, 1.0f) << static_cast<int>(ch);
        EXPECT_GE(widths.b, 0.0f);
    }
    platform::TCharacterWidths space;
    font->GetCharacterWidths(u' ', &space);
    EXPECT_EQ(space.b, 0.0f);
}

TEST(Font, DrawsOnlyInsideTheClipRectangle)
{
    auto font = Make("DejaVu Sans", 24);
    ASSERT_NE(font, nullptr);
    TCanvas canvas(40, 40);
    // Right and bottom are exclusive, so this admits x 5 to 14 and y 5 to 19. Drawing from (2, 2)
    // makes the cell begin outside the clip on both axes.
    const platform::TPixelRect clip = {5, 5, 15, 20};
    ASSERT_TRUE(font->DrawCharacter(u'W', 2, 2, canvas.View(), clip));
    int inside = 0;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
        {
            const bool in = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
            if (!in)
                EXPECT_EQ(canvas.At(x, y), kUntouched) << x << "," << y;
            else if (canvas.At(x, y) & 0xFF)
                ++inside;
        }
    EXPECT_GT(inside, 0);

    // A clip rectangle beyond the bitmap writes nothing outside it either.
    TCanvas small(8, 8);
    EXPECT_TRUE(font->DrawCharacter(u'W', 4, 4, small.View(), {-10, -10, 100, 100}));
}

TEST(Font, DrawsWhiteOnBlackGreyLevels)
{
    auto font = Make("DejaVu Sans", 20);
    TCanvas canvas(32, 32);
    font->DrawCharacter(u'I', 4, 2, canvas.View(), {0, 0, 32, 32});
    for (uint32_t pixel : canvas.pixels)
    {
        const uint32_t level = pixel & 0xFF;
        // This also proves that the background is painted: a pixel left at the marker has level
        // 0xEF and would have to equal 0x00EFEFEF, which it does not.
        EXPECT_EQ(pixel, level * 0x010101u);
    }
    EXPECT_GT(canvas.Ink(), 0);
}

TEST(Font, StylesAddInk)
{
    TFontDescription plain;
    plain.face = "DejaVu Sans";
    plain.height = 24;
    const int regular = InkOf(plain, u'H');
    ASSERT_GT(regular, 50);

    const struct
    {
        const char* name;
        bool TFontDescription::*flag;
    } styles[] = {{"bold", &TFontDescription::bold},
                  {"underline", &TFontDescription::underline},
                  {"strike-out", &TFontDescription::strikeOut}};
    for (const auto& style : styles)
    {
        TFontDescription styled = plain;
        // Member access binds tighter than .*, so this sets the flag that style.flag points to.
        // The fresh copy of plain keeps the styles from accumulating.
        styled.*style.flag = true;
        EXPECT_GT(InkOf(styled, u'H'), regular) << style.name;
    }

    // A face without a bold or italic style gets them synthesised.
    TFontDescription math;
    math.face = "DejaVu Math TeX Gyre";
    math.height = 48;
    const int mathRegular = InkOf(math, u'H');
    TFontDescription mathBold = math;
    mathBold.bold = true;
    EXPECT_GT(InkOf(mathBold, u'H'), mathRegular);
    TFontDescription mathItalic = math;
    mathItalic.italic = true;
    // Slanting need not add ink, so only a non-empty result is required.
    EXPECT_GT(InkOf(mathItalic, u'H'), 0);
}

TEST(Font, CharactersMissingFromTheFaceComeFromFallbackFaces)
{
    // Code page 949 is Korean, and U+D55C below is a Hangul syllable.
    auto font = Make("DejaVu Sans", 16, 949);
    ASSERT_NE(font, nullptr);
    TCanvas canvas(32, 32);
    ASSERT_TRUE(font->DrawCharacter(u'\uD55C', 2, 2, canvas.View(), {0, 0, 32, 32}));
    EXPECT_GT(canvas.Ink(), 10);
    platform::TCharacterWidths widths;
    ASSERT_TRUE(font->GetCharacterWidths(u'\uD55C', &widths));
    EXPECT_GT(widths.b, 4.0f);
}
} // namespace

namespace
{
TEST(Font, BlendsColouredTextOverTheBitmap)
{
    auto font = Make("DejaVu Sans", 20);
    ASSERT_NE(font, nullptr);
    std::vector<uint32_t> pixels(32 * 32, 0x00000000);
    const platform::TBitmapView view = {pixels.data(), 32, 32, 32};
    const int advance = font->BlendCharacter(u'I', 2, 2, view, {0, 0, 32, 32}, 0x00FF0000);
    EXPECT_GT(advance, 0);
    bool sawRed = false;
    for (uint32_t pixel : pixels)
    {
        EXPECT_EQ(pixel & 0x0000FFFFu, 0u); // only red is added
        // At least one pixel must reach full red, which shows that complete coverage gives the
        // undiluted text colour.
        sawRed = sawRed || (pixel & 0x00FF0000u) == 0x00FF0000u;
    }
    EXPECT_TRUE(sawRed);
    // The space draws nothing but still advances.
    std::vector<uint32_t> before = pixels;
    EXPECT_GT(font->BlendCharacter(u' ', 10, 2, view, {0, 0, 32, 32}, 0x00FFFFFF), 0);
    EXPECT_EQ(pixels, before);
}
TEST(Font, MonochromeFontsDrawOnlyFullAndEmptyPixels)
{
    TFontDescription description;
    description.face = "DejaVu Sans";
    description.height = 12;
    description.monochrome = true;
    auto font = CFont::Create(description);
    ASSERT_NE(font, nullptr);
    TCanvas canvas(20, 20);
    ASSERT_TRUE(font->DrawCharacter(u'M', 2, 2, canvas.View(), {0, 0, 20, 20}));
    EXPECT_GT(canvas.Ink(), 0);
    // Pixels left at the marker fail here too, so the whole clip rectangle has to be written.
    for (uint32_t pixel : canvas.pixels)
        EXPECT_TRUE(pixel == 0 || pixel == 0x00FFFFFFu) << std::hex << pixel;
}
} // namespace
