/*
 * Loads packed maps through a map manager and checks what it answers before, after and without a
 * successful load. The AllocMap override supplies real outdoor maps, so a load runs through the
 * property, setting and cell files that were packed. Tests add their packs first and then take the
 * manager from Manager(), which makes it on first use. The map's own environment file has fog at
 * 111 and the sky box replacement has it at 222, so the fog distance alone tells which file is
 * current.
 */
#include "MapPackFixture.h"

#include "graphics/ShaderFx.h"
#include "world/MapManager.h"

#include <gmock/gmock.h>

namespace
{
class COutdoorMapManager : public CMapManager
{
protected:
    std::unique_ptr<CMapBase> AllocMap() override { return std::make_unique<CMapOutdoor>(); }
};

class MapManagerLoadTest : public CMapPackFixture
{
protected:
    void TearDown() override
    {
        // The manager and its map go first, so neither outlives what the base fixture takes down.
        m_manager.reset();
        // Software tiling is latched process-wide; later tests expect the start value.
        CTilingSwitch::Use(true);
        CMapPackFixture::TearDown();
    }

    CMapManager& Manager()
    {
        // Initialize runs once, when the manager is made; later calls hand back the same manager
        // with its state kept, so a test that needs a cleared map calls Initialize itself.
        if (!m_manager)
        {
            m_manager = std::make_unique<COutdoorMapManager>();
            m_manager->Initialize();
        }
        return *m_manager;
    }

    std::unique_ptr<COutdoorMapManager> m_manager;
};

TEST_F(MapManagerLoadTest, OnlyOutdoorMapsLoad)
{
    AddMap("maps\\inside", 1, 1, 1000, 0, "Indoor");
    AddMap("maps\\odd", 1, 1, 1000, 0, "Cave");
    struct Case
    {
        const char* name;
        const char* log;
    };
    // The missing map has no property file to give a type, so it ends in the same message as the
    // unknown type.
    const Case cases[] = {
        {"maps\\inside", "CMapManager::LoadMap() Indoor Map Load Failed"},
        {"maps\\odd", "CMapManager::LoadMap() Invalid Map Type"},
        {"maps\\missing", "CMapManager::LoadMap() Invalid Map Type"},
    };
    for (const Case& c : cases)
    {
        Manager().Initialize(); // the warp clears the map object before every load
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(Manager().LoadMap(c.name, 100.0f, 100.0f, 0.0f)) << c.name;
        EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr(c.log)) << c.name;
        EXPECT_FALSE(Manager().IsMapReady());
    }
}

TEST_F(MapManagerLoadTest, ALoadedMapIsReadyWithItsOwnEnvironmentAndAnswersQueries)
{
    // Attribute 0x01 fills every cell, so the attribute queries below hold wherever they look. Raw
    // height 1000 at height scale 0.5 puts the flat ground at 500.
    AddMap("maps\\field", 2, 2, 1000, 0x01);
    CMapManager& manager = Manager();
    // Without a ready map the queries give their neutral values.
    EXPECT_EQ(manager.GetShadowMapColor(10.0f, 10.0f), -1);
    EXPECT_FALSE(manager.isAttrOn(10.0f, 10.0f, 1));
    EXPECT_FALSE(manager.isPhysicalCollision(D3DXVECTOR3(10.0f, -10.0f, 0.0f)));

    ASSERT_TRUE(manager.LoadMap("maps\\field", 100.0f, 100.0f, 0.0f));
    EXPECT_TRUE(manager.IsMapReady());
    ASSERT_NE(manager.GetCurrentEnvironmentData(), nullptr);
    EXPECT_FLOAT_EQ(manager.GetCurrentEnvironmentData()->GetFogNearDistance(), 111.0f);

    EXPECT_GT(manager.GetTerrainHeight(300.0f, 300.0f), 0.0f);
    EXPECT_TRUE(manager.isAttrOn(300.0f, 300.0f, 1));
    EXPECT_TRUE(manager.isAttrOn(int32_t(300), int32_t(300), 1));
    // Actors keep y negated: the physics world turns it back.
    EXPECT_TRUE(manager.isPhysicalCollision(D3DXVECTOR3(300.0f, -300.0f, 0.0f)));
    // The manager is itself the physics world that the singleton hands out.
    EXPECT_EQ(IAbstractPhysicsWorld::GetSingletonPtr(), &manager);
    uint8_t attr = 0;
    EXPECT_TRUE(manager.GetAttr(300.0f, 300.0f, &attr));
    EXPECT_EQ(attr, 0x01);
    EXPECT_NE(manager.GetShadowMapColor(300.0f, 300.0f), -1);

    manager.SetRenderSort(1);
    EXPECT_EQ(manager.GetRenderSort(), 1);

    // The cameras' terrain probe: a segment down through the ground meets it; one that stops
    // above it does not.
    const D3DXVECTOR3 down(0.0f, 0.0f, -1.0f);
    D3DXVECTOR3 hit(0.0f, 0.0f, 0.0f);
    // The probe starts at z 5000 over ground at 500: 10000 units down ends at -5000 and crosses
    // it, 100 units down ends at 4900 and does not.
    const D3DXVECTOR3 from(300.0f, -300.0f, 5000.0f);
    EXPECT_TRUE(manager.PickTerrainSegment(from, from + down * 10000.0f, down, 10000.0f, &hit));
    EXPECT_NEAR(hit.z, manager.GetTerrainHeight(300.0f, 300.0f), 20.0f);
    EXPECT_FALSE(manager.PickTerrainSegment(from, from + down * 100.0f, down, 100.0f, &hit));
}

