#include "TerrainFixture.h"

#include "graphics/StateManager.h"
#include "world/MapOutdoor.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using namespace terrainfiles;

constexpr float kCell = 25600.0f;

// A 3 x 3 map whose cells use red (index 1) west of tile column `split` and blue (index 2)
// from it on, drawn with hardware tiling by a camera looking straight down.
class MapOutdoorRenderTest : public CTerrainFixture
{
protected:
    virtual bool SoftwareTiling() const { return false; }

    void SetUp() override
    {
        CTerrainFixture::SetUp();
        CTilingSwitch::Use(SoftwareTiling());
    }

    void TearDown() override
    {
        m_map.reset();
        CTilingSwitch::Use(true);
        CTerrainFixture::TearDown();
    }

    void LoadMap(int split)
    {
        TFiles files{{"plain\\Setting.txt",
                      Text("ScriptType MapSetting\nCellScale 200\nHeightScale 1\nViewRadius 128\nMapSize 3 3\n"
                           "TextureSet textureset\\colours.txt\n")},
                     {"textureset\\colours.txt",
                      Text("TextureSet\nTextureCount 2\n"
                           "Start Texture001\n \"colour\\red.tga\" 1 1 0 0 1 0 0\nEnd Texture001\n"
                           "Start Texture002\n \"colour\\blue.tga\" 1 1 0 0 1 0 0\nEnd Texture002\n")},
                     {"colour\\red.tga", Image(0xFFFF0000u)},
                     {"colour\\blue.tga", Image(0xFF0000FFu)}};
        for (uint16_t y = 0; y < 3; ++y)
        {
            for (uint16_t x = 0; x < 3; ++x)
            {
                const std::string folder = CMapOutdoor::GetCellFolder("plain", x, y);
                files[folder + "AreaProperty.txt"] = Text("ScriptType AreaProperty\nAreaName plain\n");
                files[folder + "height.raw"] = HeightFile([](int, int) { return uint16_t(100); });
                files[folder + "tile.raw"] = TileFile([=](int, int column) { return uint8_t(column < split ? 1 : 2); });
            }
        }
        AddPack(files);
        m_map = std::make_unique<CMapOutdoor>();
        m_map->SetName("plain");
        ASSERT_TRUE(m_map->Load(1.5f * kCell, -1.5f * kCell, 0.0f));
        m_map->SetReady();
    }

    void LookDown(float x, float y, float height)
    {
        CScreen::SetPerspective(60.0f, float(kWidth) / float(kHeight), 100.0f, 100000.0f);
        m_cameras.GetCurrentCamera()->SetViewParams(D3DXVECTOR3(x, y, height), D3DXVECTOR3(x, y, 0.0f),
                                                    D3DXVECTOR3(0.0f, 1.0f, 0.0f));
        CScreen::SetViewMatrixFromCamera();
    }

    void Draw(float clearGreen = 0.0f)
    {
        CScreen::SetClearColor(0, clearGreen, 0, 1);
        CScreen::Clear();
        m_map->Render();
        Capture();
    }

    // Pixels of the wire frame's black (the ground covers the whole view, or the clear colour is
    // not black).
    int WireFramePixels()
    {
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                count += At(x, y) == 0xFF000000u ? 1 : 0;
        return count;
    }

    std::unique_ptr<CMapOutdoor> m_map;
};

// The same terrain drawn by the software-tiling renderer: vertices transformed on the processor.
class MapOutdoorSoftwareRenderTest : public MapOutdoorRenderTest
{
protected:
    bool SoftwareTiling() const override { return true; }
};

// Gives the device's vertex processing another behaviour for the life of a test.
class CVertexProcessingOverride : public CGraphicBase
{
public:
    explicit CVertexProcessingOverride(uint32_t behaviour) : m_saved(ms_behaviourFlags)
    {
        ms_behaviourFlags = behaviour;
    }
    ~CVertexProcessingOverride() override { ms_behaviourFlags = m_saved; }

private:
    uint32_t m_saved;
};

