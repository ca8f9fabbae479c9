/*
 * Tests drawing into textures, device reset, the gamma ramp and saving surfaces to picture files,
 * on a real device with a 64x48 back buffer. The fixture keeps the present parameters for a later
 * reset and offers a pipeline that maps world units to pixels with y running down, so that a quad
 * can be given in pixels and checked by reading single pixels back. SetFlatColourPipeline has to
 * come before DrawQuad, and before a test's own stage states, because it overwrites them. Surfaces
 * obtained from the device or a texture are released by the test that asked for them.
 */
#include "platform/gfx/D3DX.h"
#include "platform/gfx/D3DXSurface.h"
#include "platform/gfx/ImageFile.h"
#include "platform/gfx/RenderWindow.h"

#include "GfxTestDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace
{
// Opaque, because At forces the alpha of the pixels it returns to 0xFF before they are compared.
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kBlack = 0xFF000000u;

// The order of the fields is the one Direct3D prescribes for XYZ, DIFFUSE and TEX1 together:
// position, colour, texture coordinates, 24 bytes in all.
struct TVertex
{
    float x, y, z;
    uint32_t color;
    float u, v;
};

// Off-screen drawing, gamma and surface saving of the device layer, on a real device.
class GfxRenderTarget : public ::testing::Test
{
protected:
    static constexpr uint32_t kWidth = 64, kHeight = 48;

    void SetUp() override
    {
        m_window = platform::CreateRenderWindow("gfx render target test", kWidth, kHeight, false);
        ASSERT_NE(m_window, nullptr);
        ASSERT_EQ(Direct3DCreate9Ex(D3D_SDK_VERSION, &m_d3d), D3D_OK);
        D3DPRESENT_PARAMETERS pp = TestPresentParameters(m_window, kWidth, kHeight);
        // Copied before the device is created, because CreateDeviceEx gets pp by pointer and may
        // write to it; the reset test passes this copy back.
        m_params = pp;
        ASSERT_EQ(m_d3d->CreateDeviceEx(0, D3DDEVTYPE_HAL, m_window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp, nullptr,
                                        &m_device),
                  D3D_OK);
    }

    // The null checks cover a SetUp that stopped at a failed ASSERT, after which GoogleTest still
    // calls this.
    void TearDown() override
    {
        if (m_device)
            m_device->Release();
        if (m_d3d)
            m_d3d->Release();
        platform::DestroyRenderWindow(m_window);
    }

    // Width and height are the world units spread over the current viewport, so they have to equal
    // its size for a unit to be a pixel. A texture does not show until the caller changes the
    // colour argument after this call.
    void SetFlatColourPipeline(float width, float height)
    {
        D3DXMATRIX identity, ortho;
        D3DXMatrixIdentity(&identity);
        // Bottom is the height and top is 0, which makes y run downwards. For a width of 32, x = 8
        // lands at -0.5 in clip space, which is pixel 8 of a 32-pixel viewport.
        D3DXMatrixOrthoOffCenterRH(&ortho, 0, width, height, 0, 0, 100);
        m_device->SetTransform(D3DTS_WORLD, &identity);
        m_device->SetTransform(D3DTS_VIEW, &identity);
        m_device->SetTransform(D3DTS_PROJECTION, &ortho);
        m_device->SetRenderState(D3DRS_LIGHTING, 0);
        m_device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        m_device->SetRenderState(D3DRS_ZENABLE, 0);
        m_device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1);
        m_device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        m_device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
        m_device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        m_device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    }

    // The corners go left to right, then down, as a two-triangle strip needs them. Texture
    // coordinates run from 0 to 1 over the quad, whatever its size.
    void DrawQuad(float left, float top, float right, float bottom, uint32_t color)
    {
        const TVertex quad[4] = {{left, top, 0, color, 0, 0},
                                 {right, top, 0, color, 1, 0},
                                 {left, bottom, 0, color, 0, 1},
                                 {right, bottom, 0, color, 1, 1}};
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(TVertex)), D3D_OK);
    }

    static uint32_t At(const std::vector<uint32_t>& pixels, uint32_t width, uint32_t x, uint32_t y)
    {
        // at() throws when the pixel lies outside the picture. Alpha is replaced because an
        // X8R8G8B8 target has no defined alpha.
        return pixels.at(size_t(y) * width + x) | 0xFF000000u;
    }

    HWND m_window = nullptr;
    IDirect3D9Ex* m_d3d = nullptr;
    IDirect3DDevice9Ex* m_device = nullptr;
    D3DPRESENT_PARAMETERS m_params{};
};

