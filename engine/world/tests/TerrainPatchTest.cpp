/*
 * Builds terrain cells from generated height and water files and checks the patches cut from them:
 * bounds, slope type, vertices, water triangles and light colours. The fixture's helper packs the
 * files, loads them into a pooled terrain and builds its patches; the tests then read a patch
 * directly or through a proxy. Where the vertices end up depends on the software tiling choice,
 * which outlives the call that makes it, so a test that relies on it sets it before building its
 * cell.
 */
#include "TerrainFixture.h"

#include "world/MapManager.h"
#include "world/TerrainPatchProxy.h"

#include <gtest/gtest.h>

namespace
{
using namespace terrainfiles;

class TerrainPatchTest : public CTerrainFixture
{
protected:
    // Coordinates, height scale, water and heights go in before BuildTerrainPatches, because the
    // patches take their positions, bounds and water from them. The water load is checked with
    // EXPECT, since ASSERT cannot be used in a function that returns a value.
    CTerrain* Terrain(uint16_t cellX, const std::function<uint16_t(int, int)>& height, const TBytes& water)
    {
        const std::string folder = "patch" + std::to_string(m_cells++) + "\\";
        AddPack({{folder + "height.raw", HeightFile(height)}, {folder + "water.wtr", water}});
        CTerrain* terrain = CTerrain::New();
        terrain->Clear();
        terrain->SetCellCoordinates(cellX, 0);
        terrain->SetHeightScale(0.5f);
        EXPECT_TRUE(terrain->LoadWaterMap((folder + "water.wtr").c_str()));
        terrain->LoadHeightMap((folder + "height.raw").c_str());
        terrain->BuildTerrainPatches();
        return terrain;
    }

