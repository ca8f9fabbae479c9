/*
 * Checks what a present puts on the screen by comparing two read-backs: the device's back buffer
 * and the X server's picture of the window. The fixture opens a window and redirects it off-screen
 * before it creates the device; a test then fills the back buffer, presents it and fetches the
 * pictures as opaque 0xFFRRGGBB pixels, so that whole images can be compared. Covered are a full
 * present, unscaled copies between rectangles that cross the edges, a scaled present, and a frame
 * drawn after a present. Reading the window needs SDL on X11 and the Composite extension.
 */
#include "platform/gfx/RenderWindow.h"

#include "GfxTestDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

// After the test framework: the X headers' macros would rename some of its names.
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>

#include <cstring>
#include <vector>

namespace platform
{
// Declared here by hand, so the signature has to stay the same as that of the definition it links
// to.
SDL_Window* ToSdlWindow(HWND window);
}

namespace
{
// The rectangles in the tests below are placed against this size: those that run off an edge do so
// at 64 or 48.
constexpr uint32_t kWidth = 64, kHeight = 48;

// What a present puts in the window, on a real device and window.
class GfxPresent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window = platform::CreateRenderWindow("gfx present test", kWidth, kHeight, true);
        ASSERT_NE(m_window, nullptr);
        // The window is drawn into a picture of its own off-screen, which the windows of other
        // tests on the display do not cover.
        SDL_SysWMinfo info;
        // SDL reads the version in the structure before it fills in the rest, so it has to be set
        // before the call.
        SDL_VERSION(&info.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(platform::ToSdlWindow(m_window), &info));
        // The x11 member is the valid one only when SDL runs on its X11 driver. The display
        // connection belongs to SDL and is not closed here.
        m_display = info.info.x11.display;
        m_xWindow = info.info.x11.window;
        XCompositeRedirectWindow(m_display, m_xWindow, CompositeRedirectAutomatic);
        // Waits until the server has carried out the redirect, so that the device is created on a
        // window that is already redirected.
        XSync(m_display, False);
        ASSERT_EQ(Direct3DCreate9Ex(D3D_SDK_VERSION, &m_d3d), D3D_OK);
        D3DPRESENT_PARAMETERS pp = TestPresentParameters(m_window, kWidth, kHeight);
        ASSERT_EQ(m_d3d->CreateDeviceEx(0, D3DDEVTYPE_HAL, m_window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp, nullptr,
                                        &m_device),
                  D3D_OK);
    }

    // Also runs after a failed ASSERT in SetUp, hence the null checks. The window outlives the
    // device that was created on it.
    void TearDown() override
    {
        if (m_device)
            m_device->Release();
        if (m_d3d)
            m_d3d->Release();
        platform::DestroyRenderWindow(m_window);
    }

    // Alpha is forced to opaque because the window's picture carries no alpha worth comparing;
    // Window does the same to its pixels.
    std::vector<uint32_t> BackBuffer()
    {
        std::vector<uint32_t> pixels;
        uint32_t w = 0, h = 0;
        EXPECT_TRUE(m_device->ReadBackBuffer(pixels, w, h));
        for (uint32_t& p : pixels)
            p |= 0xFF000000u;
        return pixels;
    }

    // The window's picture as the display holds it, top row first, asked for on the connection
    // the present drew through, so after it.
    std::vector<uint32_t> Window()
    {
        std::vector<uint32_t> picture(size_t(kWidth) * kHeight);
        // Asks for the window's own area from its top left corner. The pixels can be compared with
        // the back buffer as they stand when the window's visual keeps red in bits 16 to 23, green
        // in 8 to 15 and blue in 0 to 7.
        XImage* image = XGetImage(m_display, m_xWindow, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
        EXPECT_NE(image, nullptr);
        // With no image the loop is skipped and the picture stays zero, which cannot equal a back
        // buffer whose alpha was forced to 0xFF.
        for (uint32_t y = 0; image && y < kHeight; ++y)
            for (uint32_t x = 0; x < kWidth; ++x)
                picture[y * kWidth + x] = 0xFF000000u | (uint32_t(XGetPixel(image, int(x), int(y))) & 0xFFFFFFu);
        if (image)
            XDestroyImage(image);
        return picture;
    }

    // A back buffer whose every pixel differs from every other: a texture of the whole size drawn
    // texel for pixel.
    void FillWithDistinctPixels(uint32_t seed)
    {
        // The seed has to stay below 256, as it is also the blue byte and would otherwise spill
        // into green.
        IDirect3DTexture9* texture = nullptr;
        ASSERT_EQ(m_device->CreateTexture(kWidth, kHeight, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr),
                  D3D_OK);
        D3DLOCKED_RECT locked{};
        // EXPECT and not ASSERT from here on, so that a failure still reaches the Release at the
        // end; the loop checks the pointer for the same reason.
        EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
        for (uint32_t y = 0; locked.pBits && y < kHeight; ++y)
            for (uint32_t x = 0; x < kWidth; ++x)
            {
                // Steps of 5 over 48 rows and 3 over 64 columns span 235 and 189, less than 256,
                // so no two rows or columns meet even when the sum wraps. Pixel (2, 1) with seed
                // 100 is red 105, green 106, blue 100: 0xFF696A64. Two seeds differ in blue, so a
                // pixel of one fill never equals one of the other.
                const uint32_t argb =
                    0xFF000000u | ((y * 5 + seed) & 0xFFu) << 16 | ((x * 3 + seed) & 0xFFu) << 8 | seed;
                std::memcpy(static_cast<uint8_t*>(locked.pBits) + y * uint32_t(locked.Pitch) + x * 4, &argb, 4);
            }
        EXPECT_EQ(texture->UnlockRect(0), D3D_OK);
        m_device->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1);
        m_device->SetTexture(0, texture);
        // The first argument is left at its Direct3D default, the texture, and the filters at
        // theirs, point sampling, so the texels arrive unchanged.
        m_device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        m_device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        m_device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
        m_device->SetRenderState(D3DRS_ZENABLE, 0);
        // An earlier draw may have left a smaller viewport, which would cut the quad.
        const D3DVIEWPORT9 whole{0, 0, kWidth, kHeight, 0.0f, 1.0f};
        m_device->SetViewport(&whole);
        // Direct3D's pixel centres are whole numbers: the quad's edges lie half a pixel before them.
        const float right = float(kWidth) - 0.5f, bottom = float(kHeight) - 0.5f;
        const PretransformedVertex quad[4] = {{-0.5f, -0.5f, 0.5f, 1, 0xFFFFFFFFu, 0, 0},
                                              {right, -0.5f, 0.5f, 1, 0xFFFFFFFFu, 1, 0},
                                              {-0.5f, bottom, 0.5f, 1, 0xFFFFFFFFu, 0, 1},
                                              {right, bottom, 0.5f, 1, 0xFFFFFFFFu, 1, 1}};
        EXPECT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(PretransformedVertex)), D3D_OK);
        // Unbound before the release, so the device no longer has the texture set when this
        // function lets go of it.
        m_device->SetTexture(0, nullptr);
        texture->Release();
    }

    HWND m_window = nullptr;
    IDirect3D9Ex* m_d3d = nullptr;
    IDirect3DDevice9Ex* m_device = nullptr;
    Display* m_display = nullptr;
    ::Window m_xWindow = 0;
};

