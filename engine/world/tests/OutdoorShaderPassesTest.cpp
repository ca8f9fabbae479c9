/*
 * Checks the shadow, building, tree and terrain steps that COutdoorShaderPasses adds to the
 * drawing of an outdoor map. Two kinds of device are used: a test device that runs shaders and
 * records its draws and constants, and a drawing device whose pixels are read back. The terrain
 * fixtures load a flat 3 x 3 map and call the map's Render first, because that call lists the
 * visible patches which the terrain passes then draw. The results are read from the recorded
 * draws, the captured pixels and the static counters of the passes. Visibility switches and the
 * draw limit of the map apply to these passes too.
 */
#include "TerrainFixture.h"

#include "graphics/tests/ShaderFxFixture.h"

#include "graphics/CameraManager.h"
#include "graphics/GraphicObjectInstance.h"
#include "graphics/ShaderFx.h"
#include "graphics/StateManager.h"
#include "world/MapOutdoor.h"
#include "world/OutdoorShaderPasses.h"
#include "world/SpeedTreeForest.h"
#include "world/Terrain.h"
#include "world/TerrainImpl.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using namespace terrainfiles;

// Edge length of one map cell in world units. World y runs negative across the map, so (1.5 *
// kCell, -1.5 * kCell), which is (38400, -38400), is the middle of the centre cell of a 3 x 3 map.
constexpr float kCell = 25600.0f;

// A placed object that counts how it is drawn and remembers the vertex shader bound meanwhile.
class CCountingObject : public CGraphicObjectInstance
{
public:
    uint32_t GetType() const override { return 0x12345678u; }
    void GetBoundingSphere(D3DXVECTOR3& centre, float& radius) override
    {
        centre = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
        radius = 10.0f;
    }
    void OnRender() override
    {
        ++renders;
        // Read during the draw, because the binding can be a different one once the call has
        // returned.
        shaderWhileDrawn = CStateManager::Instance().GetVertexShader();
    }
    // These hooks do nothing, so renders counts plain OnRender calls alone.
    void OnBlendRender() override {}
    void OnRenderToShadowMap() override {}
    void OnRenderShadow() override {}
    void OnRenderPCBlocker() override {}
    void OnUpdateCollisionData(const std::vector<SCollisionShapeRecord>*) override {}
    void OnUpdateHeightInstance(CAttributeData*) override {}
    bool OnGetObjectHeight(float, float, float*) override { return false; }

    int renders = 0;
    IDirect3DVertexShader9* shaderWhileDrawn = nullptr;
};

// Adds nothing to the shared fixture; it only gives the tests below a suite name of their own.
class ShaderPassesOnShaderDevice : public shaderfx_fixture::CShaderFxFixture
{
};

TEST_F(ShaderPassesOnShaderDevice, IsDrawnWithThePassShadersOnlyInsideTheBuildingPass)
{
    CCountingObject object;
    object.Show();
    // A false result means that the object was not drawn, which the unchanged counter confirms.
    EXPECT_FALSE(COutdoorShaderPasses::RenderBuildingPassObject(object));
    EXPECT_EQ(object.renders, 0) << "no pass open";

    StartLevel();
    ASSERT_TRUE(BeginFrame());
    // Both shadow cascades are begun and ended inside the open frame before the frame is marked as
    // having shadow maps. The building pass is opened only after that, so it starts from a frame
    // with its shadow step done.
    for (int cascade : {0, 1})
    {
        ASSERT_TRUE(ShaderFx::BeginShadowPass(cascade));
        ShaderFx::EndShadowPass();
    }
    ShaderFx::SetFrameHasShadowMaps(true);
    // Pass 1 is the building pass and pass 2 the character pass. Both are open passes, so the
    // second case shows that an open pass alone is not enough.
    ASSERT_TRUE(ShaderFx::BeginPass(1));
    EXPECT_TRUE(COutdoorShaderPasses::RenderBuildingPassObject(object));
    EXPECT_EQ(object.renders, 1);
    EXPECT_NE(object.shaderWhileDrawn, nullptr) << "an ordinary building keeps the shaders";
    ShaderFx::EndPass();

    ASSERT_TRUE(ShaderFx::BeginPass(2));
    EXPECT_FALSE(COutdoorShaderPasses::RenderBuildingPassObject(object))
        << "the character pass is not the building pass";
    ShaderFx::EndPass();
}

