/*
 * Checks the file loaders of a terrain cell and the queries that read the loaded maps: attributes,
 * water, heights, normals and shadow colours. The tests feed the loaders generated bytes, from
 * memory or through a pack, and compare the answers with values worked out by hand. A loader that
 * refuses a file has to leave the earlier map as it was, so several tests load a good file first
 * and a bad one after it. Terrains come from a static pool, whose reuse is tested last.
 */
#include "TerrainFixture.h"

#include "world/Terrain.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace terrainfiles;

class TerrainTest : public CTerrainFixture
{
protected:
    // Clear comes before the setters, so nothing left from an earlier use remains and the given
    // cell and scale are not reset.
    CTerrain* NewTerrain(uint16_t cellX = 0, uint16_t cellY = 0, float heightScale = 1.0f)
    {
        CTerrain* terrain = CTerrain::New();
        terrain->Clear();
        terrain->SetCellCoordinates(cellX, cellY);
        terrain->SetHeightScale(heightScale);
        return terrain;
    }
};

TEST_F(TerrainTest, AttributeFilesAreCheckedBeforeTheyReplaceTheMap)
{
    struct Case
    {
        const char* name;
        TBytes bytes;
        bool loads;
    };
    // The exact file must stay first, as the later checks expect its 0x13. The refused ones are
    // filled with 0x55, so even a partly copied file would show. The last one starts with the
    // right magic (0x0A4A = 2634) but ends inside the header.
    const std::vector<Case> cases = {
        {"exact", AttrFile(2634, 256, 256, 65536, 0x13), true},
        {"one byte more", AttrFile(2634, 256, 256, 65537, 0x55), false},
        {"one byte less", AttrFile(2634, 256, 256, 65535, 0x55), false},
        {"wrong magic", AttrFile(2635, 256, 256, 65536, 0x55), false},
        {"wrong width", AttrFile(2634, 255, 256, 65536, 0x55), false},
        {"wrong height", AttrFile(2634, 256, 128, 65536, 0x55), false},
        {"header only part", TBytes{0x4A, 0x0A, 0}, false},
    };
    CTerrain* terrain = NewTerrain();
    for (const Case& c : cases)
    {
        EXPECT_EQ(terrain->LoadAttrMapFromMemory(c.name, c.bytes.data(), uint32_t(c.bytes.size())), c.loads) << c.name;
        // A refused file leaves the map the exact one gave.
        EXPECT_EQ(terrain->GetAttr(10, 20), 0x13) << c.name;
    }
    EXPECT_FALSE(terrain->LoadAttrMap("missing\\attr.atr"));
}

TEST_F(TerrainTest, WaterLevelsComeInTheShortOrTheLongLayout)
{
    CTerrain* terrain = NewTerrain();
    const TBytes shortFile = WaterFile({1000, 65535}, true, 1);
    // 7 header bytes, 128 x 128 indexes and two levels of 2 bytes make 16395; the long layout
    // stores 4 bytes per level and comes to 16399.
    ASSERT_EQ(shortFile.size(), 16395u);
    ASSERT_TRUE(terrain->LoadWaterMapFromMemory("short", shortFile.data(), uint32_t(shortFile.size())));
    int32_t level = 0;
    ASSERT_TRUE(terrain->GetWaterHeight(uint8_t(1), &level));
    EXPECT_EQ(level, 65535);
    ASSERT_TRUE(terrain->GetWaterHeight(uint16_t(5), uint16_t(7), &level));
    // The casts choose the overload: one byte asks for a stored level by its index, two words ask
    // for a place on the map and get half the level, rounded down to 32767 here.
    EXPECT_EQ(level, 65535 / 2);

    const TBytes longFile = WaterFile({-7, 300000}, false, 1);
    ASSERT_EQ(longFile.size(), 16399u);
    ASSERT_TRUE(terrain->LoadWaterMapFromMemory("long", longFile.data(), uint32_t(longFile.size())));
    ASSERT_TRUE(terrain->GetWaterHeight(uint8_t(0), &level));
    EXPECT_EQ(level, -7);
    ASSERT_TRUE(terrain->GetWaterHeight(uint16_t(0), uint16_t(0), &level));
    EXPECT_EQ(level, 150000);

    TBytes odd = longFile;
    odd.push_back(0);
    // 16400 bytes match neither layout for two levels, so the file is refused.
    EXPECT_FALSE(terrain->LoadWaterMapFromMemory("odd", odd.data(), uint32_t(odd.size())));
    TBytes badMagic = longFile;
    badMagic[0] = 0;
    EXPECT_FALSE(terrain->LoadWaterMapFromMemory("magic", badMagic.data(), uint32_t(badMagic.size())));
    EXPECT_FALSE(terrain->LoadWaterMapFromMemory("tiny", longFile.data(), 6));
}