TEST_F(MapOutdoorSoftwareRenderTest, PatchesAreDrawnFromTheirTransformedVertices)
{
    LoadMap(129);
    LookDown(1.5f * kCell, -1.5f * kCell, 2000.0f);
    Draw();
    int32_t layers = 0, patches = 0;
    float ratio = 0.0f;
    EXPECT_EQ(m_map->GetRenderedSplatNum(&layers, &patches, &ratio), (std::vector<int32_t>{1, 2}));
    EXPECT_GT(patches, 0);
    EXPECT_GT(layers, patches);
    EXPECT_EQ(At(kWidth / 4, kHeight / 2), 0xFFFF0000u);
    EXPECT_EQ(At(3 * kWidth / 4, kHeight / 2), 0xFF0000FFu);

    m_map->SetSplatLimit(1);
    Draw();
    m_map->GetRenderedSplatNum(&layers, &patches, &ratio);
    EXPECT_EQ(patches, 1);
    EXPECT_EQ(layers, 1);
}

TEST_F(MapOutdoorSoftwareRenderTest, TheVertexUnderTheCameraLandsInTheMiddleOfTheScreen)
{
    LoadMap(258);
    LookDown(1.5f * kCell, -1.5f * kCell, 2000.0f);
    CScreen::SetViewMatrixFromCamera();
    m_map->RenderTerrain();

    CMapOutdoor::SSoftwareTilingFrame frame;
    m_map->BuildSoftwareTilingMatrices(&frame);
    // The centre proxy shows patch (4, 4) of cell (1, 1), whose vertex (0, 0) is the cell centre.
    const CTerrainPatchProxy* proxy = m_map->GetPatchProxy(8 + 8 * 18);
    ASSERT_NE(proxy, nullptr);
    ASSERT_TRUE(proxy->isUsed());
    std::vector<CMapOutdoor::STransformedVertex> out(289);
    ASSERT_TRUE(m_map->TransformPatchVertices(frame, out.data(), *proxy, 1, 1, false));
    EXPECT_NEAR(out[0].x, kWidth / 2.0f, 0.5f);
    EXPECT_NEAR(out[0].y, kHeight / 2.0f, 0.5f);
    EXPECT_GT(out[0].rhw, 0.0f);
    EXPECT_EQ(out[0].specular, 0xFFFFFFFFu);
    // The alpha coordinates cover the cell from 0 to 1: the centre is at one half.
    EXPECT_NEAR(out[0].u1, 0.5f, 0.01f);
    EXPECT_NEAR(out[0].v1, 0.5f, 0.01f);
    // One texture repeat per 640 units.
    EXPECT_NEAR(out[1].u0 - out[0].u0, 200.0f / 640.0f, 1e-4f);

    CTerrainPatchProxy empty;
    EXPECT_FALSE(m_map->TransformPatchVertices(frame, out.data(), empty, 1, 1, false));
}

// Far patches (beyond fog far + 800) are flat ground in the fog colour, drawn only where the
// device runs vertex shaders; they count as no layer and no patch.
TEST_F(MapOutdoorSoftwareRenderTest, PatchesBeyondTheFogAreFogColouredGroundWhereVertexShadersRun)
{
    LoadMap(258);
    const struct
    {
        uint32_t behaviour;
        bool vertexShaders;
        uint32_t corner;
    } cases[] = {
        {D3DCREATE_HARDWARE_VERTEXPROCESSING, true, 0xFFFFFFFFu},
        {D3DCREATE_SOFTWARE_VERTEXPROCESSING, false, 0xFF000000u},
    };
    for (const auto& c : cases)
    {
        const CVertexProcessingOverride processing(c.behaviour);
        ASSERT_EQ(CGraphicBase::IsVertexShaderUsable(), c.vertexShaders) << c.behaviour;
        LookDown(1.5f * kCell, -1.5f * kCell, 20000.0f);
        Draw();
        const auto& list = m_map->GetPatchRenderList();
        ASSERT_FALSE(list.empty());
        const auto near =
            std::count_if(list.begin(), list.end(), [](const auto& entry) { return entry.first < 10800.0f; });
        ASSERT_LT(near, std::ptrdiff_t(list.size())) << "the view must reach past the fog";
        int32_t layers = 0, patches = 0;
        float ratio = 0.0f;
        m_map->GetRenderedSplatNum(&layers, &patches, &ratio);
        EXPECT_EQ(patches, near) << c.behaviour;
        // The corners of the view: white fog colour without an environment, or the black clear
        // colour where nothing is drawn.
        EXPECT_EQ(At(1, 1), c.corner) << c.behaviour;
    }
}

