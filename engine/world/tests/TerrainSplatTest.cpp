/*
 * Checks how the 258 x 258 tile indexes of a cell become one alpha texture per ground texture. The
 * first tests run the pure steps on plain arrays: a mask for an index, the 256 x 256 level 0 made
 * from it, the vote for edge texels and the smaller mip levels. The later ones go through a
 * terrain and look at its splat table and locked textures, which needs a current texture set
 * before the tiles are loaded. That set is a static pointer shared by all terrains, so it must not
 * outlive the set it points to.
 */
#include "TerrainFixture.h"
#include "graphics/GraphicDevice.h"

#include "world/TerrainSplatAlpha.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using namespace terrainfiles;
namespace alpha = TerrainSplatAlpha;

std::vector<uint8_t> Tiles(const std::function<uint8_t(int row, int column)>& tile)
{
    return TileFile(tile);
}

// Levels are square and stored row by row; the side is passed in because it halves with every
// level.
uint8_t At(const alpha::TLevel& level, uint32_t side, uint32_t y, uint32_t x)
{
    return level[std::size_t(y) * side + x];
}

TEST(TerrainSplatAlphaTest, AHigherTileInsideAFieldBelongsToBothMasks)
{
    // One tile of index 3 at (100, 100) inside a field of index 1.
    const auto tiles = Tiles([](int row, int column) { return uint8_t(row == 100 && column == 100 ? 3 : 1); });
    const alpha::TMask mask1 = alpha::BuildMask(tiles.data(), 1);
    // The lone tile counts for index 1 as well, because it is higher and touches index 1. Without
    // that the lower texture would have a hole under the soft edge of the higher one.
    EXPECT_TRUE(std::all_of(mask1.begin(), mask1.end(), [](uint8_t v) { return v == 255; }));

    const alpha::TMask mask3 = alpha::BuildMask(tiles.data(), 3);
    EXPECT_EQ(std::count(mask3.begin(), mask3.end(), 255), 1);

    // The expected values fit a 3 x 3 filter with weight 8 in the middle and 1 for each neighbour,
    // 16 in all: the tile itself gives 255 x 8 / 16 = 127 and a texel beside it 255 / 16 = 15,
    // both rounded down.
    const alpha::TLevel level0 = alpha::BuildLevel0(tiles.data(), mask3, 3);
    // Texel (y, x) lies over tile (y + 1, x + 1).
    EXPECT_EQ(At(level0, 256, 99, 99), 127);
    for (const auto& [dy, dx] :
         std::vector<std::pair<int, int>>{{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}})
        EXPECT_EQ(At(level0, 256, 99 + dy, 99 + dx), 15) << dy << "," << dx;
    EXPECT_EQ(At(level0, 256, 50, 50), 0);
}

TEST(TerrainSplatAlphaTest, AMaskReachesIntoHigherIndexesOnly)
{
    // Column 129 is the first with index 5. It touches index 2 and so joins that mask, while
    // column 130 is one tile too far; the lower index never enters the mask of the higher one.
    const auto tiles = Tiles([](int, int column) { return uint8_t(column < 129 ? 2 : 5); });
    const alpha::TMask mask2 = alpha::BuildMask(tiles.data(), 2);
    const alpha::TMask mask5 = alpha::BuildMask(tiles.data(), 5);
    EXPECT_EQ(mask2[10 * 258 + 129], 255); // the index-5 tile next to index 2
    EXPECT_EQ(mask2[10 * 258 + 130], 0);
    EXPECT_EQ(mask5[10 * 258 + 128], 0); // the index-2 tile next to index 5
    EXPECT_EQ(mask5[10 * 258 + 129], 255);
}

