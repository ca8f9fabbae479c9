#include "MapPackFixture.h"

#include "graphics/BaseCollisionInstance.h"
#include "graphics/CullingManager.h"
#include "graphics/GraphicObjectInstance.h"
#include "interface/AbstractCharacterManager.h"
#include "platform/window/MessageBox.h"
#include "world/PythonBackground.h"
#include "world/SpeedTreeWrapper.h"

#include "TreeWriter.h"

#include <gmock/gmock.h>

#include <climits>
#include <fstream>
#include <limits>

namespace
{
// A scene object with one sphere collision shape and up to eight portal ids.
class CSceneryObject final : public CGraphicObjectInstance
{
public:
    // Builds the whole object in one step, so a test only has to declare it to have it found by
    // the scenery queries.
    CSceneryObject(const D3DXVECTOR3& centre, float radius, const std::vector<uint8_t>& portals = {})
        : m_centre(centre), m_radius(radius)
    {
        // The position in the list becomes the portal slot. A 0 in the list is stored like any
        // other id, which the portal test uses as an end mark.
        for (std::size_t i = 0; i < portals.size(); ++i)
            SetPortal(uint32_t(i), portals[i]);
        SCollisionShapeRecord record;
        record.type = COLLISION_SHAPE_SPHERE;
        record.position[0] = centre.x;
        record.position[1] = centre.y;
        record.position[2] = centre.z;
        record.dimensions[0] = radius;
        D3DXMATRIX identity;
        D3DXMatrixIdentity(&identity);
        // The sphere's centre is already in world coordinates, so the collision shape is added
        // with the identity matrix; another matrix would move it away from the bounding sphere.
        AddCollision(record, identity);
        // Comes last, when centre and radius are set. A culling manager has to exist by then,
        // which is why the tests create one before their objects.
        RegisterBoundingSphere();
    }
    // Drops the collision shapes with the object. The objects are locals of a test, so this
    // happens before the fixture destroys the collision system.
    ~CSceneryObject() override { ClearCollision(); }

    uint32_t GetType() const override { return 0x5343454E; }
    void GetBoundingSphere(D3DXVECTOR3& centre, float& radius) override
    {
        centre = m_centre;
        radius = m_radius;
    }
    void OnRender() override {}
    void OnBlendRender() override {}
    void OnRenderToShadowMap() override {}
    void OnRenderShadow() override {}
    void OnRenderPCBlocker() override {}
    void OnUpdateCollisionData(const std::vector<SCollisionShapeRecord>*) override {}
    void OnUpdateHeightInstance(CAttributeData*) override {}
    bool OnGetObjectHeight(float, float, float*) override { return false; }

private:
    D3DXVECTOR3 m_centre;
    float m_radius;
};

// A character whose collision answers are scripted; it records what the map asks of it.
class CScriptedCharacter final : public CPythonBackground::IAdvancingCharacter
{
public:
    // Follows the public position, so a test moves the character by assigning to it. The radius is
    // fixed at 100.
    void GetBoundingSphere(D3DXVECTOR3& centre, float& radius) override
    {
        centre = position;
        radius = 100.0f;
    }
    const CGraphicObjectInstance* GetSceneObject() const override { return nullptr; }
    // Logs the question and gives the scripted answer without looking at the object, so the
    // outcome depends on the test's flags and not on geometry.
    bool AdjustCollisionWith(CGraphicObjectInstance&) override
    {
        calls.push_back("adjust");
        return adjusts;
    }
    bool TestCollisionWith(CGraphicObjectInstance&) override
    {
        calls.push_back("test");
        return collides;
    }
    void CancelFrameMovement() override { calls.push_back("cancel"); }
    // Leaves no entry in calls, so the expected lists hold only collision and movement calls.
    bool IsAdvancingCheckSkipped() override { return skipped; }
    void Stop() override { calls.push_back("stop"); }
    void MoveToDestination() override { calls.push_back("move"); }

    D3DXVECTOR3 position{0.0f, 0.0f, 0.0f};
    bool skipped = false;
    bool adjusts = false;
    bool collides = false;
    // The order of entries matters: the tests compare the whole list, so an extra call or a
    // changed order fails.
    std::vector<std::string> calls;
};

// The character registry as the map sees it: which shadows it was asked to draw.
class CShadowCasters final : public IAbstractCharacterManager
{
public:
    // The registry is never handed to the background. Declaring it in a test is enough for the
    // shadow step to reach it.
    void Destroy() override {}
    CInstanceBase* GetInstancePtr(uint32_t) override { return nullptr; }
    void RenderShadowMainInstance() override { calls.push_back("main"); }
    void RenderShadowAllInstances() override { calls.push_back("all"); }

