// The atlas of a real outdoor map in packs the test writes: the overview image, the map's mark
// file, position updates against the map's bounds and picking on the atlas.
#include "gamedata/PythonMiniMap.h"
#include "gamedata/PythonMiniMapSupport.h"
#include "graphics/BaseCollisionInstance.h"
#include "graphics/GraphicImage.h"
#include "graphics/Screen.h"
#include "platform/window/MessageBox.h"
#include "resource/TextFileLoader.h"
#include "tables/PythonNonPlayer.h"
#include "world/MapOutdoor.h"
#include "world/PythonBackground.h"
#include "world/tests/MapPackFixture.h"

#include <fstream>
#include <memory>
#include <utility>

namespace
{
using MiniMap = CPythonMiniMap;

// Keys 0 to 6 of seven keys: a 3-value line after an NPC line is an NPC too, an unknown type
// word keeps the type before it, a monster is dropped, a short line is skipped; key 9 lies
// beyond the key count and is never read.
const char kMarkFile[] = "0\tNPC\t2560\t5120\t\"Old Man\"\n"
                         "1\t1000\t2000\t101\n"
                         "2\tWARP\t12800\t12800\t\"To the village\"\n"
                         "3\tSOMETHING\t100\t100\tAlsoWarp\n"
                         "4\tMONSTER\t10\t10\tWolf\n"
                         "5\t1\n"
                         "9\tNPC\t1\t1\tNeverRead\n";

class MiniMapAtlasTest : public CMapPackFixture
{
protected:
    void SetUp() override
    {
        CMapPackFixture::SetUp();
        // The background's start-up reports the missing property pack in a message box.
        platform::SetMessageBoxHandler([](const std::string&, const std::string&, platform::NativeWindow*) {});
        m_resources->RegisterResourceNewFunctionPointer(
            "sub", [](const char* name) { return std::make_unique<CGraphicImage>(name); });
        std::ofstream("AtlasInfo.txt") << "map_n_snowm_01 0 0 1 1\n";
        AddMap("map_n_snowm_01", 1, 1);
        // The cell's minimap picture is green; the filter an opaque white square of 32 pixels.
        AddPack(
            {{"map_n_snowm_01/atlas.sub", fixtures::MakeTGA(256, 256, fixtures::Solid(256 * 256, 0xFF336699u), true)},
             {"locale/common/map/map_n_snowm_01_point.txt", terrainfiles::Text(kMarkFile)},
             {CMapOutdoor::GetCellFolder("map_n_snowm_01", 0, 0) + "minimap.dds",
              fixtures::MakeDDS("DXT1", 16, 16, 1, fixtures::Repeat(fixtures::SolidBlock("DXT1", 0x07E0), 16))},
             {minimap::UiPath("minimap_image_filter.dds"),
              fixtures::MakeDDS("DXT1", 32, 32, 1, fixtures::Repeat(fixtures::SolidBlock("DXT1", 0xFFFF), 64))}});
        m_background = std::make_unique<CPythonBackground>();
        m_background->SetSettingsSource([] { return CPythonBackground::SSystemSettings{}; });
        m_background->Initialize();
        m_background->Warp(300, 300);
        ASSERT_TRUE(m_background->HasMap());
        m_minimap = std::make_unique<CPythonMiniMap>();
    }

    void TearDown() override
    {
        m_minimap.reset();
        m_background.reset();
        CTilingSwitch::Use(true);
        CBaseCollisionInstance::DestroySystem();
        CMapPackFixture::TearDown();
        platform::SetMessageBoxHandler(nullptr);
        CTextFileLoader::DestroySystem();
    }

    CPythonNonPlayer m_mobs;
    std::unique_ptr<CPythonBackground> m_background;
    std::unique_ptr<CPythonMiniMap> m_minimap;
};
} // namespace

TEST_F(MiniMapAtlasTest, LoadsTheOverviewAndTheMarkFile)
{
    ASSERT_TRUE(m_minimap->LoadAtlas());
    EXPECT_TRUE(m_minimap->IsAtlas());
    float width = 0.0f, height = 0.0f;
    ASSERT_TRUE(m_minimap->GetAtlasSize(&width, &height));
    EXPECT_EQ(width, 256.0f);
    EXPECT_EQ(height, 256.0f);

    const auto& npcs = m_minimap->GetAtlasNPCMarks();
    ASSERT_EQ(npcs.size(), 2u);
    EXPECT_EQ(npcs[0].m_strText, "Old Man");
    EXPECT_EQ(npcs[0].m_fScreenX, 25.6f) << "2560 of 25600 units on a 256-pixel atlas";
    EXPECT_EQ(npcs[0].m_fScreenY, 51.2f);
    EXPECT_EQ(npcs[1].m_fX, 1000.0f);
    EXPECT_EQ(npcs[1].m_strText, "") << "a mob the table does not know has no name";
    const auto& warps = m_minimap->GetAtlasWarpMarks();
    ASSERT_EQ(warps.size(), 2u);
    EXPECT_EQ(warps[0].m_strText, "To the village");
    EXPECT_EQ(warps[1].m_strText, "AlsoWarp");
}

