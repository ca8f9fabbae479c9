/*
 * Checks the map manager's own logic with a recording map object in place of a real one. The
 * recorder notes the calls it receives as strings, so a test clears the list, acts on the manager
 * and compares what arrived and in which order. Initialize makes or clears the map object,
 * environment records are registered by index and then selected, and Destroy drops both the object
 * and the records. The last fixture adds a graphics device, because beginning and ending an
 * environment changes render states.
 */
#include "world/MapManager.h"

#include "graphics/tests/DeviceFixture.h"

#include "RecordingMap.h"
#include "WorldFileFixture.h"

#include <gmock/gmock.h>

#include <cstring>
#include <fstream>

namespace
{
class CTestMapManager : public CMapManager
{
public:
    // The cast holds because AllocMap below makes nothing but recording maps. Use it only between
    // Initialize and Destroy, while there is a map object.
    CRecordingMap* Map() const { return static_cast<CRecordingMap*>(GetMapOutdoorPtr()); }
    // Counts the map objects made, which tells a reused object from a new one.
    int allocations = 0;

protected:
    std::unique_ptr<CMapBase> AllocMap() override
    {
        ++allocations;
        return std::make_unique<CRecordingMap>();
    }
};

// Gives an environment file with just a fog group; the near distance serves as a mark by which a
// test recognises the file.
std::string FogFile(int enable, float nearDistance)
{
    return "Group Fog\n{\nEnable " + std::to_string(enable) + "\nNearDistance " + std::to_string(nearDistance) +
           "\n}\n";
}

class MapManagerTest : public CWorldFileFixture
{
protected:
    void SetUp() override
    {
        CWorldFileFixture::SetUp();
        // The near distances 100, 200 and 300 tell the files apart. File c has its fog switched
        // off, so fog seen with it must come from the manager's override.
        AddPack({{"env/a.msenv", FogFile(1, 100.0f)},
                 {"env/b.msenv", FogFile(1, 200.0f)},
                 {"env/c.msenv", FogFile(0, 300.0f)}});
    }

    CTestMapManager m_manager;
};

TEST_F(MapManagerTest, SoftwareTilingIsLatchedWhenTheMapObjectIsMade)
{
    EXPECT_TRUE(CMapManager::IsSoftwareTiling());
    // Making the object latches the manager's request, which is off until EnableSoftwareTiling is
    // called.
    m_manager.Initialize();
    EXPECT_TRUE(m_manager.HasMap());
    EXPECT_FALSE(CMapManager::IsSoftwareTiling());

    // A request made while the object exists waits for the next object.
    m_manager.EnableSoftwareTiling(true);
    m_manager.Initialize();
    // The second Initialize reuses the object: the count stays at 1 and the map is only cleared,
    // so the request for tiling is not picked up yet.
    EXPECT_EQ(m_manager.allocations, 1);
    EXPECT_EQ(m_manager.Map()->calls.back(), "clear");
    EXPECT_FALSE(CMapManager::IsSoftwareTiling());

    m_manager.Destroy();
    EXPECT_FALSE(m_manager.HasMap());
    // Destroy removed the object, so this Initialize makes a second one, and that is when the
    // waiting request takes effect.
    m_manager.Initialize();
    EXPECT_EQ(m_manager.allocations, 2);
    EXPECT_TRUE(CMapManager::IsSoftwareTiling());
}

TEST_F(MapManagerTest, RegisteringAnIndexAgainKeepsOnlyTheNewRecord)
{
    m_manager.Initialize();
    ASSERT_TRUE(m_manager.RegisterEnvironmentData(0, "env/a.msenv"));
    // Index 0 has to be current before it is registered again, or the check that the current
    // reference follows the new record would show nothing.
    m_manager.SelectEnvironmentData(0, true);
    ASSERT_NE(m_manager.GetCurrentEnvironmentData(), nullptr);

    ASSERT_TRUE(m_manager.RegisterEnvironmentData(0, "env/b.msenv"));
    const EnvironmentData* record = nullptr;
    ASSERT_TRUE(m_manager.GetEnvironmentData(0, &record));
    EXPECT_FLOAT_EQ(record->GetFogNearDistance(), 200.0f);
    // The current reference follows the replacement instead of dangling.
    EXPECT_EQ(m_manager.GetCurrentEnvironmentData(), record);

    // A file that cannot be read changes nothing.
    EXPECT_FALSE(m_manager.RegisterEnvironmentData(0, "env/missing.msenv"));
    EXPECT_FALSE(m_manager.RegisterEnvironmentData(1, "env/missing.msenv"));
    ASSERT_TRUE(m_manager.GetEnvironmentData(0, &record));
    EXPECT_FLOAT_EQ(record->GetFogNearDistance(), 200.0f);
    // The failed registration of index 1 leaves no empty entry behind; the lookup still fails.
    EXPECT_FALSE(m_manager.GetEnvironmentData(1, &record));
}

TEST_F(MapManagerTest, SelectingHandsTheRecordToTheMap)
{
    ASSERT_TRUE(m_manager.RegisterEnvironmentData(0, "env/a.msenv"));
    m_manager.SelectEnvironmentData(0, true); // no map object yet: nothing
    EXPECT_EQ(m_manager.GetCurrentEnvironmentData(), nullptr);

    m_manager.Initialize();
    // Drops anything recorded so far, so the comparison below sees the selections alone.
    m_manager.Map()->calls.clear();
    m_manager.SelectEnvironmentData(0, true);
    m_manager.SelectEnvironmentData(0, false);
    m_manager.SelectEnvironmentData(5, true); // not registered: nothing
    // The flag picks the call: true arrives as "set", false as "reset". The unregistered index 5
    // reaches the map with neither.
    EXPECT_EQ(m_manager.Map()->calls, (std::vector<std::string>{"set", "reset"}));
    EXPECT_EQ(m_manager.Map()->GetEnvironmentDataPtr(), m_manager.GetCurrentEnvironmentData());
    EXPECT_TRUE(m_manager.GetFogMode());

    ::testing::internal::CaptureStderr();
    m_manager.SetEnvironmentData(nullptr);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("null environment data"));

