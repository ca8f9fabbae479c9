/*
 * Follows a font from its name to its texels. A name is parsed into face, height and styles,
 * GetCharacterInfo draws a glyph into a page on first use and reports its cell as fractions of the
 * page, and UploadPage brings the drawn rows to the texture. Tests that look at pixels keep one
 * order: ask for glyphs, UploadPage, BindPage, then Lock and Unlock. CellOf and PageTexels do that
 * reading for the bound page, and MirrorDifference measures how symmetrical a cell is.
 */
#include "graphics/GraphicFontTexture.h"
#include "graphics/GraphicText.h"

#include "base/Charset.h"
#include "base/ReferencePointer.h"

#include "ResourceFixture.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace
{
struct TNameCase
{
    const char* name;
    const char* face;
    int height;
    bool italic, bold, underline, strikeOut;
};

TEST(GraphicText, ParsesFontNames)
{
    // The last colon parts face from size, so a:b:9 keeps a:b as its face. Digits are cut after
    // seven, making 123456789 into 1234567, and a face after 31 characters. Without a size the
    // height is 12, and without a dot the face is empty as well. The letters b, i, u and s after
    // the digits switch the styles on.
    const TNameCase cases[] = {
        {"arial:24.fnt", "arial", 24, false, false, false, false},
        {"tahoma:12bi.fnt", "tahoma", 12, true, true, false, false},
        {"tahoma:14us.fnt", "tahoma", 14, false, false, true, true},
        {"tahoma.fnt", "tahoma", 12, false, false, false, false},
        {"nodot", "", 12, false, false, false, false},
        {"a:b:9.fnt", "a:b", 9, false, false, false, false},
        {"big:123456789.fnt", "big", 1234567, false, false, false, false},
        {"averyveryveryverylongfontfacename_beyond:10.fnt", "averyveryveryverylongfontfacena", 10, false, false, false,
         false},
    };
    for (const TNameCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CGraphicText::TFontName font = CGraphicText::ParseFontName(c.name);
        EXPECT_EQ(font.face, c.face);
        EXPECT_EQ(font.height, c.height);
        EXPECT_EQ(font.italic, c.italic);
        EXPECT_EQ(font.bold, c.bold);
        EXPECT_EQ(font.underline, c.underline);
        EXPECT_EQ(font.strikeOut, c.strikeOut);
    }
}

class FontTexture : public CResourceFixture
{
protected:
    void SetUp() override
    {
        CResourceFixture::SetUp();
        SetDefaultCodePage(1252);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp. The default code page is not part of the fixture
        // object, so without this reset it would carry over into later tests.
        SetDefaultCodePage(0);
        CResourceFixture::TearDown();
    }
};

// While an object lives, the texture limits shared through CGraphicBase read 512; the destructor
// puts both at 4096. It has to exist before the atlas calls Create, which chooses the page size.
struct TSmallTextures : public CGraphicBase
{
    TSmallTextures() { ms_caps.MaxTextureWidth = ms_caps.MaxTextureHeight = 512; }
    ~TSmallTextures() override { ms_caps.MaxTextureWidth = ms_caps.MaxTextureHeight = 4096; }
};

TEST_F(FontTexture, FontResourcesAreMadeFromTheirNames)
{
    m_resources->RegisterResourceNewFunctionPointer(
        "fnt", [](const char* name) { return std::make_unique<CGraphicText>(name); });
    CReferencePointer<CGraphicText> font(
        static_cast<CGraphicText*>(m_resources->GetResourcePointer("DejaVu Sans:14b.fnt")));
    ASSERT_TRUE(font->IsType(CGraphicText::Type()));
    EXPECT_FALSE(font->IsEmpty());
    CGraphicFontTexture* atlas = font->GetFontTexturePointer();
    EXPECT_EQ(atlas->GetFaceName(), "dejavu sans");
    EXPECT_EQ(atlas->GetFontHeight(), 14);
    EXPECT_TRUE(atlas->IsBold());
    EXPECT_EQ(atlas->GetDibWidth(), 512);
    EXPECT_EQ(atlas->GetPageCount(), 1u);
}

TEST_F(FontTexture, GlyphsAreKeyedByCodePageAndCharacter)
{
    CGraphicFontTexture atlas;
    EXPECT_TRUE(atlas.IsEmpty());
    ASSERT_TRUE(atlas.Create("DejaVu Sans", 14, false, false, false, false));
    EXPECT_FALSE(atlas.IsEmpty());
    TCharacterInfo* a = atlas.GetCharacterInfo(1252, u'A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(atlas.GetCharacterInfo(1252, u'A'), a);
    // The code page is part of the key: the same letter under 1254 gets a font and a cell of its
    // own. The entry found first has to stay at its address, because a is read again after this
    // insertion.
    TCharacterInfo* turkish = atlas.GetCharacterInfo(1254, u'A');
    ASSERT_NE(turkish, nullptr);
    EXPECT_NE(turkish, a);
    EXPECT_NE(atlas.GetFontForCodePage(1252), atlas.GetFontForCodePage(1254));
    EXPECT_EQ(a->height, 14);
    EXPECT_EQ(a->index, 0);
    EXPECT_GT(a->advance, 0.0f);
    EXPECT_FLOAT_EQ(a->left, 0.0f);
    // Cells in a row lie two pixels apart: if A is 10 wide, the next one starts at pixel 12, so
    // its left is 12 / 512.
    EXPECT_FLOAT_EQ(turkish->left, (a->width + 2) / 512.0f);
    // The backspace character is drawn as a space.
    EXPECT_EQ(atlas.GetCharacterInfo(1252, 8)->advance, atlas.GetCharacterInfo(1252, u' ')->advance);
}

TEST_F(FontTexture, FullRowsAndPagesMoveOn)
{
    CGraphicFontTexture atlas;
    ASSERT_TRUE(atlas.Create("DejaVu Sans", 100, false, false, false, false));
    const TCharacterInfo* first = atlas.GetCharacterInfo(1252, u'W');
    float previousTop = first->top;
    bool newRow = false;
    const TCharacterInfo* onSecondPage = nullptr;
    const std::u16string letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (size_t i = 0; i < letters.size() && !onSecondPage; ++i)
    {
        const char16_t ch = letters[i];
        const TCharacterInfo* info = atlas.GetCharacterInfo(1252, ch);
        ASSERT_NE(info, nullptr);
        if (info->index == 1)
            onSecondPage = info;
        else if (info->top > previousTop)
        {
            newRow = true;
            EXPECT_FLOAT_EQ(info->left, 0.0f);
        }
        previousTop = info->top;
    }
    EXPECT_TRUE(newRow);
    ASSERT_NE(onSecondPage, nullptr);
    EXPECT_FLOAT_EQ(onSecondPage->top, 0.0f);
    EXPECT_EQ(atlas.GetPageCount(), 2u);
    EXPECT_TRUE(atlas.IsPageIndexValid(1));
    EXPECT_FALSE(atlas.IsPageIndexValid(2));
}

TEST_F(FontTexture, UploadedGlyphsAreOpaqueWhiteOnTransparent)
{
    CGraphicFontTexture atlas;
    ASSERT_TRUE(atlas.Create("DejaVu Sans", 20, false, false, false, false));
    ASSERT_NE(atlas.GetCharacterInfo(1252, u'H'), nullptr);
    ASSERT_TRUE(atlas.UploadPage());
    atlas.BindPage(0);
    int pitch = 0;
    void* bits = nullptr;
    ASSERT_TRUE(atlas.Lock(0, &pitch, &bits));
    std::set<uint16_t> values;
    // The first glyph lies in the page's top left corner, and 24 x 24 takes in the 20-pixel H with
    // some empty space. Both values must therefore turn up, and any third one would be a grey
    // edge. Pitch counts bytes, hence the step through uint8_t.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            values.insert(reinterpret_cast<const uint16_t*>(static_cast<const uint8_t*>(bits) + y * pitch)[x]);
    atlas.Unlock(0);
    EXPECT_EQ(values, (std::set<uint16_t>{0x0000, 0xFFFF}));
}

TEST_F(FontTexture, SmallTextureDevicesGetSmallPages)
{
    const TSmallTextures small;
    CGraphicFontTexture atlas;
    ASSERT_TRUE(atlas.Create("DejaVu Sans", 12, false, false, false, false));
    EXPECT_EQ(atlas.GetDibWidth(), 256);
    EXPECT_EQ(atlas.GetDibHeight(), 256);
}

TEST_F(FontTexture, HeightsAreClamped)
{
    CGraphicFontTexture atlas;
    ASSERT_TRUE(atlas.Create("DejaVu Sans", 9999999, false, false, false, false));
    EXPECT_EQ(atlas.GetFontHeight(), CGraphicFontTexture::kMaxHeight);
    const TCharacterInfo* info = atlas.GetCharacterInfo(1252, u'M');
    ASSERT_NE(info, nullptr);
    EXPECT_LE(info->height, CGraphicFontTexture::kMaxHeight);
    ASSERT_TRUE(atlas.Create("DejaVu Sans", 0, false, false, false, false));
    EXPECT_EQ(atlas.GetFontHeight(), 1);
}
// The glyph's cell as it lies in the uploaded page, one flag per pixel.
std::vector<std::vector<bool>> CellOf(CGraphicFontTexture& atlas, const TCharacterInfo& info)
{
    int pitch = 0;
    void* bits = nullptr;
    // The 0 is not the page: the caller picks that with BindPage. EXPECT is used since ASSERT
    // returns without a value and does not compile in a function that returns one.
    EXPECT_TRUE(atlas.Lock(0, &pitch, &bits));
    // left and top are fractions of the page. Adding 0.5 rounds to the nearest pixel, so a product
    // slightly under 12 still gives 12 where a bare cast would give 11.
    const int left = static_cast<int>(info.left * atlas.GetDibWidth() + 0.5f);
    const int top = static_cast<int>(info.top * atlas.GetDibHeight() + 0.5f);
    std::vector<std::vector<bool>> cell(static_cast<size_t>(info.height), std::vector<bool>(info.width));
    for (int y = 0; y < info.height; ++y)
    {
        const auto* row = reinterpret_cast<const uint16_t*>(static_cast<const uint8_t*>(bits) + (top + y) * pitch);
        for (int x = 0; x < info.width; ++x)
            cell[y][x] = row[left + x] != 0;
    }
    atlas.Unlock(0);
    return cell;
}

// The bound page's texels, row after row.
std::vector<uint16_t> PageTexels(CGraphicFontTexture& atlas)
{
    int pitch = 0;
    void* bits = nullptr;
    EXPECT_TRUE(atlas.Lock(0, &pitch, &bits));
    const int width = atlas.GetDibWidth();
    std::vector<uint16_t> texels(static_cast<size_t>(width) * atlas.GetDibHeight());
    // Copied row by row because the pitch may be larger than the row's texels; the packed result
    // lets two pages be compared with ==.
    for (int y = 0; y < atlas.GetDibHeight(); ++y)
        std::memcpy(&texels[static_cast<size_t>(y) * width], static_cast<const uint8_t*>(bits) + y * pitch,
                    static_cast<size_t>(width) * sizeof(uint16_t));
    atlas.Unlock(0);
    return texels;
}

// An upload copies only the rows glyphs were drawn in: glyphs drawn in later rows after an upload
// reach the page with the next one, and the page holds what one upload of every glyph gives.
TEST_F(FontTexture, UploadsInStepsLeaveThePageAsOneUploadDoes)
{
    const std::u16string first = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", then = u"abcdefghijklmnopqrstuvwxyz0123456789";
    CGraphicFontTexture stepped, once;
    ASSERT_TRUE(stepped.Create("DejaVu Sans", 24, false, false, false, false));
    ASSERT_TRUE(once.Create("DejaVu Sans", 24, false, false, false, false));
    for (const char16_t ch : first)
    {
        ASSERT_NE(stepped.GetCharacterInfo(1252, ch), nullptr);
        ASSERT_NE(once.GetCharacterInfo(1252, ch), nullptr);
    }
    ASSERT_TRUE(stepped.UploadPage());
    float lowest = 0.0f;
    for (const char16_t ch : then)
    {
        ASSERT_NE(once.GetCharacterInfo(1252, ch), nullptr);
        const TCharacterInfo* info = stepped.GetCharacterInfo(1252, ch);
        ASSERT_NE(info, nullptr);
        lowest = std::max(lowest, info->bottom);
    }
    // Without a new row, the second upload would touch just the rows of the first and the test
    // would prove nothing about later rows.
    ASSERT_GT(lowest, stepped.GetCharacterInfo(1252, u'A')->bottom) << "the later glyphs start a new row";
    ASSERT_TRUE(stepped.UploadPage());
    ASSERT_TRUE(once.UploadPage());
    stepped.BindPage(0);
    once.BindPage(0);
    const std::vector<uint16_t> texels = PageTexels(stepped);
    EXPECT_EQ(texels, PageTexels(once));
    const int width = stepped.GetDibWidth();
    // bottom times the page height is the first row below the glyph, so the last row is one less:
    // a bottom at 48 gives 47. The checks then look for ink in rows 39 to 47, nine in all since a
    // cell's lowest rows may be blank, and for none from row 48 on.
    const auto lastRow = static_cast<size_t>(lowest * stepped.GetDibHeight() + 0.5f) - 1;
    EXPECT_TRUE(std::any_of(texels.begin() + lastRow * width - width * 8, texels.begin() + (lastRow + 1) * width,
                            [](uint16_t t) { return t != 0; }));
    EXPECT_TRUE(std::all_of(texels.begin() + (lastRow + 1) * width, texels.end(), [](uint16_t t) { return t == 0; }));
}

// A glyph on the second page is uploaded there as it was on the first.
TEST_F(FontTexture, AGlyphOnTheSecondPageLooksAsOnTheFirst)
{
    CGraphicFontTexture atlas;
    ASSERT_TRUE(atlas.Create("DejaVu Sans", 100, false, false, false, false));
    // Drawn first, so it is on page 0. The pointer is used again after dozens of further
    // insertions, which holds as long as entries do not move when the atlas grows.
    const TCharacterInfo* onFirst = atlas.GetCharacterInfo(1252, u'W');
    ASSERT_NE(onFirst, nullptr);
    for (const char16_t ch : std::u16string(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"))
        ASSERT_NE(atlas.GetCharacterInfo(1252, ch), nullptr);
    // The same letter under another code page is drawn again, by a font of the same face.
    const TCharacterInfo* onSecond = atlas.GetCharacterInfo(1254, u'W');
    ASSERT_NE(onSecond, nullptr);
    ASSERT_EQ(onFirst->index, 0);
    ASSERT_EQ(onSecond->index, 1);
    ASSERT_TRUE(atlas.UploadPage());
    atlas.BindPage(0);
    const auto firstCell = CellOf(atlas, *onFirst);
    atlas.BindPage(1);
    EXPECT_EQ(CellOf(atlas, *onSecond), firstCell);
}

// Pixels that differ between the cell and its mirror image about the centre of its ink.
int MirrorDifference(const std::vector<std::vector<bool>>& cell)
{
    // Columns of the outermost ink over all rows. A blank cell leaves first above last, so the
    // comparing loop does not run and the result is 0.
    int first = INT32_MAX;
    int last = -1;
    for (const auto& row : cell)
        for (int x = 0; x < static_cast<int>(row.size()); ++x)
            if (row[x])
            {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    // The mirror of x is first + last - x: with ink from 2 to 9, column 3 is held against 8. Each
    // unequal pair is met from both sides and counts twice, so the limit of 2 for M allows a
    // single stray pair.
    int difference = 0;
    for (const auto& row : cell)
        for (int x = first; x <= last; ++x)
            difference += row[x] != row[first + last - x];
    return difference;
}

// Grey edges made opaque by the two-valued cells thickened every stroke, so that M's middle
// ran into its right stem and read as N at the interface sizes.
TEST_F(FontTexture, CapitalMAndNStayApartAtTheInterfaceSizes)
{
    for (const int height : {12, 14, 16})
    {
        CGraphicFontTexture atlas;
        ASSERT_TRUE(atlas.Create("DejaVu Sans", height, false, false, false, false));
        const TCharacterInfo* m = atlas.GetCharacterInfo(1252, u'M');
        const TCharacterInfo* n = atlas.GetCharacterInfo(1252, u'N');
        ASSERT_NE(m, nullptr);
        ASSERT_NE(n, nullptr);
        ASSERT_TRUE(atlas.UploadPage());
        atlas.BindPage(0);
        const auto mCell = CellOf(atlas, *m);
        const auto nCell = CellOf(atlas, *n);
        // M is its own mirror image; N's mirror image is another letter.
        EXPECT_LE(MirrorDifference(mCell), 2) << height;
        EXPECT_GE(MirrorDifference(nCell), height / 2) << height;
        EXPECT_NE(mCell, nCell) << height;
    }
}
} // namespace
