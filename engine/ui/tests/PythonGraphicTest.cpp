/*
 * Exercises CPythonGraphic on the fixture's device: viewports, saved matrices, the cooldown sweep,
 * gamma ramps, button frames and render-state presets. Some tests read back device state or
 * captured pixels, while others call the static builders and inspect the numbers without drawing.
 * The object is made after the device exists and freed before the device goes, so that order must
 * hold in SetUp and TearDown.
 */
#include "ui/PythonGraphic.h"

#include "graphics/Camera.h"
#include "graphics/RenderTarget.h"
#include "graphics/tests/DeviceFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <limits>

namespace
{
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

class PythonGraphicTest : public CDeviceFixture
{
protected:
    void SetUp() override
    {
        CDeviceFixture::SetUp();
        m_graphic = std::make_unique<CPythonGraphic>();
    }
    void TearDown() override
    {
        m_graphic.reset();
        CDeviceFixture::TearDown();
    }

    // Asks the device and not m_graphic, so the tests see what was really applied.
    static D3DVIEWPORT9 Viewport()
    {
        D3DVIEWPORT9 viewport{};
        CGraphicBase::GetDevice()->GetViewport(&viewport);
        return viewport;
    }

    std::unique_ptr<CPythonGraphic> m_graphic;
};

TEST_F(PythonGraphicTest, IsTheRenderTargetsDrawingService)
{
    EXPECT_EQ(CRenderTarget::GetDrawingService(), m_graphic.get());
    // Destroying the object takes it out of service again. TearDown's own reset then meets a null
    // pointer and does nothing.
    m_graphic.reset();
    EXPECT_EQ(CRenderTarget::GetDrawingService(), nullptr);
}

TEST_F(PythonGraphicTest, ViewportIsTruncatedAndOneLevelIsSaved)
{
    m_graphic->SetViewport(10.9f, 0.0f, 100.0f, 50.0f);
    D3DVIEWPORT9 viewport = Viewport();
    EXPECT_EQ(viewport.X, 10u);
    EXPECT_EQ(viewport.Width, 100u);
    EXPECT_EQ(viewport.Height, 50u);
    m_graphic->SetViewport(1.0f, 2.0f, 3.0f, 4.0f);
    // Goes back to the viewport that the second call replaced, starting at 10, and not to the
    // device's first one.
    m_graphic->RestoreViewport();
    viewport = Viewport();
    EXPECT_EQ(viewport.X, 10u);
    EXPECT_EQ(viewport.Width, 100u);
}

TEST_F(PythonGraphicTest, RefusedViewportLeavesTheDeviceViewport)
{
    // A viewport may reach past the target, as drivers accept; one wider than any device draws may not.
    m_graphic->SetViewport(0.0f, 0.0f, 100000.0f, 10.0f);
    EXPECT_EQ(Viewport().Width, uint32_t(kWidth));
    // The device's X is unsigned, so -4 cannot be expressed and the call has to leave the viewport
    // alone.
    m_graphic->SetViewport(-4.0f, 0.0f, 10.0f, 10.0f);
    EXPECT_EQ(Viewport().Width, uint32_t(kWidth));
}

TEST_F(PythonGraphicTest, PopStateRestoresProjectionAndFollowsTheCamera)
{
    CScreen::SetPerspective(30.0f, 1.5f, 10.0f, 1000.0f);
    m_graphic->PushState();
    // Every value differs from the first perspective, so a projection that was not restored cannot
    // match by chance.
    CScreen::SetPerspective(60.0f, 1.0f, 1.0f, 50.0f);
    CCamera* camera = CCameraManager::Instance().GetCurrentCamera();
    // The camera moves between push and pop: the projection must come back as saved, but the view
    // must follow the camera's new place.
    camera->SetViewParams(D3DXVECTOR3(0, -500, 100), D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 0, 1));
    m_graphic->PopState();
    EXPECT_EQ(m_graphic->GetStateDepth(), 0u);
    D3DMATRIX projection{};
    CStateManager::Instance().GetTransform(D3DTS_PROJECTION, &projection);
    D3DXMATRIX expected;
    // The factor is pi / 180, as SetPerspective takes degrees and D3DX takes radians.
    D3DXMatrixPerspectiveFovRH(&expected, 30.0f * 0.017453292f, 1.5f, 10.0f, 1000.0f);
    EXPECT_NEAR(projection.m[0][0], expected.m[0][0], 1e-4);
    EXPECT_NEAR(projection.m[2][2], expected.m[2][2], 1e-4);
    D3DXMATRIX view;
    D3DXMatrixLookAtRH(&view, &camera->GetEye(), &camera->GetTarget(), &camera->GetUp());
    // This element holds the eye's offset along the viewing axis, about 509.9 in size for an eye
    // at (0, -500, 100) looking at the origin, so it shows whether the new camera was used.
    EXPECT_NEAR(CGraphicBase::GetViewMatrix().m[3][2], view.m[3][2], 1e-3);
    m_graphic->PopState(); // empty: nothing
}