    m_manager.Destroy();
    EXPECT_EQ(m_manager.GetCurrentEnvironmentData(), nullptr);
    // Destroy forgets the registered records too, so index 0 is unknown again and the lookup fails
    // even with no place to put a result.
    EXPECT_FALSE(m_manager.GetEnvironmentData(0, nullptr));
}

// The override must win in both directions: off over files a and b, whose fog is enabled, and on
// over file c, whose fog is disabled.
TEST_F(MapManagerTest, ForcedFogHoldsForEveryLaterSelection)
{
    m_manager.Initialize();
    m_manager.SetFogMode(false); // no current record: only the override is stored
    ASSERT_TRUE(m_manager.RegisterEnvironmentData(0, "env/a.msenv"));
    m_manager.SelectEnvironmentData(0, false);
    EXPECT_FALSE(m_manager.GetFogMode());
    ASSERT_TRUE(m_manager.RegisterEnvironmentData(1, "env/b.msenv"));
    m_manager.SelectEnvironmentData(1, false);
    EXPECT_FALSE(m_manager.GetFogMode());

    m_manager.Map()->calls.clear();
    m_manager.SetFogMode(true);
    EXPECT_TRUE(m_manager.GetFogMode());
    // With a record current, changing the fog mode hands that record to the map again, so the
    // change shows at once and not just at the next selection.
    EXPECT_EQ(m_manager.Map()->calls, std::vector<std::string>{"set"});
    ASSERT_TRUE(m_manager.RegisterEnvironmentData(2, "env/c.msenv"));
    m_manager.SelectEnvironmentData(2, false);
    EXPECT_TRUE(m_manager.GetFogMode());
}