TEST_F(GfxRenderTarget, DrawsIntoATextureThatIsThenSampledTopRowFirst)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(
        m_device->CreateTexture(32, 16, 1, D3DUSAGE_RENDERTARGET, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &texture, nullptr),
        D3D_OK);
    IDirect3DSurface9* target = nullptr;
    ASSERT_EQ(texture->GetSurfaceLevel(0, &target), D3D_OK);
    IDirect3DSurface9* depth = nullptr;
    // A depth surface of the target's own size goes with it; the one bound until now belongs to
    // the 64x48 back buffer.
    ASSERT_EQ(m_device->CreateDepthStencilSurface(32, 16, D3DFMT_D16, D3DMULTISAMPLE_NONE, 0, 0, &depth, nullptr),
              D3D_OK);

    IDirect3DSurface9* back = nullptr;
    IDirect3DSurface9* backDepth = nullptr;
    // The back buffer and its depth surface are kept so that they can be bound again later. Each
    // of these calls hands over a reference, which the loop at the end gives back.
    ASSERT_EQ(m_device->GetRenderTarget(0, &back), D3D_OK);
    ASSERT_EQ(m_device->GetDepthStencilSurface(&backDepth), D3D_OK);
    ASSERT_EQ(m_device->SetRenderTarget(0, target), D3D_OK);
    ASSERT_EQ(m_device->SetDepthStencilSurface(depth), D3D_OK);

    // Binding a target makes the viewport its whole size.
    D3DVIEWPORT9 viewport{};
    m_device->GetViewport(&viewport);
    EXPECT_EQ(viewport.Width, 32u);
    EXPECT_EQ(viewport.Height, 16u);

    m_device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kRed, 1.0f, 0);
    SetFlatColourPipeline(32, 16);
    DrawQuad(0, 0, 8, 8, kGreen);

    std::vector<uint32_t> pixels;
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(target->ReadPixels(pixels, w, h));
    ASSERT_EQ(w, 32u);
    ASSERT_EQ(h, 16u);
    // The two red pixels show which way up the picture is: stored bottom row first, the green
    // square would fill rows 8 to 15 and (2, 12) would be green.
    EXPECT_EQ(At(pixels, w, 2, 2), kGreen);
    EXPECT_EQ(At(pixels, w, 20, 2), kRed);
    EXPECT_EQ(At(pixels, w, 2, 12), kRed);

    // A viewport wider than the target is taken whole: x 0..32 of the projection spans its
    // 40 pixels, and what falls past the target's 32 is clipped away. Its clear stays on the target.
    const D3DVIEWPORT9 wide{0, 0, 40, 16, 0, 1};
    ASSERT_EQ(m_device->SetViewport(&wide), D3D_OK);
    m_device->Clear(0, nullptr, D3DCLEAR_TARGET, kBlue, 1.0f, 0);
    DrawQuad(0, 8, 16, 16, kGreen);  // pixels 0..20
    DrawQuad(24, 8, 32, 16, kGreen); // pixels 30..40, clipped at 32
    ASSERT_TRUE(target->ReadPixels(pixels, w, h));
    const struct
    {
        uint32_t x, y, expected;
    } wideCases[] = {{2, 2, kBlue},   {31, 2, kBlue},  {18, 12, kGreen},
                     {22, 12, kBlue}, {28, 12, kBlue}, {31, 12, kGreen}};
    for (const auto& c : wideCases)
        EXPECT_EQ(At(pixels, w, c.x, c.y), c.expected) << c.x << "," << c.y;
    // What drivers refuse stays refused: an empty viewport, and here one past what GL can draw.
    const D3DVIEWPORT9 refused[] = {
        {0, 0, 0, 16, 0, 1}, {0, 0, 32, 0, 0, 1}, {0, 0, 0x7FFFFFFFu, 16, 0, 1}, {0xFFFFFFFFu, 0, 2, 16, 0, 1}};
    for (const D3DVIEWPORT9& r : refused)
        EXPECT_EQ(m_device->SetViewport(&r), D3DERR_INVALIDCALL) << r.X << " " << r.Width << "x" << r.Height;
    // A refused call must leave the last accepted viewport in place, here the 40-pixel one.
    m_device->GetViewport(&viewport);
    EXPECT_EQ(viewport.Width, 40u);
    // The target's own viewport and picture again, for the sampling below.
    const D3DVIEWPORT9 whole{0, 0, 32, 16, 0, 1};
    ASSERT_EQ(m_device->SetViewport(&whole), D3D_OK);
    m_device->Clear(0, nullptr, D3DCLEAR_TARGET, kRed, 1.0f, 0);
    DrawQuad(0, 0, 8, 8, kGreen);

    // Binding the back buffer again also brings the viewport back to 64x48, which is checked
    // below.
    ASSERT_EQ(m_device->SetRenderTarget(0, back), D3D_OK);
    ASSERT_EQ(m_device->SetDepthStencilSurface(backDepth), D3D_OK);
    m_device->GetViewport(&viewport);
    EXPECT_EQ(viewport.Width, kWidth);

    // The texture drawn 1:1 on the back buffer keeps the green corner at the top left.
    m_device->Clear(0, nullptr, D3DCLEAR_TARGET, kBlack, 1.0f, 0);
    SetFlatColourPipeline(float(kWidth), float(kHeight));
    m_device->SetTexture(0, texture);
    // Set after SetFlatColourPipeline, which chose the diffuse colour as the argument.
    m_device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    m_device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    // 32x16 pixels for a 32x16 texture. Pixel (12, 12) shows texel (2, 2), the green corner; (30,
    // 12) shows (20, 2) and (12, 24) shows (2, 14), both red; (5, 5) lies outside the quad.
    DrawQuad(10, 10, 42, 26, 0xFFFFFFFFu);
    m_device->SetTexture(0, nullptr);
    ASSERT_TRUE(back->ReadPixels(pixels, w, h));
    EXPECT_EQ(At(pixels, w, 12, 12), kGreen);
    EXPECT_EQ(At(pixels, w, 30, 12), kRed);
    EXPECT_EQ(At(pixels, w, 12, 24), kRed);
    EXPECT_EQ(At(pixels, w, 5, 5), kBlack);

    for (IDirect3DSurface9* s : {target, depth, back, backDepth})
        s->Release();
    texture->Release();
}