TEST_F(MapManagerLoadTest, TheSkyBoxModeReplacesTheEnvironmentWhenItsFileExists)
{
    AddMap("maps\\field", 1, 1);
    AddPack({{"d:/quor vuva/environment/dawnmistwood.msenv", mappack::Text(mappack::EnvironmentText(222.0f))}});
    CMapManager& manager = Manager();
    ASSERT_TRUE(manager.LoadMap("maps\\field", 100.0f, 100.0f, 0.0f));

    struct Case
    {
        int32_t mode;
        float fogNear;
    };
    // Mode 1's file is not in the packs: the map's own file is registered instead.
    const Case cases[] = {{11, 222.0f}, {0, 111.0f}, {1, 111.0f}, {11, 222.0f}, {30, 111.0f}};
    // Mode 11 comes both first and fourth, so the replacement must work again after the map's own
    // file has been current in between.
    for (const Case& c : cases)
    {
        manager.SetSkyBoxMode(c.mode);
        manager.SelectEnvironmentData(0, false);
        ASSERT_NE(manager.GetCurrentEnvironmentData(), nullptr);
        EXPECT_FLOAT_EQ(manager.GetCurrentEnvironmentData()->GetFogNearDistance(), c.fogNear) << c.mode;
    }
}

TEST_F(MapManagerLoadTest, TheDungeonLightKeepsTheOwnEnvironmentOfAHiddenTerrain)
{
    AddMap("maps\\cave", 1, 1, 1000, 0, "Outdoor", "TerrainVisible 0\n");
    AddPack({{"d:/quor vuva/environment/dawnmistwood.msenv", mappack::Text(mappack::EnvironmentText(222.0f))}});
    CMapManager& manager = Manager();
    manager.SetSkyBoxMode(11);
    ShaderFx::Settings().dungeonLight = 1;
    // Mode 11 is set and its file is packed, so what keeps the fog at 111 is the dungeon light
    // together with TerrainVisible 0.
    ASSERT_TRUE(manager.LoadMap("maps\\cave", 100.0f, 100.0f, 0.0f));
    EXPECT_FLOAT_EQ(manager.GetCurrentEnvironmentData()->GetFogNearDistance(), 111.0f);
    ShaderFx::Settings().dungeonLight = 0;
    // The choice is made again at selection: with the light off, selecting index 0 gives 222
    // without a new load or mode change.
    manager.SelectEnvironmentData(0, false);
    EXPECT_FLOAT_EQ(manager.GetCurrentEnvironmentData()->GetFogNearDistance(), 222.0f);
}

TEST_F(MapManagerLoadTest, QueriesWithoutAMapObjectLogOrGiveNeutralValues)
{
    // A local manager on which Initialize is not called, so it has no map object; the fixture's
    // Manager() would make one.
    COutdoorMapManager manager;
    ::testing::internal::CaptureStderr();
    EXPECT_FLOAT_EQ(manager.GetTerrainHeight(1.0f, 2.0f), 0.0f);
    EXPECT_THAT(
        ::testing::internal::GetCapturedStderr(),
        ::testing::HasSubstr("CMapManager::GetTerrainHeight(1.000000, 2.000000) - Accessing in a not initialized map"));
    int32_t water = 0;
    EXPECT_FALSE(manager.GetWaterHeight(1, 2, &water));
    // The outputs start at -1, so a 0 afterwards shows that the call wrote them even without a
    // map.
    int32_t layers = -1, patches = -1;
    float ratio = -1.0f;
    EXPECT_TRUE(manager.GetRenderedSplatNum(&layers, &patches, &ratio).empty());
    EXPECT_EQ(layers, 0);
    EXPECT_EQ(patches, 0);
    int32_t baseX = -1, baseY = -1;
    manager.GetBaseXY(&baseX, &baseY);
    EXPECT_EQ(baseX, 0);
    EXPECT_EQ(manager.GetRenderSort(), 0);
    EXPECT_FALSE(manager.LoadMap("maps\\field", 0.0f, 0.0f, 0.0f));
    D3DXVECTOR3 hit;
    EXPECT_FALSE(manager.PickTerrainSegment(D3DXVECTOR3(0, 0, 100), D3DXVECTOR3(0, 0, -100), D3DXVECTOR3(0, 0, -1),
                                            200.0f, &hit));
}
} // namespace
