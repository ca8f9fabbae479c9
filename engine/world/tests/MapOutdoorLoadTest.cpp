/*
 * Loads outdoor maps from generated files and checks the settings, the cells held around a
 * position and how they change as it moves. Setting and MapFiles build the files, AddPack makes
 * them readable and NewMap gives an empty map with the right name, in that order before a load.
 * Cells are 25600 units wide, and world y runs negative as the cell row grows. Each cell has its
 * own height, so a height query shows which cell answered.
 */
#include "TerrainFixture.h"

#include "world/Area.h"
#include "world/MapOutdoor.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using namespace terrainfiles;

// Writes every required key, then the extra lines, each of which must bring its own line end. Cell
// scale 200 is fixed, so distances in the tests can be worked out from it.
std::string Setting(int countX, int countY, const std::string& extra = "")
{
    return "ScriptType MapSetting\nCellScale 200\nHeightScale 0.5\nViewRadius 128\nMapSize " + std::to_string(countX) +
           " " + std::to_string(countY) + "\nTextureSet textureset\\ts.txt\n" + extra;
}

class MapOutdoorLoadTest : public CTerrainFixture
{
protected:
    void TearDown() override
    {
        m_map.reset();
        CTerrainFixture::TearDown();
    }

    // The files of a map of countX x countY cells; every cell's raw height is 1000 x (x + 1) + y.
    TFiles MapFiles(const std::string& name, int countX, int countY, const std::string& setting)
    {
        TFiles files{
            {name + "\\Setting.txt", Text(setting)},
            {"textureset\\ts.txt",
             Text("TextureSet\nTextureCount 1\nStart Texture001\n \"t\\g.tga\" 4 4 0 0 1 0 0\nEnd Texture001\n")},
            {"t\\g.tga", Image()}};
        // With counts of 0 no cell files are made, which is enough for tests that read only the
        // setting file.
        for (int y = 0; y < countY; ++y)
        {
            for (int x = 0; x < countX; ++x)
            {
                const std::string folder = CMapOutdoor::GetCellFolder(name, uint16_t(x), uint16_t(y));
                files[folder + "AreaProperty.txt"] =
                    Text("ScriptType AreaProperty\nAreaName cell" + std::to_string(x) + std::to_string(y) + "\n");
                // The flat height names the cell: (1, 0) gives 2000 and (0, 1) gives 1001, before
                // the height scale.
                files[folder + "height.raw"] = HeightFile([=](int, int) { return uint16_t(1000 * (x + 1) + y); });
                files[folder + "attr.atr"] = AttrFile(2634, 256, 256, 65536, 0x01);
                files[folder + "water.wtr"] = WaterFile({}, true);
                files[folder + "tile.raw"] = TileFile([](int, int) { return uint8_t(1); });
            }
        }
        return files;
    }

    // Replaces the fixture's map, so a reference from an earlier call is dead afterwards.
    CMapOutdoor& NewMap(const std::string& name)
    {
        m_map = std::make_unique<CMapOutdoor>();
        m_map->SetName(name);
        return *m_map;
    }

    std::unique_ptr<CMapOutdoor> m_map;
};

TEST_F(MapOutdoorLoadTest, CellFoldersAreNamedByXTimes1000PlusY)
{
    // 2 x 1000 + 13 = 2013, padded with zeros to six digits.
    EXPECT_EQ(CMapOutdoor::GetCellFolder("map", 2, 13), "map\\002013\\");
    EXPECT_EQ(CMapOutdoor::GetCellFolder("map", 3, 7), "map\\003007\\");
}

