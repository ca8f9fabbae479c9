/*
 * Checks the full-screen pass that sharpens the picture and fades it to grey after death, by
 * running it on a recording device and comparing what was drawn. A test fills a map of files,
 * mounts it as a pack, chooses the effects and runs frames through a helper that moves the clock
 * first, because the fade depends on the time between passes. The recorded draws, constants and
 * device state are then compared with fixed numbers. A last test runs the pass on an OpenGL
 * device, where it has to switch itself off.
 */
#include "DeviceFixture.h"
#include "ShaderFxFixture.h"

#include "graphics/ShaderFx.h"
#include "graphics/StateManager.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace shaderfx_fixture;

const std::string kPostShader = std::string(kShaderFolder) + "ekran.psc";

// Adds the post shader to the fixture's files. MountPack is left to each test, so m_files can
// still be changed before the pack is made.
class ShaderFxPostEffect : public CShaderFxFixture
{
protected:
    void SetUp() override
    {
        CShaderFxFixture::SetUp();
        m_files[kPostShader] = ShaderBytes(0xFFFF0200u);
        m_clock = 0;
    }

    // Moves the millisecond clock on by ms and runs the pass.
    void Frame(uint32_t ms, bool dead)
    {
        // The offset is a total and not a step, so the steps are summed here: frames of 0, 100 and
        // 1000 ms set offsets of 0, 100 and 1100. Real time still runs on top of it.
        m_clock += ms;
        platform::SetMillisecondClockOffset(m_clock);
        ShaderFx::RenderPostEffect(dead);
    }

    // Swaps the back buffer (and render target 0) for one of another size.
    void ResizeBackBuffer(uint32_t width, uint32_t height)
    {
        // The reference from new ends up in m_device->backBuffer, so it is not released here. The
        // old buffer is released only after render target 0 points to the new one.
        auto* resized = new shader_device::Surface(width, height, D3DFMT_X8R8G8B8);
        m_device->SetRenderTarget(0, resized);
        m_device->backBuffer->Release();
        m_device->backBuffer = resized;
    }

    uint32_t m_clock = 0;
};

TEST_F(ShaderFxPostEffect, DeathGreyFadesInWhileDeadAndDropsOnRevival)
{
    MountPack();
    ShaderFx::SetPostEffects(0, 1);
    struct Step
    {
        uint32_t ms;
        bool dead;
        float intensity;
        size_t draws;
    };
    // The grey rises by 12 per second up to 5: 100 ms give 1.2, the long frame counts as 0.25 s
    // and adds 3.0 for 4.2, and the next 100 ms would give 5.4 but stop at 5.0. After the revival
    // 16 ms start again from 0 and give 0.192.
    const Step steps[] = {
        {0, true, 0.0f, 0},    // the first pass has no frame time yet: nothing to draw
        {100, true, 1.2f, 1},  //
        {1000, true, 4.2f, 2}, // a long frame adds at most 0.25 s worth
        {100, true, 5.0f, 3},  // capped
        {16, false, 0.0f, 3},  // revived: back to the plain picture at once
        {16, true, 0.192f, 4},
    };
    for (const Step& step : steps)
    {
        Frame(step.ms, step.dead);
        // Real time passing between frames is added to the fade, so an exact match is not
        // possible; at 12 per second 0.02 leaves room for about 1.6 ms.
        EXPECT_NEAR(ShaderFx::GetDeathIntensity(), step.intensity, 0.02f) << step.ms;
        ASSERT_EQ(m_device->userDraws.size(), step.draws) << step.ms;
    }
    // Draw 0 belongs to the second step, as the first one drew nothing. The x of c21 carries the
    // grey and the x of c20 the sharpening.
    EXPECT_NEAR(m_device->userDraws[0].c21[0], 1.2f, 0.02f);
    EXPECT_EQ(m_device->userDraws[0].c20[0], 0.0f) << "sharpen level 0";

    // No frame runs after this call, so the fade and the device objects must be gone when the call
    // itself returns.
    ShaderFx::SetPostEffects(0, 0);
    EXPECT_EQ(ShaderFx::GetDeathIntensity(), 0.0f);
    EXPECT_EQ(shader_device::g_liveObjects, m_baseline) << "both off release the copy and the shader";
}