TEST_F(GfxRenderTarget, RefusesSurfacesItCannotMake)
{
    IDirect3DTexture9* plain = nullptr;
    ASSERT_EQ(m_device->CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &plain, nullptr), D3D_OK);
    // Starts as a value that is not null, so the check below proves that the failing call cleared
    // the pointer.
    IDirect3DSurface9* surface = reinterpret_cast<IDirect3DSurface9*>(1);
    EXPECT_EQ(plain->GetSurfaceLevel(0, &surface), D3DERR_INVALIDCALL);
    EXPECT_EQ(surface, nullptr);
    plain->Release();

    // A colour format cannot serve as a depth surface.
    EXPECT_NE(m_device->CreateDepthStencilSurface(8, 8, D3DFMT_A8R8G8B8, D3DMULTISAMPLE_NONE, 0, 0, &surface, nullptr),
              D3D_OK);
    EXPECT_EQ(surface, nullptr);
    EXPECT_NE(m_device->CreateDepthStencilSurface(0, 8, D3DFMT_D16, D3DMULTISAMPLE_NONE, 0, 0, &surface, nullptr),
              D3D_OK);

    IDirect3DTexture9* compressed = nullptr;
    EXPECT_NE(
        m_device->CreateTexture(8, 8, 1, D3DUSAGE_RENDERTARGET, D3DFMT_DXT1, D3DPOOL_DEFAULT, &compressed, nullptr),
        D3D_OK);
    // Target 0 has to stay bound to some surface, so null is refused.
    EXPECT_EQ(m_device->SetRenderTarget(0, nullptr), D3DERR_INVALIDCALL);
}