// A forest that remembers the camera it was given last.
class CCameraForest : public CSpeedTreeForest
{
public:
    // The drawing parts are empty, so the forest can go through a tree pass without any trees or
    // tree shaders.
    void UploadMatrixConstants(uint32_t, const float*) override {}
    void DrawForest(uint32_t) override {}
    bool ResetDeviceState() override { return true; }
    // Stores the camera instead of passing it on to the base class; the test reads back exactly
    // what the pass handed over.
    void SetViewProjection(const D3DXVECTOR3& eye, const D3DXMATRIX& view, const D3DXMATRIX& projection) override
    {
        m_eye = eye;
        m_view = view;
        m_projection = projection;
        ++m_cameras;
    }

    D3DXVECTOR3 m_eye{};
    D3DXMATRIX m_view{}, m_projection{};
    // Counts the calls, because a call that repeats the same camera could not be told from no call
    // by the stored values.
    int m_cameras = 0;
};

TEST_F(ShaderPassesOnShaderDevice, TreesAreSeenFromTheLightAndThenFromTheCameraAgain)
{
    // Neither the camera manager nor the forest is handed to the passes below, so both have to
    // exist before the first call.
    CCameraManager cameras;
    CCameraForest forest;
    CMapOutdoor map;
    StartLevel(2);
    ASSERT_TRUE(BeginFrame());
    ASSERT_TRUE(ShaderFx::BeginShadowPass(1));
    // Runs between the begin and end of the same cascade, whose light view and projection the
    // trees must be given.
    COutdoorShaderPasses::RenderTreeShadowDepth(map, 1);
    ShaderFx::EndShadowPass();
    EXPECT_EQ(forest.m_eye, ShaderFx::GetLightPosition());
    EXPECT_EQ(forest.m_view, ShaderFx::GetCascadeView(1));
    EXPECT_EQ(forest.m_projection, ShaderFx::GetCascadeProjection(1));
    EXPECT_EQ(m_device->pixelShader, nullptr) << "the pass's shaders are unbound when it ends";

    cameras.GetCurrentCamera()->SetViewParams(D3DXVECTOR3(1, 2, 3), D3DXVECTOR3(1, 2, 0), D3DXVECTOR3(0, 1, 0));
    D3DXMATRIX view;
    // The view set on the device differs on purpose from the one the camera at (1, 2, 3) would
    // give. The checks can thus tell that the eye comes from the current camera and the view
    // matrix from the device state.
    D3DXMatrixTranslation(&view, 5.0f, 6.0f, 7.0f);
    m_states->SetTransform(D3DTS_VIEW, &view);
    COutdoorShaderPasses::RestoreTreeCamera();
    EXPECT_EQ(forest.m_eye, D3DXVECTOR3(1, 2, 3));
    EXPECT_EQ(forest.m_view, view);

    map.SetVisiblePart(CMapOutdoor::PART_TREE, false);
    // The count before the call is kept because the earlier steps have already set the camera;
    // only a further call would show up.
    const int before = forest.m_cameras;
    COutdoorShaderPasses::RenderTreeShadowDepth(map, 0);
    EXPECT_EQ(forest.m_cameras, before) << "hidden trees cast no shadow";
}

// The terrain of a 3 x 3 map drawn into the current target as the shadow step draws it into a
// cascade (the OpenGL device runs no shaders: the patches show in the texture factor's white).
class TerrainShadowDepth : public CTerrainFixture
{
protected:
    void SetUp() override
    {
        CTerrainFixture::SetUp();
        // The switch is shared by the whole process. It is turned off before the map loads, and
        // TearDown turns it on again for later tests.
        CTilingSwitch::Use(false);
        TFiles files{
            {"plain\\Setting.txt",
             Text("ScriptType MapSetting\nCellScale 200\nHeightScale 1\nViewRadius 128\nMapSize 3 3\n"
                  "TextureSet textureset\\colours.txt\n")},
            {"textureset\\colours.txt",
             Text(
                 "TextureSet\nTextureCount 1\nStart Texture001\n \"colour\\red.tga\" 1 1 0 0 1 0 0\nEnd Texture001\n")},
            {"colour\\red.tga", Image(0xFFFF0000u)}};
        // Each of the nine cells gets the same property, one height and one texture number, so the
        // ground is flat and has no gaps that could show as black pixels.
        for (uint16_t y = 0; y < 3; ++y)
        {
            for (uint16_t x = 0; x < 3; ++x)
            {
                const std::string folder = CMapOutdoor::GetCellFolder("plain", x, y);
                files[folder + "AreaProperty.txt"] = Text("ScriptType AreaProperty\nAreaName plain\n");
                files[folder + "height.raw"] = HeightFile([](int, int) { return uint16_t(100); });
                files[folder + "tile.raw"] = TileFile([](int, int) { return uint8_t(1); });
            }
        }
        // The pack must be added before the map loads, since Load reads the setting file and the
        // cells from it.
        AddPack(files);
        m_map = std::make_unique<CMapOutdoor>();
        m_map->SetName("plain");
        // Loading around the middle of the map puts the centre cell under the camera with a
        // neighbour on each side.
        ASSERT_TRUE(m_map->Load(1.5f * kCell, -1.5f * kCell, 0.0f));
        m_map->SetReady();
    }

