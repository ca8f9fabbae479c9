/*
 * Exercises CTextureSet by writing texture set texts and small images into a pack and loading them
 * by name. The loaded entries, the transform built for each and the files written by Save are
 * compared with exact expected values. Entry 0 is a placeholder that comes with a successful load,
 * so a file that declares three textures gives four entries. The fixture routes message boxes into
 * a list, which lets the tests read the reason for a refused AddTexture.
 */
#include "TerrainFixture.h"

#include "platform/window/MessageBox.h"
#include "world/TextureSet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{
// Passed as the base scale to Load and AddTexture. The transform multiplies it by the entry's own
// scale, so a U scale of 2 gives 2 / 3200 = 0.000625.
constexpr float kBase = 1.0f / 3200.0f;

// Builds one block of the text format. The index is padded to three digits, so 1 becomes
// Texture001. The seven values are, in order, U scale, V scale, U offset, V offset, the splat
// flag, Begin and End; a test passes fewer to make a malformed block.
std::string Block(int index, const std::string& file, const std::string& values = "4.0 4.0 0.0 0.0 1 0 0")
{
    char name[32];
    std::snprintf(name, sizeof(name), "Texture%03d", index);
    return std::string("Start ") + name + "\n    \"" + file + "\"\n    " + values + "\nEnd " + name + "\n";
}

class TextureSetTest : public CTerrainFixture
{
protected:
    void SetUp() override
    {
        CTerrainFixture::SetUp();
        // The handler captures this fixture, so it must be cleared in TearDown before the fixture
        // is destroyed; otherwise a later box would write into a dead object.
        platform::SetMessageBoxHandler([this](const std::string& text, const std::string& caption, HWND) {
            m_boxes.push_back(caption + ": " + text);
        });
    }

    void TearDown() override
    {
        platform::SetMessageBoxHandler(nullptr);
        CTerrainFixture::TearDown();
    }

    // Each box shown, oldest first, as "caption: text".
    std::vector<std::string> m_boxes;
};

TEST_F(TextureSetTest, LoadsEntriesFromOneAndLeavesMissingBlocksEmpty)
{
    // Block 2 is left out on purpose while the count still says 3. The texts name images with
    // forward slashes and the pack stores them with backslashes, so the lookup has to treat both
    // alike.
    AddPack({{"textureset\\field.txt", terrainfiles::Text("TextureSet\nTextureCount 3\n" +
                                                          Block(1, "terrain/grass.tga", "2.0 3.0 0.5 0.25 1 7 9") +
                                                          Block(3, "terrain/rock.tga", "4.0 4.0 0.0 0.0 0 0 0"))},
             {"terrain\\grass.tga", Image()},
             {"terrain\\rock.tga", Image()}});

    CTextureSet set;
    ASSERT_TRUE(set.Load("textureset\\field.txt", kBase));
    ASSERT_EQ(set.GetTextureCount(), 4u);

    EXPECT_TRUE(set.GetTexture(0).stFilename.empty());
    const TTerrainTexture& grass = set.GetTexture(1);
    EXPECT_EQ(grass.stFilename, "terrain/grass.tga");
    EXPECT_NE(grass.pd3dTexture, nullptr);
    EXPECT_FLOAT_EQ(grass.UScale, 2.0f);
    EXPECT_FLOAT_EQ(grass.VScale, 3.0f);
    EXPECT_TRUE(grass.bSplat);
    EXPECT_EQ(grass.Begin, 7);
    EXPECT_EQ(grass.End, 9);
    EXPECT_FLOAT_EQ(grass.m_matTransform._11, kBase * 2.0f);
    // V runs the other way in the transform: both its scale and its offset are negated, giving -3
    // / 3200 here and -0.25 for the offset below, while the U terms keep their sign.
    EXPECT_FLOAT_EQ(grass.m_matTransform._22, -kBase * 3.0f);
    EXPECT_FLOAT_EQ(grass.m_matTransform._33, 0.0f);
    EXPECT_FLOAT_EQ(grass.m_matTransform._41, 0.5f);
    EXPECT_FLOAT_EQ(grass.m_matTransform._42, -0.25f);

    EXPECT_TRUE(set.GetTexture(2).stFilename.empty());
    EXPECT_EQ(set.GetTexture(2).pd3dTexture, nullptr);
    EXPECT_FALSE(set.GetTexture(3).bSplat);
    EXPECT_EQ(set.GetFileName(), "textureset\\field.txt");
}

TEST_F(TextureSetTest, ACountOfZeroKeepsOnlyThePlaceholder)
{
    AddPack({{"textureset\\empty.txt", terrainfiles::Text("TextureSet\nTextureCount 0\n")}});
    CTextureSet set;
    ASSERT_TRUE(set.Load("textureset\\empty.txt", kBase));
    EXPECT_EQ(set.GetTextureCount(), 1u);
}