TEST_F(MapOutdoorSoftwareRenderTest, DrawsNoWireFrame)
{
    LoadMap(258);
    LookDown(1.5f * kCell, -1.5f * kCell, 2000.0f);
    m_map->SetDrawWireFrame(true);
    Draw();
    EXPECT_EQ(WireFramePixels(), 0);
}

TEST_F(MapOutdoorRenderTest, TheWireFrameIsDrawnOverThePatchesWhileItsSwitchIsOn)
{
    LoadMap(258);
    LookDown(1.5f * kCell, -1.5f * kCell, 2000.0f);
    Draw();
    EXPECT_EQ(WireFramePixels(), 0);

    m_map->SetDrawWireFrame(true);
    Draw();
    const int lines = WireFramePixels();
    EXPECT_GT(lines, 0);
    // Lines, not the patches filled: the ground stays red between them.
    EXPECT_LT(lines, kWidth * kHeight / 2);
    int32_t layers = 0, patches = 0;
    float ratio = 0.0f;
    m_map->GetRenderedSplatNum(&layers, &patches, &ratio);
    EXPECT_EQ(layers, patches); // the wire frame is no layer

    // The pass puts the solid fill back.
    EXPECT_EQ(CStateManager::Instance().GetRenderState(D3DRS_FILLMODE), uint32_t(D3DFILL_SOLID));
    m_map->SetDrawWireFrame(false);
    Draw();
    EXPECT_EQ(WireFramePixels(), 0);
}

TEST_F(MapOutdoorRenderTest, APatchThatReachesTheSplatLimitGetsNoWireFrame)
{
    LoadMap(258);
    LookDown(1.5f * kCell, -1.5f * kCell, 2000.0f);
    m_map->SetDrawWireFrame(true);
    m_map->SetSplatLimit(2);
    Draw(1.0f);
    // The nearest patch stays under the limit and is outlined; the second reaches it.
    const int onePatch = WireFramePixels();
    EXPECT_GT(onePatch, 0);

    m_map->SetSplatLimit(1);
    Draw(1.0f);
    EXPECT_EQ(WireFramePixels(), 0);
}

TEST_F(MapOutdoorRenderTest, ASingleTexturePatchIsOneOpaqueLayer)
{
    LoadMap(258);
    LookDown(1.5f * kCell, -1.5f * kCell, 2000.0f);
    Draw();

    int32_t layers = 0, patches = 0;
    float ratio = 0.0f;
    const std::vector<int32_t> textures = m_map->GetRenderedSplatNum(&layers, &patches, &ratio);
    EXPECT_GT(patches, 0);
    EXPECT_EQ(layers, patches);
    EXPECT_FLOAT_EQ(ratio, 1.0f);
    EXPECT_EQ(textures, std::vector<int32_t>{1});
    EXPECT_EQ(At(kWidth / 2, kHeight / 2), 0xFFFF0000u);

    // The visible patches are sorted nearest first; the nearest is under the camera.
    const auto& list = m_map->GetPatchRenderList();
    ASSERT_FALSE(list.empty());
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    EXPECT_LE(list.front().first, 1600.0f);
}

TEST_F(MapOutdoorRenderTest, ASecondTextureIsBlendedOverThePatchesItCovers)
{
    LoadMap(129);
    LookDown(1.5f * kCell, -1.5f * kCell, 2000.0f);
    Draw();

    int32_t layers = 0, patches = 0;
    float ratio = 0.0f;
    EXPECT_EQ(m_map->GetRenderedSplatNum(&layers, &patches, &ratio), (std::vector<int32_t>{1, 2}));
    EXPECT_GT(layers, patches);
    // West of the centre red, east blue.
    EXPECT_EQ(At(kWidth / 4, kHeight / 2), 0xFFFF0000u);
    EXPECT_EQ(At(3 * kWidth / 4, kHeight / 2), 0xFF0000FFu);
}

