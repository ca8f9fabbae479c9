/*
 * Draws single passes of CMapOutdoor (water, marked areas, sky, character shadow) over a tiny map
 * built from in-memory packs, then judges them by captured pixels and by the number of faces
 * added. The fixture tests call LoadMap first, which creates the map and aims the camera. They
 * then draw, and Capture has to run before At can read that picture. Two plain tests check only
 * the timing functions of the water frames and the blinking overlay. Render states, the tiling
 * switch and the request to recreate the shadow texture are static or singleton state shared
 * between tests, so the tests put back what they change.
 */
#include "TerrainFixture.h"

#include "graphics/StateManager.h"
#include "world/EnvironmentData.h"
#include "world/MapOutdoor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace
{
using namespace terrainfiles;

// Side of one map cell in world units. Rows run towards negative y, so the middle of the 3 x 3 map
// is x = 1.5 * 25600 = 38400 and y = -38400, inside cell (1, 1).
constexpr float kCell = 25600.0f;

// The water and guild-area passes over a 3 x 3 map of red ground at height 100 under a lake at
// height 300 (or dry land), with the 30 water frames in the packs, seen by a camera looking
// straight down.
class MapOutdoorPassTest : public CTerrainFixture
{
protected:
    void SetUp() override
    {
        CTerrainFixture::SetUp();
        CTilingSwitch::Use(false);
    }

    // The map goes first, while the fixture it was built on still stands. The tiling switch is
    // static and would otherwise stay off for whatever test runs next.
    void TearDown() override
    {
        m_map.reset();
        CTilingSwitch::Use(true);
        CTerrainFixture::TearDown();
    }

    // Must run before anything touches m_map, which is null until then. It returns void because
    // ASSERT_TRUE can only be used in functions without a return value.
    void LoadMap(bool water)
    {
        TFiles files{{"lake\\Setting.txt",
                      Text("ScriptType MapSetting\nCellScale 200\nHeightScale 1\nViewRadius 128\nMapSize 3 3\n"
                           "TextureSet textureset\\red.txt\n")},
                     {"textureset\\red.txt",
                      Text("TextureSet\nTextureCount 1\nStart Texture001\n \"colour\\red.tga\" 1 1 0 0 1 0 0\n"
                           "End Texture001\n")},
                     {"colour\\red.tga", Image(0xFFFF0000u)}};
        // The file names count from 01 to 30, while GetWaterFrameImage is asked for indexes 0 to
        // 29.
        for (int i = 1; i <= int(CMapOutdoor::kWaterFrameCount); ++i)
        {
            char name[64];
            std::snprintf(name, sizeof(name), "d:/quor Vuva/special/water/%02d.dds", i);
            // DXT1 keeps its colours in 5-6-5 bits, so 0x001F sets the five blue bits and nothing
            // else. A 4 x 4 image is exactly one compressed block.
            files[name] = fixtures::MakeDDS("DXT1", 4, 4, 1, fixtures::SolidBlock("DXT1", 0x001F)); // blue
        }
        for (uint16_t y = 0; y < 3; ++y)
        {
            for (uint16_t x = 0; x < 3; ++x)
            {
                const std::string folder = CMapOutdoor::GetCellFolder("lake", x, y);
                files[folder + "AreaProperty.txt"] = Text("ScriptType AreaProperty\nAreaName lake\n");
                files[folder + "height.raw"] = HeightFile([](int, int) { return uint16_t(100); });
                files[folder + "tile.raw"] = TileFile([](int, int) { return uint8_t(1); });
                // Dry cells get a water file too, only with an empty list of heights, so both
                // kinds of map have the same set of files.
                files[folder + "water.wtr"] = water ? WaterFile({300}, true, 0) : WaterFile({}, true);
            }
        }
        AddPack(files);
        m_map = std::make_unique<CMapOutdoor>();
        m_map->SetName("lake");
        ASSERT_TRUE(m_map->Load(1.5f * kCell, -1.5f * kCell, 0.0f));
        m_map->SetReady();
        CScreen::SetPerspective(60.0f, float(kWidth) / float(kHeight), 100.0f, 100000.0f);
        const float x = 1.5f * kCell, y = -1.5f * kCell;
        // The view runs straight down the z axis, so the up vector has to be y: an up vector along
        // z would be parallel to the view and give no usable matrix. From 2000 up, the ground at
        // 100 is 1900 away and the lake at 300 is 1700 away, both well within the clip range of
        // 100 to 100000.
        m_cameras.GetCurrentCamera()->SetViewParams(D3DXVECTOR3(x, y, 2000.0f), D3DXVECTOR3(x, y, 0.0f),
                                                    D3DXVECTOR3(0.0f, 1.0f, 0.0f));
        CScreen::SetViewMatrixFromCamera();
    }

    // Draws the terrain, then the water; gives the faces the water pass added.
    uint32_t DrawWithWater()
    {
        CScreen::SetClearColor(0, 0, 0, 1);
        CScreen::Clear();
        m_map->Render();
        // The counter already includes the terrain's faces, so it is read between the two passes
        // and only the difference belongs to the water.
        const uint32_t before = CGraphicBase::GetFaceCount();
        m_map->RenderWater();
        const uint32_t faces = CGraphicBase::GetFaceCount() - before;
        Capture();
        return faces;
    }

    std::unique_ptr<CMapOutdoor> m_map;
};

TEST(MapOutdoorWaterFrames, AFrameLasts70MillisecondsAndTheLoopWrapsAfter30)
{
    // The cases sit on both sides of each step: 69 / 70 gives 0 and 70 / 70 gives 1. 2099 / 70
    // gives 29, the last frame, while 2100 / 70 gives 30, which wraps to 0.
    const std::pair<uint32_t, uint32_t> cases[] = {{0, 0}, {69, 0}, {70, 1}, {2099, 29}, {2100, 0}, {2170, 1}};
    for (const auto& [milliseconds, frame] : cases)
        EXPECT_EQ(CMapOutdoor::GetWaterFrame(milliseconds), frame) << milliseconds;
}

TEST_F(MapOutdoorPassTest, TheLakeIsDrawnOverTheGroundAndTheStatesAreRestored)
{
    LoadMap(true);
    EXPECT_FALSE(m_map->GetWaterFrameImage(0).IsEmpty());
    EXPECT_FALSE(m_map->GetWaterFrameImage(29).IsEmpty());
    CStateManager& states = CStateManager::Instance();
    // Known values are set before drawing so that reading them back shows the passes restored
    // them. Clockwise culling is not Direct3D's default, so a pass that merely reset the state to
    // its default would be noticed.
    states.SetRenderState(D3DRS_ZWRITEENABLE, 1);
    states.SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    states.SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);

    EXPECT_GT(DrawWithWater(), 0u);
    const uint32_t centre = At(kWidth / 2, kHeight / 2);
    EXPECT_NE(centre, 0xFFFF0000u); // the water covers the red ground
    EXPECT_NE(centre & 0xFFu, 0u);  // with the blue of its frames
    EXPECT_EQ(states.GetRenderState(D3DRS_ZWRITEENABLE), 1u);
    EXPECT_EQ(states.GetRenderState(D3DRS_ALPHABLENDENABLE), 0u);
    EXPECT_EQ(states.GetRenderState(D3DRS_CULLMODE), uint32_t(D3DCULL_CW));

    // A hidden water part draws nothing.
    m_map->SetVisiblePart(CMapOutdoor::PART_WATER, false);
    EXPECT_EQ(DrawWithWater(), 0u);
    EXPECT_EQ(At(kWidth / 2, kHeight / 2), 0xFFFF0000u);
}