TEST_F(MapOutdoorLoadTest, TheSettingFileNeedsEveryRequiredKey)
{
    const std::string full = Setting(4, 5);
    struct Case
    {
        const char* name;
        std::string text;
        bool loads;
    };
    // Removes the line together with its line end, hence the + 1. The line must be in the text,
    // otherwise erase throws.
    auto without = [&](const std::string& line) {
        std::string text = full;
        text.erase(text.find(line), line.size() + 1);
        return text;
    };
    // A key must be present with enough values, but its text need not be a number: "CellScale big"
    // still loads, "MapSize 4" does not. The replacement lines stand in front of the rest, so the
    // order of keys does not matter. The script type is compared with its case.
    const std::vector<Case> cases = {
        {"full", full, true},
        {"no script type", without("ScriptType MapSetting"), false},
        {"no view radius", without("ViewRadius 128"), false},
        {"no cell scale", without("CellScale 200"), false},
        {"text cell scale", "CellScale big\n" + without("CellScale 200"), true},
        {"no height scale", without("HeightScale 0.5"), false},
        {"no map size", without("MapSize 4 5"), false},
        {"one map size", "MapSize 4\n" + without("MapSize 4 5"), false},
        {"no texture set", without("TextureSet textureset\\ts.txt"), false},
        {"wrong type", "ScriptType mapsetting\n" + without("ScriptType MapSetting"), false},
        {"zero radius", "ViewRadius 0\n" + without("ViewRadius 128"), false},
        {"missing texture set file", "TextureSet textureset\\none.txt\n" + without("TextureSet textureset\\ts.txt"),
         false},
    };
    for (const Case& c : cases)
    {
        // Each case gets its own folder, numbered by its place in the table, because packs added
        // for earlier cases stay readable.
        const std::string name = std::string("set_") + std::to_string(&c - cases.data());
        TFiles files = MapFiles(name, 0, 0, c.text);
        AddPack(files);
        CMapOutdoor& map = NewMap(name);
        EXPECT_EQ(map.LoadSetting((name + "\\Setting.txt").c_str()), c.loads) << c.name;
    }
    CMapOutdoor& map = NewMap("none");
    EXPECT_FALSE(map.LoadSetting("none\\Setting.txt"));
}

TEST_F(MapOutdoorLoadTest, TheSettingFileFillsTheMap)
{
    AddPack(MapFiles("fields", 0, 0,
                     Setting(4, 5, "BasePosition 256000 512000\nTerrainVisible 0\nEnvironment sunny.msenv\n")));
    CMapOutdoor& map = NewMap("fields");
    ASSERT_TRUE(map.LoadSetting("fields\\Setting.txt"));
    EXPECT_EQ(map.GetViewRadius(), 128);
    EXPECT_FLOAT_EQ(map.GetHeightScale(), 0.5f);
    EXPECT_EQ(map.GetTerrainCountX(), 4);
    EXPECT_EQ(map.GetTerrainCountY(), 5);
    int32_t baseX = 0, baseY = 0;
    map.GetBaseXY(&baseX, &baseY);
    EXPECT_EQ(baseX, 256000);
    EXPECT_EQ(baseY, 512000);
    EXPECT_FALSE(map.IsTerrainVisible());
    EXPECT_EQ(map.GetEnvironmentName(), "sunny.msenv");
    // The count is one above the file's TextureCount of 1.
    EXPECT_EQ(map.GetTextureSet().GetTextureCount(), 2u);
    // Terrains reach the texture set through a shared pointer, which the load sets to this map's
    // own set.
    EXPECT_EQ(CTerrainImpl::GetTextureSet(), &map.GetTextureSet());
    // One cell of 25600 units maps to a texture range of 1; y is turned round because world y is
    // negative inside the map.
    EXPECT_FLOAT_EQ(map.GetSplatAlphaMatrix()._11, 1.0f / 25600.0f);
    EXPECT_FLOAT_EQ(map.GetSplatAlphaMatrix()._22, -1.0f / 25600.0f);
    EXPECT_FLOAT_EQ(map.GetSplatAlphaMatrix()._41, 4.6f / 3200.0f);
    EXPECT_FLOAT_EQ(map.GetStaticShadowMatrix()._11, 1.0f / 25600.0f);
    EXPECT_FLOAT_EQ(map.GetCharacterShadowMatrix()._42, 0.5f);
    EXPECT_FLOAT_EQ(map.GetScreenMatrix()._11, 1.0f / float(kWidth));
}