    std::vector<std::string> calls;
};

class PythonBackgroundTest : public CMapPackFixture
{
protected:
    void SetUp() override
    {
        CMapPackFixture::SetUp();
        // Message boxes are collected instead of shown. Without the handler the missing property
        // pack, reported on the first Initialize, would open one.
        platform::SetMessageBoxHandler(
            [this](const std::string& text, const std::string&, platform::NativeWindow*) { m_boxes.push_back(text); });
        // Each line holds a map name, its global base x and y and its size in cells. A cell is
        // 25600 wide, so maps\field covers x from 25600 to 76799 and y from 51200 to 102399, while
        // map_n_snowm_01 covers 0 to 25599 on both axes. The temporary stream closes at the end of
        // the statement, so the file is complete before anything reads it.
        std::ofstream("AtlasInfo.txt") << "maps\\field 25600 51200 2 2\n"
                                          "map_n_snowm_01 0 0 1 1\n"
                                          "Hall_WEDDING 512000 0 1 1\n"
                                          "maps\\cave 1024000 0 1 1\n";
        // The base position repeats the one in the atlas line, because both describe the same
        // place. Attribute 0x01 on the whole map gives the attribute query something to find.
        AddMap("maps\\field", 2, 2, 1000, 0x01, "Outdoor", "BasePosition 25600 51200\n");
        AddMap("map_n_snowm_01", 1, 1);
        AddMap("Hall_WEDDING", 1, 1);
        AddMap("maps\\cave", 1, 1);
    }

    void TearDown() override
    {
        // The background goes first, while the collision system, the packs and the message box
        // handler are still in place. The handler refers to this fixture, so it has to be removed
        // before the fixture ends.
        m_background.reset();
        platform::SetMessageBoxHandler(nullptr);
        // Puts the process-wide switch back on, whatever value the test left it with.
        CTilingSwitch::Use(true);
        CBaseCollisionInstance::DestroySystem();
        CMapPackFixture::TearDown();
    }

    // Creates the background on first use, so a test can prepare packs or a culling manager before
    // it exists. Later calls return the same object.
    CPythonBackground& Background()
    {
        if (!m_background)
        {
            m_background = std::make_unique<CPythonBackground>();
            // The callback returns m_settings as it is at the time of the call, so a change made
            // after a warp is seen the next time the background asks.
            m_background->SetSettingsSource([this] { return m_settings; });
        }
        return *m_background;
    }

    // The warp sequence of the network layer.
    void WarpTo(int32_t x, int32_t y)
    {
        CPythonBackground& background = Background();
        // Destroy also runs before the very first map, when nothing is loaded yet. Values such as
        // the tree level, the sky box mode and registered dungeon names are kept through this
        // sequence, as tests below rely on.
        background.Destroy();
        background.Initialize();
        background.Warp(x, y);
    }

    // Starts with default values; tests change single fields before or after a warp.
    CPythonBackground::SSystemSettings m_settings;
    std::unique_ptr<CPythonBackground> m_background;
    std::vector<std::string> m_boxes;
};

TEST_F(PythonBackgroundTest, BeforeAnyMapTheViewDistanceAndSwitchesGiveTheirDefaults)
{
    CPythonBackground& background = Background();
    EXPECT_FLOAT_EQ(background.GetFarClip(), 50000.0f);
    background.SetViewDistanceSet(0, 9000.0f); // no map object: nothing
    int32_t index = 0;
    float fogStart = 0.0f, fogEnd = 0.0f, farClip = 0.0f;
    background.GetDistanceSetInfo(&index, &fogStart, &fogEnd, &farClip);
    // The defaults are fixed values and do not follow the shares that SetViewDistanceSet uses
    // later, where the fog starts at half the far clip and ends at 0.7 of it.
    EXPECT_EQ(index, 4);
    EXPECT_FLOAT_EQ(fogStart, 10000.0f);
    EXPECT_FLOAT_EQ(fogEnd, 15000.0f);
    EXPECT_FLOAT_EQ(farClip, 50000.0f);
    // These setters report false while there is no map to apply them to.
    EXPECT_FALSE(background.SetShadowLevel(3));
    EXPECT_FALSE(background.SetVisiblePart(1, false));
    EXPECT_FALSE(background.SetSplatLimit(10));
    EXPECT_EQ(background.GetCurrentMapNameString(), "");
    // The general game map interface and the background are the same object, so code that knows
    // only the interface reaches this one.
    EXPECT_EQ(IAbstractGameMap::GetSingletonPtr(), &background);
}

TEST_F(PythonBackgroundTest, WarpLoadsTheAtlasEntryHoldingThePosition)
{
    CPythonBackground& background = Background();
    ASSERT_EQ(background.GetAtlasInfo().size(), 4u);
    // The last x inside the map is 25600 + 2 * 25600 - 1 = 76799. One step further is outside, so
    // the start of an entry belongs to it and its end does not.
    const CMapManager::TMapInfo* info = background.GlobalPositionToMapInfo(25600 + 51199, 51200);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_strName, "maps\\field");
    EXPECT_EQ(background.GlobalPositionToMapInfo(25600 + 51200, 51200), nullptr);