// A patch's first layer is opaque over the whole patch, also where its tiles are another
// texture's: alone (the splat limit stops the frame after it) it covers the blue tiles in red,
// and the second layer blends the blue over them.
TEST_F(MapOutdoorRenderTest, APatchsFirstLayerCoversTheTilesOfItsOtherTextures)
{
    LoadMap(129);
    // Above the patch south-east of the cell centre, on its blue tiles east of the split.
    LookDown(1.5f * kCell + 400.0f, -1.5f * kCell - 400.0f, 2000.0f);
    m_map->SetSplatLimit(1);
    Draw(1.0f);
    int32_t layers = 0, patches = 0;
    float ratio = 0.0f;
    EXPECT_EQ(m_map->GetRenderedSplatNum(&layers, &patches, &ratio), std::vector<int32_t>{1});
    EXPECT_EQ(layers, 1);
    EXPECT_EQ(At(kWidth / 2, kHeight / 2), 0xFFFF0000u);

    m_map->SetSplatLimit(50000);
    Draw(1.0f);
    EXPECT_EQ(At(kWidth / 2, kHeight / 2), 0xFF0000FFu);
}

TEST_F(MapOutdoorRenderTest, TheSplatLimitStopsTheFrameAfterTheNearestPatch)
{
    LoadMap(258);
    LookDown(1.5f * kCell, -1.5f * kCell, 2000.0f);
    m_map->SetSplatLimit(1);
    m_map->SetDrawShadow(true);
    Draw();
    int32_t layers = 0, patches = 0;
    float ratio = 0.0f;
    m_map->GetRenderedSplatNum(&layers, &patches, &ratio);
    EXPECT_EQ(patches, 1);
    EXPECT_EQ(layers, 2); // the first layer and its shadow layer
}

TEST_F(MapOutdoorRenderTest, HiddenOrDungeonTerrainDrawsNothing)
{
    LoadMap(258);
    LookDown(1.5f * kCell, -1.5f * kCell, 2000.0f);
    m_map->SetVisiblePart(CMapOutdoor::PART_TERRAIN, false);
    Draw();
    EXPECT_EQ(At(kWidth / 2, kHeight / 2), 0xFF000000u);

    m_map->SetVisiblePart(CMapOutdoor::PART_TERRAIN, true);
    m_map->SetDungeonMap(true);
    Draw();
    EXPECT_EQ(At(kWidth / 2, kHeight / 2), 0xFF000000u);
}

TEST_F(MapOutdoorRenderTest, ThePassPutsBackTheStatesItChanged)
{
    LoadMap(258);
    LookDown(1.5f * kCell, -1.5f * kCell, 2000.0f);
    CStateManager& states = CStateManager::Instance();
    const uint32_t blend = states.GetRenderState(D3DRS_ALPHABLENDENABLE);
    const uint32_t alphaTest = states.GetRenderState(D3DRS_ALPHATESTENABLE);
    const uint32_t factor = states.GetRenderState(D3DRS_TEXTUREFACTOR);
    uint32_t texCoord = 0;
    states.GetTextureStageState(1, D3DTSS_TEXCOORDINDEX, &texCoord);
    Draw();
    EXPECT_EQ(states.GetRenderState(D3DRS_ALPHABLENDENABLE), blend);
    EXPECT_EQ(states.GetRenderState(D3DRS_ALPHATESTENABLE), alphaTest);
    EXPECT_EQ(states.GetRenderState(D3DRS_TEXTUREFACTOR), factor);
    uint32_t after = 0;
    states.GetTextureStageState(1, D3DTSS_TEXCOORDINDEX, &after);
    EXPECT_EQ(after, texCoord);
}

TEST_F(MapOutdoorRenderTest, PatchesBeyondTheFogAreFlatFogColouredGround)
{
    LoadMap(258);
    // High above, the corners of the view lie beyond fog far + 1600 (10000 + 1600 without an
    // environment) from the point under the camera.
    LookDown(1.5f * kCell, -1.5f * kCell, 20000.0f);
    m_map->Render();
    const auto& list = m_map->GetPatchRenderList();
    ASSERT_FALSE(list.empty());
    int32_t layers = 0, patches = 0;
    float ratio = 0.0f;
    m_map->GetRenderedSplatNum(&layers, &patches, &ratio);
    const auto near = std::count_if(list.begin(), list.end(), [](const auto& entry) { return entry.first < 11600.0f; });
    EXPECT_EQ(patches, near);
    Capture();
    // The corners of the view are far ground: white fog colour without an environment.
    EXPECT_EQ(At(1, 1), 0xFFFFFFFFu);
}
} // namespace