TEST_F(MapManagerTest, QueriesAndUpdatesGoToTheMapWithYNegated)
{
    ::testing::internal::CaptureStderr();
    EXPECT_FLOAT_EQ(m_manager.GetHeight(1.0f, 2.0f), 0.0f);
    EXPECT_THAT(
        ::testing::internal::GetCapturedStderr(),
        ::testing::HasSubstr("CMapManager::GetHeight(1.000000, 2.000000) - Accessing in a not initialized map"));
    m_manager.UpdateMap(1.0f, 2.0f, 3.0f); // no map: nothing
    EXPECT_FALSE(m_manager.IsMapReady());
    EXPECT_FALSE(m_manager.UnloadMap("any"));

    m_manager.Initialize();
    // The value without a map was 0, so 3 shows that the answer now comes from the map object.
    EXPECT_FLOAT_EQ(m_manager.GetHeight(1.0f, 2.0f), 3.0f);
    m_manager.Map()->calls.clear();
    m_manager.UpdateMap(10.0f, 20.0f, 30.0f);
    m_manager.PlayAmbienceAround(1.0f, 2.0f, 3.0f);
    // Only y changes sign on the way to the map; x and z arrive as given.
    EXPECT_EQ(m_manager.Map()->calls, (std::vector<std::string>{"update 10,-20,30", "ambience 1,-2,3"}));
    EXPECT_FALSE(m_manager.IsMapReady());
    // Readiness is the map's own flag: making and updating the map leave it off until SetReady.
    m_manager.Map()->SetReady();
    EXPECT_TRUE(m_manager.IsMapReady());

    m_manager.Map()->SetName("maps\\a");
    // Unloading by the current name empties the name and takes readiness away.
    EXPECT_TRUE(m_manager.UnloadMap("maps\\a"));
    EXPECT_EQ(m_manager.Map()->GetName(), "");
    EXPECT_FALSE(m_manager.IsMapReady());
}