TEST_F(TextureSetTest, RefusesFilesWithoutTheirKeysOrWithAnImpossibleCount)
{
    // Each text breaks one rule: no TextureSet key, no TextureCount key, a count beyond the signed
    // 32-bit range, and a negative count. The loop adds a name that is in no pack.
    AddPack({{"set\\nokind.txt", terrainfiles::Text("TextureCount 1\n")},
             {"set\\nocount.txt", terrainfiles::Text("TextureSet\n")},
             {"set\\huge.txt", terrainfiles::Text("TextureSet\nTextureCount 4000000000\n")},
             {"set\\negative.txt", terrainfiles::Text("TextureSet\nTextureCount -3\n")}});
    for (const char* name :
         {"set\\missing.txt", "set\\nokind.txt", "set\\nocount.txt", "set\\huge.txt", "set\\negative.txt"})
    {
        CTextureSet set;
        EXPECT_FALSE(set.Load(name, kBase)) << name;
        // A refused load leaves not even the placeholder behind, unlike a valid file with a count
        // of 0, which leaves one entry.
        EXPECT_EQ(set.GetTextureCount(), 0u) << name;
    }
}

TEST_F(TextureSetTest, ABlockWithTooFewValuesOrABadImageLeavesItsEntryEmpty)
{
    // Three ways for a block to fail: two values instead of seven, a file that is not an image,
    // and an image that is not in the pack. None of them fails the load or shifts the other
    // entries.
    AddPack(
        {{"set\\bad.txt", terrainfiles::Text("TextureSet\nTextureCount 3\n" + Block(1, "terrain/grass.tga", "4.0 4.0") +
                                             Block(2, "terrain/notes.txt") + Block(3, "terrain/nothing.tga"))},
         {"terrain\\grass.tga", Image()},
         {"terrain\\notes.txt", terrainfiles::Text("text")}});
    CTextureSet set;
    ASSERT_TRUE(set.Load("set\\bad.txt", kBase));
    ASSERT_EQ(set.GetTextureCount(), 4u);
    EXPECT_TRUE(set.GetTexture(1).stFilename.empty());
    EXPECT_TRUE(set.GetTexture(2).stFilename.empty());
    EXPECT_EQ(set.GetTexture(3).pd3dTexture, nullptr);
}

TEST_F(TextureSetTest, AnIndexAtTheCountGivesTheErrorTexture)
{
    AddPack({{"set\\one.txt", terrainfiles::Text("TextureSet\nTextureCount 1\n" + Block(1, "terrain/grass.tga"))},
             {"terrain\\grass.tga", Image()}});
    CTextureSet set;
    ASSERT_TRUE(set.Load("set\\one.txt", kBase));
    // The count is 2 here, so index 2 is the first one out of range. Comparing addresses shows
    // that every such index tested gives the same shared object, not a copy or a neighbouring
    // entry.
    EXPECT_EQ(&set.GetTexture(2), &set.GetTexture(100));
    EXPECT_NE(&set.GetTexture(2), &set.GetTexture(1));
    EXPECT_TRUE(set.GetTexture(2).stFilename.empty());
}

TEST_F(TextureSetTest, SaveWritesWhatLoadReads)
{
    AddPack({{"set\\two.txt", terrainfiles::Text("TextureSet\nTextureCount 2\n" +
                                                 Block(1, "terrain/grass.tga", "2.0 3.0 0.5 0.25 1 7 9") +
                                                 Block(2, "terrain/rock.tga", "4.0 4.0 0.0 0.0 0 0 65535"))},
             {"terrain\\grass.tga", Image()},
             {"terrain\\rock.tga", Image()}});
    CTextureSet set;
    ASSERT_TRUE(set.Load("set\\two.txt", kBase));
    ASSERT_TRUE(set.Save("saved.txt"));

    std::ifstream file("saved.txt");
    std::stringstream text;
    text << file.rdbuf();
    // The placeholder is neither counted nor written: three entries in memory give a count of 2,
    // and numbering starts at Texture001. Floats are written with six decimals, one value to a
    // line.
    EXPECT_EQ(text.str(), "TextureSet\n\nTextureCount 2\n\n"
                          "Start Texture001\n    \"terrain/grass.tga\"\n    2.000000\n    3.000000\n    0.500000\n    "
                          "0.250000\n    1\n    7\n    9\nEnd Texture001\n"
                          "Start Texture002\n    \"terrain/rock.tga\"\n    4.000000\n    4.000000\n    0.000000\n    "
                          "0.000000\n    0\n    0\n    65535\nEnd Texture002\n");

    CTextureSet reloaded;
    // The saved file was never added to a pack, so this load has to find it on disk.
    ASSERT_TRUE(reloaded.Load("saved.txt", kBase));
    ASSERT_EQ(reloaded.GetTextureCount(), 3u);
    // 65535 is the largest unsigned 16-bit value and must come back unchanged.
    EXPECT_EQ(reloaded.GetTexture(2).End, 65535);
    EXPECT_FLOAT_EQ(reloaded.GetTexture(1).VOffset, 0.25f);
}