TEST_F(GfxRenderTarget, ResetReturnsToTheBackBuffer)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(
        m_device->CreateTexture(16, 16, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &texture, nullptr),
        D3D_OK);
    IDirect3DSurface9* target = nullptr;
    ASSERT_EQ(texture->GetSurfaceLevel(0, &target), D3D_OK);
    ASSERT_EQ(m_device->SetRenderTarget(0, target), D3D_OK);
    // The texture's surface is still bound here and still referenced by the test; the reset has to
    // put the back buffer in its place by itself.
    ASSERT_EQ(m_device->ResetEx(&m_params, nullptr), D3D_OK);

    IDirect3DSurface9* current = nullptr;
    ASSERT_EQ(m_device->GetRenderTarget(0, &current), D3D_OK);
    D3DSURFACE_DESC desc{};
    current->GetDesc(&desc);
    // 64x48 and not the 16x16 of the texture, which is how the test knows which surface is bound.
    EXPECT_EQ(desc.Width, kWidth);
    EXPECT_EQ(desc.Height, kHeight);
    m_device->Clear(0, nullptr, D3DCLEAR_TARGET, kBlue, 1.0f, 0);
    std::vector<uint32_t> pixels;
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(m_device->ReadBackBuffer(pixels, w, h));
    // Lies outside 16x16, so a clear that still went to the texture, or kept its viewport, would
    // not reach this pixel.
    EXPECT_EQ(At(pixels, w, 60, 40), kBlue);
    current->Release();
    target->Release();
    texture->Release();
}

TEST_F(GfxRenderTarget, KeepsTheGammaRampItWasGiven)
{
    D3DCAPS9 caps{};
    ASSERT_EQ(m_device->GetDeviceCaps(&caps), D3D_OK);
    EXPECT_TRUE(caps.Caps2 & D3DCAPS2_FULLSCREENGAMMA);
    D3DGAMMARAMP ramp{};
    m_device->GetGammaRamp(0, &ramp);
    EXPECT_EQ(ramp.red[255], 65535);
    for (uint32_t i = 0; i < 256; ++i)
        ramp.red[i] = ramp.green[i] = ramp.blue[i] = uint16_t(i * 100);
    m_device->SetGammaRamp(0, D3DSGR_NO_CALIBRATION, &ramp);
    D3DGAMMARAMP read{};
    m_device->GetGammaRamp(0, &read);
    EXPECT_EQ(read.green[200], 20000);
}