TEST_F(TerrainTest, AWaterIndexAtTheCountOrNoWaterAnswersFalse)
{
    CTerrain* terrain = NewTerrain();
    const TBytes file = WaterFile({400, 500}, true, 2);
    ASSERT_TRUE(terrain->LoadWaterMapFromMemory("water", file.data(), uint32_t(file.size())));
    int32_t level = 123;
    // The map is filled with index 2 but only levels 0 and 1 exist. As in the next two calls, the
    // answer is false and the output keeps its old value, so a caller must check the result.
    EXPECT_FALSE(terrain->GetWaterHeight(uint16_t(3), uint16_t(3), &level));
    EXPECT_FALSE(terrain->GetWaterHeight(uint8_t(2), &level));
    EXPECT_FALSE(terrain->GetWaterHeight(uint16_t(128), uint16_t(0), &level));
    EXPECT_EQ(level, 123);

    terrain->ResetWaterMap();
    EXPECT_FALSE(terrain->GetWaterHeight(uint16_t(3), uint16_t(3), &level));
    EXPECT_EQ(terrain->GetWaterCount(), 0);
}

TEST_F(TerrainTest, AttributeFlagsTestTheLowBitsOrTheHighNibble)
{
    struct Case
    {
        uint8_t attr;
        uint8_t flag;
        bool on;
    };
    const Case cases[] = {
        {0x13, 0x10, true}, {0x23, 0x10, false}, {0x13, 0x02, true}, {0x13, 0x04, false}, {0x03, 0x10, false}};
    CTerrain* terrain = NewTerrain();
    for (const Case& c : cases)
    {
        const TBytes file = AttrFile(2634, 256, 256, 65536, c.attr);
        ASSERT_TRUE(terrain->LoadAttrMapFromMemory("attr", file.data(), uint32_t(file.size())));
        EXPECT_EQ(terrain->isAttrOn(4, 4, c.flag), c.on) << int(c.attr) << " " << int(c.flag);
    }
    // The last file filled the map with 0x03, so this flag would be on anywhere inside. Off and 0
    // here come from the range check, since 255 is the last valid coordinate.
    EXPECT_FALSE(terrain->isAttrOn(256, 0, 0x03));
    EXPECT_EQ(terrain->GetAttr(0, 256), 0);
}

TEST_F(TerrainTest, HeightsInterpolateOverTheTwoTrianglesOfACell)
{
    // Height grows by 10 per sample in x and by 100 per sample in y.
    AddPack(
        {{"map\\000000\\height.raw", HeightFile([](int sx, int sy) { return uint16_t(5000 + 10 * sx + 100 * sy); })}});
    CTerrain* terrain = NewTerrain(1, 2, 0.5f);
    ASSERT_TRUE(terrain->LoadHeightMap("map\\000000\\height.raw"));

    const int32_t ox = 25600;
    const int32_t oy = 2 * 25600;
    EXPECT_FLOAT_EQ(terrain->GetHeight(ox, oy), 2500.0f);
    // Upper triangle (fx <= fy) and lower triangle (fx > fy) of the first quad.
    EXPECT_FLOAT_EQ(terrain->GetHeight(ox + 50, oy + 100), 0.5f * (5000 + 100 * 0.5f + 10 * 0.25f));
    // Samples are 200 units apart, so this point has fx = 0.5 and fy = 0.25: 5000 + 5 + 25 = 5030,
    // times the scale 0.5 gives 2515.
    EXPECT_FLOAT_EQ(terrain->GetHeight(ox + 100, oy + 50), 0.5f * (5000 + 10 * 0.5f + 100 * 0.25f));
    // The far corner uses the last quad, one step outside is 0.
    EXPECT_FLOAT_EQ(terrain->GetHeight(ox + 25600, oy + 25600), 0.5f * (5000 + 10 * 128 + 100 * 128));
    // Positions are world units, so the cell's own origin is the lower limit. The upper limit
    // belongs to the cell: 25600 still has a height, 25601 does not.
    EXPECT_FLOAT_EQ(terrain->GetHeight(ox - 1, oy), 0.0f);
    EXPECT_FLOAT_EQ(terrain->GetHeight(ox + 25601, oy), 0.0f);
}