TEST_F(MapOutdoorLoadTest, ABadMapSizeKeepsTheCountsAndAnEmptyEnvironmentKeepsTheName)
{
    AddPack(MapFiles("first", 0, 0, Setting(4, 5, "Environment sunny.msenv\n")));
    AddPack(MapFiles("second", 0, 0, Setting(0, 5, "Environment\n")));
    AddPack(MapFiles("third", 0, 0, Setting(300, 2)));
    CMapOutdoor& map = NewMap("first");
    ASSERT_TRUE(map.LoadSetting("first\\Setting.txt"));
    // The load succeeds, but a size with a 0 in it is not taken, and the same goes for 300 below.
    // The pair is refused as a whole: the third file's valid 2 does not replace the 5.
    ASSERT_TRUE(map.LoadSetting("second\\Setting.txt"));
    EXPECT_EQ(map.GetTerrainCountX(), 4);
    EXPECT_EQ(map.GetEnvironmentName(), "sunny.msenv");
    ASSERT_TRUE(map.LoadSetting("third\\Setting.txt"));
    EXPECT_EQ(map.GetTerrainCountX(), 4);
    EXPECT_EQ(map.GetTerrainCountY(), 5);
}

TEST_F(MapOutdoorLoadTest, LoadingReadsTheCellsAroundTheStartPosition)
{
    AddPack(MapFiles("map_a2", 2, 2, Setting(2, 2)));
    CMapOutdoor& map = NewMap("map_a2");
    // x 25700 and y -100 lie in cell (1, 0), in the upper right of the 2 x 2 map.
    ASSERT_TRUE(map.Load(25600.0f + 100.0f, -100.0f, 0.0f));

    EXPECT_EQ(map.GetLoadedTerrains().size(), 4u);
    EXPECT_EQ(map.GetLoadedAreas().size(), 4u);
    EXPECT_EQ(map.GetCenterCellX(), 1);
    EXPECT_EQ(map.GetCenterCellY(), 0);
    CTerrain* centre = nullptr;
    // Pointers are numbered over the 3 x 3 cells around the centre, row by row, so 4 is the centre
    // itself. Index 6 is one left and one down, cell (0, 1), and 3 is cell (0, 0). Index 5 would
    // be cell (2, 0), which is outside the map, so the lookup fails.
    ASSERT_TRUE(map.GetTerrainPointer(4, &centre));
    EXPECT_EQ(centre->GetAreaName(), "cell10");
    EXPECT_TRUE(centre->IsReady());
    EXPECT_TRUE(centre->GetSplatPatch().Splats[1].Active);
    CTerrain* south = nullptr;
    ASSERT_TRUE(map.GetTerrainPointer(6, &south));
    EXPECT_EQ(south->GetCellX(), 0);
    EXPECT_EQ(south->GetCellY(), 1);
    CArea* area = nullptr;
    EXPECT_TRUE(map.GetAreaPointer(3, &area));
    EXPECT_FALSE(map.GetTerrainPointer(5, &south));

    // Cell (1, 0) has raw height 2000 and cell (0, 1) has 1001; the height scale halves both.
    EXPECT_FLOAT_EQ(map.GetHeight(25600.0f + 100.0f, -100.0f), 0.5f * 2000.0f);
    EXPECT_FLOAT_EQ(map.GetHeight(100.0f, -(25600.0f + 100.0f)), 0.5f * 1001.0f);
    uint8_t attr = 0;
    EXPECT_TRUE(map.GetAttr(100, 100, &attr));
    EXPECT_EQ(attr, 1);
    EXPECT_EQ(map.GetPatchCount(), 18);
    // The patches form a grid of 18 x 18, indexed by column + row x 18; this one is at column 8,
    // row 8.
    EXPECT_TRUE(map.GetPatchProxy(8 + 8 * 18)->isUsed());
    EXPECT_FALSE(map.IsHeightCacheEnabled());

    // No environment name and no pack entry: the file follows the map name's last two letters.
    EXPECT_EQ(map.GetEnvironmentFileName(), "d:/quor vuva/environment/a2.msenv");

    // A second load of a loaded cell reads nothing and adds nothing.
    EXPECT_TRUE(map.LoadTerrain(0, 0, 0, 0));
    EXPECT_TRUE(map.LoadArea(0, 0, 0, 0));
    EXPECT_EQ(map.GetLoadedTerrains().size(), 4u);
    EXPECT_EQ(map.GetLoadedAreas().size(), 4u);
}