    ::testing::internal::CaptureStderr();
    // No atlas entry holds negative positions. The warp logs the position and leaves the
    // background without a ready map.
    WarpTo(-5, -5);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("NOT_FOUND_GLOBAL_POSITION(-5, -5)"));
    EXPECT_FALSE(background.IsMapReady());

    WarpTo(25600 + 300, 51200 + 300);
    ASSERT_TRUE(background.IsMapReady());
    EXPECT_STREQ(background.GetCurrentMapName(), "maps\\field");
    int32_t x = 25600 + 300, y = 51200 + 300;
    // Converts both values in place by taking off the map's base: 25900 - 25600 = 300 and 51500 -
    // 51200 = 300.
    background.GlobalPositionToLocalPosition(x, y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 300);
    background.LocalPositionToGlobalPosition(x, y);
    EXPECT_EQ(x, 25900);
    // The characters' map queries reach the loaded map; a ray straight down meets the ground.
    EXPECT_TRUE(background.isAttrOn(300.0f, 300.0f, 1));
    // The ray works in world coordinates, where y is negated, so it starts at y = -300. The height
    // and attribute queries take the same spot as (300, 300).
    const CMapOutdoor::SRay ray(D3DXVECTOR3(300.0f, -300.0f, 5000.0f), D3DXVECTOR3(0.0f, 0.0f, -1.0f), 10000.0f);
    D3DXVECTOR3 hit(0.0f, 0.0f, 0.0f);
    ASSERT_TRUE(background.GetTerrainPickingPoint(ray, &hit));
    // The picked point may differ from the sampled height by up to 20 units, so the check allows
    // for that.
    EXPECT_NEAR(hit.z, background.GetTerrainHeight(300.0f, 300.0f), 20.0f);
    EXPECT_GT(background.GetCharacterHeight(300.0f, 300.0f, 0.0f), 0.0f);
}

TEST_F(PythonBackgroundTest, TheFarClipOfAnUnsetViewDistanceSetIsRepairedOnce)
{
    WarpTo(25600 + 300, 51200 + 300);
    CPythonBackground& background = Background();
    ::testing::internal::CaptureStderr();
    EXPECT_FLOAT_EQ(background.GetFarClip(), 25600.0f);
    // The second call must give the same value without a new log line, which shows that the first
    // one stored the repaired distance.
    EXPECT_FLOAT_EQ(background.GetFarClip(), 25600.0f);
    const std::string log = ::testing::internal::GetCapturedStderr();
    const std::string line = "CPythonBackground::GetFarClip m_eViewDistanceNum=0";
    ASSERT_NE(log.find(line), std::string::npos);
    // The search starts one character after the first hit, so anything it finds would be a second
    // message.
    EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos);

    // The map's own environment has "reserved" 1: the selected set overrides its fog.
    background.SetViewDistanceSet(0, 10000.0f);
    EXPECT_FLOAT_EQ(background.GetFarClip(), 10000.0f);
    // Set 0 is the selected one, so its new distance takes effect at once: fog from 10000 * 0.5 =
    // 5000 to 10000 * 0.7 = 7000, and a sky box scale of 10000 * 0.6 = 6000.
    EXPECT_FLOAT_EQ(background.GetCurrentEnvironmentData()->GetFogNearDistance(), 5000.0f);
    EXPECT_FLOAT_EQ(background.GetCurrentEnvironmentData()->GetFogFarDistance(), 7000.0f);
    EXPECT_FLOAT_EQ(background.GetCurrentEnvironmentData()->v3SkyBoxScale[0], 6000.0f);

    // A set that is not selected is only stored; the far clip changes when the set is selected two
    // lines below.
    background.SetViewDistanceSet(2, 20000.0f);
    EXPECT_FLOAT_EQ(background.GetFarClip(), 10000.0f); // set 0 stays selected
    background.SelectViewDistanceNum(2);
    int32_t index = 0;
    float fogStart = 0.0f, fogEnd = 0.0f, farClip = 0.0f;
    background.GetDistanceSetInfo(&index, &fogStart, &fogEnd, &farClip);
    EXPECT_EQ(index, 2);
    EXPECT_FLOAT_EQ(fogStart, 10000.0f);
    EXPECT_FLOAT_EQ(fogEnd, 14000.0f);
    EXPECT_FLOAT_EQ(farClip, 20000.0f);
}