// The time is the elapsed share of the cooldown, and a full sweep is 8 triangles of an eighth
// each. At 0.25, 6 remain; at 0.3, 5.6 eighths remain, drawn as 5 whole triangles and a partial
// one. Values below 0 count as 0, and 1 or more leaves nothing to draw.
TEST_F(PythonGraphicTest, CoolTimeSweepShrinksWithTime)
{
    struct TCase
    {
        float time;
        uint32_t triangles;
        float lastX, lastY;
    };
    // Radius 10 about (100, 100); the last point of 0.3 lies 0.6 of the way from (1, 1) to (1, 0).
    const TCase cases[] = {{0.0f, 8, 100.0f, 90.0f},  {0.25f, 6, 110.0f, 100.0f},
                           {0.3f, 6, 110.0f, 104.0f}, {-1.0f, 8, 100.0f, 90.0f},
                           {1.0f, 0, 0, 0},           {7.0f, 0, 0, 0}};
    for (const TCase& c : cases)
    {
        PDTVertex vertices[11];
        const uint32_t triangles = CPythonGraphic::BuildCoolTimeVertices(100.0f, 100.0f, 10.0f, c.time, vertices);
        EXPECT_EQ(triangles, c.triangles) << c.time;
        // With no triangles there is no last point to look at; the zeros in the table are fillers.
        if (triangles == 0)
            continue;
        EXPECT_EQ(vertices[0].position, D3DXVECTOR3(100, 100, 0));
        EXPECT_EQ(vertices[1].position, D3DXVECTOR3(100, 90, 0));
        // Black at alpha 128 of 255, the shade that halves the white in the pixel test below.
        EXPECT_EQ(vertices[0].diffuse, 0x80000000u);
        // A fan of n triangles has n + 2 vertices, so its last is at index n + 1: 9 for the full
        // sweep, 7 when a quarter has elapsed.
        EXPECT_NEAR(vertices[triangles + 1].position.x, c.lastX, 1e-3) << c.time;
        EXPECT_NEAR(vertices[triangles + 1].position.y, c.lastY, 1e-3) << c.time;
    }
}

TEST_F(PythonGraphicTest, CoolTimeSweepDarkensTheSlot)
{
    m_graphic->SetInterfaceRenderState();
    CScreen::SetDiffuseColor(kWhite);
    CScreen::RenderBar2d(0, 0, 60, 60);
    m_graphic->RenderCoolTimeBox(30.0f, 30.0f, 16.0f, 0.5f);
    Capture();
    // Half elapsed: the left half (counter-clockwise from the top) is shaded, the right is not.
    EXPECT_EQ(At(20, 30) & 0xFFFFFF, 0x7F7F7Fu);
    EXPECT_EQ(At(40, 30), kWhite);
    // Inside the white bar but beyond the box, which spans 14 to 46 on both axes.
    EXPECT_EQ(At(55, 55), kWhite);
}