TEST_F(MapOutdoorPassTest, DryLandHasNoWaterToDraw)
{
    LoadMap(false);
    EXPECT_EQ(DrawWithWater(), 0u);
    EXPECT_EQ(At(kWidth / 2, kHeight / 2), 0xFFFF0000u);
}
} // namespace

namespace
{
TEST(MapOutdoorMarkedAreaBlink, TheOverlayBlinksEveryThreeSeconds)
{
    // The alpha falls in a straight line from 0.35 to 0.1 over 1500 ms and climbs back over the
    // next 1500. At 750 ms it is 0.35 - 0.25 * 750 / 1500 = 0.225, and the same again at 2250 on
    // the way up.
    const std::pair<uint32_t, float> cases[] = {{0, 0.35f}, {750, 0.225f}, {1500, 0.1f}, {2250, 0.225f}, {3000, 0.35f}};
    for (const auto& [elapsed, alpha] : cases)
        EXPECT_NEAR(CMapOutdoor::GetMarkedAreaAlpha(elapsed), alpha, 1e-6f) << elapsed;
}

TEST_F(MapOutdoorPassTest, MarkedGuildAreasAreLightenedOverTheGround)
{
    LoadMap(false);
    CScreen::SetClearColor(0, 0, 0, 1);
    CScreen::Clear();
    m_map->Render();
    m_map->RenderMarkedArea(); // nothing is marked yet
    Capture();
    EXPECT_EQ(At(kWidth / 2, kHeight / 2), 0xFFFF0000u);

    // The area around the centre of the map (the camera looks at 1.5 cells east and north).
    const int32_t centre = int32_t(1.5f * kCell);
    // The area's y values are positive although the camera stands at y = -38400; the check of the
    // centre pixel relies on both meaning the same spot. The square runs from 37400 to 39400 on
    // both axes.
    m_map->RegisterGuildArea(centre - 1000, centre - 1000, centre + 1000, centre + 1000);
    m_map->VisibleMarkedArea();
    CScreen::Clear();
    m_map->Render();
    m_map->RenderMarkedArea();
    Capture();
    const uint32_t marked = At(kWidth / 2, kHeight / 2);
    EXPECT_EQ(marked >> 16 & 0xFFu, 0xFFu);
    // The bound holds at any moment of the blink: at the lowest alpha of 0.1, white adds about 25
    // to the blue channel, and 0x10 is 16.
    EXPECT_GT(marked & 0xFFu, 0x10u); // white blended over red
    // The marked square ends 1000 units from the centre, while a view of 60 degrees from 1900
    // above the ground reaches about 1900 * tan(30) = 1097 up and down, so the corner stays
    // outside it.
    EXPECT_EQ(At(2, 2), 0xFFFF0000u); // outside the area the ground stays red
}
} // namespace

