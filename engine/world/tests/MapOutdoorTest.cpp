/*
 * Exercises the outdoor map's window of loaded terrains through its queries rather than its
 * drawing: heights, height cache, ray picking, attributes, water, guild marks, texture sets and
 * patch window. Tests that need ground call one helper, which packs generated files for 3 x 3
 * cells, loads a terrain from them for each cell and places it in the map's slot. Tests with
 * object floors create a culling manager first, then the floors, which register themselves on
 * construction, and run its factory before asking. A cell is 25600 units wide; world y runs
 * negative across the map, but many queries are given y as a positive distance.
 */
#include "TerrainFixture.h"

#include "graphics/CameraManager.h"
#include "graphics/CullingManager.h"
#include "graphics/GraphicObjectInstance.h"
#include "graphics/Screen.h"
#include "model/AttributeInstance.h"
#include "world/MapOutdoor.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace
{
using namespace terrainfiles;

// A placed object with a flat floor at a fixed height over a circle of the ground plane; of
// the model instances' type (which picking tries) or of another.
class FloorObject final : public CGraphicObjectInstance
{
public:
    static constexpr uint32_t kModelType = 0xADF21F13;

    // Takes y as a positive map distance and negates it, so an object made at (30000, 30000)
    // stands at world y -30000, where the rays of the picking tests come down.
    FloorObject(float x, float y, float radius, float floor, uint32_t type = 0x4F424A)
        : m_center(x, -y, 0.0f), m_radius(radius), m_floor(floor), m_type(type)
    {
        // The base receives the address of a member of this object, which is why the destructor
        // has to take it back.
        SetHeightInstance(&m_heightInstance);
        RegisterBoundingSphere();
    }
    // Members are destroyed before the base class destructor runs, so a pointer the base still
    // held at that point would outlast m_heightInstance. Passing null here, while the member is
    // alive, prevents that.
    ~FloorObject() override { SetHeightInstance(nullptr); }

    uint32_t GetType() const override { return m_type; }
    // Intersects the ray with the horizontal plane z = m_floor, then accepts the point only inside
    // the circle. From z 6000 straight down to a floor at 1500, t is (1500 - 6000) / -1 = 4500.
    // Only x and y are reported, and on a miss both outputs stay untouched.
    bool IntersectHeightData(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float* x, float* y) const override
    {
        // A level ray would divide by zero below. It counts as a miss even when it runs exactly in
        // the floor's plane.
        if (direction.z == 0.0f)
            return false;
        const float t = (m_floor - origin.z) / direction.z;
        const D3DXVECTOR3 hit = origin + direction * t;
        const float dx = hit.x - m_center.x;
        const float dy = hit.y - m_center.y;
        // A negative t means the floor lies behind the ray's origin. Distances are compared
        // squared, and a point exactly on the rim still hits.
        if (t < 0.0f || dx * dx + dy * dy > m_radius * m_radius)
            return false;
        *x = hit.x;
        *y = hit.y;
        return true;
    }
    // The sphere is centred at z 0 whatever the floor height: a floor at 1500 with radius 500 lies
    // outside its own sphere. The height and picking tests therefore depend on objects being found
    // by their ground-plane circle.
    void GetBoundingSphere(D3DXVECTOR3& center, float& radius) override
    {
        center = m_center;
        radius = m_radius;
    }
    void OnRender() override {}
    void OnBlendRender() override {}
    void OnRenderToShadowMap() override {}
    void OnRenderShadow() override {}
    void OnRenderPCBlocker() override {}
    void OnUpdateCollisionData(const std::vector<SCollisionShapeRecord>*) override {}
    void OnUpdateHeightInstance(CAttributeData*) override {}
    // Answers the floor height for any position, without looking at the circle. Keeping positions
    // outside it from seeing the floor is left to the caller's search.
    bool OnGetObjectHeight(float, float, float* height) override
    {
        *height = m_floor;
        return true;
    }

private:
    CAttributeInstance m_heightInstance;
    D3DXVECTOR3 m_center;
    float m_radius;
    float m_floor;
    uint32_t m_type;
};

// Holds the map under test and the helpers that fill its window. Tests that need no terrain make a
// local CMapOutdoor instead and leave m_map null.
class MapOutdoorTest : public CTerrainFixture
{
protected:
    void TearDown() override
    {
        // Without this the map would live until the fixture object is destroyed, which is after
        // the base TearDown has run.
        m_map.reset();
        CTerrainFixture::TearDown();
    }

    // A map of 3 x 3 cells centred on cell (1, 1) whose terrains have the given raw height
    // (height scale 1) and attribute byte; the terrains sit in their window slots.
    void LoadWindow(const std::function<uint16_t(int cellX, int cellY, int sx, int sy)>& height, uint8_t attr = 0)
    {
        // A failed ASSERT in this helper returns from the helper only; the calling test would go
        // on with a map whose slots are empty.
        m_map = std::make_unique<CMapOutdoor>();
        ASSERT_TRUE(m_map->SetTerrainCount(3, 3));
        // Set before the terrains exist, because each takes over the map's settings in
        // CopyMapSettings. A later change on the map has to be repeated on the terrain, as the
        // cache bucket test does.
        m_map->SetHeightScale(1.0f);
        m_map->SetCenterCell(1, 1);
        TFiles files;
        for (int cy = 0; cy < 3; ++cy)
        {
            for (int cx = 0; cx < 3; ++cx)
            {
                // Three digits of x followed by three of y: cell (2, 1) becomes window\002001\.
                // The fixed zeros are enough because both coordinates stay below 10. The loading
                // loop must build the same name.
                const std::string folder = "window\\00" + std::to_string(cx) + "00" + std::to_string(cy) + "\\";
                files[folder + "height.raw"] = HeightFile([=](int sx, int sy) { return height(cx, cy, sx, sy); });
                files[folder + "attr.atr"] = AttrFile(2634, 256, 256, 65536, attr);
                // Two levels are stored, and the centre cell refers to index 1, the 800. The other
                // cells use 255, for which the water query finds nothing.
                files[folder + "water.wtr"] = WaterFile({300, 800}, true, uint8_t(cx == 1 && cy == 1 ? 1 : 255));
            }
        }
        // The files must be in the pack before the second pair of loops, which loads them by name.
        AddPack(files);
        for (int cy = 0; cy < 3; ++cy)
        {
            for (int cx = 0; cx < 3; ++cx)
            {
                const std::string folder = "window\\00" + std::to_string(cx) + "00" + std::to_string(cy) + "\\";
                // Comes from the terrain pool and is not freed by the tests; the test of Clear
                // expects the pool to be empty once the map has been cleared.
                CTerrain* terrain = CTerrain::New();
                terrain->Clear();
                // The owner has to be known before CopyMapSettings, which is given no map of its
                // own to copy from. The patches are built last, after the height, attribute and
                // water data they may depend on.
                terrain->SetOwnerMap(m_map.get());
                terrain->SetCellCoordinates(uint16_t(cx), uint16_t(cy));
                terrain->CopyMapSettings();
                terrain->LoadHeightMap((folder + "height.raw").c_str());
                terrain->LoadAttrMap((folder + "attr.atr").c_str());
                terrain->LoadWaterMap((folder + "water.wtr").c_str());
                terrain->BuildTerrainPatches();
                // Slots run row by row: cell (2, 0) is slot 2, (1, 1) is slot 4 and (0, 2) is slot
                // 6. With the centre at (1, 1) the window and the 3 x 3 map coincide, so slot and
                // cell can be converted directly.
                m_map->SetTerrainSlot(uint8_t(cx + 3 * cy), terrain);
            }
        }
    }

    void Flat(uint16_t raw, uint8_t attr = 0)
    {
        LoadWindow([=](int, int, int, int) { return raw; }, attr);
    }

    std::unique_ptr<CMapOutdoor> m_map;
};

TEST_F(MapOutdoorTest, TerrainCountsMustLieBetweenOneAnd256)
{
    CMapOutdoor map;
    struct Case
    {
        int x, y;
        bool accepted;
    };
    for (const Case& c :
         {Case{0, 5, false}, Case{257, 5, false}, Case{5, -1, false}, Case{256, 1, true}, Case{3, 256, true}})
    {
        // Starts each case from 7 x 7, so a refused pair must leave both counts at 7, including
        // the one that was valid by itself, and no earlier accepted pair can hide a failure.
        ASSERT_TRUE(map.SetTerrainCount(7, 7));
        EXPECT_EQ(map.SetTerrainCount(c.x, c.y), c.accepted) << c.x << "," << c.y;
        EXPECT_EQ(map.GetTerrainCountX(), c.accepted ? c.x : 7);
        EXPECT_EQ(map.GetTerrainCountY(), c.accepted ? c.y : 7);
    }
}

TEST_F(MapOutdoorTest, SlotsOutsideTheWindowAreNeverHandedOut)
{
    Flat(100);
    // A value that is not null shows that a failed lookup clears the output instead of leaving it
    // alone. It is never dereferenced.
    CTerrain* terrain = reinterpret_cast<CTerrain*>(0x1);
    EXPECT_FALSE(m_map->GetTerrainPointer(9, &terrain));
    EXPECT_EQ(terrain, nullptr);
    EXPECT_TRUE(m_map->GetTerrainPointer(4, &terrain));
    EXPECT_EQ(terrain->GetCellX(), 1);

    uint8_t slot = 0;
    EXPECT_TRUE(m_map->GetTerrainNum(2, 0, &slot));
    EXPECT_EQ(slot, 2);
    // Two columns east and one row north is outside the window, not the west neighbour.
    EXPECT_FALSE(m_map->GetTerrainNum(3, 0, &slot));
    // Column 3 of row 0 would compute to slot 3, a valid slot that belongs to cell (0, 1), so the
    // coordinates must be checked before they are combined.
    EXPECT_FALSE(m_map->GetTerrainNum(1, 3, &slot));
    EXPECT_FLOAT_EQ(m_map->GetTerrainHeight(3 * 25600.0f + 10.0f, -10.0f), 0.0f);
}

TEST_F(MapOutdoorTest, ClearEmptiesTheWindowAndRestoresTheDefaults)
{
    Flat(100);
    // Each of these moves something away from its default, so the checks after Clear cannot pass
    // merely because nothing had changed.
    m_map->SetSplatLimit(3);
    m_map->SetVisiblePart(CMapOutdoor::PART_TREE, false);
    m_map->SetDungeonMap(true);
    m_map->RegisterGuildArea(0, 0, 10, 10);
    m_map->AddMonsterAreaInfo(1, 2, 3, 4);
    m_map->Clear();

    for (uint8_t slot = 0; slot < 9; ++slot)
    {
        CTerrain* terrain = nullptr;
        EXPECT_FALSE(m_map->GetTerrainPointer(slot, &terrain));
        CArea* area = nullptr;
        EXPECT_FALSE(m_map->GetAreaPointer(slot, &area));
    }
    for (int part = 0; part < CMapOutdoor::PART_NUM; ++part)
        EXPECT_TRUE(m_map->IsVisiblePart(part));
    EXPECT_EQ(m_map->GetSplatLimit(), 50000);
    EXPECT_FALSE(m_map->IsDungeonMap());
    EXPECT_TRUE(m_map->GetGuildAreas().empty());
    EXPECT_TRUE(m_map->GetMonsterAreaInfos().empty());
    EXPECT_EQ(m_map->GetShadowTextureSize(), 512u);
    EXPECT_EQ(CTerrain::GetPoolSize(), 0u);
    // The position lies in cell (1, 1), where the ground was 100 before; with the slot empty the
    // height is 0.
    EXPECT_FLOAT_EQ(m_map->GetHeight(30000.0f, -30000.0f), 0.0f);
}

TEST_F(MapOutdoorTest, MonsterAreasComeFromThePoolCleared)
{
    CMapOutdoor map;
    CMonsterAreaInfo* first = map.AddMonsterAreaInfo(100, 200, 10, 20);
    first->SetMonsterID(101);
    EXPECT_EQ(first->GetOriginX(), 100);
    EXPECT_EQ(first->GetSizeY(), 20);
    map.ClearMonsterAreaInfo();
    EXPECT_TRUE(map.GetMonsterAreaInfos().empty());
    CMonsterAreaInfo* again = map.AddMonsterAreaInfo(1, 2, 3, 4);
    // The same address proves that the object was reused. That is why the ID must be back at 0:
    // AddMonsterAreaInfo is given only origin and size, so a leftover 101 would show up in the new
    // area.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->GetMonsterID(), 0u);
    EXPECT_EQ(again->GetOriginY(), 2);
}

TEST_F(MapOutdoorTest, TextureSetNamesGetTheFolderUnlessTheyStartWithOneOfItsLetters)
{
    struct Case
    {
        const char* given;
        const char* path;
    };
    // Only the first character decides. The s of snow.txt occurs in "textureset", so the name
    // stays as it is, while a and d do not occur there and get the folder, even in front of a
    // drive letter. An empty name yields the folder alone.
    for (const Case& c :
         {Case{"textureset/abc.txt", "textureset/abc.txt"}, Case{"abc.txt", "textureset\\abc.txt"},
          Case{"snow.txt", "snow.txt"}, Case{"d:/a.txt", "textureset\\d:/a.txt"}, Case{"", "textureset\\"}})
        EXPECT_EQ(CMapOutdoor::BuildTextureSetPath(c.given), c.path) << c.given;
}

TEST_F(MapOutdoorTest, TextureChangeLoadsTheNormalisedNameAndKeepsTheSetOnFailure)
{
    AddPack({{"textureset\\abc.txt", Text("TextureSet\nTextureCount 0\n")},
             {"textureset/field.txt",
              Text("TextureSet\nTextureCount 1\nStart Texture001\n \"t/g.tga\" 4 4 0 0 1 0 0\nEnd Texture001\n")},
             {"t\\g.tga", Image()}});
    CMapOutdoor map;
    map.TextureChange("TextureSet\\Field.txt");
    // The set counts one entry more than the file's TextureCount: 1 gives 2 here, and the 0 of
    // abc.txt gives 1 below.
    EXPECT_EQ(map.GetTextureSet().GetTextureCount(), 2u);
    // The accessor is static, so the terrains share one set, and that set is a member of this map.
    EXPECT_EQ(CTerrainImpl::GetTextureSet(), &map.GetTextureSet());

    // The file is absent, so the field set loaded before must survive with its two entries.
    map.TextureChange("missing.txt");
    EXPECT_EQ(map.GetTextureSet().GetTextureCount(), 2u);

    // Lower-cased first, then prefixed: "Abc.txt" becomes "abc.txt", whose a calls for the folder.
    map.TextureChange("Abc.txt");
    EXPECT_EQ(map.GetTextureSet().GetTextureCount(), 1u);
    EXPECT_EQ(map.GetTextureSet().GetFileName(), "textureset\\abc.txt");
    map.GetTextureSet().Clear();
}

TEST_F(MapOutdoorTest, GuildAreasMarkTheirCellsOnTheLoadedTerrains)
{
    Flat(100);
    // Cells (2..4, 3..5) of cell (1, 1): world x from 25600 + 250, y from 25600 + 350.
    m_map->RegisterGuildArea(25600 + 250, 25600 + 350, 25600 + 450, 25600 + 550);
    // Reversed corners mark nothing.
    m_map->RegisterGuildArea(25600 + 950, 25600 + 950, 25600 + 850, 25600 + 990);
    m_map->VisibleMarkedArea();

    CTerrain* centre = nullptr;
    ASSERT_TRUE(m_map->GetTerrainPointer(4, &centre));
    ASSERT_TRUE(centre->IsMarked());
    D3DLOCKED_RECT locked{};
    IDirect3DTexture9* texture = centre->GetMarkedTexture();
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    auto texel = [&](int x, int y) {
        // Pitch is the row length in bytes and may exceed the width of the texels, so the row is
        // found on a byte pointer before indexing 32-bit texels.
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(locked.pBits) + y * locked.Pitch)[x];
    };
    EXPECT_EQ(texel(2, 3), 0xFF000000u);
    // Both ends of the area are included: 450 / 100 is cell 4 and 550 / 100 is cell 5, while cell
    // 5 in x is already outside.
    EXPECT_EQ(texel(4, 5), 0xFF000000u);
    EXPECT_EQ(texel(5, 5), 0u);
    // Swapping the reversed corners would have marked x cells 8 to 9 in row 9, this texel among
    // them.
    EXPECT_EQ(texel(9, 9), 0u);
    texture->UnlockRect(0);

    CTerrain* west = nullptr;
    ASSERT_TRUE(m_map->GetTerrainPointer(3, &west));
    EXPECT_FALSE(west->IsMarked());

    m_map->DisableMarkedArea();
    EXPECT_FALSE(centre->IsMarked());
}