// The view distance is chosen every frame: while no map gives an environment that is logged
// once, and again only after an environment was there in between.
TEST_F(PythonBackgroundTest, AMissingEnvironmentIsLoggedOnceUntilOneIsThere)
{
    CPythonBackground& background = Background();
    const std::string line = "SelectViewDistanceNum(int eNum=0) mc_pcurEnvironmentData is Null";
    // Counts how often the message occurs in a captured log, moving one character past each hit.
    const auto count = [&](const std::string& log) {
        std::size_t found = 0;
        for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
            ++found;
        return found;
    };
    // Initialize without a warp leaves the background with no map and so with no environment.
    background.Destroy();
    background.Initialize();
    ::testing::internal::CaptureStderr();
    for (int frame = 0; frame < 3; ++frame)
        background.SelectViewDistanceNum(0);
    EXPECT_EQ(count(::testing::internal::GetCapturedStderr()), 1u);

    WarpTo(25600 + 300, 51200 + 300);
    ::testing::internal::CaptureStderr();
    // Selecting a distance while an environment is there arms the message again. After the map is
    // gone, the two further calls must log it once between them.
    background.SelectViewDistanceNum(0);
    background.Destroy();
    background.Initialize();
    background.SelectViewDistanceNum(0);
    background.SelectViewDistanceNum(0);
    EXPECT_EQ(count(::testing::internal::GetCapturedStderr()), 1u);
}

TEST_F(PythonBackgroundTest, ShadowLevelsConfigureTheMapShadows)
{
    WarpTo(25600 + 300, 51200 + 300);
    CPythonBackground& background = Background();
    // The pointer is valid for this test because no later step warps or destroys the map.
    CMapOutdoor* map = background.GetOutdoorMap();
    ASSERT_NE(map, nullptr);
    struct Case
    {
        int32_t level;
        bool mapShadow;
        bool characterShadow;
        uint32_t size;
    };
    // The order of the cases is part of the test. Level 0 comes once after level 1, where the
    // character shadow is already off, and once after level 3, where it is on and stays on. Level
    // 3 after level 5 shows that the texture size also goes back down from 2048 to 512.
    const Case cases[] = {
        {2, true, true, 512},  {1, true, false, 512}, {0, false, false, 512}, {4, true, true, 1024},
        {5, true, true, 2048}, {3, true, true, 512},  {0, false, true, 512}, // level 0 leaves the character switch
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(background.SetShadowLevel(c.level));
        EXPECT_EQ(map->GetDrawShadow(), c.mapShadow) << c.level;
        EXPECT_EQ(map->GetDrawCharacterShadow(), c.characterShadow) << c.level;
        EXPECT_EQ(map->GetShadowTextureSize(), c.size) << c.level;
    }
    // Unknown levels are stored and change nothing; the settings' level is applied on refresh.
    EXPECT_TRUE(background.SetShadowLevel(9));
    EXPECT_EQ(background.GetShadowLevel(), 9);
    // Still off from the last case, level 0: the unknown level did not touch the map.
    EXPECT_FALSE(map->GetDrawShadow());
    // Changing the settings alone does nothing to the map; RefreshShadowLevel reads them and
    // applies level 5, hence 2048.
    m_settings.shadowLevel = 5;
    background.RefreshShadowLevel();
    EXPECT_EQ(map->GetShadowTextureSize(), 2048u);
}