TEST_F(MiniMapAtlasTest, AMarkFileIsReadOnItsOwnAndAMissingOneAddsNothing)
{
    EXPECT_FALSE(m_minimap->LoadAtlasMarkFile("locale/common/map/missing_point.txt"));
    EXPECT_TRUE(m_minimap->GetAtlasNPCMarks().empty());
    EXPECT_TRUE(m_minimap->GetAtlasWarpMarks().empty());

    ASSERT_TRUE(m_minimap->LoadAtlasMarkFile("locale/common/map/map_n_snowm_01_point.txt"));
    EXPECT_EQ(m_minimap->GetAtlasNPCMarks().size(), 2u);
    ASSERT_EQ(m_minimap->GetAtlasWarpMarks().size(), 2u);
    EXPECT_EQ(m_minimap->GetAtlasWarpMarks()[0].m_strText, "To the village");
    EXPECT_EQ(m_minimap->GetAtlasWarpMarks()[0].m_fScreenX, 0.0f) << "no atlas loaded: no atlas position";
}

TEST_F(MiniMapAtlasTest, ANewAtlasReplacesTheServerListsAndForgetsGuildAreas)
{
    m_minimap->RegisterAtlasMark(1, "Server NPC", 10, 10);
    m_minimap->RegisterGuildArea(1, 2, 0, 0, 10, 10);
    m_minimap->LoadAtlas();
    ASSERT_EQ(m_minimap->GetAtlasNPCMarks().size(), 2u);
    EXPECT_EQ(m_minimap->GetAtlasNPCMarks()[0].m_strText, "Old Man");
    EXPECT_EQ(m_minimap->GetGuildAreaID(5, 5), -1);
}

TEST_F(MiniMapAtlasTest, PositionUpdatesStayInsideTheMap)
{
    m_minimap->LoadAtlas();
    m_minimap->AddNamedAtlasMark(5, "Quest target");
    const struct
    {
        uint32_t x, y;
        float mapX, mapY;
    } cases[] = {{25601, 100, 0.0f, 0.0f},
                 {100, 25601, 0.0f, 0.0f},
                 {25600, 25600, 25600.0f, 25600.0f},
                 {0, 12800, 0.0f, 12800.0f}};
    for (const auto& c : cases)
    {
        m_minimap->UpdateAtlasMarkPosition(5, c.x, c.y);
        EXPECT_EQ(m_minimap->GetWayPoints()[0].m_fX, c.mapX) << c.x << "," << c.y;
        EXPECT_EQ(m_minimap->GetWayPoints()[0].m_fY, c.mapY) << c.x << "," << c.y;
    }
    EXPECT_EQ(m_minimap->GetWayPoints()[0].m_fScreenY, 128.0f);
    m_minimap->UpdateAtlasMarkPosition(6, 10, 10);
}

TEST_F(MiniMapAtlasTest, PickingOnTheAtlas)
{
    m_minimap->LoadAtlas();
    m_minimap->RegisterGuildArea(1, 77, 6400, 6400, 2560, 2560);
    m_minimap->UpdateAtlas();
    CPythonMiniMap::SAtlasInfo info;

    // The first NPC sits at (2560, 5120): atlas pixel (25.6, 51.2), a hundred units a pixel.
    ASSERT_TRUE(m_minimap->GetAtlasInfo(25.7f, 51.3f, info));
    EXPECT_EQ(info.text, "Old Man");
    EXPECT_EQ(info.x, 2560.0f);

    // The warp whose name held a space is found under its first word.
    m_minimap->ClearAtlasMarkInfo();
    m_minimap->RegisterAtlasMark(3, "Gate east", 20000, 20000);
    ASSERT_TRUE(m_minimap->GetAtlasInfo(200.0f, 200.0f, info));
    EXPECT_EQ(info.text, "Gate");

    // A guild area without a known guild name.
    ASSERT_TRUE(m_minimap->GetAtlasInfo(70.0f, 70.0f, info));
    EXPECT_EQ(info.text, "empty_guild_area");
    EXPECT_EQ(info.x, 7680.0f);

    // Nothing: false, with the cursor's map position.
    CPythonMiniMap::SAtlasInfo empty;
    EXPECT_FALSE(m_minimap->GetAtlasInfo(123.995f, 10.0f, empty));
    EXPECT_NEAR(empty.x, 12399.5f, 0.01f);
    EXPECT_NEAR(empty.y, 1000.0f, 0.01f);
}