namespace
{
TEST_F(MapOutdoorPassTest, TheEnvironmentConfiguresTheSkyTheFlaresAndTheFilter)
{
    LoadMap(false);
    EnvironmentData environment;
    environment.bFilteringEnable = 1;
    // Green differs from the other three components, so the check below would notice swapped
    // channels.
    environment.FilteringColor = D3DCOLORVALUE{0.5f, 0.25f, 0.0f, 0.5f};
    environment.byFilteringAlphaSrc = D3DBLEND_ONE;
    environment.byFilteringAlphaDest = D3DBLEND_ZERO;
    environment.iSkyBoxTextureRenderMode = 1;
    environment.strSkyBoxFaceFileName[2] = "sky\\left.dds";
    environment.bySkyBoxGradientLevelUpper = 3;
    environment.bySkyBoxGradientLevelLower = 1;

    m_map->SetEnvironmentDataPtr(&environment);
    EXPECT_TRUE(m_map->GetScreenFilter().IsEnabled());
    EXPECT_EQ(m_map->GetScreenFilter().GetSourceBlend(), D3DBLEND_ONE);
    EXPECT_EQ(m_map->GetScreenFilter().GetDestinationBlend(), D3DBLEND_ZERO);
    EXPECT_FLOAT_EQ(m_map->GetScreenFilter().GetColor().g, 0.25f);
    EXPECT_EQ(m_map->GetSkyBox().GetRenderMode(), CSkyObject::SKY_RENDER_MODE_TEXTURE);
    EXPECT_EQ(m_map->GetSkyBox().GetFace(CSkyBox::FACE_LEFT).textureFileName, "sky\\left.dds");
    EXPECT_EQ(m_map->GetSkyBox().GetGradientLevelUpper(), 3);

    // Any render mode other than 1 draws the gradients.
    environment.iSkyBoxTextureRenderMode = 2;
    // The same object is handed over again after its change, which makes the map apply the new
    // render mode.
    m_map->ResetEnvironmentDataPtr(&environment);
    EXPECT_EQ(m_map->GetSkyBox().GetRenderMode(), CSkyObject::SKY_RENDER_MODE_DIFFUSE);
    // The environment is a local that dies with this test body, while the map lives until
    // TearDown, so the pointer is taken away first.
    m_map->SetEnvironmentDataPtr(nullptr);
}

TEST_F(MapOutdoorPassTest, TheSunNeedsAnEnvironmentToPlaceItsFlares)
{
    LoadMap(false);
    ::testing::internal::CaptureStderr();
    // LoadMap sets no environment. Both calls must come back without one, the first leaving its
    // message on stderr.
    m_map->RenderBeforeLensFlare();
    m_map->RenderAfterLensFlare();
    EXPECT_NE(
        ::testing::internal::GetCapturedStderr().find("CMapOutdoor::RenderBeforeLensFlare mc_pEnvironmentData is Null"),
        std::string::npos);
}

TEST_F(MapOutdoorPassTest, TheSkyIsDrawnOnlyWhileItsPartIsVisible)
{
    LoadMap(false);
    EnvironmentData environment;
    environment.bySkyBoxGradientLevelUpper = 1;
    environment.bySkyBoxGradientLevelLower = 1;
    const D3DCOLORVALUE green{0.0f, 1.0f, 0.0f, 1.0f};
    // One upper and one lower level need two colour pairs. All four colours are equal, so blending
    // between them cannot change the result.
    environment.SkyBoxGradientColorVector = {{green, green}, {green, green}};
    m_map->SetEnvironmentDataPtr(&environment);
    // The camera looks north along the ground so that the sky fills the upper half.
    m_cameras.GetCurrentCamera()->SetViewParams(D3DXVECTOR3(1.5f * kCell, -1.5f * kCell, 500.0f),
                                                D3DXVECTOR3(1.5f * kCell, -1.5f * kCell + 1000.0f, 500.0f),
                                                D3DXVECTOR3(0.0f, 0.0f, 1.0f));
    // LoadMap left the screen's view looking down; new camera parameters reach the drawing only
    // through this call.
    CScreen::SetViewMatrixFromCamera();
    auto drawSky = [&] {
        // The sky follows the eye and finishes its colour transition in the map's update.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        m_map->Update(1.5f * kCell, -1.5f * kCell, 0.0f);
        CScreen::SetClearColor(0, 0, 0, 1);
        CScreen::Clear();
        m_map->RenderSky();
        Capture();
        // With a level camera the horizon lies at half height, so a quarter of the way down is
        // well inside the sky. The terrain is not drawn here, so a hidden sky leaves the black of
        // the clear.
        return At(kWidth / 2, kHeight / 4);
    };
    EXPECT_NE(drawSky(), 0xFF000000u);
    m_map->SetVisiblePart(CMapOutdoor::PART_SKY, false);
    EXPECT_EQ(drawSky(), 0xFF000000u);
    m_map->SetEnvironmentDataPtr(nullptr);
}
} // namespace