TEST_F(PythonBackgroundTest, DungeonMapsAreRegisteredNamesOrNamesWithADungeonWord)
{
    CPythonBackground& background = Background();
    struct Case
    {
        int32_t x;
        const char* name;
        bool dungeon;
    };
    // None of these names is registered yet, so Hall_WEDDING counts as a dungeon map by its name
    // alone.
    const Case cases[] = {
        {25600 + 300, "maps\\field", false},
        {512000 + 300, "Hall_WEDDING", true},
        {1024000 + 300, "maps\\cave", false},
    };
    for (const Case& c : cases)
    {
        // Only maps\field has a base y other than 0, so its warp needs 51200 added to land inside
        // the map.
        WarpTo(c.x, 300 + (c.x == 25600 + 300 ? 51200 : 0));
        EXPECT_STREQ(background.GetCurrentMapName(), c.name);
        EXPECT_EQ(background.IsDungeonMap(), c.dungeon) << c.name;
    }
    // A registered name is a dungeon map; its warp also turns on the portal visibility.
    background.RegisterDungeonMapName("maps\\cave");
    // The query sees the new name at once, for the map that is already loaded. The flags of the
    // map object are checked only after another warp.
    EXPECT_TRUE(background.IsDungeonMap());
    WarpTo(1024000 + 300, 300);
    EXPECT_TRUE(background.GetOutdoorMap()->IsDungeonMap());
    EXPECT_TRUE(background.GetOutdoorMap()->GetPortalFilter());
}

TEST_F(PythonBackgroundTest, RainFollowsTheSettingsExceptOnDungeonMaps)
{
    m_settings.weather.rainLevel = 2;
    WarpTo(25600 + 300, 51200 + 300);
    CPythonBackground& background = Background();
    // The rain level is taken from the settings during Update, not by the warp alone. Level 2 also
    // switches the sky box to mode 11.
    background.Update(300.0f, -300.0f, 0.0f);
    EXPECT_EQ(background.GetRain().GetLevel(), 2);
    EXPECT_EQ(background.GetWeather().GetAppliedRainEnvironment(), 11);
    EXPECT_EQ(background.GetSkyBoxMode(), 11);

    WarpTo(512000 + 300, 300);
    // The settings still ask for level 2, so the 0 comes from the map being a dungeon map.
    background.Update(300.0f, -300.0f, 0.0f);
    EXPECT_EQ(background.GetRain().GetLevel(), 0);
}

TEST_F(PythonBackgroundTest, PortalIdsAboveThePlayerAreCollectedOnDungeonMaps)
{
    // Has to exist before the objects below, which register their bounding spheres when they are
    // built.
    CCullingManager culling;
    // Registered before the warp, because the portal visibility is turned on while the map is
    // being entered.
    Background().RegisterDungeonMapName("maps\\cave");
    WarpTo(1024000 + 300, 300);
    CPythonBackground& background = Background();
    // The ray rises from (x, -y, z) of the actor position.
    CSceneryObject roof(D3DXVECTOR3(300.0f, 300.0f, 2000.0f), 500.0f, {3, 5, 0, 9});
    CSceneryObject aside(D3DXVECTOR3(9000.0f, 9000.0f, 2000.0f), 500.0f, {7});
    // The actor at (300, -300, 0) sends the ray up from (300, 300, 0). It passes through the
    // middle of the roof at height 2000 and misses the other object, whose centre is thousands of
    // units away.
    background.Update(300.0f, -300.0f, 0.0f);
    // A 0 ends an object's list; objects off the upward ray give nothing.
    EXPECT_EQ(background.GetPortalIds(), (std::set<int32_t>{3, 5}));
}