TEST_F(MiniMapAtlasTest, UpdateAndRenderWithAMapButNoCharacter)
{
    ASSERT_TRUE(m_minimap->Create());
    m_minimap->Show();
    m_minimap->Update(12800.0f, 12800.0f);
    EXPECT_EQ(m_minimap->GetCenterX(), 12800.0f);
    EXPECT_TRUE(m_minimap->GetNPCMarks().empty()) << "no main character: no marks";
    m_minimap->Render(0.0f, 0.0f);
    m_minimap->LoadAtlas();
    m_minimap->ShowAtlas();
    m_minimap->UpdateAtlas();
    m_minimap->RenderAtlas(0.0f, 0.0f);
    Capture();
    EXPECT_EQ(At(10, 10) & 0x00FFFFFFu, 0x336699u) << "the overview image is drawn at the atlas position";
}

// The nine cells reach far beyond the filter, whose clamped edge texels (opaque here) would
// carry them across the screen: only the pixels under the filter show the map.
TEST_F(MiniMapAtlasTest, TheTerrainShowsOnlyUnderTheFilter)
{
    ASSERT_TRUE(m_minimap->Create());
    m_minimap->Show();
    m_minimap->Update(12800.0f, 12800.0f);
    CScreen::SetClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    CScreen::Clear();
    m_minimap->Render(40.0f, 30.0f);
    Capture();
    EXPECT_EQ(At(40, 30) & 0x00FFFFFFu, 0x00FF00u) << "the filter's first pixel";
    EXPECT_EQ(At(71, 61) & 0x00FFFFFFu, 0x00FF00u) << "the filter's last pixel";
    for (const auto& [x, y] : {std::pair{39, 46}, {72, 46}, {56, 29}, {56, 62}, {5, 5}, {120, 90}})
        EXPECT_EQ(At(x, y) & 0x00FFFFFFu, 0x0000FFu) << x << "," << y;
    uint32_t scissor = 1;
    ASSERT_EQ(CGraphicBase::GetDevice()->GetRenderState(D3DRS_SCISSORTESTENABLE, &scissor), D3D_OK);
    EXPECT_EQ(scissor, 0u) << "the scissor is put back";
}

// A scissor already in force (a clipping parent window) keeps clipping the minimap.
TEST_F(MiniMapAtlasTest, AScissorInForceStillClipsTheTerrain)
{
    ASSERT_TRUE(m_minimap->Create());
    m_minimap->Show();
    m_minimap->Update(12800.0f, 12800.0f);
    CScreen::SetClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    CScreen::Clear();
    IDirect3DDevice9Ex* device = CGraphicBase::GetDevice();
    const RECT parent{0, 0, 50, 96};
    ASSERT_EQ(device->SetScissorRect(&parent), D3D_OK);
    CStateManager::Instance().SetRenderState(D3DRS_SCISSORTESTENABLE, 1);
    m_minimap->Render(40.0f, 30.0f);
    RECT after{};
    ASSERT_EQ(device->GetScissorRect(&after), D3D_OK);
    uint32_t scissor = 0;
    ASSERT_EQ(device->GetRenderState(D3DRS_SCISSORTESTENABLE, &scissor), D3D_OK);
    EXPECT_NE(scissor, 0u) << "the parent's scissor stays on";
    CStateManager::Instance().SetRenderState(D3DRS_SCISSORTESTENABLE, 0);
    Capture();
    EXPECT_EQ(At(45, 40) & 0x00FFFFFFu, 0x00FF00u);
    EXPECT_EQ(At(55, 40) & 0x00FFFFFFu, 0x0000FFu) << "beyond the parent's scissor";
    EXPECT_EQ(std::make_pair(after.left, after.right), std::make_pair(0, 50));
    EXPECT_EQ(std::make_pair(after.top, after.bottom), std::make_pair(0, 96));
}