namespace
{
TEST_F(MapOutdoorPassTest, TheShadowTextureFollowsItsSizeAndLeavesTheScreenAsItWas)
{
    LoadMap(false);
    ASSERT_NE(m_map->GetCharacterShadowTexture(), nullptr);
    // A first pass takes any earlier size change.
    m_map->BeginRenderCharacterShadowToTexture();
    m_map->EndRenderCharacterShadowToTexture();
    EXPECT_FALSE(CMapOutdoor::IsShadowTextureRecreateRequested());
    EXPECT_EQ(m_map->GetShadowMapViewport().X, 1u);
    // One column stays free at each side: for a size of 1024 the viewport covers columns 1 to
    // 1022.
    EXPECT_EQ(m_map->GetShadowMapViewport().Width, m_map->GetShadowTextureSize() - 2);

    m_map->SetShadowTextureSize(m_map->GetShadowTextureSize());
    EXPECT_FALSE(CMapOutdoor::IsShadowTextureRecreateRequested());
    // Setting a new size only raises the request; the texture is recreated by the next shadow
    // pass, which also clears the request.
    m_map->SetShadowTextureSize(1024);
    EXPECT_TRUE(CMapOutdoor::IsShadowTextureRecreateRequested());
    EXPECT_TRUE(m_map->BeginRenderCharacterShadowToTexture());
    m_map->EndRenderCharacterShadowToTexture();
    EXPECT_FALSE(CMapOutdoor::IsShadowTextureRecreateRequested());
    EXPECT_EQ(m_map->GetShadowMapViewport().Width, 1022u);
    D3DSURFACE_DESC description{};
    // The texture is fetched anew because the resize replaced the earlier one.
    ASSERT_EQ(m_map->GetCharacterShadowTexture()->GetLevelDesc(0, &description), D3D_OK);
    EXPECT_EQ(description.Width, 1024u);

    // The screen is the render target again, with its own viewport and transforms.
    EXPECT_EQ(DrawWithWater(), 0u);
    EXPECT_EQ(At(kWidth / 2, kHeight / 2), 0xFFFF0000u);
    // No pass follows this change, so its request stays pending in static state beyond this map.
    // The first pass at the top of this test takes up such a leftover.
    m_map->SetShadowTextureSize(512);
}
} // namespace