TEST(TerrainSplatAlphaTest, EdgeTexelsVoteOverTheSharedBorderTiles)
{
    // Border column 0 (the western neighbour's tiles): half index 1, half 0 (ignored) in rows.
    const auto tiles = Tiles([](int row, int column) {
        if (column == 0)
            return uint8_t(row % 2 ? 0 : 4);
        return uint8_t(1);
    });
    // The block starts at column 0, row 10 and is 2 wide and 3 high. Column 0 holds 4, 0, 4 and
    // column 1 holds 1, 1, 1; the zero does not vote, so index 4 has 2 of 5 votes, which makes
    // 102.
    EXPECT_EQ(alpha::CalculateEdgeAlpha(tiles.data(), 4, 0, 10, 2, 3, 77), 255 * 2 / 5);
    // Index 1 is in the block, so the higher index 4 counts for it too.
    EXPECT_EQ(alpha::CalculateEdgeAlpha(tiles.data(), 1, 0, 10, 2, 3, 77), 255);
    // Index 2 does not occur in the block, so the higher index 4 does not count for it.
    EXPECT_EQ(alpha::CalculateEdgeAlpha(tiles.data(), 2, 0, 10, 2, 3, 77), 0);
    const auto zeros = Tiles([](int, int) { return uint8_t(0); });
    // With nothing but zeros there are no votes to divide by, and the last argument comes back
    // unchanged.
    EXPECT_EQ(alpha::CalculateEdgeAlpha(zeros.data(), 1, 0, 0, 2, 2, 77), 77);
}

// Two cells side by side share two columns of tiles: the east cell's columns 0..1 are the west
// cell's columns 256..257. Their alpha edges must agree at every mip level.
TEST(TerrainSplatAlphaTest, NeighbouringCellsAgreeOnTheirCommonEdgeAtEveryLevel)
{
    auto world = [](int row, int globalColumn) { return uint8_t(((row * 7 + globalColumn * 13) / 11) % 3 + 1); };
    const auto west = Tiles([&](int row, int column) { return world(row, column); });
    const auto east = Tiles([&](int row, int column) { return world(row, column + 256); });

    for (uint8_t index = 1; index <= 3; ++index)
    {
        alpha::TLevel westLevel = alpha::BuildLevel0(west.data(), alpha::BuildMask(west.data(), index), index);
        alpha::TLevel eastLevel = alpha::BuildLevel0(east.data(), alpha::BuildMask(east.data(), index), index);
        // Every smaller level is built from the one before it and from level 0, so level 0 is kept
        // aside while the loop overwrites the current level.
        const alpha::TLevel west0 = westLevel;
        const alpha::TLevel east0 = eastLevel;
        for (uint32_t side = 256; side >= 2; side /= 2)
        {
            // The last west texel lies over west tile 256 and the first east texel over east tile
            // 1, which is west tile 257. These are different tiles, so the edges agree only if
            // both cells compute them from the two shared columns; a difference would show as a
            // seam.
            for (uint32_t y = 0; y < side; ++y)
                ASSERT_EQ(At(westLevel, side, y, side - 1), At(eastLevel, side, y, 0))
                    << "index " << int(index) << " side " << side << " row " << y;
            if (side == 2)
                break;
            westLevel = alpha::BuildNextLevel(westLevel, side, west0);
            eastLevel = alpha::BuildNextLevel(eastLevel, side, east0);
        }
    }
}

class TerrainSplatTest : public CTerrainFixture
{
protected:
    void TearDown() override
    {
        // The terrains go while their texture set is still loaded. The base class destroys the
        // pool once more, which must do no harm on an empty pool.
        CTerrain::DestroySystem();
        m_set.Clear();
        CTerrainFixture::TearDown();
    }

    // A texture set of `count` textures, current for all terrains.
    void UseTextureSet(int count)
    {
        std::string text = "TextureSet\nTextureCount " + std::to_string(count) + "\n";
        TFiles files;
        for (int i = 1; i <= count; ++i)
        {
            // The fixed "00" gives the three-digit number only for counts up to 9.
            text += "Start Texture00" + std::to_string(i) + "\n \"splat/t" + std::to_string(i) +
                    ".tga\" 4 4 0 0 1 0 0\nEnd Texture00" + std::to_string(i) + "\n";
            files["splat\\t" + std::to_string(i) + ".tga"] = Image();
        }
        files["splat\\set.txt"] = Text(text);
        AddPack(files);
        ASSERT_TRUE(m_set.Load("splat\\set.txt", 1.0f / 3200.0f));
        CTerrainImpl::SetTextureSet(&m_set);
    }

