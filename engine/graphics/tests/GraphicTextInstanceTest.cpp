/*
 * Turns tagged strings into glyphs, links and emoticons, and checks both the laid-out data and the
 * pixels drawn. Text() does the usual setup and ends with Update, which lays the string out; after
 * that a test may read glyphs, or call Render and Capture and count pixels with Ink. The hovered
 * link is found while rendering, so Render must come before GetHyperlink. The default code page,
 * the mouse position and the input cursor query are static and shared by all instances.
 */
#include "graphics/GraphicTextInstance.h"
#include "graphics/GraphicImageInstance.h"

#include "base/Charset.h"
#include "pack/LumoPack.h"

#include "ImageFixtures.h"
#include "ResourceFixture.h"

namespace
{
using namespace fixtures;

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;

class TextInstance : public CResourceFixture
{
protected:
    void SetUp() override
    {
        CResourceFixture::SetUp();
        // Fixes how plain bytes are read, independent of the machine; tests for other code pages
        // change it afterwards.
        SetDefaultCodePage(1252);
        m_resources->RegisterResourceNewFunctionPointer(
            "fnt", [](const char* name) { return std::make_unique<CGraphicText>(name); });
        // The extension selects the factory registered just above, which is why the cast to
        // CGraphicText holds.
        m_font = static_cast<CGraphicText*>(m_resources->GetResourcePointer("DejaVu Sans:16.fnt"));
    }

    void TearDown() override
    {
        // Instances go back before their pool is destroyed.
        for (CGraphicTextInstance* text : m_texts)
            CGraphicTextInstance::Delete(text);
        CGraphicTextInstance::DestroyPool();
        CGraphicImageInstance::DestroyPool();
        CGraphicTextInstance::SetInputCursorQuery(nullptr);
        SetDefaultCodePage(0);
        CResourceFixture::TearDown();
    }

    // The returned instance is recorded in m_texts and deleted in TearDown, so tests must not
    // delete it themselves.
    CGraphicTextInstance* Text(const std::string& text, float x = 10, float y = 10)
    {
        CGraphicTextInstance* instance = CGraphicTextInstance::New();
        instance->SetFont(m_font);
        instance->SetColor(kWhite);
        instance->SetText(text);
        instance->SetPosition(x, y);
        instance->Update();
        m_texts.push_back(instance);
        return instance;
    }

    // Pictures in a pack mounted at "icon/", where emoticons are looked up.
    void MountIcons(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& entries)
    {
        std::filesystem::create_directories("pack");
        {
            // The inner block ends the writer's life before the pack is opened for reading.
            CLumoPack writer;
            ASSERT_TRUE(writer.Create(nullptr, "pack/icons", "", false));
            for (const auto& [name, bytes] : entries)
                ASSERT_TRUE(writer.Put(name.c_str(), bytes.data(), uint32_t(bytes.size()), 0));
        }
        ASSERT_TRUE(m_packs->RegisterPack("pack/icons", "icon/"));
    }

    // Pixels of a rectangle that are not background.
    int Ink(int x1, int y1, int x2, int y2, uint32_t color = 0) const
    {
        // The right and bottom edges are excluded. A color of 0 means anything but background,
        // which is free to use because the background is opaque black.
        int count = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                count += color ? At(x, y) == color : At(x, y) != kBlack;
        return count;
    }