TEST_F(ShaderFxPostEffect, SharpenLevelChoosesTheStrength)
{
    MountPack();
    const float strengths[4] = {0.0f, 0.3f, 0.5733333f, 0.9f};
    for (int level = 1; level <= 3; ++level)
    {
        ShaderFx::SetPostEffects(level, 0);
        Frame(16, true);
        ASSERT_FALSE(m_device->userDraws.empty());
        EXPECT_FLOAT_EQ(m_device->userDraws.back().c20[0], strengths[level]) << level;
        EXPECT_EQ(m_device->userDraws.back().c21[0], 0.0f) << "death grey off: no grey even when dead";
    }
    const size_t draws = m_device->userDraws.size();
    ShaderFx::SetPostEffects(0, 1);
    Frame(16, false);
    // Values out of range become 0 and are not clamped to the highest level, so 7 and 3 turn both
    // effects off.
    ShaderFx::SetPostEffects(7, 3);
    EXPECT_EQ(ShaderFx::Settings().sharpen, 0);
    EXPECT_EQ(ShaderFx::Settings().deathGray, 0);
    Frame(16, true);
    EXPECT_EQ(m_device->userDraws.size(), draws) << "sharpen 0 with the character alive, then both out of range";
}

TEST_F(ShaderFxPostEffect, DrawsTheCopyThroughTheShaderAndPutsTheDeviceBack)
{
    MountPack();
    IDirect3DTexture9* bound = nullptr;
    ASSERT_EQ(m_device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &bound, nullptr), D3D_OK);
    m_device->SetTexture(0, bound);
    m_device->SetRenderState(D3DRS_ZENABLE, 1);
    m_device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
    m_device->SetRenderState(D3DRS_COLORWRITEENABLE, 15);
    m_device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    m_device->SetTextureStageState(0, D3DTSS_TEXCOORDINDEX, 1);
    m_device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1);
    const float marker[3][4] = {{9.0f, 8.0f, 7.0f, 6.0f}, {5.0f, 4.0f, 3.0f, 2.0f}, {1.0f, 2.0f, 3.0f, 4.0f}};
    m_device->SetPixelShaderConstantF(20, &marker[0][0], 3);
    const D3DVIEWPORT9 viewport{10, 20, 300, 200, 0.0f, 1.0f};
    m_device->SetViewport(&viewport);

    ShaderFx::SetPostEffects(2, 0);
    Frame(16, false);

    ASSERT_EQ(m_device->userDraws.size(), 1u);
    const auto& draw = m_device->userDraws[0];
    ASSERT_NE(draw.pixelShader, nullptr);
    EXPECT_EQ(static_cast<shader_device::PixelShader*>(draw.pixelShader)->words.front(), 0xFFFF0200u);
    EXPECT_EQ(draw.vertexShader, nullptr);
    EXPECT_EQ(draw.fvf, uint32_t(D3DFVF_XYZRHW | D3DFVF_TEX1));
    EXPECT_EQ(draw.viewport.Width, 640u);
    EXPECT_EQ(draw.viewport.Height, 480u);
    const auto* copy = static_cast<shader_device::Texture*>(draw.texture);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->width, 640u);
    EXPECT_EQ(copy->format, D3DFMT_X8R8G8B8);
    ASSERT_EQ(m_device->copies.size(), 1u);
    EXPECT_EQ(m_device->copies[0].first, m_device->backBuffer);
    // Each vertex is x, y, z, rhw, u, v. Direct3D 9 puts pixel centres on whole coordinates, so
    // the quad is moved by half a pixel to map one texel to one pixel: 0 becomes -0.5 and 640
    // becomes 639.5.
    const std::vector<float> vertices = {-0.5f, -0.5f,  0, 1, 0, 0, 639.5f, -0.5f,  0, 1, 1, 0,
                                         -0.5f, 479.5f, 0, 1, 0, 1, 639.5f, 479.5f, 0, 1, 1, 1};
    EXPECT_EQ(draw.vertices, vertices);

    EXPECT_EQ(m_device->textures[0], bound);
    EXPECT_EQ(m_device->pixelShader, nullptr);
    EXPECT_EQ(m_device->renderStates[D3DRS_ZENABLE], 1u);
    EXPECT_EQ(m_device->renderStates[D3DRS_CULLMODE], uint32_t(D3DCULL_CW));
    EXPECT_EQ(m_device->renderStates[D3DRS_COLORWRITEENABLE], 15u);
    EXPECT_EQ(m_device->samplerStates[0][D3DSAMP_MAGFILTER], uint32_t(D3DTEXF_POINT));
    EXPECT_EQ(m_device->stageStates[0][D3DTSS_TEXCOORDINDEX], 1u);
    EXPECT_EQ(m_device->fvf, uint32_t(D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1));
    EXPECT_EQ(m_device->pixelConstants[20][0], 9.0f);
    EXPECT_EQ(m_device->pixelConstants[21][1], 4.0f);
    EXPECT_EQ(m_device->pixelConstants[22][3], 4.0f) << "the texel step is put back too";
    EXPECT_EQ(m_device->viewport.X, 10u);
    EXPECT_EQ(m_device->viewport.Width, 300u);
    m_device->SetTexture(0, nullptr);
    bound->Release();
}