    // The counter is static, so file names differ between tests as well as within one. The splats
    // are built while the tiles load, so the texture set must already be current.
    CTerrain* TerrainWithTiles(const std::function<uint8_t(int, int)>& tile)
    {
        static int cell = 0;
        const std::string name = "cell" + std::to_string(cell++) + "\\tile.raw";
        AddPack({{name, TileFile(tile)}});
        CTerrain* terrain = CTerrain::New();
        terrain->Clear();
        EXPECT_TRUE(terrain->RAW_AllocateSplats(name.c_str()));
        return terrain;
    }

    CTextureSet m_set;
};

TEST_F(TerrainSplatTest, OnlyUsedIndexesGetAnAlphaTexture)
{
    UseTextureSet(3);
    CTerrain* terrain = TerrainWithTiles([](int row, int) { return uint8_t(row < 100 ? 1 : 3); });
    const TTerrainSplatPatch& splats = terrain->GetSplatPatch();
    EXPECT_TRUE(splats.Splats[1].Active);
    EXPECT_NE(splats.Splats[1].pd3dTexture, nullptr);
    EXPECT_EQ(terrain->GetAlphaTexture(1), splats.Splats[1].pd3dTexture);
    EXPECT_FALSE(splats.Splats[2].Active);
    EXPECT_EQ(terrain->GetAlphaTexture(2), nullptr);
    EXPECT_TRUE(splats.Splats[3].Active);
    EXPECT_EQ(splats.TileCount[1] + splats.TileCount[3], 258u * 258u);

    // Patch (0, 0) counts tiles 0..33 both ways; rows 0..33 are all index 1.
    EXPECT_EQ(splats.PatchTileCount[0][1], 34u * 34u);
    EXPECT_EQ(splats.PatchTileCount[0][3], 0u);
    // Patch row 3 (tile rows 96..129) straddles the border at row 100.
    EXPECT_EQ(splats.PatchTileCount[3 * 8][1], 4u * 34u);
    // Of the 34 tile rows, 96 to 99 are index 1 and 100 to 129 are index 3, so 4 and 30 rows of 34
    // tiles. The first subscript is patch row x 8 + patch column.
    EXPECT_EQ(splats.PatchTileCount[3 * 8][3], 30u * 34u);

    // The level-0 texel over an index-3 tile deep inside the field is opaque.
    D3DLOCKED_RECT locked{};
    IDirect3DTexture9* texture = splats.Splats[3].pd3dTexture;
    ASSERT_EQ(texture->GetLevelCount(), 5u);
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    // Pitch counts bytes, so the row is found on a byte pointer before the cast to texels.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(locked.pBits) + 200 * locked.Pitch);
    EXPECT_EQ(row[50] >> 24, 255u);
    texture->UnlockRect(0);
}

TEST_F(TerrainSplatTest, WithoutDXTTexturesTheAlphaTexturesTakeSixteenBitTexels)
{
    UseTextureSet(1);
    // DXT support is a static setting of the device class. The destructor turns it back on even
    // when an ASSERT leaves the test early.
    struct TDXTSwitch
    {
        TDXTSwitch() { CGraphicDevice::SetDXTSupported(false); }
        ~TDXTSwitch() { CGraphicDevice::SetDXTSupported(true); }
    } withoutDXT;
    CTerrain* terrain = TerrainWithTiles([](int, int) { return uint8_t(1); });
    IDirect3DTexture9* texture = terrain->GetAlphaTexture(1);
    ASSERT_NE(texture, nullptr);
    D3DSURFACE_DESC desc{};
    ASSERT_EQ(texture->GetLevelDesc(0, &desc), D3D_OK);
    EXPECT_EQ(desc.Format, D3DFMT_A4R4G4B4);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    const auto* row = reinterpret_cast<const uint16_t*>(static_cast<const uint8_t*>(locked.pBits) + 100 * locked.Pitch);
    // In this format the top four bits are alpha, so the upper half of the alpha byte is what the
    // blending sees and its lower half lands in red.
    EXPECT_EQ(row[100], 0xFF00u) << "the alpha byte times 256";
    texture->UnlockRect(0);
}