TEST_F(TextureSetTest, SavingAnEmptySetOrOnlyThePlaceholderWritesACountOfZero)
{
    AddPack({{"set\\zero.txt", terrainfiles::Text("TextureSet\nTextureCount 0\n")}});
    CTextureSet placeholder;
    ASSERT_TRUE(placeholder.Load("set\\zero.txt", kBase));
    CTextureSet empty;
    // One set holds the placeholder and the other holds nothing. Both must write 0, so the count
    // written cannot simply be the entry count minus one, which for the empty set would fall below
    // zero.
    for (CTextureSet* set : {&placeholder, &empty})
    {
        ASSERT_TRUE(set->Save("zero.txt"));
        std::ifstream file("zero.txt");
        std::stringstream text;
        text << file.rdbuf();
        // Both passes write the same file, so the exact match also shows that a save replaces the
        // old content.
        EXPECT_EQ(text.str(), "TextureSet\n\nTextureCount 0\n\n");
    }
}

// The writes of a save are buffered and fail only when the buffer goes out, at the close: a
// device that is always full shows that a save reports them.
TEST_F(TextureSetTest, ASaveWhoseWritesFailIsNotASuccess)
{
    AddPack({{"set\\one.txt", terrainfiles::Text("TextureSet\nTextureCount 1\n" +
                                                 Block(1, "terrain/grass.tga", "2.0 3.0 0.5 0.25 1 7 9"))},
             {"terrain\\grass.tga", Image()}});
    CTextureSet set;
    ASSERT_TRUE(set.Load("set\\one.txt", kBase));
    CTextureSet empty;
    // The empty set writes only the short header, so even that little output must have its failure
    // reported.
    for (const CTextureSet* saved : {&set, &empty})
        EXPECT_FALSE(saved->Save("/dev/full"));
    // Here opening the file already fails, because Save does not make the missing folder.
    EXPECT_FALSE(set.Save("no-such-folder/saved.txt"));
}

TEST_F(TextureSetTest, AddRemoveAndTheLimitOf255Textures)
{
    TFiles files{{"set\\zero.txt", terrainfiles::Text("TextureSet\nTextureCount 0\n")},
                 {"terrain\\a.tga", Image()},
                 {"terrain\\b.tga", Image()}};
    for (int i = 0; i < 255; ++i)
        files["terrain\\t" + std::to_string(i) + ".tga"] = Image();
    AddPack(files);

    CTextureSet set;
    ASSERT_TRUE(set.Load("set\\zero.txt", kBase));
    EXPECT_TRUE(set.AddTexture("terrain/a.tga", 4, 4, 0, 0, true, 0, 0, kBase));
    EXPECT_FALSE(set.AddTexture("terrain/a.tga", 4, 4, 0, 0, true, 0, 0, kBase));
    EXPECT_EQ(m_boxes.back(), "Duplicate: Texture of the same name already exists.");
    EXPECT_TRUE(set.AddTexture("terrain/b.tga", 4, 4, 0, 0, true, 0, 0, kBase));
    // Removing entry 1 moves b.tga down from index 2 to 1. The count is then 2, which is why
    // removing index 2 is refused next.
    ASSERT_TRUE(set.RemoveTexture(1));
    EXPECT_EQ(set.GetTexture(1).stFilename, "terrain/b.tga");
    EXPECT_FALSE(set.RemoveTexture(2));

    // Starts from the placeholder and b.tga and adds 254 more, up to 256 entries: 255 textures and
    // the placeholder.
    for (int i = 0; set.GetTextureCount() < 256; ++i)
        ASSERT_TRUE(set.AddTexture(("terrain/t" + std::to_string(i) + ".tga").c_str(), 4, 4, 0, 0, true, 0, 0, kBase));
    // a.tga was removed above, so it is no duplicate; the box text confirms that the limit is what
    // refuses it.
    EXPECT_FALSE(set.AddTexture("terrain/a.tga", 4, 4, 0, 0, true, 0, 0, kBase));
    EXPECT_EQ(m_boxes.back(), "LOG: You cannot add more than 255 texture.");
    EXPECT_EQ(set.GetTextureCount(), 256u);
}
} // namespace