    void TearDown() override
    {
        // The map goes first, while the device and the packs of the base fixture are still there.
        m_map.reset();
        CTilingSwitch::Use(true);
        CTerrainFixture::TearDown();
    }

    // Lists the visible patches for a camera looking down from a height, then draws only the
    // shadow step of a cascade in white on black.
    void DrawShadowStep(float height, int cascade)
    {
        CScreen::SetPerspective(60.0f, float(kWidth) / float(kHeight), 100.0f, 100000.0f);
        const float x = 1.5f * kCell, y = -1.5f * kCell;
        // The camera looks straight down along z, so the up vector has to be y; an up vector along
        // z would be parallel to the view and give no valid matrix.
        m_cameras.GetCurrentCamera()->SetViewParams(D3DXVECTOR3(x, y, height), D3DXVECTOR3(x, y, 0.0f),
                                                    D3DXVECTOR3(0.0f, 1.0f, 0.0f));
        CScreen::SetViewMatrixFromCamera();
        // Render is needed for its list of visible patches, but it also paints the terrain. The
        // clear that follows removes that picture, so white pixels can only come from the shadow
        // step.
        m_map->Render();
        CScreen::SetClearColor(0, 0, 0, 1);
        CScreen::Clear();
        CStateManager& states = CStateManager::Instance();
        // No texture, no blending and the texture factor as the only colour source: a covered
        // pixel becomes plain white whatever the ground's texture is.
        states.SetTexture(0, nullptr);
        states.SetRenderState(D3DRS_TEXTUREFACTOR, 0xFFFFFFFFu);
        states.SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
        states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TFACTOR);
        states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        COutdoorShaderPasses::RenderTerrainShadowDepth(*m_map, cascade);
        // Reads the target back; the pixel checks made with At look at this capture.
        Capture();
    }

    std::unique_ptr<CMapOutdoor> m_map;
};

TEST_F(TerrainShadowDepth, PatchesWithinTheCascadeRangeAreDrawn)
{
    // Seen from 12000 up, the screen's left edge lies about 9000 from the centre.
    DrawShadowStep(12000.0f, 0);
    // With an empty list the shadow step would have nothing to draw, and the black pixels expected
    // later would prove nothing.
    ASSERT_FALSE(m_map->GetPatchRenderList().empty());
    EXPECT_EQ(At(kWidth / 2, kHeight / 2), 0xFFFFFFFFu);
    // The edge pixel lies about 9000 from the centre, which is between the two ranges of 5000 and
    // 20000. This one pixel therefore tells the cascades apart: white for 0, black for 1.
    EXPECT_EQ(At(1, kHeight / 2), 0xFFFFFFFFu) << "cascade 0 reaches 20000";
    D3DMATRIX world{};
    CStateManager::Instance().GetTransform(D3DTS_WORLD, &world);
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    // A byte comparison asks for the exact identity matrix, so even a tiny rest of the push would
    // fail.
    EXPECT_EQ(std::memcmp(&world, &identity, sizeof(world)), 0) << "the push away from the light is undone";

    // Same camera and same patches as before; only the cascade number changes, so the range alone
    // makes the difference.
    DrawShadowStep(12000.0f, 1);
    EXPECT_EQ(At(kWidth / 2, kHeight / 2), 0xFFFFFFFFu);
    EXPECT_EQ(At(1, kHeight / 2), 0xFF000000u) << "cascade 1 stops at 5000";

    // The centre pixel was white for cascade 0 with the terrain shown, so black here comes from
    // the hidden part.
    m_map->SetVisiblePart(CMapOutdoor::PART_TERRAIN, false);
    DrawShadowStep(12000.0f, 0);
    EXPECT_EQ(At(kWidth / 2, kHeight / 2), 0xFF000000u) << "hidden terrain casts no shadow";
}
} // namespace

