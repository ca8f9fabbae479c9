// The interface stage program against the full fixed-function program: in the states it covers
// it draws the same pixels.

#include "platform/gfx/RenderWindow.h"

#include "GfxTestDevice.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// The corners of the quad in Draw are chosen against this size: it stops 2 pixels short of the
// left and right edges and 1 short of the top and bottom, so the background shows around it.
constexpr uint32_t kWidth = 64, kHeight = 32;

struct StageCase
{
    // Becomes the last part of the test's name, so it has to be unique among the cases and made of
    // letters and digits, as GoogleTest requires.
    const char* name;
    uint32_t colorOp, colorArg1, colorArg2;
    uint32_t alphaOp, alphaArg1, alphaArg2;
    bool textured;
};

class GfxInterfaceStage : public ::testing::TestWithParam<StageCase>
{
protected:
    void SetUp() override
    {
        m_window = platform::CreateRenderWindow("gfx interface stage test", kWidth, kHeight, false);
        ASSERT_NE(m_window, nullptr);
        ASSERT_EQ(Direct3DCreate9Ex(D3D_SDK_VERSION, &m_d3d), D3D_OK);
        D3DPRESENT_PARAMETERS pp = TestPresentParameters(m_window, kWidth, kHeight);
        ASSERT_EQ(m_d3d->CreateDeviceEx(0, D3DDEVTYPE_HAL, m_window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp, nullptr,
                                        &m_device),
                  D3D_OK);
        // Texels of every alpha and colour, filtered between them as the quad magnifies them.
        ASSERT_EQ(m_device->CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &m_texture, nullptr), D3D_OK);
        D3DLOCKED_RECT locked{};
        ASSERT_EQ(m_texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
        for (uint32_t y = 0; y < 8; ++y)
            for (uint32_t x = 0; x < 8; ++x)
            {
                // Alpha follows x and red follows y in steps of 36, so the last texel reaches 7 *
                // 36 = 252 and stays within its byte. Blue can pass 255 (7 * 7 * 7 = 343) and is
                // masked, which gives 87.
                const uint32_t argb =
                    (x * 36u) << 24 | (y * 36u) << 16 | (255u - x * 30u) << 8 | ((x * y * 7u) & 0xFFu);
                // Rows are placed by the pitch the lock returned, which may be larger than 8 * 4
                // bytes.
                std::memcpy(static_cast<uint8_t*>(locked.pBits) + y * uint32_t(locked.Pitch) + x * 4, &argb, 4);
            }
        ASSERT_EQ(m_texture->UnlockRect(0), D3D_OK);
    }

    // GoogleTest runs this even when an ASSERT ended SetUp early, so the pointers may still be
    // null. The texture goes before its device, and the window goes last because the device was
    // created on it.
    void TearDown() override
    {
        if (m_texture)
            m_texture->Release();
        if (m_device)
            m_device->Release();
        if (m_d3d)
            m_d3d->Release();
        platform::DestroyRenderWindow(m_window);
    }