TEST_F(GfxPresent, TheWindowShowsTheBackBufferPixelForPixel)
{
    FillWithDistinctPixels(0);
    const std::vector<uint32_t> drawn = BackBuffer();
    ASSERT_EQ(drawn.size(), size_t(kWidth) * kHeight);
    // SUCCEEDED rather than a comparison with D3D_OK, since PresentEx also has success codes other
    // than D3D_OK.
    ASSERT_TRUE(SUCCEEDED(m_device->PresentEx(nullptr, nullptr, nullptr, nullptr, 0)));
    EXPECT_EQ(Window(), drawn);
    // The back buffer is what it was.
    EXPECT_EQ(BackBuffer(), drawn);
}

TEST_F(GfxPresent, RectanglesOfOneSizeCopyWhatLiesInsideBothAndLeaveTheRest)
{
    struct Case
    {
        RECT source, dest;
    };
    // In each case source and destination have the same size, so no scaling takes part. In the
    // second, window pixel (7, 7) comes from (63, 47), the last one of the back buffer, and (8, 0)
    // would need column 64, so just 8x8 pixels are copied. In the fourth, columns 40 to 43 would
    // need source columns -4 to -1 and keep what they had.
    const Case cases[] = {
        {{0, 0, 16, 8}, {20, 10, 36, 18}},    // moved within the window
        {{56, 40, 72, 56}, {0, 0, 16, 16}},   // the source runs off the back buffer
        {{10, 10, 30, 30}, {50, 36, 70, 56}}, // the destination runs off the window
        {{-4, 0, 12, 16}, {40, 0, 56, 16}},   // the source starts before the back buffer
    };
    for (const Case& c : cases)
    {
        // A full present of the first fill gives the window known contents; the second fill shares
        // no pixel value with it, so a copied pixel and one left alone can be told apart.
        FillWithDistinctPixels(0);
        ASSERT_TRUE(SUCCEEDED(m_device->PresentEx(nullptr, nullptr, nullptr, nullptr, 0)));
        const std::vector<uint32_t> before = Window();
        FillWithDistinctPixels(100);
        const std::vector<uint32_t> back = BackBuffer();
        ASSERT_TRUE(SUCCEEDED(m_device->PresentEx(&c.source, &c.dest, nullptr, nullptr, 0)));
        const std::vector<uint32_t> shown = Window();
        const int dx = c.dest.left - c.source.left, dy = c.dest.top - c.source.top;
        for (int y = 0; y < int(kHeight); ++y)
            for (int x = 0; x < int(kWidth); ++x)
            {
                // Maps a window pixel back to its source. For the first case dx is 20 and dy is
                // 10, so window pixel (25, 12) shows back buffer pixel (5, 2).
                const int sx = x - dx, sy = y - dy;
                // A pixel is copied when it lies in the destination and its source lies on the
                // back buffer; the right and bottom edges are exclusive.
                const bool copied = x >= c.dest.left && x < c.dest.right && y >= c.dest.top && y < c.dest.bottom &&
                                    sx >= 0 && sy >= 0 && sx < int(kWidth) && sy < int(kHeight);
                const size_t at = size_t(y) * kWidth + size_t(x);
                const uint32_t expected = copied ? back[size_t(sy) * kWidth + size_t(sx)] : before[at];
                ASSERT_EQ(shown[at], expected)
                    << "dest " << c.dest.left << "," << c.dest.top << " pixel " << x << "," << y;
            }
    }
}