TEST_F(MapOutdoorTest, AGuildAreaBeyondTheMapMarksOnlyTheMapsCells)
{
    Flat(100);
    // From before the map's origin to far past its three cells (a world y counts by its size).
    m_map->RegisterGuildArea(INT32_MIN, 0, INT32_MAX, INT32_MAX);
    m_map->VisibleMarkedArea();

    for (uint8_t slot = 0; slot < 9; ++slot)
    {
        CTerrain* terrain = nullptr;
        ASSERT_TRUE(m_map->GetTerrainPointer(slot, &terrain));
        EXPECT_TRUE(terrain->IsMarked()) << int(slot);
    }
    CTerrain* corner = nullptr;
    ASSERT_TRUE(m_map->GetTerrainPointer(8, &corner));
    D3DLOCKED_RECT locked{};
    IDirect3DTexture9* texture = corner->GetMarkedTexture();
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    // Row 255 of cell (2, 2), whose last texel is the far corner of the map. A cut that ends one
    // cell early would leave it clear.
    const auto* lastRow =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(locked.pBits) + 255 * locked.Pitch);
    EXPECT_EQ(lastRow[255], 0xFF000000u);
    texture->UnlockRect(0);
    m_map->DisableMarkedArea();
}

TEST_F(MapOutdoorTest, CellCoordinatesSplitAPositionIntoTerrainCellAndHalf)
{
    // The sign of y is dropped, then the distance is split by 25600, 100 and 50. For x, 1234 is
    // cell 12 with 34 left, the first half; for y, 51299 is terrain 2 with 99 left, so cell 0 and
    // the second half.
    const CMapOutdoor::SCellCoordinates c = CMapOutdoor::GetCellCoordinates(25600.0f + 1234.0f, -(51200.0f + 99.0f));
    EXPECT_EQ(c.terrainX, 1);
    EXPECT_EQ(c.cellX, 12);
    EXPECT_EQ(c.halfX, 0);
    EXPECT_EQ(c.terrainY, 2);
    EXPECT_EQ(c.cellY, 0);
    EXPECT_EQ(c.halfY, 1);
}

