// The ground cover of each grass style with the sample set's own "cimen" shaders and tuft
// textures on the OpenGL device (Mesa's software renderer under Xvfb), on a small grass map of
// the grass list whose ground is all grass land, against the kept pictures in tests/pictures.
// Each style's picture also has to differ from the frame drawn with the cover off.
#include "ClientRunSupport.h"
#include "KeptPicture.h"

#include "graphics/GroundCover.h"
#include "graphics/ShaderFx.h"
#include "platform/time/Clock.h"
#include "world/MapOutdoor.h"
#include "world/tests/TerrainFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace terrainfiles;

constexpr float kCell = 25600.0f;
constexpr uint8_t kGrassLand = 0x08;

class GroundCoverPicture : public CTerrainFixture
{
protected:
    void SetUp() override
    {
        CTerrainFixture::SetUp();
        GroundCover::Destroy();
        platform::SetMillisecondClockOffset(0);
        AddPack(SampleShaderFiles());
        LoadMap();
    }

    void TearDown() override
    {
        m_map.reset();
        GroundCover::Destroy();
        ShaderFx::Settings().grass = 0;
        platform::SetMillisecondClockOffset(0);
        CTerrainFixture::TearDown();
    }

    // Every file of the generator's shader module under its pack name.
    TFiles SampleShaderFiles()
    {
        const TFiles files = clientrun::SampleShaderDataFiles(m_shaderFolder);
        EXPECT_TRUE(files.count("d:/quor vuva/shader/qel/cimen.vsc")) << "the generator wrote no ground cover";
        return files;
    }

    // "wasteland", one flat terrain whose every cell is grass land.
    void LoadMap()
    {
        const std::string name = "wasteland";
        TFiles files{
            {name + "\\Setting.txt",
             Text("ScriptType MapSetting\nCellScale 200\nHeightScale 1\nViewRadius 128\nMapSize 1 1\n"
                  "TextureSet textureset\\soil.txt\n")},
            {"textureset\\soil.txt", Text("TextureSet\nTextureCount 1\n"
                                          "Start Texture001\n \"colour\\soil.tga\" 1 1 0 0 1 0 0\nEnd Texture001\n")},
            {"colour\\soil.tga", Image(0xFF6A5030u)}};
        const std::string folder = CMapOutdoor::GetCellFolder(name, 0, 0);
        files[folder + "AreaProperty.txt"] = Text("ScriptType AreaProperty\nAreaName " + name + "\n");
        files[folder + "height.raw"] = HeightFile([](int, int) { return uint16_t(100); });
        files[folder + "tile.raw"] = TileFile([](int, int) { return uint8_t(1); });
        files[folder + "attr.atr"] = AttrFile(2634, 256, 256, 65536, kGrassLand);
        AddPack(files);
        m_map = std::make_unique<CMapOutdoor>();
        m_map->SetName(name);
        ASSERT_TRUE(m_map->Load(0.5f * kCell, -0.5f * kCell, 0.0f));
        m_map->SetReady();
    }

    // Frames of the cover seen from above the middle of the map, over a soil-coloured clear;
    // the cover builds six cells a frame, nearest first, so enough frames build all in view.
    std::vector<uint32_t> DrawCover(int frames)
    {
        const float ground = m_map->GetTerrainHeight(0.5f * kCell, 0.5f * kCell);
        const D3DXVECTOR3 target(0.5f * kCell, -0.5f * kCell, ground);
        CScreen::SetPerspective(45.0f, float(kWidth) / float(kHeight), 50.0f, 50000.0f);
        m_cameras.GetCurrentCamera()->SetViewParams(target + D3DXVECTOR3(0.0f, -700.0f, 420.0f), target,
                                                    D3DXVECTOR3(0.0f, 0.0f, 1.0f));
        CScreen::SetViewMatrixFromCamera();
        CScreen::BuildViewFrustum();
        CStateManager& states = CStateManager::Instance();
        states.SetRenderState(D3DRS_ZENABLE, 1);
        states.SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
        for (int frame = 0; frame < frames; ++frame)
        {
            // The wind sways the tufts by the frame time: the clock is held.
            CScreen::SetClearColor(0.42f, 0.31f, 0.19f, 1.0f);
            CScreen::Clear();
            m_map->RenderGroundCover();
        }
        Capture();
        return keptpicture::Opaque(m_pixels);
    }

    TestFolder m_shaderFolder;
    std::unique_ptr<CMapOutdoor> m_map;
};

TEST_F(GroundCoverPicture, EachGrassStyleMatchesItsPicture)
{
    const std::vector<uint32_t> bare = DrawCover(1);
    struct Case
    {
        int style;
        const char* picture;
    };
    for (const Case& c : {Case{1, "grass_style1.png"}, Case{2, "grass_style2.png"}, Case{3, "grass_style3.png"}})
    {
        ::testing::internal::CaptureStderr();
        ShaderFx::Settings().grass = c.style;
        const std::vector<uint32_t> covered = DrawCover(30);
        const std::string log = ::testing::internal::GetCapturedStderr();
        ASSERT_FALSE(GroundCover::IsDisabled()) << log;
        EXPECT_FALSE(GroundCover::GetCells().empty()) << c.style;
        EXPECT_EQ(keptpicture::Compare(covered, kWidth, kHeight, c.picture), "") << log;
        EXPECT_EQ(keptpicture::MissesWithoutTheEffect(bare, kWidth, kHeight, c.picture), "");
    }
    ShaderFx::Settings().grass = 0;
    EXPECT_EQ(keptpicture::Difference(DrawCover(1), bare, kWidth), "") << "the cover off: the bare frame";
}
} // namespace