    CGraphicText* m_font = nullptr;
    std::vector<CGraphicTextInstance*> m_texts;
};

TEST_F(TextInstance, DrawsColouredTagsInTheirColours)
{
    CGraphicTextInstance* text = Text("|cFFFF0000Red|r text");
    // Tags take no glyph; "Red text" is eight characters with its space.
    EXPECT_EQ(text->GetGlyphs().size(), 8u);
    EXPECT_EQ(text->GetColors().front(), 0xFFFF0000u);
    EXPECT_EQ(text->GetColors().back(), kWhite);
    int width = 0, height = 0;
    text->GetTextSize(&width, &height);
    text->Render();
    Capture();
    EXPECT_GT(Ink(10, 10, 40, 30, 0xFFFF0000u), 10);
    EXPECT_GT(Ink(40, 10, 10 + width, 30, kWhite), 10);
    // Nothing may be drawn beyond the measured width, with two pixels of slack.
    EXPECT_EQ(Ink(10 + width + 2, 0, kWidth, kHeight), 0);
}

TEST_F(TextInstance, SetColorChangesOnlyGlyphsOfTheTextColour)
{
    CGraphicTextInstance* text = Text("|cFFFF0000R|rw");
    // There is no Update before the check, so SetColor itself must recolour the finished glyphs.
    // The red one differs from the old text colour and is left alone.
    text->SetColor(0xFF00FF00);
    EXPECT_EQ(text->GetColors(), (std::vector<uint32_t>{0xFFFF0000u, 0xFF00FF00u}));
}

TEST_F(TextInstance, HyperlinksShowTheirVisiblePartAndAreHovered)
{
    CGraphicTextInstance* text = Text("|Hitem:1234|h[Sword]|h");
    EXPECT_EQ(text->GetGlyphs().size(), 7u);
    ASSERT_EQ(text->GetHyperlinks().size(), 1u);
    EXPECT_EQ(text->GetHyperlinks()[0].text, u"item:1234");
    EXPECT_EQ(text->GetHyperlinks()[0].sx, 0);
    EXPECT_GT(text->GetHyperlinks()[0].ex, 20);
    char link[64];
    CGraphicTextInstance::SetMousePosition(15, 15);
    // The mouse is already over the link, but no Render has looked for it yet.
    EXPECT_EQ(CGraphicTextInstance::GetHyperlink(link, sizeof(link)), 0);
    text->Render();
    ASSERT_EQ(CGraphicTextInstance::GetHyperlink(link, sizeof(link)), 9);
    EXPECT_STREQ(link, "item:1234");
    char small[5];
    // Five bytes hold four characters and the terminator; the result is the length written, not
    // the full length.
    EXPECT_EQ(CGraphicTextInstance::GetHyperlink(small, sizeof(small)), 4);
    EXPECT_STREQ(small, "item");
    // Moving the mouse away takes effect with the next Render.
    CGraphicTextInstance::SetMousePosition(100, 80);
    text->Render();
    EXPECT_EQ(CGraphicTextInstance::GetHyperlink(link, sizeof(link)), 0);
}

TEST_F(TextInstance, EmoticonsComeFromTheEmoticonFolders)
{
    MountIcons({{"icon/smile.tga", MakeTGA(12, 12, Solid(144, 0xFF00FF00u), false)}});
    // The first name is found without its extension, the second tries to climb out of the folder,
    // and the third does not exist.
    CGraphicTextInstance* text = Text("a|Esmile|eb|E../secret|ec|Emissing|e");
    EXPECT_EQ(text->GetEmoticonCount(), 1u);
    text->Render();
    Capture();
    EXPECT_GT(Ink(10, 0, 60, 40, 0xFF00FF00u), 100);
}

TEST_F(TextInstance, EmoticonsMayComeFromSubFoldersButNeverLeaveTheFolders)
{
    // The picture outside the icon folder is packed too, so the refusals below do not rest on a
    // name that was left out.
    MountIcons({{"icon/kill_bar/sword.tga", MakeTGA(12, 12, Solid(144, 0xFF00FF00u), false)},
                {"icon/emoji/warrior_m.tga", MakeTGA(12, 12, Solid(144, 0xFF00FF00u), false)},
                {"secret.tga", MakeTGA(12, 12, Solid(144, 0xFF00FF00u), false)}});
    EXPECT_EQ(Text("|Ekill_bar/sword|e")->GetEmoticonCount(), 1u);
    EXPECT_EQ(Text("|Eemoji/warrior_m|e")->GetEmoticonCount(), 1u);
    // Either separator: the scripts name "icon\\emoji\\key_lclick.png".
    EXPECT_EQ(Text("|Ekill_bar\\sword|e")->GetEmoticonCount(), 1u);
    EXPECT_EQ(Text("|Eicon\\emoji\\warrior_m.tga|e")->GetEmoticonCount(), 1u);
    // Covers steps upwards, leading, doubled and trailing separators, a colon and a name starting
    // with a dot, several of them with both kinds of separator.
    for (const char* refused : {"|Ekill_bar/../../secret|e", "|E/secret|e", "|Ekill_bar//sword|e", "|Ekill_bar/|e",
                                "|Ekill_bar\\..\\..\\secret|e", "|E\\secret|e", "|Ec:secret|e", "|Ekill_bar/.hidden|e"})
        EXPECT_EQ(Text(refused)->GetEmoticonCount(), 0u) << refused;
}

TEST_F(TextInstance, SecretTextShowsAsterisks)
{
    // Built by hand because Text() lays the string out before the secret flag could be set.
    CGraphicTextInstance* text = CGraphicTextInstance::New();
    m_texts.push_back(text);
    text->SetFont(m_font);
    text->SetSecret(true);
    text->SetText("abc");
    text->Update();
    ASSERT_EQ(text->GetGlyphs().size(), 3u);
    // Glyph records are compared by address: the atlas returns the same record for the same code
    // page and character.
    EXPECT_EQ(text->GetGlyphs()[0], m_font->GetFontTexturePointer()->GetCharacterInfo(1252, u'*'));
}

TEST_F(TextInstance, CodePageTagsSwitchTheGlyphsCodePage)
{
    // Bytes B0 A1 are U+AC00 in code page 949, and E2 82 AC are U+20AC in UTF-8. The tag @9999
    // therefore selects 65001, not a page of that number.
    CGraphicTextInstance* text = Text("a@0949\xB0\xA1@9999\xE2\x82\xAC");
    CGraphicFontTexture* atlas = m_font->GetFontTexturePointer();
    ASSERT_EQ(text->GetGlyphs().size(), 3u);
    EXPECT_EQ(text->GetGlyphs()[1], atlas->GetCharacterInfo(949, 0xAC00));
    EXPECT_EQ(text->GetGlyphs()[2], atlas->GetCharacterInfo(65001, 0x20AC));
}

TEST_F(TextInstance, LimitWidthCutsOrWraps)
{
    CGraphicTextInstance* single = Text("WWWWWWWWWWWW", 10, 10);
    single->SetLimitWidth(40);
    CGraphicTextInstance* multi = Text("WWWWWWWWWWWW", 10, 50);
    multi->SetLimitWidth(40);
    multi->SetMultiLine(true);
    EXPECT_GT(multi->GetLineCount(), 2);
    int x = 0, y = 0;
    // Index 12 is one past the last character and must still give a position, here on a later
    // line.
    multi->GetCharacterPosition(12, &x, &y);
    EXPECT_GT(y, 0);
    single->Render();
    multi->Render();
    Capture();
    EXPECT_GT(Ink(10, 10, 55, 30), 10);
    // The limit ends at 10 + 40 = 50; the check leaves a few pixels for the overhang of a glyph.
    EXPECT_EQ(Ink(56, 10, kWidth, 30), 0);
    EXPECT_GT(Ink(10, 68, 55, 90), 10); // the second line
}

TEST_F(TextInstance, MeasuresCharacters)
{
    CGraphicTextInstance* text = Text("abc");
    const int cell = text->GetGlyphs()[0]->width;
    EXPECT_EQ(text->PixelPositionToCharacterPosition(0), 0);
    // A position exactly one cell in already belongs to the next character.
    EXPECT_EQ(text->PixelPositionToCharacterPosition(cell), 1);
    // Beyond the end of the text the answer is -1, not the last character.
    EXPECT_EQ(text->PixelPositionToCharacterPosition(1000), -1);
    int x = 0, y = 0;
    text->GetCharacterPosition(2, &x, &y);
    EXPECT_EQ(x, int(text->GetGlyphs()[0]->advance + text->GetGlyphs()[1]->advance));
    EXPECT_EQ(y, 0);
    EXPECT_EQ(text->GetLineCount(), 1);
}

TEST_F(TextInstance, RightToLeftTextIsShapedAndAlignedFromTheRight)
{
    SetDefaultCodePage(1256);
    CGraphicTextInstance* text = Text("(\xC8\xE1\xC7)", 100, 10);
    ASSERT_EQ(text->GetGlyphs().size(), 4u); // beh, lam-alef and both brackets
    CGraphicFontTexture* atlas = m_font->GetFontTexturePointer();
    // Glyphs are stored from left to right as seen. The leftmost is the closing bracket, mirrored
    // into an opening one, followed by the joined lam and alef that end the word.
    EXPECT_EQ(text->GetGlyphs()[0], atlas->GetCharacterInfo(1256, u'('));
    EXPECT_EQ(text->GetGlyphs()[1], atlas->GetCharacterInfo(1256, 0xFEFC));
    text->Render();
    Capture();
    int width = 0, height = 0;
    text->GetTextSize(&width, &height);
    // For right-to-left text the x position is the right edge, so the ink lies between 100 - width
    // and 100.
    EXPECT_GT(Ink(100 - width, 10, 100, 30), 10);
    EXPECT_EQ(Ink(101, 0, kWidth, kHeight), 0);
}

TEST_F(TextInstance, TextWithoutAFontDrawsNothing)
{
    // Without a font, both Update and Render must return quietly and leave the glyph list empty.
    CGraphicTextInstance* text = CGraphicTextInstance::New();
    m_texts.push_back(text);
    text->SetText("abc");
    text->Update();
    text->Render();
    EXPECT_TRUE(text->GetGlyphs().empty());
    Capture();
    EXPECT_EQ(Ink(0, 0, kWidth, kHeight), 0);
}

TEST_F(TextInstance, DrawsTheCaretAndComposition)
{
    // The first value is the caret position, here between the two letters.
    CGraphicTextInstance::SetInputCursorQuery([] { return CGraphicTextInstance::TInputCursor{1, 0, 0, 0}; });
    CGraphicTextInstance* caret = Text("ab", 10, 10);
    caret->ShowCursor();
    caret->Render();
    Capture();
    int x = 0, y = 0;
    caret->GetCharacterPosition(1, &x, &y);
    EXPECT_EQ(At(10 + x, 15), kWhite);
    // The caret is two pixels wide.
    EXPECT_EQ(At(10 + x + 1, 15), kWhite);
}

TEST_F(TextInstance, OutlineSurroundsTheGlyphs)
{
    CGraphicTextInstance* text = Text("I", 20, 20);
    text->SetOutline(true);
    // The components run red, green, blue, alpha, so this is the opaque blue counted below.
    text->SetOutLineColor(0, 0, 1, 1);
    text->Render();
    Capture();
    EXPECT_GT(Ink(10, 10, 40, 45, 0xFF0000FFu), 4);
    EXPECT_GT(Ink(10, 10, 40, 45, kWhite), 4);
}
} // namespace