TEST_F(MapOutdoorTest, TerrainHeightIsTheCellUnderThePositionAndZeroOutsideTheWindow)
{
    // Gives each cell its own height, so the answer names the slot it came from: 4500 is slot 4,
    // 2500 slot 2 and 6500 slot 6. The queries mix positive and negative y to show that both reach
    // the same row.
    LoadWindow([](int cx, int cy, int, int) { return uint16_t(1000 * (cx + 3 * cy) + 500); });
    EXPECT_FLOAT_EQ(m_map->GetTerrainHeight(25600.0f + 100.0f, -(25600.0f + 100.0f)), 4500.0f);
    EXPECT_FLOAT_EQ(m_map->GetTerrainHeight(51200.0f + 10.0f, 10.0f), 2500.0f);
    EXPECT_FLOAT_EQ(m_map->GetHeight(100.0f, 51200.0f + 100.0f), 6500.0f);
    EXPECT_FLOAT_EQ(m_map->GetTerrainHeight(3 * 25600.0f + 10.0f, 0.0f), 0.0f);
}

TEST_F(MapOutdoorTest, ObjectFloorsWinOnlyWhenHigherAndNotOnDungeonMaps)
{
    Flat(1000);
    // Must be declared before the floors: they register in their constructors, and locals are
    // destroyed in reverse order, so the manager also outlives them.
    CCullingManager culling;
    FloorObject building(30000.0f, 30000.0f, 500.0f, 1500.0f);
    FloorObject cellar(40000.0f, 30000.0f, 500.0f, 200.0f);
    culling.GetFactory().Process();

    bool onObject = false;
    // Starts as true so that the false expected below must have been written by the call.
    bool unfinished = true;
    EXPECT_FLOAT_EQ(m_map->GetHeight(30000.0f, 30000.0f, &onObject, &unfinished), 1500.0f);
    EXPECT_TRUE(onObject);
    EXPECT_FALSE(unfinished);
    // The cellar's floor at 200 loses to the ground at 1000, yet onObject is true: the flag tells
    // that an object was found there, not that its floor won.
    EXPECT_FLOAT_EQ(m_map->GetHeight(40000.0f, 30000.0f, &onObject, nullptr), 1000.0f);
    EXPECT_TRUE(onObject);
    EXPECT_FLOAT_EQ(m_map->GetHeight(35000.0f, 30000.0f, &onObject, nullptr), 1000.0f);
    EXPECT_FALSE(onObject);

    m_map->SetAreasUnfinished(true);
    m_map->GetHeight(35000.0f, 30000.0f, nullptr, &unfinished);
    EXPECT_TRUE(unfinished);

    m_map->SetDungeonMap(true);
    // The areas are still set as unfinished, but on a dungeon map the object part is skipped and
    // both flags come back false.
    EXPECT_FLOAT_EQ(m_map->GetHeight(30000.0f, 30000.0f, &onObject, &unfinished), 1000.0f);
    EXPECT_FALSE(onObject);
    EXPECT_FALSE(unfinished);
    // The cached height still counts object floors on a dungeon map.
    m_map->EnableHeightCache();
    EXPECT_FLOAT_EQ(m_map->GetCacheHeight(30000.0f, 30000.0f), 1500.0f);
}