namespace
{
// The shaded terrain of a 3 x 3 map on the test device that runs shaders.
class ShadedTerrain : public shaderfx_fixture::CShaderFxFixture
{
protected:
    void SetUp() override
    {
        CShaderFxFixture::SetUp();
        m_resources = std::make_unique<CResourceManager>();
        // The loader for "tga" has to be registered before the map loads, because the texture set
        // names a .tga file.
        m_resources->RegisterResourceNewFunctionPointer(
            "tga", [](const char* name) { return std::make_unique<CGraphicImage>(name); });
        m_files["plain\\Setting.txt"] =
            Text("ScriptType MapSetting\nCellScale 200\nHeightScale 1\nViewRadius 128\nMapSize 3 3\n"
                 "TextureSet textureset\\colours.txt\n");
        m_files["textureset\\colours.txt"] = Text(
            "TextureSet\nTextureCount 1\nStart Texture001\n \"colour\\grass.tga\" 1 1 0 0 1 0 0\nEnd Texture001\n");
        // Solid(4, ...) supplies the four pixels of the 2 x 2 image.
        m_files["colour\\grass.tga"] = fixtures::MakeTGA(2, 2, fixtures::Solid(4, 0xFF00FF00u), true);
        for (uint16_t y = 0; y < 3; ++y)
        {
            for (uint16_t x = 0; x < 3; ++x)
            {
                const std::string folder = CMapOutdoor::GetCellFolder("plain", x, y);
                m_files[folder + "AreaProperty.txt"] = Text("ScriptType AreaProperty\nAreaName plain\n");
                m_files[folder + "height.raw"] = HeightFile([](int, int) { return uint16_t(100); });
                m_files[folder + "tile.raw"] = TileFile([](int, int) { return uint8_t(1); });
            }
        }
        // Comes after the files are filled in and before the map is loaded and drawn, so the map
        // meets a started shader level.
        StartLevel(2);
        CTilingSwitch::Use(false);
        m_map = std::make_unique<CMapOutdoor>();
        m_map->SetName("plain");
        ASSERT_TRUE(m_map->Load(1.5f * kCell, -1.5f * kCell, 0.0f));
        m_map->SetReady();
        CScreen::SetPerspective(60.0f, 4.0f / 3.0f, 100.0f, 100000.0f);
        const float x = 1.5f * kCell, y = -1.5f * kCell;
        m_cameras.GetCurrentCamera()->SetViewParams(D3DXVECTOR3(x, y, 16000.0f), D3DXVECTOR3(x, y, 0.0f),
                                                    D3DXVECTOR3(0.0f, 1.0f, 0.0f));
        CScreen::SetViewMatrixFromCamera();
        // Fills the patch list that the shaded pass works from. The draws this makes are then
        // cleared from the device's record, so the tests count the draws of the shaded pass alone.
        m_map->Render();
        m_device->draws.clear();
    }

    void TearDown() override
    {
        // The map is released before the terrain's shared data, the texture set pointer and the
        // resource manager, as it was built on them.
        m_map.reset();
        CTilingSwitch::Use(true);
        CTerrain::DestroySystem();
        // This pointer is shared by the class, so it is cleared here and does not reach into the
        // next test.
        CTerrainImpl::SetTextureSet(nullptr);
        m_resources.reset();
        // The release of the effects' objects is checked by their own tests; the terrain keeps
        // shared device objects of its own until the process ends.
        ShaderFx::Shutdown();
        ShaderFx::DestroyStates();
        // Taken after the effects are shut down and before the base class tears down, so device
        // objects that are still alive at this point count as the starting level.
        m_baseline = shader_device::g_liveObjects;
        CShaderFxFixture::TearDown();
    }