TEST_F(GfxPresent, AScaledPresentFillsTheDestination)
{
    m_device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF2040C0u, 1.0f, 0);
    // 16x12 is stretched four times each way. The back buffer has one colour, so the result does
    // not depend on how the scaling filters.
    const RECT source{0, 0, 16, 12}, dest{0, 0, int32_t(kWidth), int32_t(kHeight)};
    ASSERT_TRUE(SUCCEEDED(m_device->PresentEx(&source, &dest, nullptr, nullptr, 0)));
    for (const uint32_t pixel : Window())
        ASSERT_EQ(pixel, 0xFF2040C0u);
}

// The device's own states hold across a present: a frame drawn after one is the frame drawn
// before it.
TEST_F(GfxPresent, TheNextFrameDrawsAsTheFirstDid)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(m_device->CreateTexture(2, 2, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), D3D_OK);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    // Two texels are partly transparent, so the frame also depends on the blend states and on the
    // colour it was cleared to.
    const uint32_t texels[2][2] = {{0x80FF0000u, 0xFF00FF00u}, {0xFF0000FFu, 0x40FFFFFFu}};
    for (int row = 0; row < 2; ++row)
        std::memcpy(static_cast<uint8_t*>(locked.pBits) + row * locked.Pitch, texels[row], 8);
    ASSERT_EQ(texture->UnlockRect(0), D3D_OK);

    // Sets the states it names on each call, but leaves others, such as the cull mode, the filters
    // and the depth test, as the device has them. A present that disturbed one of those would show
    // up as a difference in the second frame.
    auto drawFrame = [&] {
        m_device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF102030u, 1.0f, 0);
        m_device->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1);
        m_device->SetTexture(0, texture);
        m_device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        m_device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        m_device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
        m_device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        m_device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        // The quad reaches past this viewport on all four sides and is clipped to columns 8 to 47
        // and rows 4 to 33. The viewport is still set when the second frame clears, and a Direct3D
        // clear stays inside it, so the border of that frame is what the first one left in the
        // back buffer.
        const D3DVIEWPORT9 viewport{8, 4, 40, 30, 0.0f, 1.0f};
        m_device->SetViewport(&viewport);
        const PretransformedVertex quad[4] = {{4, 2, 0.5f, 1, 0xFFFFFFFFu, 0, 0},
                                              {60, 2, 0.5f, 1, 0xFFC0C0C0u, 1, 0},
                                              {4, 46, 0.5f, 1, 0xFFFFFFFFu, 0, 1},
                                              {60, 46, 0.5f, 1, 0xFF808080u, 1, 1}};
        EXPECT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(PretransformedVertex)), D3D_OK);
        return BackBuffer();
    };
    const std::vector<uint32_t> first = drawFrame();
    ASSERT_TRUE(SUCCEEDED(m_device->PresentEx(nullptr, nullptr, nullptr, nullptr, 0)));
    EXPECT_EQ(Window(), first);
    // Has to match although a present lies in between, both in the drawn part and in the border
    // around it.
    EXPECT_EQ(drawFrame(), first);
    m_device->SetTexture(0, nullptr);
    texture->Release();
}
} // namespace