TEST_F(PythonBackgroundTest, TargetEffectsWaitForTheTerrainUnderThem)
{
    WarpTo(25600 + 300, 51200 + 300);
    CPythonBackground& background = Background();
    std::vector<uint32_t> asked;
    // Fills in a position for any id but reports success only for 7, and notes each id it was
    // asked for.
    background.SetCharacterPositionSource([&asked](uint32_t vid, D3DXVECTOR3* position) {
        asked.push_back(vid);
        *position = D3DXVECTOR3(300.0f, -300.0f, 10.0f);
        return vid == 7;
    });
    // Outside the loaded cells the terrain height is 0: the effect waits.
    background.CreateTargetEffect(1, 25600 + 200000, 51200 + 200000);
    background.CreateTargetEffect(1, 25600 + 300000, 51200 + 300000); // already pending: kept as it was
    ASSERT_EQ(background.GetPendingTargetEffects().size(), 1u);
    // Stored relative to the map base with y negated: x is 225600 - 25600 = 200000 and y is 51200
    // - 251200 = -200000. The second request with 300000 left no trace.
    EXPECT_EQ(background.GetPendingTargetEffects().at(1), std::make_pair(200000, 51200 - (51200 + 200000)));
    // The update tries again, finds no ground there and keeps the effect waiting.
    background.Update(300.0f, -300.0f, 0.0f);
    EXPECT_EQ(background.GetPendingTargetEffects().size(), 1u);
    background.DeleteTargetEffect(1);
    EXPECT_TRUE(background.GetPendingTargetEffects().empty());
    // A position at the edge of the whole numbers waits at the edge instead of overflowing.
    background.CreateTargetEffect(3, INT32_MIN, INT32_MIN);
    // INT32_MIN - 25600 would fall below the range and stays at INT32_MIN. For y the value is
    // subtracted from the base, so 51200 - INT32_MIN would exceed the range and stops at
    // INT32_MAX.
    EXPECT_EQ(background.GetPendingTargetEffects().at(3), std::make_pair(INT32_MIN, INT32_MAX));
    background.DeleteTargetEffect(3);

    // Effects that follow a character ask for its position every update; a position effect of
    // the same id is then refused.
    background.CreateCharacterTargetEffect(2, 7);
    background.CreateCharacterTargetEffect(2, 8); // the first pair stays
    // This spot lies on loaded ground, so only the id already in use keeps the effect from being
    // made.
    background.CreateTargetEffect(2, 25600 + 300, 51200 + 300);
    EXPECT_TRUE(background.GetPendingTargetEffects().empty());
    background.Update(300.0f, -300.0f, 0.0f);
    // One update gives exactly one question, for character 7. Character 8 is not asked for, so the
    // second pair was dropped.
    EXPECT_EQ(asked, std::vector<uint32_t>{7});
    background.DeleteTargetEffect(2);
    EXPECT_TRUE(background.GetTargetEffects().empty());
}

TEST_F(PythonBackgroundTest, AdvancingIsCheckedAgainstTheSceneryAroundTheCharacter)
{
    // Declared before the rock, so it is there when the rock registers and is destroyed after it.
    CCullingManager culling;
    CSceneryObject rock(D3DXVECTOR3(300.0f, -300.0f, 0.0f), 200.0f);
    // The objects must be sorted in before a query can find them. This test never calls the
    // background's Update, so it does the step by hand.
    culling.Update(); // the background's update does this every frame
    CScriptedCharacter character;
    // Same centre as the rock, so the two spheres overlap and the rock is found as scenery near
    // the character.
    character.position = D3DXVECTOR3(300.0f, -300.0f, 0.0f);

    // Without a ready map every character must stop; a skipped one is never tested.
    character.skipped = true;
    // The skip is looked at before the map: even with no map ready, a skipped character is told to
    // go on.
    EXPECT_FALSE(Background().CheckAdvancing(character));
    character.skipped = false;
    EXPECT_TRUE(Background().CheckAdvancing(character));
    EXPECT_TRUE(character.calls.empty());

    WarpTo(25600 + 300, 51200 + 300);
    struct Case
    {
        bool adjusts;
        bool collides;
        bool stops;
        std::vector<std::string> calls;
    };
    // The adjustment is asked first, and if it changes nothing the collision is not tested at all,
    // even though the first case would report one. After an adjustment the test decides: a hit
    // stops the character and returns true, a miss sends it on to its destination.
    const std::vector<Case> cases = {
        {false, true, false, {"adjust"}},
        {true, true, true, {"adjust", "test", "stop"}},
        {true, false, false, {"adjust", "test", "move"}},
    };
    for (const Case& c : cases)
    {
        // Each case starts from an empty list, since the calls of the previous one would otherwise
        // be compared as well.
        character.calls.clear();
        character.adjusts = c.adjusts;
        character.collides = c.collides;
        EXPECT_EQ(Background().CheckAdvancing(character), c.stops);
        EXPECT_EQ(character.calls, c.calls);
    }

    // The map manager's collision check cancels the frame's movement on a hit.
    character.calls.clear();
    character.collides = true;
    // This check does not try an adjustment, although the last case left adjusts on; it tests and
    // cancels directly.
    EXPECT_TRUE(Background().CheckCharacterCollision(character));
    EXPECT_EQ(character.calls, (std::vector<std::string>{"test", "cancel"}));
    // About 6650 units from the rock, far more than the 300 of both radii together, so no object
    // is near and the character is not even asked.
    character.position = D3DXVECTOR3(5000.0f, -5000.0f, 0.0f);
    character.calls.clear();
    EXPECT_FALSE(Background().CheckCharacterCollision(character));
    EXPECT_TRUE(character.calls.empty());
}