// The choice is a static function of its arguments, so it needs no map, packs or fixture. Modes 1
// and 22 are accepted while 0, 23 and -1 fall back to the map's own file. From 12 to 22 the file
// number is one above the mode, as 12 gives gok_13 and 22 gives gok_23. The dungeon light matters
// only when the terrain is hidden, so the last three rows vary the two flags.
TEST(MapManagerEnvironmentFile, SkyBoxModesReplaceTheMapsOwnFile)
{
    struct Case
    {
        int32_t mode;
        bool dungeonLight;
        bool terrainVisible;
        const char* expected;
    };
    const Case cases[] = {
        {0, false, true, "own.msenv"},
        {23, false, true, "own.msenv"},
        {-1, false, true, "own.msenv"},
        {1, false, true, "d:/quor vuva/environment/moonlight04.msenv"},
        {11, false, true, "d:/quor vuva/environment/dawnmistwood.msenv"},
        {12, false, true, "d:/quor vuva/environment/qel_gok/gok_13.msenv"},
        {22, false, true, "d:/quor vuva/environment/qel_gok/gok_23.msenv"},
        {11, true, false, "own.msenv"}, // a hidden-terrain map keeps its own light
        {11, true, true, "d:/quor vuva/environment/dawnmistwood.msenv"},
        {11, false, false, "d:/quor vuva/environment/dawnmistwood.msenv"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMapManager::ChooseEnvironmentFileName("own.msenv", c.mode, c.dungeonLight, c.terrainVisible),
                  c.expected)
            << c.mode << " " << c.dungeonLight << " " << c.terrainVisible;
}

TEST_F(MapManagerTest, AtlasLinesGiveMapRectangles)
{
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded. The blank line and the line with too few values give no entry, and the extra word
    // on the fourth line is ignored, which leaves three.
    std::ofstream("AtlasInfo.txt") << "map_a1 0 0 4 4\n"
                                      "\n"
                                      "short 1 2\n"
                                      "map_b2 -25600 51200 2 3 extra\n"
                                      "huge 2147483000 0 100000 1\n";
    m_manager.SetAtlasInfoFileName("missing_atlas.txt"); // falls back to "AtlasInfo.txt"
    m_manager.LoadAtlasInfo();
    const std::vector<CMapManager::TMapInfo>& atlas = m_manager.GetAtlasInfo();
    ASSERT_EQ(atlas.size(), 3u);
    EXPECT_EQ(atlas[0].m_strName, "map_a1");
    // Sizes are in cells of 25600 units added to the base: 0 + 4 x 25600 = 102400, and for the
    // second map -25600 + 2 x 25600 = 25600.
    EXPECT_EQ(atlas[0].m_dwEndX, 102400);
    EXPECT_EQ(atlas[0].m_dwEndY, 102400);
    EXPECT_EQ(atlas[1].m_lBaseX, -25600);
    EXPECT_EQ(atlas[1].m_dwEndX, 25600);
    EXPECT_EQ(atlas[1].m_dwEndY, 51200 + 3 * 25600);
    // 2147483000 + 100000 x 25600 does not fit in 32 bits, so the end is held at the largest value
    // and does not wrap to a negative one.
    EXPECT_EQ(atlas[2].m_dwEndX, INT32_MAX);

    std::filesystem::remove("AtlasInfo.txt");
    m_manager.LoadAtlasInfo();
    // A load that finds no file keeps the entries read before.
    EXPECT_EQ(m_manager.GetAtlasInfo().size(), 3u);
}

class MapManagerDeviceTest : public CDeviceFixture
{
protected:
    void TearDown() override
    {
        // The map object must be gone before the base class takes the device down.
        m_manager.Destroy();
        CDeviceFixture::TearDown();
    }

    CTestMapManager m_manager;
};

TEST_F(MapManagerDeviceTest, EnvironmentLightsAndFogsThePassesBetweenBeginAndEnd)
{
    const std::string text = "Group DirectionalLight\n{\nDirection 0 0 -1\nGroup Background\n{\nEnable 1\n"
                             "Diffuse 1 0 0 1\n}\n}\n"
                             "Group Fog\n{\nEnable 1\nNearDistance 1000\nFarDistance 5000\nColor 1 0.5 0 1\n}\n";
    m_manager.Initialize();
    // Records are registered from files; a record read from memory is made current directly.
    EnvironmentData environment;
    ASSERT_TRUE(ReadEnvironmentDataFromMemory(&environment, "light.msenv", text.data(), uint32_t(text.size())));
    m_manager.SetEnvironmentData(&environment);

    CStateManager& states = CStateManager::Instance();
    // Lighting and fog start off, so the values seen after the begin come from the environment,
    // and the end has something to restore.
    states.SetRenderState(D3DRS_LIGHTING, 0);
    states.SetRenderState(D3DRS_FOGENABLE, 0);
    m_manager.Map()->calls.clear();
    m_manager.BeginEnvironment();
    EXPECT_EQ(states.GetRenderState(D3DRS_LIGHTING), 1u);
    EXPECT_EQ(states.GetRenderState(D3DRS_FOGENABLE), 1u);
    // The colour is packed as alpha, red, green, blue: 1, 1, 0.5, 0 gives FF, FF, 80, 00.
    EXPECT_EQ(states.GetRenderState(D3DRS_FOGCOLOR), 0xFFFF8000u);
    EXPECT_EQ(states.GetRenderState(D3DRS_FOGVERTEXMODE), uint32_t(D3DFOG_LINEAR));
    float start = 0.0f;
    // The render state carries the float's bits in a 32-bit integer, so they are copied back into
    // a float; a numeric conversion would give a wrong distance.
    const uint32_t startBits = states.GetRenderState(D3DRS_FOGSTART);
    std::memcpy(&start, &startBits, sizeof(start));
    EXPECT_FLOAT_EQ(start, 1000.0f);
    // The light reaches the map before the map's own begin.
    EXPECT_EQ(m_manager.Map()->calls, (std::vector<std::string>{"light", "begin"}));
    EXPECT_EQ(m_manager.Map()->appliedEnvironment, &environment);
    EXPECT_FLOAT_EQ(m_manager.Map()->appliedLight.Direction.z, -1.0f);
    EXPECT_FLOAT_EQ(m_manager.Map()->appliedLight.Diffuse.g, 0.0f);

    m_manager.EndEnvironment();
    EXPECT_EQ(states.GetRenderState(D3DRS_LIGHTING), 0u);
    EXPECT_EQ(states.GetRenderState(D3DRS_FOGENABLE), 0u);

    // Density fog and an unlit scene.
    environment.bDensityFog = 1;
    environment.bDirLightsEnable[EnvironmentData::ENV_DIRLIGHT_BACKGROUND] = 0;
    m_manager.Map()->calls.clear();
    m_manager.BeginEnvironment();
    EXPECT_EQ(states.GetRenderState(D3DRS_FOGVERTEXMODE), uint32_t(D3DFOG_EXP));
    // With the background light disabled the map gets no "light" call, only its begin.
    EXPECT_EQ(m_manager.Map()->calls, std::vector<std::string>{"begin"});
    m_manager.EndEnvironment();
    // The map lets go of the record before it goes out of scope.
    m_manager.Destroy();
}
} // namespace