TEST_F(MapOutdoorLoadTest, TheEnvironmentFileComesFromTheMapFolderWhenItHasOne)
{
    TFiles files = MapFiles("valley", 1, 1, Setting(1, 1, "Environment night.msenv\n"));
    files["valley\\night.msenv"] = Text("Group Fog\n{\n}\n");
    AddPack(files);
    CMapOutdoor& map = NewMap("valley");
    ASSERT_TRUE(map.Load(100.0f, -100.0f, 0.0f));
    EXPECT_EQ(map.GetEnvironmentFileName(), "valley\\night.msenv");

    // This map's folder has no dawn.msenv, so the name is looked for in the common environment
    // folder.
    AddPack(MapFiles("hills", 1, 1, Setting(1, 1, "Environment dawn.msenv\n")));
    CMapOutdoor& other = NewMap("hills");
    ASSERT_TRUE(other.Load(100.0f, -100.0f, 0.0f));
    EXPECT_EQ(other.GetEnvironmentFileName(), "d:/quor vuva/environment/dawn.msenv");
}

TEST_F(MapOutdoorLoadTest, ACellWithoutItsPropertyFileHasNoTerrainButItsArea)
{
    TFiles files = MapFiles("gap", 1, 1, Setting(1, 1));
    // Without the property file the terrain is left out, though its height and tile files are
    // there. The load as a whole still succeeds, and heights read as 0.
    files.erase("gap\\000000\\AreaProperty.txt");
    AddPack(files);
    CMapOutdoor& map = NewMap("gap");
    ASSERT_TRUE(map.Load(100.0f, -100.0f, 0.0f));
    EXPECT_TRUE(map.GetLoadedTerrains().empty());
    EXPECT_EQ(map.GetLoadedAreas().size(), 1u);
    EXPECT_FLOAT_EQ(map.GetHeight(100.0f, -100.0f), 0.0f);
}

TEST_F(MapOutdoorLoadTest, AOneCellMapNeverLoadsMore)
{
    AddPack(MapFiles("tiny", 1, 1, Setting(1, 1)));
    CMapOutdoor& map = NewMap("tiny");
    ASSERT_TRUE(map.Load(100.0f, -100.0f, 0.0f));
    // The positions run past the cell on both sides: 30000 and 90000 lie beyond its edge at 25600,
    // and -500 lies before its start.
    for (float x : {100.0f, 30000.0f, 90000.0f, -500.0f})
        map.Update(x, -x, 0.0f);
    EXPECT_EQ(map.GetLoadedTerrains().size(), 1u);
    EXPECT_EQ(map.GetLoadedAreas().size(), 1u);
    // One pooled terrain means that none was even taken for a neighbour that does not exist.
    EXPECT_EQ(CTerrain::GetPoolSize(), 1u);
}

// A character the server places beyond any int32 position, or at no number, keeps the map on its
// nearest cell instead of converting a float no int32 holds.
TEST_F(MapOutdoorLoadTest, APositionBeyondAnyWholeNumberKeepsTheNearestCell)
{
    AddPack(MapFiles("map_a2", 2, 2, Setting(2, 2)));
    CMapOutdoor& map = NewMap("map_a2");
    ASSERT_TRUE(map.Load(100.0f, -100.0f, 0.0f));
    // Positions of 3.0e9 are beyond the int32 limit of 2147483647. Too large a value or infinity
    // gives the last cell, too small a value the first, and no number gives cell 0. The infinity
    // case leaves column 1, so the 0 after it cannot be a leftover.
    const struct
    {
        float x, y;
        int16_t cellX, cellY;
    } cases[] = {
        {3.0e9f, -3.0e9f, 1, 1},
        {-3.0e9f, -100.0f, 0, 0},
        {std::numeric_limits<float>::infinity(), -100.0f, 1, 0},
        {std::numeric_limits<float>::quiet_NaN(), -100.0f, 0, 0},
    };
    for (const auto& c : cases)
    {
        map.Update(c.x, c.y, 0.0f);
        EXPECT_EQ(map.GetCenterCellX(), c.cellX) << c.x;
        EXPECT_EQ(map.GetCenterCellY(), c.cellY) << c.x;
    }
}