    int m_cells = 0;
};

TEST_F(TerrainPatchTest, APatchHoldsItsVerticesBoundsAndSlope)
{
    CTilingSwitch::Use(true);
    CTerrain* terrain = Terrain(
        1, [](int sx, int sy) { return uint16_t(1000 + sx + 2 * sy); }, WaterFile({}, true));

    // Patch (1, 0) spans samples 16 to 32 in x and 0 to 16 in y, so its raw heights run from 1000
    // + 16 = 1016 to 1000 + 32 + 32 = 1064, which the 0.5 scale turns into 508 and 532.
    CTerrainPatch* patch = terrain->GetTerrainPatchPtr(1, 0);
    ASSERT_NE(patch, nullptr);
    EXPECT_FALSE(patch->NeedUpdate());
    EXPECT_FLOAT_EQ(patch->GetMinX(), 25600.0f + 3200.0f);
    EXPECT_FLOAT_EQ(patch->GetMaxX(), 25600.0f + 6400.0f);
    EXPECT_FLOAT_EQ(patch->GetMinY(), 0.0f);
    EXPECT_FLOAT_EQ(patch->GetMaxY(), 3200.0f);
    EXPECT_FLOAT_EQ(patch->GetMinZ(), 0.5f * (1000 + 16));
    EXPECT_FLOAT_EQ(patch->GetMaxZ(), 0.5f * (1000 + 32 + 32));
    EXPECT_EQ(patch->GetSlopeType(), CTerrainPatch::TERRAIN_PATCHTYPE_FLAT);

    // Under software tiling the vertices stay in system memory: vertex (u, w) at w x 17 + u.
    const TSoftwareTilingVertex* vertices = patch->GetSoftwareTilingVertices();
    ASSERT_NE(vertices, nullptr);
    const TSoftwareTilingVertex& vertex = vertices[2 * 17 + 1];
    EXPECT_FLOAT_EQ(vertex.kPosition.x, 25600.0f + 3200.0f + 200.0f);
    // Vertex positions carry y negated (two steps of 200 give -400), while the patch bounds above
    // stay positive.
    EXPECT_FLOAT_EQ(vertex.kPosition.y, -400.0f);
    EXPECT_FLOAT_EQ(vertex.kPosition.z, 0.5f * (1000 + 17 + 4));
    EXPECT_EQ(vertex.dwDiffuse, 0xFFFFFFFFu);
    EXPECT_GT(vertex.kNormal.z, 0.99f);

    // A cell is 25600 / 3200 = 8 patches wide, so 7 is the last valid patch index.
    EXPECT_EQ(terrain->GetTerrainPatchPtr(8, 0), nullptr);
}

TEST_F(TerrainPatchTest, WithoutSoftwareTilingTheVerticesGoToTheDevice)
{
    CTilingSwitch::Use(false);
    CTerrain* terrain = Terrain(
        0, [](int, int) { return uint16_t(1000); }, WaterFile({}, true));
    CTerrainPatch* patch = terrain->GetTerrainPatchPtr(3, 3);
    EXPECT_EQ(patch->GetSoftwareTilingVertices(), nullptr);
    ASSERT_TRUE(patch->GetTerrainVertexBufferPointer()->IsCreated());
    EXPECT_EQ(patch->GetTerrainVertexBufferPointer()->GetVertexCount(), 289u);
    // The choice stays in force after the test, so tiling is switched back on for the tests that
    // build cells without choosing.
    CTilingSwitch::Use(true);
}

TEST_F(TerrainPatchTest, SteepGroundMakesASteepPatch)
{
    // Raw heights grow by 2000 per sample, which is 1000 units of rise for each 200-unit step.
    // Patch (0, 0) needs samples 0 to 16, raw 2000 to 34000; from sx 32 on the value no longer
    // fits sixteen bits and wraps.
    CTerrain* terrain = Terrain(
        0, [](int sx, int) { return uint16_t(2000 * (sx + 1)); }, WaterFile({}, true));
    EXPECT_EQ(terrain->GetTerrainPatchPtr(0, 0)->GetSlopeType(), CTerrainPatch::TERRAIN_PATCHTYPE_STEEP);
}

TEST_F(TerrainPatchTest, WaterQuadsAreEmittedOnlyWhereThereIsWaterAboveTheGround)
{
    // Water level 1100 over ground at raw height 1000 on the west half of the cell.
    TBytes water = WaterFile({1100}, true, 255);
    // The 128 x 128 water indexes follow a 7-byte header, row by row. Index 0 selects the level
    // 1100 and 255 stands for no water, so columns 0 to 63 wet patches 0 to 3, and patch 5
    // (columns 80 to 95) stays dry.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 64; ++x)
            water[7 + y * 128 + x] = 0;
    CTerrain* terrain = Terrain(
        0, [](int, int) { return uint16_t(1000); }, water);

    CTerrainPatch* wet = terrain->GetTerrainPatchPtr(0, 0);
    EXPECT_TRUE(wet->IsWaterExist());
    EXPECT_EQ(wet->GetWaterTriangleCount(), 16u * 16u * 2u);
    EXPECT_TRUE(wet->GetWaterVertexBufferPointer()->IsCreated());

    CTerrainPatch* dry = terrain->GetTerrainPatchPtr(5, 0);
    EXPECT_FALSE(dry->IsWaterExist());
    EXPECT_EQ(dry->GetWaterTriangleCount(), 0u);
    EXPECT_FALSE(dry->GetWaterVertexBufferPointer()->IsCreated());

    // Water below the ground gives zero alphas everywhere: nothing is emitted.
    CTerrain* buried = Terrain(
        1, [](int, int) { return uint16_t(5000); }, WaterFile({1100}, true, 0));
    EXPECT_FALSE(buried->GetTerrainPatchPtr(0, 0)->IsWaterExist());
}

TEST_F(TerrainPatchTest, SoftwareTilingColoursAreRecomputedWhenTheLightChanges)
{
    CTilingSwitch::Use(true);
    CTerrain* terrain = Terrain(
        0, [](int, int) { return uint16_t(1000); }, WaterFile({}, true));
    CTerrainPatchProxy proxy;
    proxy.SetTerrainPatch(terrain->GetTerrainPatchPtr(0, 0));

    D3DLIGHT9 light{};
    light.Direction = {0.0f, 0.0f, -1.0f};
    light.Ambient = {0.2f, 0.2f, 0.2f, 1.0f};
    light.Diffuse = {1.0f, 0.5f, 0.0f, 1.0f};
    D3DMATERIAL9 material{};
    material.Ambient = {1.0f, 1.0f, 1.0f, 1.0f};
    material.Diffuse = {1.0f, 1.0f, 1.0f, 1.0f};

    proxy.CalculateVertexColors(1, light, material);
    const TSoftwareTilingVertex* vertices = proxy.GetSoftwareVertices();
    ASSERT_NE(vertices, nullptr);
    // Ambient 51 per channel plus diffuse (255, 127, 0) limited to 255 - 51, times |n . L| = 1.
    const uint32_t lit = vertices[100].dwDiffuse;
    EXPECT_EQ(lit >> 24, 0xFFu);
    EXPECT_NEAR(int((lit >> 16) & 0xFF), 51 + 204, 1);
    EXPECT_NEAR(int((lit >> 8) & 0xFF), 51 + 127, 1);
    EXPECT_EQ(int(lit & 0xFF), 51);

    // The same version leaves the colours alone.
    light.Diffuse = {0.0f, 0.0f, 0.0f, 1.0f};
    // The first argument is the version of the light: a changed light under an unchanged version
    // is not noticed, so a caller has to pass a new number with every change.
    proxy.CalculateVertexColors(1, light, material);
    EXPECT_EQ(vertices[100].dwDiffuse, lit);
    // With the diffuse light black only the ambient part is left, 0.2 x 255 = 51 = 0x33 per
    // channel. The pointer taken earlier still sees it, as the colours are rewritten in place.
    proxy.CalculateVertexColors(2, light, material);
    EXPECT_EQ(vertices[100].dwDiffuse, 0xFF333333u);
}

TEST(TerrainPatchProxyTest, AProxyWithoutAPatchAnswersEmpty)
{
    CTerrainPatchProxy proxy;
    EXPECT_EQ(proxy.GetTerrainVertexBuffer(), nullptr);
    EXPECT_EQ(proxy.GetWaterTriangleCount(), 0u);
    EXPECT_EQ(proxy.GetSoftwareVertices(), nullptr);
    EXPECT_EQ(proxy.GetTerrainNum(), CTerrainPatchProxy::kNoTerrain);
    proxy.SetCenterPosition(D3DXVECTOR3(100.0f, 100.0f, 50.0f));
    // Only x and y count, so the height of 9999 does not matter. The distance must be below the
    // radius: 29 is inside 30, exactly 30 is outside.
    EXPECT_TRUE(proxy.isIn(D3DXVECTOR3(100.0f, 129.0f, 9999.0f), 30.0f));
    EXPECT_FALSE(proxy.isIn(D3DXVECTOR3(100.0f, 130.0f, 0.0f), 30.0f));
}
} // namespace