namespace
{
TEST_F(TextInstance, TaggedLineWithLinkAndEmoticon)
{
    // The entry is named .png but holds TGA data, so the picture has to be recognised by its
    // content.
    MountIcons({{"icon/emoji/wink.png", MakeTGA(10, 10, Solid(100, 0xFF00FF00u), false)}});
    CGraphicTextInstance* text = Text("|cFFFF0000Red|r |Hitem:7|h[Link]|h |Ewink.png|e", 4, 10);
    ASSERT_EQ(text->GetHyperlinks().size(), 1u);
    EXPECT_EQ(text->GetEmoticonCount(), 1u);
    int width = 0, height = 0;
    text->GetTextSize(&width, &height);
    // Link bounds are relative to the text, so its x of 4 is added; two more pixels put the mouse
    // inside the link.
    CGraphicTextInstance::SetMousePosition(4.0f + text->GetHyperlinks()[0].sx + 2, 15);
    text->Render();
    Capture();
    // The bounds of the link split the line into three bands: red text before it, white link text
    // within it, and the green emoticon after it.
    EXPECT_GT(Ink(4, 10, 4 + text->GetHyperlinks()[0].sx, 30, 0xFFFF0000u), 10);
    EXPECT_GT(Ink(4 + text->GetHyperlinks()[0].sx, 10, 4 + text->GetHyperlinks()[0].ex, 30, kWhite), 10);
    EXPECT_GT(Ink(4 + text->GetHyperlinks()[0].ex, 0, 4 + width, 40, 0xFF00FF00u), 50);
    char link[16];
    EXPECT_EQ(CGraphicTextInstance::GetHyperlink(link, sizeof(link)), 6);
    EXPECT_STREQ(link, "item:7");
}
} // namespace