TEST_F(PythonGraphicTest, GammaRampFollowsTheFactor)
{
    D3DGAMMARAMP ramp{};
    CPythonGraphic::BuildGammaRamp(1.0f, &ramp);
    EXPECT_EQ(ramp.red[0], 0);
    // Entry 128 is 128 * 255 = 32640, while entries 129 and 255 lie one above that product, at
    // 32896 and 65026.
    EXPECT_EQ(ramp.red[128], 32640);
    EXPECT_EQ(ramp.red[129], 32896);
    EXPECT_EQ(ramp.red[255], 65026);
    EXPECT_EQ(ramp.blue[255], 65026);
    // A huge factor is held at the 16-bit maximum, while entry 0 stays 0. The negative and NaN
    // factors below give 0 instead.
    CPythonGraphic::BuildGammaRamp(1e30f, &ramp);
    EXPECT_EQ(ramp.green[1], 65535);
    EXPECT_EQ(ramp.green[0], 0);
    CPythonGraphic::BuildGammaRamp(-2.0f, &ramp);
    EXPECT_EQ(ramp.green[200], 0);
    CPythonGraphic::BuildGammaRamp(std::numeric_limits<float>::quiet_NaN(), &ramp);
    EXPECT_EQ(ramp.green[200], 0);

    m_graphic->SetGamma(1.0f);
    D3DGAMMARAMP device{};
    CGraphicBase::GetDevice()->GetGammaRamp(0, &device);
    EXPECT_EQ(device.red[129], 32896);
}

TEST_F(PythonGraphicTest, ButtonFramesLeaveTheirLastColourCurrent)
{
    m_graphic->SetInterfaceRenderState();
    // Green occurs in neither frame, so the black and white found below must have been set by the
    // frames themselves.
    CScreen::SetDiffuseColor(kGreen);
    m_graphic->RenderUpButton(10, 10, 40, 30);
    EXPECT_EQ(CScreen::GetDiffuseColor(), kBlack);
    Capture();
    EXPECT_EQ(At(25, 10), kWhite);
    EXPECT_EQ(At(10, 20), kWhite);
    EXPECT_EQ(At(25, 30), kBlack);
    // The pressed frame swaps the colours, dark on top and light at the bottom, so it leaves white
    // as the current colour.
    m_graphic->RenderDownButton(50, 10, 80, 30);
    EXPECT_EQ(CScreen::GetDiffuseColor(), kWhite);
    Capture();
    EXPECT_EQ(At(65, 10), kBlack);
    EXPECT_EQ(At(65, 30), kWhite);
}

TEST_F(PythonGraphicTest, ScreenShotFailureIsLogged)
{
    const std::filesystem::path missing = std::filesystem::temp_directory_path() / "no-such-folder-grp" / "x.jpg";
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(m_graphic->SaveScreenShot(missing.c_str()));
    // Matches the text up to the error code, whose digits depend on the failure.
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("Failed to save screenshot (0x"));
}

TEST_F(PythonGraphicTest, PresetsSwitchFilteringBlendingAndLighting)
{
    CStateManager& states = CStateManager::Instance();
    // The game preset comes first, so each value checked after the interface preset is a real
    // change and not a leftover default.
    m_graphic->SetGameRenderState();
    uint32_t filter = 0;
    states.GetSamplerState(0, D3DSAMP_MINFILTER, &filter);
    EXPECT_EQ(filter, uint32_t(D3DTEXF_LINEAR));
    EXPECT_EQ(states.GetRenderState(D3DRS_LIGHTING), 1u);
    EXPECT_EQ(states.GetRenderState(D3DRS_ALPHABLENDENABLE), 0u);
    m_graphic->SetInterfaceRenderState();
    states.GetSamplerState(0, D3DSAMP_MINFILTER, &filter);
    EXPECT_EQ(filter, uint32_t(D3DTEXF_NONE));
    EXPECT_EQ(states.GetRenderState(D3DRS_LIGHTING), 0u);
    EXPECT_EQ(states.GetRenderState(D3DRS_ALPHABLENDENABLE), 1u);
    EXPECT_EQ(m_graphic->GetOrthoDepth(), 1000.0f);
}
} // namespace
