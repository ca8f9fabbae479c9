// Draws every immediate-mode primitive of the screen on the OpenGL device (llvmpipe under Xvfb
// in CI) and compares the back buffer with pixels computed from the primitives' geometry.

#include "graphics/Screen.h"
#include "graphics/CameraManager.h"
#include "graphics/GraphicDevice.h"
#include "graphics/StateManager.h"
#include "platform/gfx/RenderWindow.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <unistd.h>

namespace
{
constexpr int kWidth = 128;
constexpr int kHeight = 96;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Gives each test its own window and device with an open scene, cleared to black and set to a
// projection of one unit per pixel. A test draws, calls `Capture` once, then checks pixels with
// `At` or `ExpectFilled`, which read that snapshot and not the live back buffer.
class ScreenDrawing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window = platform::CreateRenderWindow("screen test", kWidth, kHeight, false);
        ASSERT_NE(m_window, nullptr);
        m_device.SetBackBufferCount(2);
        const uint32_t result = m_device.Create(m_window, kWidth, kHeight, true, 32, 0, 0);
        ASSERT_EQ(result, uint32_t(CGraphicDevice::CREATE_OK));
        // The interface preset: 2D projection, no lighting, depth or culling.
        CScreen::SetOrtho2D(float(kWidth), float(kHeight), 400.0f);
        CScreen::Identity();
        CStateManager& s = CStateManager::Instance();
        s.SetRenderState(D3DRS_ZENABLE, 0);
        s.SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        s.SetRenderState(D3DRS_LIGHTING, 0);
        // Drawing needs an open scene, so this comes before the clear. `TearDown` closes it, and a
        // test that ends the scene itself has to begin another.
        ASSERT_TRUE(CScreen::Begin());
        CScreen::SetClearColor(0, 0, 0, 1);
        CScreen::Clear();
        CScreen::SetDiffuseOperation();
    }

    // The device was created on the window, so it is destroyed before it.
    void TearDown() override
    {
        CScreen::End();
        m_device.Destroy();
        platform::DestroyRenderWindow(m_window);
    }

    // Uses fatal assertions on the size because `At` computes its index from `kWidth`; a buffer of
    // another width would give wrong pixels without any error.
    void Capture()
    {
        uint32_t w = 0, h = 0;
        ASSERT_TRUE(CGraphicBase::GetDevice()->ReadBackBuffer(m_pixels, w, h));
        ASSERT_EQ(w, uint32_t(kWidth));
        ASSERT_EQ(h, uint32_t(kHeight));
    }

    // Alpha is forced to 0xFF so that results compare equal to the opaque colour constants
    // whatever the back buffer holds there.
    uint32_t At(int x, int y) const { return m_pixels.at(size_t(y) * kWidth + size_t(x)) | 0xFF000000u; }

    static int Channel(uint32_t c, int shift) { return int((c >> shift) & 0xFF); }
    // Compares blue, green and red separately and ignores alpha. A difference equal to the
    // tolerance still passes.
    static bool Near(uint32_t a, uint32_t b, int tolerance)
    {
        for (int shift : {0, 8, 16})
            if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance)
                return false;
        return true;
    }

    // Every listed pixel has the colour; the pixels just outside the rectangle do not.
    void ExpectFilled(int x1, int y1, int x2, int y2, uint32_t color)
    {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                ASSERT_EQ(At(x, y), color) << "at " << x << "," << y;
        // The right and bottom edges are exclusive, so x2 and y2 are already outside. These loops
        // read one pixel beyond each side, so the rectangle must keep at least one pixel away from
        // the screen border. Diagonal corner pixels are not looked at.
        for (int x = x1; x < x2; ++x)
        {
            EXPECT_NE(At(x, y1 - 1), color) << "above " << x;
            EXPECT_NE(At(x, y2), color) << "below " << x;
        }
        for (int y = y1; y < y2; ++y)
        {
            EXPECT_NE(At(x1 - 1, y), color) << "left of " << y;
            EXPECT_NE(At(x2, y), color) << "right of " << y;
        }
    }

    HWND m_window = nullptr;
    CCameraManager m_cameras;
    CGraphicDevice m_device;
    std::vector<uint32_t> m_pixels;
};