namespace
{
TEST_F(MapOutdoorPassTest, TheCharacterShadowDarkensTheGroundUnderIt)
{
    LoadMap(false);
    m_map->SetDrawShadow(true);
    // With shadows on but the character's shadow off the ground must keep its full red, which
    // gives the baseline for the darkened pixel below.
    m_map->SetDrawCharacterShadow(false);
    EXPECT_EQ(DrawWithWater(), 0u);
    EXPECT_EQ(At(kWidth / 2, kHeight / 2), 0xFFFF0000u);

    // A grey square under the camera's target stands in for a character's shadow.
    CStateManager& states = CStateManager::Instance();
    ASSERT_TRUE(m_map->BeginRenderCharacterShadowToTexture());
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    // The square is given in world coordinates, so the world matrix must be the identity; a matrix
    // left by an earlier draw would move it.
    states.SetTransform(D3DTS_WORLD, &identity);
    // Without culling the square is drawn whichever way its triangles wind as seen from the light.
    // The saved state must be restored before the pass ends.
    states.SaveRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    // The vertices hold positions only, so the grey comes from the device states in force during
    // the shadow pass.
    states.SetFVF(D3DFVF_XYZ);
    const float x = 1.5f * kCell, y = -1.5f * kCell, half = 300.0f;
    const D3DXVECTOR3 square[6] = {{x - half, y - half, 0}, {x + half, y - half, 0}, {x + half, y + half, 0},
                                   {x - half, y - half, 0}, {x + half, y + half, 0}, {x - half, y + half, 0}};
    states.DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, square, sizeof(D3DXVECTOR3));
    states.RestoreRenderState(D3DRS_CULLMODE);
    m_map->EndRenderCharacterShadowToTexture();

    m_map->SetDrawCharacterShadow(true);
    EXPECT_EQ(DrawWithWater(), 0u);
    const uint32_t shaded = At(kWidth / 2, kHeight / 2);
    EXPECT_LT(shaded >> 16 & 0xFFu, 0xC0u);
    EXPECT_GT(shaded >> 16 & 0xFFu, 0x40u); // grey over red: darker red, not black
    m_map->SetDrawShadow(false);
}
} // namespace