TEST_F(GfxRenderTarget, SavesTheBackBufferToPictureFiles)
{
    m_device->Clear(0, nullptr, D3DCLEAR_TARGET, kBlue, 1.0f, 0);
    SetFlatColourPipeline(float(kWidth), float(kHeight));
    // Red covers rows 0 to 15 and the blue of the clear stays below, so a picture saved upside
    // down fails both checks.
    DrawQuad(0, 0, float(kWidth), 16, kRed);
    IDirect3DSurface9* back = nullptr;
    ASSERT_EQ(m_device->GetRenderTarget(0, &back), D3D_OK);
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("gfx_surface_save_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);

    struct TCase
    {
        D3DXIMAGE_FILEFORMAT format;
        const char* name;
        // The largest difference allowed in one colour channel: none for PNG, which is lossless,
        // and 24 of 255 for JPEG, which is not.
        int tolerance;
    };
    for (const TCase& c : {TCase{D3DXIFF_PNG, "shot.png", 0}, TCase{D3DXIFF_JPG, "shot.jpg", 24}})
    {
        const std::string path = (folder / c.name).string();
        ASSERT_EQ(D3DXSaveSurfaceToFileA(path.c_str(), c.format, back, nullptr, nullptr), D3D_OK) << c.name;
        std::ifstream file(path, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        platform::TImageInfo info;
        std::vector<uint32_t> pixels;
        ASSERT_TRUE(platform::DecodeImageFromMemory(bytes.data(), bytes.size(), &info, &pixels)) << c.name;
        ASSERT_EQ(info.width, kWidth);
        ASSERT_EQ(info.height, kHeight);
        // Compares blue, green and red and leaves alpha out.
        auto near = [&](uint32_t pixel, uint32_t expected) {
            for (int shift : {0, 8, 16})
                if (std::abs(int((pixel >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) > c.tolerance)
                    return false;
            return true;
        };
        // Rows 4 and 40 are well away from the edge between the colours at row 16, where JPEG
        // would mix them.
        EXPECT_TRUE(near(pixels[size_t(4) * kWidth + 30], kRed)) << c.name << " top";
        EXPECT_TRUE(near(pixels[size_t(40) * kWidth + 30], kBlue)) << c.name << " bottom";
    }
    // The rectangle pointer holds no readable address, so the call has to refuse it for not being
    // null, without looking at what it points to.
    EXPECT_EQ(D3DXSaveSurfaceToFileA((folder / "x.jpg").c_str(), D3DXIFF_JPG, back, nullptr,
                                     reinterpret_cast<const RECT*>(8)),
              D3DERR_INVALIDCALL);
    // The folder does not exist, so the file cannot be opened. That gives another code than a bad
    // argument does.
    EXPECT_EQ(D3DXSaveSurfaceToFileA((folder / "missing" / "x.jpg").c_str(), D3DXIFF_JPG, back, nullptr, nullptr),
              D3DERR_NOTAVAILABLE);
    IDirect3DSurface9* depth = nullptr;
    ASSERT_EQ(m_device->GetDepthStencilSurface(&depth), D3D_OK);
    // A depth surface is a valid object, but it holds no colours to save.
    EXPECT_EQ(D3DXSaveSurfaceToFileA((folder / "depth.jpg").c_str(), D3DXIFF_JPG, depth, nullptr, nullptr),
              D3DERR_INVALIDCALL);
    depth->Release();
    back->Release();
    std::filesystem::remove_all(folder);
}
} // namespace

namespace
{
// Shapes are drawn with the modulating default stages and no texture: the stage reads white,
// so the shape keeps its diffuse colour.
TEST_F(GfxRenderTarget, StageWithoutTextureModulatesWithWhite)
{
    // The clear is black, so green at the checked pixel can come from the quad alone; a missing
    // texture read as black would leave it unchanged.
    m_device->Clear(0, nullptr, D3DCLEAR_TARGET, kBlack, 1.0f, 0);
    SetFlatColourPipeline(float(kWidth), float(kHeight));
    m_device->SetTexture(0, nullptr);
    // These replace what SetFlatColourPipeline set, so they have to follow it. At stage 0 CURRENT
    // is the diffuse colour, and white times green stays green.
    m_device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    m_device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    m_device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_CURRENT);
    m_device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    m_device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    m_device->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_CURRENT);
    DrawQuad(10, 10, 20, 20, kGreen);
    std::vector<uint32_t> pixels;
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(m_device->ReadBackBuffer(pixels, w, h));
    EXPECT_EQ(At(pixels, w, 15, 15), kGreen);
}
} // namespace