TEST_F(TerrainTest, NormalsPointUpAndLeanAgainstTheSlope)
{
    AddPack({{"map\\000000\\height.raw", HeightFile([](int sx, int) { return uint16_t(1000 + 100 * (sx + 1)); })}});
    CTerrain* terrain = NewTerrain(0, 0, 1.0f);
    ASSERT_TRUE(terrain->LoadHeightMap("map\\000000\\height.raw"));

    D3DXVECTOR3 normal;
    ASSERT_TRUE(terrain->GetNormal(1000, 1000, &normal));
    // dx = 200, dy = 0: k = 127 / sqrt(200^2 + 400^2); stored (56, 0, 113), x negated on use.
    EXPECT_NEAR(normal.x, -56.0f / 127.0f, 1e-5f);
    // Stored components are whole numbers, cut off after scaling to 127: 56.8 becomes 56 and 113.6
    // becomes 113. The result is thus only nearly of length 1.
    EXPECT_NEAR(normal.y, 0.0f, 1e-5f);
    EXPECT_NEAR(normal.z, 113.0f / 127.0f, 1e-5f);

    // Coordinates outside the cell wrap back into it.
    D3DXVECTOR3 wrapped;
    // -24600 and 77800 both wrap to 1000 in steps of 25600, so the same stored normal is read and
    // the comparison can be exact.
    ASSERT_TRUE(terrain->GetNormal(1000 - 25600, 1000 + 25600 * 3, &wrapped));
    EXPECT_EQ(wrapped, normal);
}

TEST_F(TerrainTest, AShortHeightOrTileFileIsRefusedAndKeepsTheMap)
{
    CTerrain* terrain = NewTerrain();
    const TBytes heights = HeightFile([](int, int) { return uint16_t(7); });
    ASSERT_TRUE(terrain->LoadHeightMapFromMemory("h", heights.data(), uint32_t(heights.size())));
    // The short data is all 0xFF, so a copy started before the size check would replace the 7 read
    // below.
    const TBytes shortHeights(100, 0xFF);
    EXPECT_FALSE(terrain->LoadHeightMapFromMemory("h", shortHeights.data(), uint32_t(shortHeights.size())));
    EXPECT_EQ(terrain->WE_GetHeightMapValue(3, 3), 7);

    const TBytes tiles = TileFile([](int, int) { return uint8_t(2); });
    ASSERT_TRUE(terrain->RAW_LoadTileMapFromMemory("t", tiles.data(), uint32_t(tiles.size())));
    EXPECT_FALSE(terrain->RAW_LoadTileMapFromMemory("t", tiles.data(), uint32_t(tiles.size() - 1)));
    EXPECT_EQ(terrain->GetTileMap()[1000], 2);
}

TEST_F(TerrainTest, ShadowSamplesGiveGreyAndBlueIntensitiesAndWhiteOutside)
{
    TBytes shadow;
    // Bits 10 to 14 hold 3 and bits 5 to 9 hold 20. Each field is multiplied by 8: 20 gives 0xA0
    // for red and green, 3 gives 0x18 for blue. A full field of 31 gives 0xF8, so an unshadowed
    // sample is not quite white.
    for (int i = 0; i < 256 * 256; ++i)
        Put16(shadow, uint16_t((3 << 10) | (20 << 5)));
    CTerrain* terrain = NewTerrain();
    // Without a shadow map every sample is 0xFFFF: full intensity in both fields.
    EXPECT_EQ(terrain->GetShadowMapColor(100.0f, 100.0f), 0xFFF8F8F8u);
    EXPECT_FALSE(terrain->LoadShadowMapFromMemory("s", shadow.data(), uint32_t(shadow.size() - 2)));
    ASSERT_TRUE(terrain->LoadShadowMapFromMemory("s", shadow.data(), uint32_t(shadow.size())));
    EXPECT_EQ(terrain->GetShadowMapColor(100.0f, 100.0f), 0xFFA0A018u);
    EXPECT_EQ(terrain->GetShadowMapColor(-1.0f, 100.0f), 0xFFFFFFFFu);
    // Unlike GetHeight, the far edge at 25600 already counts as outside here and gives pure white.
    EXPECT_EQ(terrain->GetShadowMapColor(100.0f, 25600.0f), 0xFFFFFFFFu);
}

TEST_F(TerrainTest, ThePoolReusesTerrainsAndClearsThemOnReturn)
{
    CTerrain* first = NewTerrain(3, 4);
    first->SetAreaName("meadow");
    first->SetReady();
    CTerrain::Delete(first);
    // Reading the terrain after Delete is valid because the pool keeps the object and only marks
    // it free.
    EXPECT_EQ(first->GetCellX(), CTerrain::kNoCell);
    EXPECT_TRUE(first->GetAreaName().empty());
    EXPECT_FALSE(first->IsReady());

    EXPECT_EQ(CTerrain::New(), first);
    CTerrain* second = CTerrain::New();
    EXPECT_NE(second, first);
    EXPECT_EQ(CTerrain::GetPoolSize(), 2u);
    // FreeAll hands the terrains back but keeps them allocated; DestroySystem releases them, and
    // from then on both pointers are dead.
    CTerrain::FreeAll();
    EXPECT_EQ(CTerrain::GetFreeCount(), 2u);
    CTerrain::DestroySystem();
    EXPECT_EQ(CTerrain::GetPoolSize(), 0u);
}
} // namespace