TEST_F(TerrainSplatTest, NoSplatWorkWithoutTexturesOrWithEmptyTiles)
{
    UseTextureSet(2);
    CTerrain* empty = TerrainWithTiles([](int, int) { return uint8_t(0); });
    EXPECT_FALSE(empty->GetSplatPatch().Splats[1].Active);
    EXPECT_EQ(empty->GetAlphaTexture(1), nullptr);

    CTextureSet placeholderOnly;
    AddPack({{"splat\\only.txt", Text("TextureSet\nTextureCount 0\n")}});
    ASSERT_TRUE(placeholderOnly.Load("splat\\only.txt", 1.0f / 3200.0f));
    CTerrainImpl::SetTextureSet(&placeholderOnly);
    // Index 1 is used by every tile, but the set has no texture for it, so no alpha texture is
    // made.
    CTerrain* terrain = TerrainWithTiles([](int, int) { return uint8_t(1); });
    EXPECT_FALSE(terrain->GetSplatPatch().Splats[1].Active);
    EXPECT_EQ(terrain->GetAlphaTexture(1), nullptr);
    // The static pointer must leave the local set before that set is destroyed at the end of the
    // test.
    CTerrainImpl::SetTextureSet(&m_set);
}

TEST_F(TerrainSplatTest, AnAlphaTextureStillBoundToTheDeviceSurvivesItsTerrain)
{
    UseTextureSet(1);
    CTerrain* terrain = TerrainWithTiles([](int, int) { return uint8_t(1); });
    IDirect3DTexture9* texture = terrain->GetAlphaTexture(1);
    ASSERT_NE(texture, nullptr);
    // The device takes a reference of its own here, so Clear below gives up only the terrain's
    // reference and the texture lives on until the stage is emptied.
    CGraphicBase::GetDevice()->SetTexture(1, texture);
    terrain->Clear();
    EXPECT_EQ(terrain->GetAlphaTexture(1), nullptr);
    EXPECT_FALSE(terrain->GetSplatPatch().Splats[1].Active);
    // The device still holds its own reference; letting go of it must not touch freed memory.
    CGraphicBase::GetDevice()->SetTexture(1, nullptr);
}

TEST_F(TerrainSplatTest, MarkedSplatsMakeOneTextureAndClearingDropsIt)
{
    CTerrain* terrain = CTerrain::New();
    terrain->Clear();
    // Marks have no border tiles: byte 5 x 256 + 7 belongs to texel (5, 7) itself, without the
    // offset of one that tile maps have.
    std::vector<uint8_t> marks(256 * 256, 0);
    marks[5 * 256 + 7] = 255;
    terrain->AllocateMarkedSplats(marks.data());
    ASSERT_TRUE(terrain->IsMarked());
    IDirect3DTexture9* texture = terrain->GetMarkedTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(terrain->GetMarkedSplatPatch().Splats[0].pd3dTexture, texture);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(locked.pBits) + 5 * locked.Pitch);
    EXPECT_EQ(row[7], 0xFF000000u);
    EXPECT_EQ(row[8], 0u);
    texture->UnlockRect(0);

    terrain->DeallocateMarkedSplats();
    EXPECT_FALSE(terrain->IsMarked());
    EXPECT_EQ(terrain->GetMarkedTexture(), nullptr);
}
} // namespace