TEST_F(ScreenDrawing, BarsFillTheirPixelsExactly)
{
    CScreen::SetDiffuseColor(kRed);
    // Covers x 10 to 29 and y 10 to 19, which is 20 by 10 pixels.
    CScreen::RenderBar2d(10, 10, 30, 20);
    // Corner order is top left, bottom left, top right, bottom right, as in a triangle strip, and
    // not a walk around the edge.
    D3DXVECTOR3 quad[4] = {{40, 10, 0}, {40, 20, 0}, {50, 10, 0}, {50, 20, 0}};
    CScreen::SetDiffuseColor(kGreen);
    CScreen::RenderQuad(quad);
    Capture();
    ExpectFilled(10, 10, 30, 20, kRed);
    ExpectFilled(40, 10, 50, 20, kGreen);
}

TEST_F(ScreenDrawing, LinesStopBeforeTheirLastPixel)
{
    CScreen::SetDiffuseColor(kGreen);
    CScreen::RenderLine2d(40, 30, 60, 30);
    CScreen::RenderLine2d(70, 30, 70, 50);
    Capture();
    // A line from 40 to 60 lights x 40 to 59. Treating it as a rectangle one pixel high also
    // checks that pixel 60 and the rows above and below are not green. The vertical line is
    // checked the same way.
    ExpectFilled(40, 30, 60, 31, kGreen);
    ExpectFilled(70, 30, 71, 50, kGreen);
}

TEST_F(ScreenDrawing, BoxOutlineClosesItsCorner)
{
    CScreen::SetDiffuseColor(kBlue);
    CScreen::RenderBox2d(10, 40, 30, 60);
    Capture();
    // Unlike a bar, the outline includes x2 and y2. Lines leave out their last pixel, so 30,60 is
    // where a gap would show, and the bottom loop therefore runs up to and including 30. The top
    // right corner is checked by the right-hand loop further down.
    for (int x = 10; x <= 30; ++x)
    {
        EXPECT_EQ(At(x, 60), kBlue) << "bottom " << x;
        if (x < 30)
        {
            EXPECT_EQ(At(x, 40), kBlue) << "top " << x;
        }
    }
    for (int y = 40; y < 60; ++y)
    {
        EXPECT_EQ(At(10, y), kBlue) << "left " << y;
        EXPECT_EQ(At(30, y), kBlue) << "right " << y;
    }
    EXPECT_EQ(At(20, 50), kBlack);
    // One pixel past the closed corner, to show that closing it does not overshoot.
    EXPECT_EQ(At(31, 60), kBlack);
}

TEST_F(ScreenDrawing, GradationRunsFromTopColourToBottomColour)
{
    CScreen::RenderGradationBar2d(40, 40, 60, 60, kRed, kBlue);
    // Same x twice: nothing.
    CScreen::RenderGradationBar2d(80, 40, 80, 60, kWhite, kWhite);
    Capture();
    // The colour runs over 20 rows, about 13 levels of 255 for each row. A tolerance of 16 thus
    // allows for the first and last rows not being pure red or blue, and for the middle row lying
    // slightly off half and half.
    EXPECT_TRUE(Near(At(50, 40), kRed, 16)) << std::hex << At(50, 40);
    EXPECT_TRUE(Near(At(50, 59), kBlue, 16)) << std::hex << At(50, 59);
    EXPECT_TRUE(Near(At(50, 50), 0xFF7F007Fu, 16)) << std::hex << At(50, 50);
    EXPECT_EQ(At(39, 50), kBlack);
    EXPECT_EQ(At(60, 50), kBlack);
    // Looks two rows beyond both ends of the bar of zero width as well.
    for (int y = 38; y < 62; ++y)
        EXPECT_EQ(At(80, y), kBlack);
}