TEST_F(ShaderFxPostEffect, ChangedWindowSizeRemakesTheCopy)
{
    MountPack();
    ShaderFx::SetPostEffects(1, 0);
    Frame(16, false);
    Frame(16, false);
    ASSERT_EQ(m_device->userDraws.size(), 2u);
    EXPECT_EQ(m_device->userDraws[0].texture, m_device->userDraws[1].texture) << "the copy is kept between frames";

    EXPECT_FLOAT_EQ(m_device->userDraws[0].c22[0], 1.0f / 640.0f) << "the sharpen kernel's texel step";
    EXPECT_FLOAT_EQ(m_device->userDraws[0].c22[1], 1.0f / 480.0f);

    ResizeBackBuffer(800, 600);
    Frame(16, false);
    ASSERT_EQ(m_device->userDraws.size(), 3u);
    EXPECT_EQ(static_cast<shader_device::Texture*>(m_device->userDraws[2].texture)->width, 800u);
    EXPECT_EQ(m_device->userDraws[2].viewport.Height, 600u);
    EXPECT_FLOAT_EQ(m_device->userDraws[2].c22[0], 1.0f / 800.0f);
    EXPECT_FLOAT_EQ(m_device->userDraws[2].c22[1], 1.0f / 600.0f);
}

TEST_F(ShaderFxPostEffect, OtherRenderTargetOfAnotherSizeSkipsTheFrame)
{
    MountPack();
    ShaderFx::SetPostEffects(1, 0);
    struct Case
    {
        uint32_t width, height;
        size_t draws;
    };
    // The size decides, not the surface: the second target is not the back buffer either, but with
    // the same 640 x 480 the pass draws.
    const Case cases[] = {{256, 256, 0}, {640, 480, 1}};
    for (const Case& c : cases)
    {
        auto* target = new shader_device::Surface(c.width, c.height, D3DFMT_X8R8G8B8);
        m_device->SetRenderTarget(0, target);
        target->Release();
        Frame(16, false);
        EXPECT_EQ(m_device->userDraws.size(), c.draws) << c.width;
    }
    // A skipped frame is not a failure, otherwise drawing to one small target would end the
    // effects for the run.
    EXPECT_FALSE(ShaderFx::IsPostEffectDisabled());
    m_device->SetRenderTarget(0, m_device->backBuffer);
}