TEST_F(PythonBackgroundTest, TheSeasonalTreeStandsOnlyOnTheSnowMap)
{
    // Only the file of the third tree is packed, so the other tree levels find nothing to load.
    AddPack({{"d:/quor vuva/tree/christmastree3.spt", treewriter::BuildTreeFile(treewriter::STreeDescription{})}});
    CPythonBackground& background = Background();
    background.Initialize();
    // Set while no map is loaded. The level is kept and the tree is placed when the snow map comes
    // in.
    background.SetXMasTree(5);
    WarpTo(300, 300);
    ASSERT_STREQ(background.GetCurrentMapName(), "map_n_snowm_01");
    // Level 5 is the third tree, the only one in the packs.
    EXPECT_NE(background.GetOutdoorMap()->GetXMasTree(), nullptr);
    // Level 1 asks for a tree whose file is not in the packs; the old tree is removed and none
    // takes its place.
    background.SetXMasTree(1);
    EXPECT_EQ(background.GetOutdoorMap()->GetXMasTree(), nullptr);
    // Level 3 leads to the packed tree as well, so both 3 and 5 give one, while 0 means no tree.
    background.SetXMasTree(3);
    EXPECT_NE(background.GetOutdoorMap()->GetXMasTree(), nullptr);
    background.SetXMasTree(0);
    EXPECT_EQ(background.GetOutdoorMap()->GetXMasTree(), nullptr);

    // The tree is standing when the warp begins, and the level stays at 5. The other map still
    // gets none.
    background.SetXMasTree(5);
    WarpTo(25600 + 300, 51200 + 300);
    EXPECT_EQ(background.GetOutdoorMap()->GetXMasTree(), nullptr);
}

TEST_F(PythonBackgroundTest, TheTreesTakeTheEnvironmentWhenItBegins)
{
    WarpTo(25600 + 300, 51200 + 300);
    CPythonBackground& background = Background();
    // The background owns the forest that the rest of the world code reaches through the static
    // instance pointer.
    ASSERT_EQ(CSpeedTreeForest::InstancePtr(), &background.GetTreeForest());
    // Beginning the environment is what hands fog and wind to the trees. It is closed again at
    // once, since the forest keeps the values.
    background.BeginEnvironment();
    background.EndEnvironment();
    const float* fog = background.GetTreeForest().GetFogRecord();
    // The first two entries are the near and far distance of the map's own fog.
    EXPECT_FLOAT_EQ(fog[0], 111.0f);
    EXPECT_FLOAT_EQ(fog[1], 20000.0f);
    EXPECT_FLOAT_EQ(background.GetTreeForest().GetWindStrength(), 0.2f);
}

TEST_F(PythonBackgroundTest, ASkyBoxModeShowsAtOnceOnAReadyMap)
{
    // The near fog of 222 tells this environment apart from the map's own, which has 111.
    AddPack({{"d:/quor vuva/environment/dawnmistwood.msenv", mappack::Text(mappack::EnvironmentText(222.0f))}});
    CPythonBackground& background = Background();
    background.ChangeSkyBoxMode(11); // no map: only stored
    EXPECT_EQ(background.GetSkyBoxMode(), 11);
    EXPECT_EQ(background.GetCurrentEnvironmentData(), nullptr);

    WarpTo(25600 + 300, 51200 + 300);
    // The mode stored before there was a map is applied as the map loads.
    EXPECT_FLOAT_EQ(background.GetCurrentEnvironmentData()->GetFogNearDistance(), 222.0f);
    background.ChangeSkyBoxMode(0);
    // Mode 0 goes back to the environment of the map itself.
    EXPECT_FLOAT_EQ(background.GetCurrentEnvironmentData()->GetFogNearDistance(), 111.0f);
    // The user's pick goes through the weather, which applies it at once when it changed.
    background.OnSkyBoxModeChanged(11, true);
    EXPECT_FLOAT_EQ(background.GetCurrentEnvironmentData()->GetFogNearDistance(), 222.0f);
}

