// The map drives the ground cover: only a ready map of the grass list, with a grass style,
// reaches the cover's device resources (whose shaders these packs lack, switching grass off).
#include "TerrainFixture.h"

#include "graphics/GroundCover.h"
#include "graphics/ShaderFx.h"
#include "world/MapOutdoor.h"

#include <gtest/gtest.h>

namespace
{
using namespace terrainfiles;

// Edge of one terrain cell in world units; half of it puts the start position in the middle of the
// cell.
constexpr float kCell = 25600.0f;

// Loads small one-cell maps and uses the cover's disabled flag as the sign that the map asked for
// its resources.
class MapOutdoorGroundCoverTest : public CTerrainFixture
{
protected:
    void SetUp() override
    {
        CTerrainFixture::SetUp();
        // Clears the cover's shared state, so a flag set by an earlier test cannot decide this
        // one.
        GroundCover::Destroy();
    }

    void TearDown() override
    {
        m_map.reset();
        GroundCover::Destroy();
        // The grass style is a shared setting and would otherwise carry over into later tests.
        ShaderFx::Settings().grass = 0;
        CTerrainFixture::TearDown();
    }

    // Builds a flat map named after the case, since the name decides whether it may have grass. It
    // has no attribute or water files and still loads.
    void LoadMap(const std::string& name)
    {
        TFiles files{
            {name + "\\Setting.txt",
             Text("ScriptType MapSetting\nCellScale 200\nHeightScale 1\nViewRadius 128\nMapSize 1 1\n"
                  "TextureSet textureset\\green.txt\n")},
            {"textureset\\green.txt", Text("TextureSet\nTextureCount 1\n"
                                           "Start Texture001\n \"colour\\green.tga\" 1 1 0 0 1 0 0\nEnd Texture001\n")},
            {"colour\\green.tga", Image(0xFF00FF00u)}};
        const std::string folder = CMapOutdoor::GetCellFolder(name, 0, 0);
        files[folder + "AreaProperty.txt"] = Text("ScriptType AreaProperty\nAreaName " + name + "\n");
        files[folder + "height.raw"] = HeightFile([](int, int) { return uint16_t(100); });
        files[folder + "tile.raw"] = TileFile([](int, int) { return uint8_t(1); });
        AddPack(files);
        m_map = std::make_unique<CMapOutdoor>();
        m_map->SetName(name);
        ASSERT_TRUE(m_map->Load(0.5f * kCell, -0.5f * kCell, 0.0f));
        // Loading does not mark the map ready, and a map that is not ready draws no cover.
        m_map->SetReady();
    }

    std::unique_ptr<CMapOutdoor> m_map;
};

TEST_F(MapOutdoorGroundCoverTest, OnlyAGrassMapWithAStyleAsksForTheCoverResources)
{
    struct SCase
    {
        const char* map;
        int style;
        bool asks;
    };
    for (const SCase& test : {SCase{"plain", 1, false}, SCase{"wasteland", 0, false}, SCase{"Wasteland", 2, false},
                              SCase{"wasteland", 4, false}, SCase{"wasteland", 1, true}})
    {
        SCOPED_TRACE(std::string(test.map) + " style " + std::to_string(test.style));
        // Reset for each case, so the flag read below belongs to this map and style.
        GroundCover::Destroy();
        LoadMap(test.map);
        ShaderFx::Settings().grass = test.style;
        m_map->RenderGroundCover();
        EXPECT_EQ(GroundCover::IsDisabled(), test.asks) << "the packs hold no cover shaders";
        EXPECT_TRUE(GroundCover::GetCells().empty());
    }
}

TEST_F(MapOutdoorGroundCoverTest, AMapThatIsNotReadyDrawsNoCover)
{
    LoadMap("wasteland");
    // Replaces the loaded map by one with the same name that was neither loaded nor marked ready.
    // Name and style match the case that does ask for resources, so readiness makes the
    // difference.
    m_map = std::make_unique<CMapOutdoor>();
    m_map->SetName("wasteland");
    ShaderFx::Settings().grass = 1;
    m_map->RenderGroundCover();
    EXPECT_FALSE(GroundCover::IsDisabled());
}
} // namespace