TEST_F(ShaderFxPostEffect, FirstFailureSwitchesThePassOffForTheRun)
{
    // One way to make the pass fail. A null refuse leaves the device calls alone, and a null
    // reason marks the row in which the pass must work.
    struct Case
    {
        const char* refuse;
        uint32_t pixelShaderVersion;
        uint32_t textureCaps;
        std::vector<uint8_t> shader;
        const char* reason;
        bool missingFile;
    };
    const std::vector<uint8_t> good = ShaderBytes(0xFFFF0200u);
    // Each failing row breaks one thing and leaves the rest good, so the logged reason can only
    // come from that row.
    const Case cases[] = {
        {nullptr, D3DPS_VERSION(1, 4), 0, good, "pixel shader 2.0 yok", false},
        {nullptr, D3DPS_VERSION(3, 0), D3DPTEXTURECAPS_POW2, good, "ekran boyunda doku yok", false},
        {nullptr, D3DPS_VERSION(3, 0), D3DPTEXTURECAPS_POW2 | D3DPTEXTURECAPS_NONPOW2CONDITIONAL, good, nullptr, false},
        {nullptr, D3DPS_VERSION(3, 0), 0, good, "dosya yok", true},
        {nullptr, D3DPS_VERSION(3, 0), 0, ShaderBytes(0xFFFF0300u), "surum / bitis jetonu bozuk", false},
        {"CreatePixelShader", D3DPS_VERSION(3, 0), 0, good, "CreatePixelShader", false},
        {"CreateTexture", D3DPS_VERSION(3, 0), 0, good, "hedef doku", false},
        {"GetSurfaceLevel", D3DPS_VERSION(3, 0), 0, good, "hedef yuzey", false},
        {"StretchRect", D3DPS_VERSION(3, 0), 0, good, "StretchRect", false},
        {"GetTextureStageState", D3DPS_VERSION(3, 0), 0, good, "aygit durumu okunamadi", false},
    };
    for (const Case& c : cases)
    {
        // Lifts the switch-off left by the row before; without it only the first row would try to
        // set up the pass.
        ShaderFx::DestroyStates();
        m_device->refuse.clear();
        m_device->userDraws.clear();
        if (c.refuse)
            m_device->refuse[c.refuse] = true;
        m_device->caps.PixelShaderVersion = c.pixelShaderVersion;
        m_device->caps.TextureCaps = c.textureCaps;
        m_files = AllShaderFiles();
        if (!c.missingFile)
            m_files[kPostShader] = c.shader;
        MountPack();
        ShaderFx::SetPostEffects(3, 1);

        ::testing::internal::CaptureStderr();
        Frame(16, true);
        Frame(16, true);
        const std::string log = ::testing::internal::GetCapturedStderr();
        if (!c.reason)
        {
            EXPECT_EQ(m_device->userDraws.size(), 2u) << "conditional non-power-of-two textures are enough";
            continue;
        }
        const std::string line = std::string("QelGrafik: tam ekran gecisi kurulamadi (") + c.reason +
                                 ", d:/quor vuva/shader/qel/ekran.psc, hr 0x";
        const size_t at = log.find(line);
        EXPECT_NE(at, std::string::npos) << log;
        // If the line was not found at all, at + 1 wraps round to 0 and this search finds nothing
        // as well, so only the check above fails.
        EXPECT_EQ(log.find(line, at + 1), std::string::npos) << "logged once: " << c.reason;
        EXPECT_NE(log.find("-> keskinlik ve olunce siyah-beyaz bu oturumda kapali"), std::string::npos);
        EXPECT_TRUE(ShaderFx::IsPostEffectDisabled()) << c.reason;
        EXPECT_TRUE(m_device->userDraws.empty()) << c.reason;
        EXPECT_EQ(shader_device::g_liveObjects, m_baseline) << "what was made is released: " << c.reason;
    }
    m_device->refuse.clear();
}

// On our OpenGL device the pass gets past the shader-model test; without its shader file in
// the packs it switches itself off once.
class ShaderFxPostEffectOnDevice : public CDeviceFixture
{
protected:
    void TearDown() override
    {
        // Clears the switch-off kept in ShaderFx so later tests do not inherit it, and does so
        // before the base fixture is taken down.
        ShaderFx::DestroyStates();
        CDeviceFixture::TearDown();
    }
};

TEST_F(ShaderFxPostEffectOnDevice, SwitchesItselfOffWithOneLine)
{
    ShaderFx::SetPostEffects(1, 0);
    ::testing::internal::CaptureStderr();
    ShaderFx::RenderPostEffect(false);
    ShaderFx::RenderPostEffect(false);
    const std::string log = ::testing::internal::GetCapturedStderr();
    const std::string line =
        "QelGrafik: tam ekran gecisi kurulamadi (paket yoneticisi yok, d:/quor vuva/shader/qel/ekran.psc";
    EXPECT_NE(log.find(line), std::string::npos) << log;
    EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << "logged once";
    EXPECT_EQ(log.find("pixel shader 2.0 yok"), std::string::npos) << log;
    EXPECT_TRUE(ShaderFx::IsPostEffectDisabled());
}
} // namespace