    CCameraManager m_cameras;
    std::unique_ptr<CResourceManager> m_resources;
    std::unique_ptr<CMapOutdoor> m_map;
};

TEST_F(ShadedTerrain, NearPatchesDrawTheirLayersThroughTheTerrainShaders)
{
    ASSERT_FALSE(m_map->GetPatchRenderList().empty());
    COutdoorShaderPasses::RenderShadedTerrain(*m_map);

    const int32_t draws = COutdoorShaderPasses::GetShadedDrawCount();
    ASSERT_GT(draws, 0);
    // The tile files hold texture number 1 everywhere, so this is the only layer the pass can
    // report.
    EXPECT_EQ(COutdoorShaderPasses::GetShadedLayers(), std::vector<int32_t>{1});
    // At least one draw must carry a vertex shader. Not every draw is asked to, because far
    // patches are counted in the same record.
    size_t shaded = 0;
    for (const auto& draw : m_device->draws)
        shaded += draw.vertexShader != nullptr ? 1 : 0;
    EXPECT_GT(shaded, 0u);
    EXPECT_EQ(m_device->draws.size(), size_t(draws)) << "one draw per layer and patch, one per far patch";
    EXPECT_EQ(m_device->vertexShader, nullptr) << "the shaders are unbound after the pass";
    EXPECT_EQ(m_device->pixelShader, nullptr);
    // The constants are read after the pass has unbound its shaders; the device keeps their last
    // values.
    EXPECT_FLOAT_EQ(m_device->pixelConstants[10][0], 3.8f) << "the fixed sky light";
    EXPECT_FLOAT_EQ(m_device->pixelConstants[14][0], 0.4f);
    EXPECT_FLOAT_EQ(m_device->pixelConstants[18][0], 1.5f);
    EXPECT_FLOAT_EQ(m_device->pixelConstants[5][0], 1.0f) << "white fog without an environment";

    m_map->SetSplatLimit(2);
    m_device->draws.clear();
    COutdoorShaderPasses::RenderShadedTerrain(*m_map);
    // The limit cuts the pass off after two draws, and the counter and the device's record must
    // agree on it.
    EXPECT_EQ(COutdoorShaderPasses::GetShadedDrawCount(), 2);
    EXPECT_EQ(m_device->draws.size(), 2u) << "the map's draw limit";
}

TEST_F(ShadedTerrain, TheMapsFrameCountsAreThoseOfTheShadedPass)
{
    // The map's own patch renderer drew the frame before (SetUp): its counts must not survive.
    int32_t layers = 0, patches = 0;
    float ratio = 0.0f;
    // With one draw allowed, the numbers are known in advance: one layer on one patch, a ratio of
    // 1.0. Counts left over from the map's own renderer would show here.
    m_map->SetSplatLimit(1);
    COutdoorShaderPasses::RenderShadedTerrain(*m_map);
    EXPECT_EQ(m_map->GetRenderedSplatNum(&layers, &patches, &ratio), COutdoorShaderPasses::GetShadedLayers());
    EXPECT_EQ(layers, 1);
    EXPECT_EQ(patches, 1);
    EXPECT_FLOAT_EQ(ratio, 1.0f);

    // A limit far above what this map draws, so the counts cover the whole patch list.
    m_map->SetSplatLimit(100000);
    COutdoorShaderPasses::RenderShadedTerrain(*m_map);
    EXPECT_EQ(m_map->GetRenderedSplatNum(&layers, &patches, &ratio), std::vector<int32_t>{1});
    EXPECT_EQ(layers, COutdoorShaderPasses::GetShadedDrawCount());
    EXPECT_EQ(patches, layers) << "one layer a patch on this map";
}

TEST_F(ShadedTerrain, TheDebugFlagDrawsEachPatchAgainAsAWireFrame)
{
    COutdoorShaderPasses::RenderShadedTerrain(*m_map);
    const size_t plain = m_device->draws.size();
    int32_t layers = 0, patches = 0;
    float ratio = 0.0f;
    // The patch count has to be read from the plain pass, before the wire frame is turned on.
    m_map->GetRenderedSplatNum(&layers, &patches, &ratio);

    m_map->SetDrawWireFrame(true);
    m_device->draws.clear();
    COutdoorShaderPasses::RenderShadedTerrain(*m_map);
    // The wire frame adds one draw for each patch, not for each layer. With one layer a patch the
    // total doubles: 12 patches would give 12 plain draws and 24 with the flag.
    EXPECT_EQ(m_device->draws.size(), plain + size_t(patches));
}
} // namespace