TEST_F(PythonBackgroundTest, GuildAreasShowOnlyOnAReadyMap)
{
    CPythonBackground& background = Background();
    // Asking for the display without a map is dropped, not remembered: the later warp does not
    // show the areas until they are asked for again.
    background.VisibleGuildArea();
    EXPECT_FALSE(background.IsGuildAreaVisible());

    WarpTo(25600 + 300, 51200 + 300);
    background.RegisterGuildArea(100, 100, 900, 900);
    // A registered area is known to the map even while the display is off.
    ASSERT_EQ(background.GetOutdoorMap()->GetGuildAreas().size(), 1u);
    background.VisibleGuildArea();
    EXPECT_TRUE(background.IsGuildAreaVisible());
    background.DisableGuildArea();
    EXPECT_FALSE(background.IsGuildAreaVisible());
    background.ClearGuildArea();
    EXPECT_TRUE(background.GetOutdoorMap()->GetGuildAreas().empty());

    background.VisibleGuildArea();
    background.Destroy(); // the display does not survive the map
    EXPECT_FALSE(background.IsGuildAreaVisible());
}

TEST_F(PythonBackgroundTest, TheShadowLevelChoosesWhoseShadowIsDrawn)
{
    // Must exist before the shadow calls, since the background looks the registry up instead of
    // being given it.
    CShadowCasters characters;
    CPythonBackground& background = Background();
    background.RenderCharacterShadowToTexture(); // no map: nothing
    WarpTo(25600 + 300, 51200 + 300);
    struct Case
    {
        int32_t level;
        std::vector<std::string> calls;
    };
    // Levels 0 and 1 draw no character shadow, level 2 only that of the main character, and from
    // level 3 on those of all characters.
    const std::vector<Case> cases = {
        {0, {}}, {1, {}}, {2, {"main"}}, {3, {"all"}}, {5, {"all"}},
    };
    for (const Case& c : cases)
    {
        // Cleared for each level, because the list would otherwise still hold the calls of the
        // level before.
        characters.calls.clear();
        background.SetShadowLevel(c.level);
        background.RenderCharacterShadowToTexture();
        EXPECT_EQ(characters.calls, c.calls) << c.level;
    }
    background.SetShadowLevel(0);
}

TEST_F(PythonBackgroundTest, ThePropertiesComeFromThePropertyPackUnlessFilesComeFirst)
{
    // Files first and no "property" folder: the pack is opened, and its absence is reported.
    CPythonBackground& background = Background();
    background.Initialize();
    // Exactly one box: the missing pack is reported once, and initialising goes on after it.
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], "Cannot open property pack file (filename pack/property)");
    background.Destroy();
    // The property manager is kept through Destroy, so a second Initialize neither opens the pack
    // again nor repeats the message.
    background.Initialize(); // only the first initialisation fills the manager
    EXPECT_EQ(m_boxes.size(), 1u);
}
} // namespace

// A server may place a character anywhere a 32-bit field reaches: the conversion against a map
// base stops at the edge of the range instead of overflowing.
TEST_F(PythonBackgroundTest, PositionsAtTheEdgeOfTheRangeStayThere)
{
    CPythonBackground& background = Background();
    WarpTo(25600 + 300, 51200 + 300);
    ASSERT_TRUE(background.IsMapReady());
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // Taking the base off would leave the range on both axes: kMin - 25600 and kMin - 51200 both
    // stop at kMin.
    int32_t x = kMin, y = kMin;
    background.GlobalPositionToLocalPosition(x, y);
    EXPECT_EQ(x, kMin);
    EXPECT_EQ(y, kMin);
    x = kMax;
    y = kMax;
    // The other way round the base is added, so kMax + 25600 and kMax + 51200 stop at kMax.
    background.LocalPositionToGlobalPosition(x, y);
    EXPECT_EQ(x, kMax);
    EXPECT_EQ(y, kMax);
    x = kMax;
    y = kMin + 100;
    // Each axis is limited by itself. For x the exact result kMax - 25600 fits and is kept; for y,
    // kMin + 100 - 51200 is below the range and becomes kMin.
    background.GlobalPositionToLocalPosition(x, y);
    EXPECT_EQ(x, kMax - 25600);
    EXPECT_EQ(y, kMin);
}