TEST_F(MapOutdoorTest, TheHeightCacheKeepsTheFirstAnswerPerSquareWithinItsRange)
{
    Flat(1000);
    CCullingManager culling;
    m_map->EnableHeightCache();
    // Fills the square with index 30000 / 16 = 1875 on both axes while no object exists yet. x
    // 30015 still falls in 1875, but 30016 starts square 1876, which is computed afresh and sees
    // the building.
    EXPECT_FLOAT_EQ(m_map->GetCacheHeight(30000.0f, 30000.0f), 1000.0f);

    FloorObject building(30000.0f, 30000.0f, 500.0f, 1500.0f);
    culling.GetFactory().Process();
    // Same 16 x 16 square: the cached answer, although a floor appeared since.
    EXPECT_FLOAT_EQ(m_map->GetCacheHeight(30015.0f, 30010.0f), 1000.0f);
    EXPECT_FLOAT_EQ(m_map->GetCacheHeight(30016.0f, 30000.0f), 1500.0f);
    // Negative coordinates are never cached.
    EXPECT_FLOAT_EQ(m_map->GetCacheHeight(30000.0f, -30000.0f), 1000.0f);

    m_map->DisableHeightCache();
    EXPECT_FLOAT_EQ(m_map->GetCacheHeight(30000.0f, 30000.0f), 1500.0f);
}