    // Draws the case blended over a background; the second stage either off or passing the first
    // stage's result on unchanged. Returns the back buffer and the program the draw used.
    std::vector<uint32_t> Draw(const StageCase& c, bool secondStagePasses, GLint& program)
    {
        // The two draws of a test share one device, whose states persist, so the target is cleared
        // and the stages are set anew in each call.
        m_device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF305070u, 1.0f, 0);
        m_device->SetRenderState(D3DRS_ZENABLE, 0);
        m_device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        m_device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
        m_device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        m_device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        m_device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
        m_device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
        m_device->SetTexture(0, c.textured ? m_texture : nullptr);
        m_device->SetTextureStageState(0, D3DTSS_COLOROP, c.colorOp);
        m_device->SetTextureStageState(0, D3DTSS_COLORARG1, c.colorArg1);
        m_device->SetTextureStageState(0, D3DTSS_COLORARG2, c.colorArg2);
        m_device->SetTextureStageState(0, D3DTSS_ALPHAOP, c.alphaOp);
        m_device->SetTextureStageState(0, D3DTSS_ALPHAARG1, c.alphaArg1);
        m_device->SetTextureStageState(0, D3DTSS_ALPHAARG2, c.alphaArg2);
        // SELECTARG1 of CURRENT hands on the colour of stage 0, and the disabled alpha op leaves
        // its alpha alone. The extra stage changes nothing in the picture, but it makes the device
        // pick another program.
        m_device->SetTextureStageState(1, D3DTSS_COLOROP, secondStagePasses ? D3DTOP_SELECTARG1 : D3DTOP_DISABLE);
        m_device->SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_CURRENT);
        m_device->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        m_device->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1);
        // Corner colours of every alpha, interpolated across the quad.
        const PretransformedVertex quad[4] = {{2, 1, 0.5f, 1, 0x20FF8000u, 0, 0},
                                              {62, 1, 0.5f, 1, 0xFF00FFC0u, 1, 0},
                                              {2, 31, 0.5f, 1, 0xA04020FFu, 0, 1},
                                              {62, 31, 0.5f, 1, 0x60FFFFFFu, 1, 1}};
        EXPECT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(PretransformedVertex)), D3D_OK);
        // Asked for directly after the draw, while the program it used is still current; the
        // read-back comes later.
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        std::vector<uint32_t> pixels;
        uint32_t w = 0, h = 0;
        EXPECT_TRUE(m_device->ReadBackBuffer(pixels, w, h));
        return pixels;
    }

    HWND m_window = nullptr;
    IDirect3D9Ex* m_d3d = nullptr;
    IDirect3DDevice9Ex* m_device = nullptr;
    IDirect3DTexture9* m_texture = nullptr;
};

TEST_P(GfxInterfaceStage, DrawsTheFullProgramsPixels)
{
    const StageCase& c = GetParam();
    GLint interfaceProgram = 0, fullProgram = 0;
    const std::vector<uint32_t> interface = Draw(c, false, interfaceProgram);
    const std::vector<uint32_t> full = Draw(c, true, fullProgram);
    // Without this check the comparison below could pass by holding one program against itself.
    EXPECT_NE(interfaceProgram, fullProgram);
    ASSERT_EQ(interface.size(), full.size());
    for (size_t i = 0; i < full.size(); ++i)
        ASSERT_EQ(interface[i], full[i]) << "pixel " << i % kWidth << "," << i / kWidth;
}

// Stage 0 has no earlier result, so CURRENT reads the diffuse colour there.
constexpr uint32_t kTex = D3DTA_TEXTURE, kDiffuse = D3DTA_DIFFUSE, kCurrent = D3DTA_CURRENT;

// In SecondArgumentAlphaOff the colour is argument 2, the texture, while the disabled alpha op
// passes the diffuse alpha on. DiffuseOnly binds a texture that neither op reads. StagesOff
// disables the colour op of stage 0, which ends the cascade there, so its alpha op has no effect
// and the plain diffuse colour is drawn.
INSTANTIATE_TEST_SUITE_P(
    States, GfxInterfaceStage,
    ::testing::Values(
        StageCase{"ModulatedText", D3DTOP_MODULATE, kTex, kDiffuse, D3DTOP_MODULATE, kTex, kDiffuse, true},
        StageCase{"UntexturedBar", D3DTOP_MODULATE, kTex, kDiffuse, D3DTOP_MODULATE, kTex, kDiffuse, false},
        StageCase{"ModulatedCurrentTextureAlpha", D3DTOP_MODULATE, kCurrent, kTex, D3DTOP_SELECTARG1, kTex, kDiffuse,
                  true},
        StageCase{"TextureColourDiffuseAlpha", D3DTOP_SELECTARG1, kTex, kDiffuse, D3DTOP_SELECTARG2, kTex, kDiffuse,
                  true},
        StageCase{"SecondArgumentAlphaOff", D3DTOP_SELECTARG2, kDiffuse, kTex, D3DTOP_DISABLE, kTex, kTex, true},
        StageCase{"DiffuseOnly", D3DTOP_SELECTARG1, kDiffuse, kTex, D3DTOP_SELECTARG1, kCurrent, kTex, true},
        StageCase{"StagesOff", D3DTOP_DISABLE, kTex, kDiffuse, D3DTOP_MODULATE, kTex, kDiffuse, true}),
    [](const ::testing::TestParamInfo<StageCase>& info) { return std::string(info.param.name); });
} // namespace