TEST_F(ScreenDrawing, CircleIsClosedAndHollow)
{
    // The circle spans x 80 to 110 and y 10 to 40, well inside the screen, so the neighbour
    // lookups below stay in range.
    constexpr float cx = 95, cy = 25, r = 15;
    constexpr int segments = 16;
    CScreen::SetDiffuseColor(kWhite);
    CScreen::RenderCircle2d(cx, cy, 0, r, segments);
    Capture();
    EXPECT_EQ(At(int(cx), int(cy)), kBlack);
    // Every chord, the closing one included, passes near its midpoint.
    for (int i = 0; i < segments; ++i)
    {
        const float a0 = float(i) * 2.0f * std::numbers::pi_v<float> / segments;
        const float a1 = float(i + 1) * 2.0f * std::numbers::pi_v<float> / segments;
        // The average of the two end points is the middle of the chord, which lies slightly inside
        // the circle. For chord 0 it is about 109.4, 27.9, so the pixels around 109, 28 are
        // searched. One white pixel among the nine is enough, which absorbs differences in line
        // rounding.
        const float mx = cx + r * (std::cos(a0) + std::cos(a1)) / 2, my = cy + r * (std::sin(a0) + std::sin(a1)) / 2;
        bool lit = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                lit = lit || At(int(std::lround(mx)) + dx, int(std::lround(my)) + dy) == kWhite;
        EXPECT_TRUE(lit) << "chord " << i;
    }
}

TEST_F(ScreenDrawing, TextureBoxMapsTexelsTopLeftFirst)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(CGraphicBase::GetDevice()->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr),
              D3D_OK);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    for (int y = 0; y < 4; ++y)
    {
        // Rows are stepped by the pitch, because the driver may pad them beyond the 16 bytes that
        // four texels need.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch);
        // Each 2 by 2 quarter gets its own colour, so a flipped or swapped texture axis would show
        // up as colours in the wrong places.
        for (int x = 0; x < 4; ++x)
            row[x] = y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite);
    }
    texture->UnlockRect(0);

    CScreen::SetDiffuseTextureStages();
    CStateManager& s = CStateManager::Instance();
    s.SetTexture(0, texture);
    // Point sampling keeps neighbouring texels from blending, so the exact colour checks hold
    // right up to the borders between quarters.
    s.SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    s.SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    s.SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
    CScreen::SetDiffuseColor(kWhite);
    // Shifted by half a pixel, as the image drawers do, so that pixel centres fall inside texels
    // rather than on their edges.
    CScreen::RenderTextureBox(69.5f, 39.5f, 89.5f, 59.5f, 0, 0, 0, 1, 1);
    // Unbound before the release, so the state manager is not left with a pointer to a released
    // texture.
    s.SetTexture(0, nullptr);
    texture->Release();
    Capture();
    // The box is 20 pixels wide for 4 texels, so each texel covers 5 pixels and each coloured
    // quarter 10 by 10.
    ExpectFilled(70, 40, 80, 50, kRed);
    ExpectFilled(80, 40, 90, 50, kGreen);
    ExpectFilled(70, 50, 80, 60, kBlue);
    ExpectFilled(80, 50, 90, 60, kWhite);
}

TEST_F(ScreenDrawing, CubeAndSphereDrawWithTheTextureFactor)
{
    // A unit-less cube in screen space: the top of the matrix stack is the world transform.
    CScreen::SetDiffuseColor(kBlue);
    CScreen::RenderCube(100, 60, -1, 120, 80, -2);
    // The diffuse colour is still blue, so a red sphere shows that its colour comes from the
    // texture factor.
    CStateManager::Instance().SetRenderState(D3DRS_TEXTUREFACTOR, kRed);
    CScreen::RenderSphere(nullptr, 20, 80, -5, 6, D3DFILL_SOLID);
    Capture();
    EXPECT_EQ(At(110, 70), kBlue);
    EXPECT_EQ(At(99, 70), kBlack);
    EXPECT_EQ(At(20, 80), kRed);
    // The sphere has radius 6 around 20,80, so 7 pixels below the centre is just outside it.
    EXPECT_EQ(At(20, 87), kBlack);
    // The mesh option put the stage and fill states back.
    uint32_t op = 0;
    CStateManager::Instance().GetTextureStageState(0, D3DTSS_COLOROP, &op);
    EXPECT_EQ(op, uint32_t(D3DTOP_SELECTARG1));
    EXPECT_EQ(CStateManager::Instance().GetFVF(), D3DFVF_PDT);
}

TEST_F(ScreenDrawing, DynamicStreamTakesFewerThan16Vertices)
{
    // Only the return values are tested and nothing is drawn from the streams. Both refuse zero
    // vertices; the small one takes 15 but not 16, and the large one accepts 16.
    PDTVertex vertices[16];
    EXPECT_FALSE(CGraphicBase::FillDynamicVertexStream(vertices, 0));
    EXPECT_TRUE(CGraphicBase::FillDynamicVertexStream(vertices, 15));
    EXPECT_FALSE(CGraphicBase::FillDynamicVertexStream(vertices, 16));
    EXPECT_FALSE(CGraphicBase::FillLargeDynamicVertexStream(vertices, 0));
    EXPECT_TRUE(CGraphicBase::FillLargeDynamicVertexStream(vertices, 16));
}