TEST_F(MapOutdoorLoadTest, FarCellsWaitAndLeaveOneAMinute)
{
    AddPack(MapFiles("wide", 8, 8, Setting(8, 8)));
    CMapOutdoor& map = NewMap("wide");
    uint32_t now = 1000;
    // The clock reads the local variable by reference, so the test moves time on by adding to it.
    map.SetClock([&] { return now; });
    const float cell = 25600.0f;
    // Starts in cell (5, 5), away from every edge of the 8 x 8 map, so all 3 x 3 neighbours exist
    // and 9 terrains load.
    ASSERT_TRUE(map.Load(5 * cell + 100.0f, -(5 * cell + 12800.0f), 0.0f));
    EXPECT_EQ(map.GetLoadedTerrains().size(), 9u);

    // Into cell (6, 5), west half (centre patch 0): column 7 loads, column 4 stays.
    map.Update(6 * cell + 100.0f, -(5 * cell + 12800.0f), 0.0f);
    // 9 + 3 = 12: the new column 7 is added and the old column 4 is kept. Holding it until the
    // middle is passed avoids reloading when a character steps back and forth over the border.
    EXPECT_EQ(map.GetLoadedTerrains().size(), 12u);
    EXPECT_EQ(map.GetPendingTerrainDeleteCount(), 0u);
    // 4 x 3200 + 100 = 12900 is just past the middle of the cell but still in patch 4, the last
    // one that keeps column 4.
    map.Update(6 * cell + 4 * 3200.0f + 100.0f, -(5 * cell + 12800.0f), 0.0f);
    EXPECT_EQ(map.GetCenterPatchX(), 4);
    EXPECT_EQ(map.GetPendingTerrainDeleteCount(), 0u);

    // Past the middle of the cell (patch 5): column 4 is far and waits.
    map.Update(6 * cell + 5 * 3200.0f + 100.0f, -(5 * cell + 12800.0f), 0.0f);
    EXPECT_EQ(map.GetPendingTerrainDeleteCount(), 3u);
    EXPECT_EQ(map.GetPendingAreaDeleteCount(), 3u);
    // Waiting cells no longer count as loaded, so 12 - 3 = 9.
    EXPECT_EQ(map.GetLoadedTerrains().size(), 9u);

    // One cell per call and per minute: terrains first, then areas.
    now += 60001;
    map.Update(6 * cell + 5 * 3200.0f + 100.0f, -(5 * cell + 12800.0f), 0.0f);
    // The second call comes at the same time as the first and must delete nothing, which is why 2
    // are left and not 1.
    map.Update(6 * cell + 5 * 3200.0f + 100.0f, -(5 * cell + 12800.0f), 0.0f);
    EXPECT_EQ(map.GetPendingTerrainDeleteCount(), 2u);
    // Half a minute is too short for the next delete.
    now += 30000;
    map.Update(6 * cell + 5 * 3200.0f + 100.0f, -(5 * cell + 12800.0f), 0.0f);
    EXPECT_EQ(map.GetPendingTerrainDeleteCount(), 2u);
    // Five more minutes take the two terrains that are left and then the three areas, one for each
    // step.
    for (int i = 0; i < 5; ++i)
    {
        now += 60001;
        map.Update(6 * cell + 5 * 3200.0f + 100.0f, -(5 * cell + 12800.0f), 0.0f);
    }
    EXPECT_EQ(map.GetPendingTerrainDeleteCount(), 0u);
    EXPECT_EQ(map.GetPendingAreaDeleteCount(), 0u);
    // The three terrains went back to the pool, ready to be used again.
    EXPECT_EQ(CTerrain::GetFreeCount(), 3u);
}

TEST_F(MapOutdoorLoadTest, PortalVisibilityReachesTheLoadedAreas)
{
    AddPack(MapFiles("halls", 1, 1, Setting(1, 1)));
    CMapOutdoor& map = NewMap("halls");
    ASSERT_TRUE(map.Load(100.0f, -100.0f, 0.0f));
    // Set after the load, so it has to be passed on to areas that already exist; index 4 is the
    // centre cell.
    map.SetPortalFilter(true);
    CArea* area = nullptr;
    ASSERT_TRUE(map.GetAreaPointer(4, &area));
    EXPECT_TRUE(area->IsPortalFilter());
}
} // namespace