TEST_F(MapOutdoorTest, AFullCacheBucketIsEmptiedBeforeTheNextPair)
{
    Flat(1000);
    m_map->EnableHeightCache();
    // Keys x / 16 = 100 k for k = 0..200 share bucket 0 (y = 0).
    for (int k = 0; k < 200; ++k)
        m_map->GetCacheHeight(float(k * 1600), 0.0f);
    // Doubles the scale on the map and on the terrain in slot 0, so a recomputed height at the
    // origin is 2000 and a cached one would still be 1000.
    m_map->SetHeightScale(2.0f);
    CTerrain* terrain = nullptr;
    ASSERT_TRUE(m_map->GetTerrainPointer(0, &terrain));
    terrain->SetHeightScale(2.0f);
    // The 201st pair empties the bucket first; the first square is then computed again.
    EXPECT_FLOAT_EQ(m_map->GetCacheHeight(200.0f * 1600.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(m_map->GetCacheHeight(0.0f, 0.0f), 2000.0f);
}

TEST_F(MapOutdoorTest, PickingMarchesTheRayDownToTheTerrain)
{
    Flat(1000);
    const CMapOutdoor::SRay down(D3DXVECTOR3(30000.0f, -30000.0f, 6000.0f), D3DXVECTOR3(0.0f, 0.0f, -1.0f), 51200.0f);
    D3DXVECTOR3 hit(7.0f, 7.0f, 7.0f);
    ASSERT_TRUE(m_map->GetPickingPointWithRay(down, &hit));
    EXPECT_FLOAT_EQ(hit.x, 30000.0f);
    // The ray is walked in steps, so the point found is the first one at or below the ground, not
    // the exact crossing. Hence the tolerance of 5 and the check that it does not lie above 1000.
    EXPECT_NEAR(hit.z, 1000.0f, 5.0f);
    EXPECT_LE(hit.z, 1000.0f);

    ASSERT_TRUE(m_map->GetTerrainPickingPoint(down, &hit));
    EXPECT_NEAR(hit.z, 1000.0f, 5.0f);

    // A ray pointing up never reaches the ground and leaves the point alone.
    const CMapOutdoor::SRay up(D3DXVECTOR3(30000.0f, -30000.0f, 6000.0f), D3DXVECTOR3(0.0f, 0.0f, 1.0f), 51200.0f);
    hit = D3DXVECTOR3(7.0f, 7.0f, 7.0f);
    EXPECT_FALSE(m_map->GetPickingPointWithRay(up, &hit));
    EXPECT_EQ(hit, D3DXVECTOR3(7.0f, 7.0f, 7.0f));
}

TEST_F(MapOutdoorTest, PickingTakesTheNearerOfAnObjectFloorAndTheTerrain)
{
    Flat(1000);
    CCullingManager culling;
    // The three objects differ in one respect each: the bridge is above the ground, the cellar
    // below it, and the last has the default type instead of the model type.
    FloorObject bridge(30000.0f, 30000.0f, 500.0f, 1500.0f, FloorObject::kModelType);
    FloorObject cellar(40000.0f, 30000.0f, 500.0f, 200.0f, FloorObject::kModelType);
    FloorObject otherKind(50000.0f, 30000.0f, 500.0f, 1500.0f);
    culling.GetFactory().Process();
    auto down = [](float x) {
        return CMapOutdoor::SRay(D3DXVECTOR3(x, -30000.0f, 6000.0f), D3DXVECTOR3(0.0f, 0.0f, -1.0f), 51200.0f);
    };

    D3DXVECTOR3 hit;
    ASSERT_TRUE(m_map->GetPickingPointWithRay(down(30000.0f), &hit));
    // Compared exactly, unlike the terrain hits, because a floor is intersected by calculation and
    // not by stepping.
    EXPECT_EQ(hit, D3DXVECTOR3(30000.0f, -30000.0f, 1500.0f)) << "the bridge above the ground";
    ASSERT_TRUE(m_map->GetPickingPointWithRay(down(40000.0f), &hit));
    EXPECT_NEAR(hit.z, 1000.0f, 5.0f) << "a floor below the ground loses to it";
    ASSERT_TRUE(m_map->GetPickingPointWithRay(down(50000.0f), &hit));
    EXPECT_NEAR(hit.z, 1000.0f, 5.0f) << "only models and dungeon blocks are picked";
    // Only objects whose ground-plane circle holds the ray's origin are tried.
    const CMapOutdoor::SRay slanted(D3DXVECTOR3(29000.0f, -30000.0f, 2500.0f), D3DXVECTOR3(0.6f, 0.0f, -0.8f),
                                    51200.0f);
    // This ray does cross the bridge: it reaches z 1500 after 1250 units at x 29750, within 500 of
    // the centre. Its origin at x 29000 is 1000 away, though, so the bridge is not tried and the
    // ray goes on to the ground.
    ASSERT_TRUE(m_map->GetPickingPointWithRay(slanted, &hit));
    EXPECT_NEAR(hit.z, 1000.0f, 5.0f);

    m_map->SetDungeonMap(true);
    ASSERT_TRUE(m_map->GetPickingPointWithRay(down(30000.0f), &hit));
    EXPECT_NEAR(hit.z, 1000.0f, 5.0f) << "a dungeon map skips the objects";
}

TEST_F(MapOutdoorTest, TheCursorPicksTheGroundItPointsAt)
{
    Flat(1000);
    CCameraManager cameras;
    CScreen::SetPerspective(40.0f, 4.0f / 3.0f, 100.0f, 100000.0f);
    // Looking north and down at (30000, -30000, 1000) from 2000 units south and 2000 above it.
    CScreen::SetEyeCamera(30000.0f, -32000.0f, 3000.0f, 30000.0f, -30000.0f, 1000.0f, 0.0f, 0.0f, 1.0f);
    // The middle of an 800 x 600 window, so the picking ray runs along the view axis to the point
    // looked at. It descends at 45 degrees without moving in x, so a step too far shifts y and z
    // equally; that is why those two have the wider tolerance.
    CScreen::SetCursorPosition(400, 300, 800, 600);
    D3DXVECTOR3 hit;
    ASSERT_TRUE(m_map->GetPickingPoint(&hit));
    EXPECT_NEAR(hit.x, 30000.0f, 1.0f);
    EXPECT_NEAR(hit.y, -30000.0f, 10.0f);
    EXPECT_NEAR(hit.z, 1000.0f, 10.0f);
}

TEST_F(MapOutdoorTest, AttributesNormalsAndWaterAreReadFromTheCellUnderThePosition)
{
    Flat(1000, 0x13);
    uint8_t attr = 0;
    ASSERT_TRUE(m_map->GetAttr(25600 + 150, 25600 + 250, &attr));
    EXPECT_EQ(attr, 0x13);
    ASSERT_TRUE(m_map->GetAttr(25600.5f + 150.0f, 25600.9f + 250.0f, &attr));
    // 0x13 has the bits 0x10, 0x02 and 0x01 set, so 0x02 is on and 0x20 is off.
    EXPECT_TRUE(m_map->isAttrOn(100, 100, uint8_t(0x02)));
    EXPECT_FALSE(m_map->isAttrOn(100, 100, uint8_t(0x20)));
    EXPECT_FALSE(m_map->GetAttr(-1, 0, &attr));
    // The east edge passes the bounds test; its cell lies outside the window.
    EXPECT_FALSE(m_map->GetAttr(3 * 25600, 0, &attr));
    // Comparisons with NaN are false, so a bounds test that only looks for values outside would
    // let it through to the integer conversion, whose result is undefined.
    EXPECT_FALSE(m_map->GetAttr(std::nanf(""), 0.0f, &attr));

    D3DXVECTOR3 normal;
    // Both coordinates are outside the window, and the call still succeeds with a normal that
    // points up.
    ASSERT_TRUE(m_map->GetNormal(-500, 90000, &normal));
    EXPECT_NEAR(normal.z, 1.0f, 0.01f);

    // Water only in the centre cell, level index 1 (800, half of it answered).
    int32_t level = 0;
    // The last whole unit of the centre cell on both axes, which must still count as that cell.
    ASSERT_TRUE(m_map->GetWaterHeight(25600 + 25599, 25600 + 25599, &level));
    EXPECT_EQ(level, 400);
    EXPECT_FALSE(m_map->GetWaterHeight(100, 100, &level));
}

TEST_F(MapOutdoorTest, ShadowColourIsWhiteBeyondTheWindow)
{
    Flat(1000);
    // The helper loads no shadow map, so inside the window this is the colour of a terrain without
    // one; it differs from the pure white beyond the window.
    EXPECT_EQ(m_map->GetShadowMapColor(25600.0f + 10.0f, 25600.0f + 10.0f), 0xFFF8F8F8u);
    EXPECT_EQ(m_map->GetShadowMapColor(10.0f, -10.0f), 0xFFF8F8F8u);
    EXPECT_EQ(m_map->GetShadowMapColor(3 * 25600.0f + 10.0f, 25600.0f + 10.0f), 0xFFFFFFFFu);
}

TEST_F(MapOutdoorTest, TheHeightSampleLookupReachesIntoTheNeighbouringCells)
{
    LoadWindow([](int cx, int cy, int sx, int sy) { return uint16_t(10000 * cy + 1000 * cx + sx + sy); });
    CTerrain* centre = nullptr;
    ASSERT_TRUE(m_map->GetTerrainPointer(4, &centre));
    // A cell spans 128 samples, and the height formula encodes the cell. Sample 130 is therefore
    // sample 2 of the east neighbour, -2 is 126 of the row to the north, and (-3, 131) is (125, 3)
    // of cell (0, 2), giving 20000 + 128.
    EXPECT_EQ(centre->WE_GetHeightMapValue(5, 6), 10000 + 1000 + 11);
    EXPECT_EQ(centre->WE_GetHeightMapValue(130, 6), 10000 + 2000 + 2 + 6);
    EXPECT_EQ(centre->WE_GetHeightMapValue(5, -2), 1000 + 5 + 126);
    EXPECT_EQ(centre->WE_GetHeightMapValue(-3, 131), 20000 + 125 + 3);
}

TEST_F(MapOutdoorTest, ThePatchWindowFollowsTheCentreAcrossCells)
{
    Flat(1000);
    // The radius is in height samples and a patch spans 16 of them, so the window is 256 / 16 = 16
    // patches wide. The list has two more on each axis, 18 in total.
    m_map->SetViewRadius(128);
    m_map->BuildTerrainPatchProxyList();
    ASSERT_EQ(m_map->GetPatchCount(), 18);
    EXPECT_EQ(m_map->GetIndexCount(0), 574);
    EXPECT_EQ(m_map->GetIndexCount(1), 648);
    EXPECT_EQ(m_map->GetIndexCount(2), 552);
    // Needs the patch count from the list built above; the test below shows that without patches
    // there is no tree.
    m_map->BuildQuadTree();
    CTerrainQuadtreeNode* root = m_map->GetQuadTreeRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Size, 18);
    ASSERT_NE(root->children[CTerrainQuadtreeNode::NE], nullptr);
    // The 18 columns split at 9. The eastern half again has 9, and 9 / 2 rounds down to 4, so its
    // own eastern child starts at 13.
    EXPECT_EQ(root->children[CTerrainQuadtreeNode::NE]->x0, 9);
    EXPECT_EQ(root->children[CTerrainQuadtreeNode::NE]->children[CTerrainQuadtreeNode::NE]->x0, 13);

    // Centre patch (4, 4) of cell (1, 1): the window covers 16 columns from sample -64 to 192.
    m_map->RefreshTerrainPatchProxies(64, 64);
    int used = 0;
    for (int i = 0; i < 18 * 18; ++i)
        used += m_map->GetPatchProxy(i)->isUsed();
    EXPECT_EQ(used, 16 * 16);
    // Row 0, column 16: the first of the two spare columns, which hold no patch.
    EXPECT_FALSE(m_map->GetPatchProxy(16)->isUsed());
    const CTerrainPatchProxy* northWest = m_map->GetPatchProxy(0);
    EXPECT_TRUE(northWest->isUsed());
    EXPECT_EQ(northWest->GetTerrainNum(), 0);
    // The window starts at sample -64, which is sample 64 of the neighbouring cell, so patch 64 /
    // 16 = 4 on both axes. With 8 patches in a row that is number 36.
    EXPECT_EQ(northWest->GetPatchNum(), 4 * 8 + 4);
    const CTerrainPatchProxy* centre = m_map->GetPatchProxy(8 + 8 * 18);
    EXPECT_EQ(centre->GetTerrainNum(), 4);
    EXPECT_EQ(centre->GetPatchNum(), 4 * 8 + 4);
    EXPECT_EQ(centre->GetTerrainPatchPtr()->GetMinX(), 25600.0f + 4 * 3200.0f);

    // The root's sphere holds every used patch.
    EXPECT_NEAR(root->center.x, 25600.0f + 4 * 3200.0f, 1.0f);
    // Half the window is 8 patches, 25600 units, but the corners lie further out along the
    // diagonal, so the sphere must be larger.
    EXPECT_GT(root->radius, 8 * 3200.0f);

    m_map->Clear();
    EXPECT_EQ(m_map->GetPatchCount(), 0);
    EXPECT_EQ(m_map->GetQuadTreeRoot(), nullptr);
}

TEST_F(MapOutdoorTest, AnAbsurdViewRadiusBuildsNoPatchWindow)
{
    CMapOutdoor map;
    // By the rule above this would ask for 131074 patches a side, a total that no longer fits in
    // 32 bits.
    map.SetViewRadius(1 << 20);
    map.BuildTerrainPatchProxyList();
    EXPECT_EQ(map.GetPatchCount(), 0);
    map.BuildQuadTree();
    EXPECT_EQ(map.GetQuadTreeRoot(), nullptr);
}
} // namespace