TEST_F(ScreenDrawing, PresentAndResize)
{
    // Closes the scene from `SetUp` before presenting.
    CScreen::End();
    CScreen::Show(m_window);
    EXPECT_FALSE(CScreen::IsLostDevice());
    EXPECT_TRUE(m_device.ResizeBackBuffer(kWidth, kHeight));
    // From here on `Capture` would fail, since it expects the original size.
    EXPECT_TRUE(m_device.ResizeBackBuffer(64, 32));
    uint32_t w = 0, h = 0;
    CGraphicBase::GetBackBufferSize(&w, &h);
    EXPECT_EQ(w, 64u);
    EXPECT_EQ(h, 32u);
    // Opens a scene again so that the `End` in `TearDown` has one to close.
    ASSERT_TRUE(CScreen::Begin());
}
// Does without the fixture because the list file, the message handler and the warning text must
// all be in place before the device is created.
TEST(GraphicDeviceCreate, BlacklistedDriverWarnsAndStillCreates)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("renderer_blacklist_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    {
        // The enclosing block closes the stream, which puts the line on disk before `Create` runs.
        std::ofstream list("grpblk.txt");
        list << "opengl 0 0\n"; // the layer's adapter reports driver "opengl", version 0.0
    }
    std::string shown;
    // The handler holds a reference to `shown`, so it is replaced before the function returns.
    platform::SetMessageBoxHandler(
        [&](const std::string& text, const std::string& caption, HWND) { shown = caption + ":" + text; });
    HWND window = platform::CreateRenderWindow("blacklist test", 32, 32, false);
    ASSERT_NE(window, nullptr);
    {
        // The inner block destroys the device before its window.
        CCameraManager cameras;
        CGraphicDevice device;
        device.RegisterWarningString(CGraphicDevice::CREATE_BAD_DRIVER, "old driver");
        // The result is a set of bits: the warning is reported next to success and does not
        // replace it.
        EXPECT_EQ(device.Create(window, 32, 32, true, 32, 0, 0),
                  uint32_t(CGraphicDevice::CREATE_OK | CGraphicDevice::CREATE_BAD_DRIVER));
        EXPECT_EQ(shown, "Warning:old driver");
    }
    platform::DestroyRenderWindow(window);
    platform::SetMessageBoxHandler({});
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
} // namespace

// The pick ray follows the cursor through the view it was computed in; a device made after
// another one (a restart, the next test of a program) starts with a fresh view and no ray.
TEST_F(ScreenDrawing, ANewDeviceStartsWithoutTheLastViewsPickRay)
{
    CScreen::SetPerspective(40.0f, 4.0f / 3.0f, 100.0f, 100000.0f);
    CScreen::SetEyeCamera(0, -1000, 10, 0, 0, 10, 0, 0, 1);
    // 400,300 is the middle of an 800 by 600 area, so the ray runs along the view direction. The
    // assertion below proves that a ray existed, without which the zeros expected later would show
    // nothing.
    CScreen::SetCursorPosition(400, 300, 800, 600);
    D3DXVECTOR3 origin, direction;
    CScreen::GetPickRay(&origin, &direction);
    ASSERT_NE(direction, D3DXVECTOR3(0.0f, 0.0f, 0.0f));

    // The scene is closed before its device goes, and a new one is begun on the second device for
    // `TearDown` to end. The window is reused.
    CScreen::End();
    m_device.Destroy();
    ASSERT_EQ(m_device.Create(m_window, kWidth, kHeight, true, 32, 0, 0), uint32_t(CGraphicDevice::CREATE_OK));
    ASSERT_TRUE(CScreen::Begin());
    CScreen::GetPickRay(&origin, &direction);
    EXPECT_EQ(origin, D3DXVECTOR3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(direction, D3DXVECTOR3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(CScreen::GetPickSegment().origin, D3DXVECTOR3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(CScreen::GetPickSegment().end, D3DXVECTOR3(0.0f, 0.0f, 0.0f));
}
