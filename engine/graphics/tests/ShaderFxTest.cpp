/*
 * Tests the main life of the shadow and ground light effects: loading the shaders for a graphics
 * level, building two shadow maps per frame, drawing passes with them and giving everything back.
 * A frame has a fixed order: it is begun, the shadow passes run, the frame is marked as having
 * shadow maps, building or character passes follow, and a check at scene end closes it. Several
 * failures stay latched in ShaderFx, so tables of cases clear its state before each row. The log
 * text is compared because it tells which step failed.
 */
#include "ShaderFxFixture.h"

#include "base/Timer.h"
#include "graphics/ShaderFx.h"
#include "graphics/StateManager.h"
#include "pack/LumoPack.h"
#include "pack/LumoPackManager.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace
{
using namespace shaderfx_fixture;

class ShaderFxTest : public CShaderFxFixture
{
};

TEST(ShaderFxStream, RefusesBadTokenStreams)
{
    struct Case
    {
        std::vector<uint8_t> bytes;
        bool valid;
        const char* reason;
    };
    // The second argument replaces the end token, which is 0x0000FFFF in a Direct3D shader; here
    // it is off by one.
    std::vector<uint8_t> wrongEnd = ShaderBytes(0xFFFE0300u, 0x0000FFFEu);
    // A shader is a row of 32-bit tokens, so 6 and 10 bytes fail on length alone. The high word of
    // the version is 0xFFFE for vertex and 0xFFFF for pixel shaders, which is why the fourth row
    // is refused although its version number is right.
    const Case cases[] = {
        {std::vector<uint8_t>(6, 0), false, "boyut bozuk"},
        {std::vector<uint8_t>(10, 0), false, "boyut bozuk"},
        {wrongEnd, false, "surum / bitis jetonu bozuk"},
        {ShaderBytes(0xFFFF0300u), false, "surum / bitis jetonu bozuk"}, // a pixel shader where a vertex shader belongs
        {ShaderBytes(0xFFFE0300u), true, nullptr},
    };
    for (const Case& c : cases)
    {
        const char* reason = nullptr;
        EXPECT_EQ(ShaderFx::IsValidShaderStream(c.bytes.data(), uint32_t(c.bytes.size()), 0xFFFE0300u, &reason),
                  c.valid);
        if (!c.valid)
        {
            EXPECT_STREQ(reason, c.reason);
        }
    }
}

TEST_F(ShaderFxTest, StartValuesMatchTheApplicationsStateBlock)
{
    const ShaderFx::TSettings& s = ShaderFx::Settings();
    EXPECT_EQ(s.graphicsLevel, 0);
    EXPECT_EQ(s.shadowSize, 1024);
    EXPECT_EQ(s.shadowCasterLevel, 1);
    EXPECT_FLOAT_EQ(s.fixedSkyLightStrength, 3.8f);
    EXPECT_FLOAT_EQ(s.skyLightStrength, 6.0f);
    EXPECT_EQ(s.wetGround, 1);
    EXPECT_EQ(ShaderFx::GetSmoothedLightDirection(), D3DXVECTOR3(0.0f, 0.0f, -1.0f));
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    EXPECT_EQ(ShaderFx::GetCascadeMatrix(0), identity);
    // The effects stay off until a map says its terrain is not tiled in software.
    MountPack();
    ShaderFx::SetGraphicsLevel(1);
    EXPECT_FALSE(BeginFrame());
}

TEST_F(ShaderFxTest, LevelLoadsTheNineShadersOnce)
{
    MountPack();
    ::testing::internal::CaptureStderr();
    // The first call loads the shaders and logs. The second only changes the level, so the count
    // of created shaders stays at 4 + 5 = 9.
    ShaderFx::SetGraphicsLevel(2);
    ShaderFx::SetGraphicsLevel(1);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("QelGrafik: shaders loaded (4 VS + 5 PS), level 2"), std::string::npos) << log;
    EXPECT_EQ(log.find("level 1"), std::string::npos) << "already loaded";
    EXPECT_EQ(m_device->createdShaders, 9u);
    // Levels 1 and 2 set the caster level to one more than themselves, so going from 2 to 1 leaves
    // 2. The level out of range below becomes 0 but does not touch the caster level.
    EXPECT_EQ(ShaderFx::Settings().shadowCasterLevel, 2);

    ShaderFx::SetGraphicsLevel(7);
    EXPECT_EQ(ShaderFx::Settings().graphicsLevel, 0);
    EXPECT_EQ(ShaderFx::Settings().shadowCasterLevel, 2);
    EXPECT_FALSE(ShaderFx::AreShadersLoaded());
    EXPECT_EQ(shader_device::g_liveObjects, m_baseline);
}

TEST_F(ShaderFxTest, WithoutDeviceTheLevelWaitsForIt)
{
    MountPack();
    // Puts no device in place of the fixture's one. The level is still stored, with its caster
    // level, while loading is put off.
    shader_device::Installed none(nullptr, nullptr, 0);
    ShaderFx::SetGraphicsLevel(2);
    EXPECT_EQ(ShaderFx::Settings().graphicsLevel, 2);
    EXPECT_EQ(ShaderFx::Settings().shadowCasterLevel, 3);
    EXPECT_FALSE(ShaderFx::AreShadersLoaded());
}

TEST_F(ShaderFxTest, CharacterPassShaderFallsBackToTheAlternateFile)
{
    m_files.erase(std::string(kShaderFolder) + "shadowmap_fix.vsc");
    // The first file is taken away and the alternate carries a valid vertex shader, so loading can
    // only succeed through the second name.
    m_files[std::string(kShaderFolder) + "shadowmap.vsc"] = ShaderBytes(0xFFFE0300u);
    MountPack();
    ShaderFx::SetGraphicsLevel(1);
    EXPECT_TRUE(ShaderFx::AreShadersLoaded());
}

TEST_F(ShaderFxTest, ShaderFailureSwitchesTheEffectsOffForTheRun)
{
    struct Case
    {
        const char* missingFile;
        const char* refusedCall;
        const char* line;
    };
    // The first row fails while reading a file, before a device call, so hr is 0; the second fails
    // in the device and logs the code of that call.
    const Case cases[] = {
        {"terrainbase.psc", nullptr,
         "QelGrafik: golgelendirici yuklenemedi (d:/quor vuva/shader/qel/terrainbase.psc: dosya yok, hr 0x00000000) -> "
         "golge ve "
         "zemin isigi kapali"},
        {nullptr, "CreatePixelShader",
         "QelGrafik: golgelendirici yuklenemedi (d:/quor vuva/shader/qel/depthshadowmap.psc: CreatePixelShader, hr "
         "0x8876086C) -> "
         "golge ve zemin isigi kapali"},
    };
    for (const Case& c : cases)
    {
        ShaderFx::DestroyStates();
        m_files = AllShaderFiles();
        if (c.missingFile)
            m_files.erase(std::string(kShaderFolder) + c.missingFile);
        m_device->refuse.clear();
        if (c.refusedCall)
            m_device->refuse[c.refusedCall] = true;
        MountPack();
        ::testing::internal::CaptureStderr();
        ShaderFx::SetGraphicsLevel(1);
        // From here the cause is removed: level 0, a device that refuses nothing and a complete
        // pack. The effects must still stay off when level 2 is chosen.
        ShaderFx::SetGraphicsLevel(0);
        m_device->refuse.clear();
        m_files = AllShaderFiles();
        MountPack();
        ShaderFx::SetGraphicsLevel(2);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_EQ(log.find("yuklenemedi", log.find("yuklenemedi") + 1), std::string::npos) << "logged once";
        EXPECT_TRUE(ShaderFx::IsRunBlocked());
        EXPECT_FALSE(ShaderFx::AreShadersLoaded()) << "never loaded again in this run";
        EXPECT_EQ(shader_device::g_liveObjects, m_baseline);
    }
}

TEST_F(ShaderFxTest, UnsupportedAdapterNamesTheFirstFailingTest)
{
    struct Case
    {
        std::function<void(shader_device::Device&, shader_device::Direct3D&)> change;
        const char* reason;
    };
    // Each row spoils a single ability, and the text names it. In the last row both formats exist
    // but are not allowed together, so testing them one by one is not enough.
    const Case cases[] = {
        {[](auto& d, auto&) { d.caps.VertexShaderVersion = D3DVS_VERSION(2, 0); }, "vertex shader 3.0 yok"},
        {[](auto& d, auto&) { d.caps.PixelShaderVersion = D3DPS_VERSION(2, 0); }, "pixel shader 3.0 yok"},
        {[](auto& d, auto&) { d.caps.MaxTextureHeight = 1024; }, "2048 doku yok"},
        {[](auto&, auto& a) { a.r32fTarget = false; }, "R32F hedef doku yok"},
        {[](auto&, auto& a) { a.d16 = false; }, "D16 derinlik yok"},
        {[](auto&, auto& a) { a.match = false; }, "R32F + D16 birlikte yok"},
    };
    MountPack();
    for (const Case& c : cases)
    {
        // Forgets the result of the adapter test, which is kept across level changes; otherwise
        // only the first row would be tested.
        ShaderFx::DestroyStates();
        shader_device::Device& device = *m_device;
        const D3DCAPS9 caps = device.caps;
        m_d3d.Reset();
        c.change(device, m_d3d);
        ::testing::internal::CaptureStderr();
        ShaderFx::SetGraphicsLevel(1);
        ShaderFx::SetGraphicsLevel(2);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(std::string("QelGrafik: ekran karti desteklemiyor (") + c.reason +
                           ") -> golge ve zemin isigi kapali"),
                  std::string::npos)
            << log;
        EXPECT_EQ(log.find("desteklemiyor", log.find("desteklemiyor") + 1), std::string::npos) << "tested once";
        EXPECT_FALSE(ShaderFx::AreShadersLoaded());
        device.caps = caps;
    }
    m_d3d.Reset();
}

TEST_F(ShaderFxTest, SoftwareVertexProcessingIsNotSupported)
{
    MountPack();
    // The device and adapter are still the fixture's; the creation flag alone asks for software
    // vertex processing, so the refusal does not come from the caps.
    shader_device::Installed software(m_device, &m_d3d, D3DCREATE_SOFTWARE_VERTEXPROCESSING);
    ::testing::internal::CaptureStderr();
    ShaderFx::SetGraphicsLevel(1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("(yazilim vertex isleme)"), std::string::npos);
}

TEST_F(ShaderFxTest, ShadowFrameBuildsSnappedCascadesAroundTheCentre)
{
    StartLevel();
    ASSERT_TRUE(BeginFrame());
    EXPECT_EQ(ShaderFx::GetCascadeSize(0), 1024.0f);
    EXPECT_EQ(ShaderFx::GetCascadeSize(1), 1024.0f);
    const D3DXVECTOR3 direction(0.3f, 0.2f, -1.2f); // z is stretched by 1.5
    EXPECT_EQ(ShaderFx::GetSmoothedLightDirection(), direction);
    // The light stands 200000 units back along its direction: x is 1000 - 60000 = -59000 and z is
    // 0 + 240000. Floats of that size are not exact, so 0.5 is allowed.
    const D3DXVECTOR3 expected = D3DXVECTOR3(1000.0f, 2000.0f, 0.0f) - direction * 200000.0f;
    EXPECT_NEAR(ShaderFx::GetLightPosition().x, expected.x, 0.5f);
    EXPECT_NEAR(ShaderFx::GetLightPosition().z, expected.z, 0.5f);

    const float widths[2] = {35000.0f, 6000.0f};
    for (int cascade = 0; cascade < 2; ++cascade)
    {
        const D3DXMATRIX& view = ShaderFx::GetCascadeView(cascade);
        // The view moves in steps of the width over 128, which is 273.4375 and 46.875 units. On a
        // 1024 map that is eight real texels, so shadow edges do not crawl when the centre moves a
        // little.
        const float texel = widths[cascade] / 128.0f;
        // remainder gives the signed distance to the nearest multiple, so a value just below one
        // passes too, which fmod would report as almost a whole step.
        for (float t : {view._41, view._42, view._43})
            EXPECT_NEAR(std::remainder(t, texel), 0.0f, 0.01f) << "whole texels";
        const D3DXMATRIX product = view * ShaderFx::GetCascadeProjection(cascade);
        D3DXMATRIX transposed;
        // The stored matrix is ready for shader constants, with columns turned into rows, so it is
        // compared with the transposed product.
        D3DXMatrixTranspose(&transposed, &product);
        EXPECT_EQ(ShaderFx::GetCascadeMatrix(cascade), transposed);
        // The shadow centre lands near the middle of the map.
        D3DXVECTOR3 centre(1000.0f, 2000.0f, 0.0f), projected;
        D3DXVec3TransformCoord(&projected, &centre, &product);
        // The map spans -1 to 1, so one step is 2 / 128. The snapping may push the centre off the
        // middle by part of a step; 1.5 steps, about 0.023, are allowed.
        EXPECT_LT(std::fabs(projected.x), 2.0f / 128.0f * 1.5f);
        EXPECT_LT(std::fabs(projected.y), 2.0f / 128.0f * 1.5f);
    }
}

TEST_F(ShaderFxTest, LightFromBelowOrStraightDown)
{
    StartLevel();
    EXPECT_FALSE(BeginFrame({0.0f, 0.0f, 0.02f})) << "z above -0.05 draws no shadows";
    EXPECT_FALSE(ShaderFx::BeginPass(1));
    EXPECT_EQ(ShaderFx::GetCascadeSize(0), 0.0f);

    ShaderFx::Shutdown();
    StartLevel();
    // Looking straight along z with z as the up vector would give a cross product of zero and a
    // view full of NaN.
    ASSERT_TRUE(BeginFrame({0.0f, 0.0f, -1.0f}));
    const D3DXMATRIX& view = ShaderFx::GetCascadeView(0);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_TRUE(std::isfinite(view.m[r][c])) << "the up vector (0, 1, 0) keeps the view defined";
}

TEST_F(ShaderFxTest, LightDirectionChangesAtLimitedSpeed)
{
    StartLevel();
    // Taken before the first frame, so the elapsed time below can only be too long and the lower
    // limit for x holds.
    const uint32_t start = TimerGetMSec();
    ASSERT_TRUE(BeginFrame({0.3f, 0.2f, -0.8f}));
    platform::SetMillisecondClockOffset(100);
    ASSERT_TRUE(BeginFrame({-0.3f, 0.2f, -1.0f}));
    // At least the 100 ms of the offset passed, plus whatever real time the frames took on a
    // loaded machine.
    const float elapsedSeconds = float(TimerGetMSec() - start) / 1000.0f;
    // x heads from 0.3 to -0.3. In 100 ms it moves 1.5 x 0.1 = 0.15, to 0.15, and a slow machine
    // moves it further, so it is held between two limits.
    const D3DXVECTOR3 first = ShaderFx::GetSmoothedLightDirection();
    // 1.5 units per second.
    EXPECT_LE(first.x, 0.3f - 0.15f + 1e-4f);
    EXPECT_GE(first.x, 0.3f - 1.5f * elapsedSeconds - 1e-4f);
    EXPECT_FLOAT_EQ(first.z, -1.5f) << "22.5 units per second reach the target";
    platform::SetMillisecondClockOffset(5100);
    ASSERT_TRUE(BeginFrame({-0.3f, 0.2f, -1.0f}));
    const D3DXVECTOR3 second = ShaderFx::GetSmoothedLightDirection();
    // Five seconds would allow 7.5 units, but the cap gives 1.5 x 0.25 = 0.375; from 0.15 that is
    // -0.225. The max covers a slow first step, after which the target -0.3 is reached.
    EXPECT_NEAR(second.x, std::max(first.x - 0.375f, -0.3f), 1e-4f) << "steps are capped at 0.25 s";
    ASSERT_TRUE(BeginFrame({9.0f, 0.2f, -1.0f}));
    // The clock offset does not move for this frame, so just the real time since the last one
    // counts; 0.1 would take about 67 ms.
    const D3DXVECTOR3 third = ShaderFx::GetSmoothedLightDirection();
    EXPECT_GE(third.x, second.x) << "an insane component counts as 0";
    EXPECT_LT(third.x, second.x + 0.1f) << "and is reached slowly";
}

TEST_F(ShaderFxTest, FineShadowsFallBackTo1024ForTheRun)
{
    StartLevel();
    ShaderFx::SetShadowFine(1);
    // Refuses only R32F textures (format 114) of 2048, so the second try with 1024 succeeds.
    m_device->refuse["CreateTexture 114 2048"] = true;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(BeginFrame());
    ASSERT_TRUE(BeginFrame());
    // Switching fine shadows off and on asks for 2048 again; the limit must hold and stay silent.
    ShaderFx::SetShadowFine(0);
    ShaderFx::SetShadowFine(1);
    ASSERT_TRUE(BeginFrame());
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ShaderFx::GetCascadeSize(0), 1024.0f);
    const std::string fallback =
        "QelGrafik: 2048 golge haritasi olusturulamadi -> bu acilista 1024 (Golge Kalitesi Normal gibi)";
    EXPECT_NE(log.find(fallback), std::string::npos) << log;
    EXPECT_EQ(log.find(fallback, log.find(fallback) + 1), std::string::npos) << "logged once";
    EXPECT_NE(log.find("QelGrafik: golge haritasi olusturulamadi (R32F hedef doku, 2048, hr 0x8876017C) -> golge ve "
                       "zemin isigi kapali"),
              std::string::npos);

    // Shutdown lifts the limit.
    ShaderFx::Shutdown();
    m_device->refuse.clear();
    StartLevel();
    // SetShadowFine is not called again, so the 2048 size shows that the setting outlives
    // Shutdown.
    ASSERT_TRUE(BeginFrame());
    EXPECT_EQ(ShaderFx::GetCascadeSize(0), 2048.0f);
}

TEST_F(ShaderFxTest, ChangingFineShadowsRemakesTheMapsNextFrame)
{
    StartLevel();
    ASSERT_TRUE(BeginFrame());
    ShaderFx::SetShadowFine(1);
    EXPECT_EQ(ShaderFx::GetCascadeSize(0), 0.0f) << "maps of the old size are dropped";
    // The maps are made again by BeginFrame and not by the setter, which is why the size reads 0
    // in between.
    ASSERT_TRUE(BeginFrame());
    EXPECT_EQ(ShaderFx::GetCascadeSize(0), 2048.0f);
}

TEST_F(ShaderFxTest, MissingMapsOrNormalTextureSwitchShadowsOff)
{
    struct Case
    {
        const char* refuse;
        bool dropNormal;
        const char* line;
    };
    const Case cases[] = {
        {"CreateDepthStencilSurface", false,
         "QelGrafik: golge haritasi olusturulamadi (D16 derinlik, 1024, hr 0x8876017C) -> golge ve zemin isigi kapali"},
        {nullptr, true, "QelGrafik: doku yok (d:/quor vuva/shader/qel/bos_normal.dds) -> golge ve zemin isigi kapali"},
    };
    for (const Case& c : cases)
    {
        ShaderFx::DestroyStates();
        m_device->refuse.clear();
        m_files = AllShaderFiles();
        if (c.dropNormal)
            m_files.erase(std::string(kShaderFolder) + "bos_normal.dds");
        if (c.refuse)
            m_device->refuse[c.refuse] = true;
        StartLevel();
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(BeginFrame());
        // From here the device refuses nothing, yet the next frame must fail as well: the failure
        // is remembered and not tried anew each frame.
        m_device->refuse.clear();
        EXPECT_FALSE(BeginFrame()) << "shadow maps stay unavailable until shutdown";
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_EQ(ShaderFx::GetCascadeSize(0), 0.0f);
    }
}

// The pass shaders read the world matrix from c20..c23: inside a shadow or building pass every
// world transform reaches them, outside none does.
TEST_F(ShaderFxTest, PassesHandTheWorldMatrixToTheirShaders)
{
    StartLevel();
    ASSERT_TRUE(BeginFrame());
    D3DXMATRIX before, inside, after;
    // The translations differ in each axis, so one number tells which matrix is in the constants.
    // Transposed, x is the fourth value of c20 and z the fourth of c22.
    D3DXMatrixTranslation(&before, 1.0f, 2.0f, 3.0f);
    D3DXMatrixTranslation(&inside, 7.0f, 8.0f, 9.0f);
    D3DXMatrixTranslation(&after, 4.0f, 5.0f, 6.0f);
    m_states->SetTransform(D3DTS_WORLD, &before);
    EXPECT_NE(m_device->vertexConstants[20][3], 1.0f) << "no pass open";

    ASSERT_TRUE(ShaderFx::BeginShadowPass(0));
    EXPECT_EQ(m_device->vertexConstants[20][3], 1.0f) << "the world matrix in use when the pass opens, transposed";
    m_states->SetTransform(D3DTS_WORLD, &inside);
    EXPECT_EQ(m_device->vertexConstants[20][3], 7.0f);
    EXPECT_EQ(m_device->vertexConstants[22][3], 9.0f);
    ShaderFx::EndShadowPass();
    m_states->SetTransform(D3DTS_WORLD, &after);
    EXPECT_EQ(m_device->vertexConstants[20][3], 7.0f) << "closed passes leave the constants alone";

    ASSERT_TRUE(ShaderFx::BeginShadowPass(1));
    ShaderFx::EndShadowPass();
    ShaderFx::SetFrameHasShadowMaps(true);
    ASSERT_TRUE(ShaderFx::BeginPass(1));
    EXPECT_EQ(m_device->vertexConstants[20][3], 4.0f);
    ShaderFx::EndPass();
    m_states->SetTransform(D3DTS_WORLD, &before);
    EXPECT_EQ(m_device->vertexConstants[20][3], 4.0f);
}

TEST_F(ShaderFxTest, ShadowPassRestoresWhatItChanged)
{
    StartLevel();
    ASSERT_TRUE(BeginFrame());
    m_states->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    m_states->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    m_states->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESS);
    m_device->viewport = {0, 0, 640, 480, 0.0f, 1.0f};

    ASSERT_TRUE(ShaderFx::BeginShadowPass(1));
    auto* target = static_cast<shader_device::Surface*>(m_device->colorTarget);
    EXPECT_EQ(target->texture, ShaderFx::GetCascadeTexture(1));
    EXPECT_EQ(m_device->viewport.Width, 1024u);
    EXPECT_EQ(m_device->renderStates[D3DRS_CULLMODE], uint32_t(D3DCULL_NONE));
    EXPECT_EQ(m_device->renderStates[D3DRS_ALPHABLENDENABLE], 0u);
    EXPECT_EQ(m_device->renderStates[D3DRS_COLORWRITEENABLE], 15u);
    EXPECT_NE(m_device->vertexShader, nullptr);
    EXPECT_NE(m_device->pixelShader, nullptr);
    // The cascade matrix lies in c4 to c7, a row of four floats (16 bytes) in each register,
    // already transposed.
    for (uint32_t row = 0; row < 4; ++row)
        EXPECT_EQ(std::memcmp(m_device->vertexConstants[4 + row].data(), ShaderFx::GetCascadeMatrix(1).m[row], 16), 0);
    EXPECT_EQ(m_device->Count("Clear"), 1u);

    ShaderFx::EndShadowPass();
    EXPECT_EQ(m_device->colorTarget, m_device->backBuffer);
    EXPECT_EQ(m_device->depthTarget, m_device->backDepth);
    EXPECT_EQ(m_device->viewport.Width, 640u);
    EXPECT_EQ(m_device->renderStates[D3DRS_CULLMODE], uint32_t(D3DCULL_CCW));
    EXPECT_EQ(m_device->renderStates[D3DRS_ALPHABLENDENABLE], 1u);
    EXPECT_EQ(m_device->renderStates[D3DRS_ZFUNC], uint32_t(D3DCMP_LESS));
    EXPECT_EQ(m_device->vertexShader, nullptr);
    EXPECT_EQ(m_device->pixelShader, nullptr);

    // A pass that fails half way is still put back by EndShadowPass.
    m_device->refuse["Clear"] = true;
    // The target and states are already changed when the clear fails, so a caller has to call
    // EndShadowPass even after a false result.
    EXPECT_FALSE(ShaderFx::BeginShadowPass(0));
    ShaderFx::EndShadowPass();
    EXPECT_EQ(m_device->colorTarget, m_device->backBuffer);
    EXPECT_EQ(m_device->renderStates[D3DRS_CULLMODE], uint32_t(D3DCULL_CCW));
    EXPECT_FALSE(ShaderFx::BeginShadowPass(2)) << "only cascades 0 and 1";
}

TEST_F(ShaderFxTest, BuildingAndCharacterPassesSetTheirConstantsAndStages)
{
    StartLevel();
    ASSERT_TRUE(BeginFrame());
    EXPECT_FALSE(ShaderFx::BeginPass(1)) << "no shadow maps drawn this frame";
    ShaderFx::SetFrameHasShadowMaps(true);

    D3DMATERIAL9 material{};
    // Alpha is 0.75 so that the two copies of the colour can be told apart: c0 keeps the alpha, c9
    // gets 1.
    material.Diffuse = {0.5f, 0.25f, 0.125f, 0.75f};
    m_states->SetMaterial(&material);
    m_states->SetSamplerState(2, D3DSAMP_MINFILTER, D3DTEXF_ANISOTROPIC);
    // With fog off the 10 and 20 are not used. The pass writes 100000000 and 200000000 to c6
    // instead, so far away that fog does not show.
    ShaderFx::SetPassFog(D3DXVECTOR4(0.1f, 0.2f, 0.3f, 1.0f), false, 10.0f, 20.0f);

    ASSERT_TRUE(ShaderFx::BeginPass(1));
    EXPECT_FALSE(ShaderFx::BeginPass(2)) << "one pass at a time";
    EXPECT_EQ(ShaderFx::GetPassType(), 1);
    EXPECT_EQ(Pixel(3), (std::array<float, 4>{0.7f, 0.7f, 0.7f, 1.0f}));
    EXPECT_EQ(Pixel(9), (std::array<float, 4>{0.5f, 0.25f, 0.125f, 1.0f}));
    EXPECT_EQ(Pixel(0), (std::array<float, 4>{0.5f, 0.25f, 0.125f, 0.75f}));
    EXPECT_EQ(Pixel(6), (std::array<float, 4>{100000000.0f, 200000000.0f, 0.0f, 0.0f})) << "fog off";
    EXPECT_EQ(m_device->textures[2], ShaderFx::GetCascadeTexture(0));
    EXPECT_EQ(m_device->textures[3], ShaderFx::GetCascadeTexture(1));
    uint32_t filter = 0;
    m_states->GetSamplerState(2, D3DSAMP_MINFILTER, &filter);
    EXPECT_EQ(filter, uint32_t(D3DTEXF_POINT)) << "point filtering without fine shadows";
    EXPECT_EQ(m_device->vertexShader, nullptr) << "bound only by SetPassShaders";

    ShaderFx::SetPassShaders(true);
    EXPECT_NE(m_device->vertexShader, nullptr);
    ShaderFx::SuspendPassShaders();
    EXPECT_EQ(m_device->vertexShader, nullptr);
    ShaderFx::ResumePassShaders();
    EXPECT_NE(m_device->pixelShader, nullptr);
    // A resume uses up the suspend before it. The shaders are now switched off without a new
    // suspend, so the second resume finds nothing to bind and must leave them off.
    ShaderFx::SetPassShaders(false);
    ShaderFx::ResumePassShaders();
    EXPECT_EQ(m_device->pixelShader, nullptr) << "resume binds only after a suspend";

    ShaderFx::EndPass();
    EXPECT_EQ(ShaderFx::GetPassType(), 0);
    EXPECT_EQ(m_device->textures[2], nullptr);
    m_states->GetSamplerState(2, D3DSAMP_MINFILTER, &filter);
    EXPECT_EQ(filter, uint32_t(D3DTEXF_ANISOTROPIC));

    // Changing the size drops the maps and the frame's mark with them, so both BeginFrame and
    // SetFrameHasShadowMaps are needed again.
    ShaderFx::SetShadowFine(1);
    EXPECT_FALSE(ShaderFx::BeginPass(2)) << "dropping the maps ends the frame's shadows";
    ASSERT_TRUE(BeginFrame());
    ShaderFx::SetFrameHasShadowMaps(true);
    ASSERT_TRUE(ShaderFx::BeginPass(2));
    EXPECT_EQ(Pixel(3), (std::array<float, 4>{0.4f, 0.4f, 0.4f, 1.0f}));
    EXPECT_EQ(Pixel(83), (std::array<float, 4>{1.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Pixel(92), (std::array<float, 4>{0.33f, 0.0f, 0.0f, 0.0f}));
    m_states->GetSamplerState(3, D3DSAMP_MAGFILTER, &filter);
    EXPECT_EQ(filter, uint32_t(D3DTEXF_LINEAR)) << "fine shadows on a filterable R32F";
    // The second argument goes to x of c83, which was 1 when the pass opened; the colour goes to
    // c0 in full.
    ShaderFx::SetActorColor(D3DXVECTOR4(1.0f, 0.5f, 0.0f, 1.0f), 0.25f);
    EXPECT_EQ(Pixel(83), (std::array<float, 4>{0.25f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Pixel(0), (std::array<float, 4>{1.0f, 0.5f, 0.0f, 1.0f}));
    ShaderFx::EndPass();
}

TEST_F(ShaderFxTest, WetGroundTintAndBinding)
{
    StartLevel();
    ASSERT_TRUE(ShaderFx::SetWetGroundColor(0xFFFF8040u));
    ShaderFx::BindWetGround();
    auto* color = static_cast<shader_device::Texture*>(m_device->textures[7]);
    auto* grey = static_cast<shader_device::Texture*>(m_device->textures[8]);
    ASSERT_NE(color, nullptr);
    ASSERT_NE(grey, nullptr);
    // Per channel, 255 x 0.6 = 153 (hex 99), 128 x 0.6 = 76.8 cut to 76 (4C) and 64 x 0.6 = 38.4
    // cut to 38 (26). Alpha stays FF.
    EXPECT_EQ(color->FirstPixel(), 0xFF994C26u) << "each channel x 0.6";
    EXPECT_EQ(grey->FirstPixel(), 0xFF808080u);
    ShaderFx::UnbindWetGround();
    EXPECT_EQ(m_device->textures[7], nullptr);
    EXPECT_EQ(m_device->textures[8], nullptr);

    // A real write would fail from here on, so success below proves that the colour was compared
    // and the write left out.
    m_device->refuse["UpdateTexture"] = true;
    EXPECT_TRUE(ShaderFx::SetWetGroundColor(0xFFFF8040u)) << "the same colour is not written again";
    ::testing::internal::CaptureStderr();
    // A new colour does reach the refused call. The failure turns the wet ground off, and the
    // working device afterwards does not bring it back.
    EXPECT_FALSE(ShaderFx::SetWetGroundColor(0xFF000000u));
    m_device->refuse.clear();
    EXPECT_FALSE(ShaderFx::SetWetGroundColor(0xFF101010u)) << "off until shutdown";
    EXPECT_NE(
        ::testing::internal::GetCapturedStderr().find("QelGrafik: islak zemin rengi yazilamadi -> islak zemin kapali"),
        std::string::npos);

    ShaderFx::Shutdown();
    StartLevel();
    // Format 21 is A8R8G8B8, here at width 1. Both small textures match it, so the log gives two
    // codes.
    m_device->refuse["CreateTexture 21 1"] = true;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(ShaderFx::SetWetGroundColor(0xFF101010u));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(
                  "QelGrafik: islak zemin dokusu olusturulamadi (hr 0x8876017C / 0x8876017C) -> islak zemin kapali"),
              std::string::npos);
}

TEST_F(ShaderFxTest, SkyLightStrengthFollowsTheSkyBoxName)
{
    // The names go in one after the other on the same settings. The last one has no row and
    // follows 11.5, so 6.0 must be set again and not just left.
    const std::pair<const char*, float> cases[] = {
        {"d:/ymir work/environment/environment03_front.dds", 4.5f},
        {"d:/ymir work/environment/storm_front.dds", 10.0f},
        {"skyboxkelvor26.dds", 4.0f},
        {"environment09_front_rain.dds", 11.5f}, // the first row that matches wins
        {"night.dds", 6.0f},
    };
    for (const auto& [name, strength] : cases)
    {
        ShaderFx::SelectSkyLightStrength(name);
        EXPECT_FLOAT_EQ(ShaderFx::Settings().skyLightStrength, strength) << name;
    }
}

TEST_F(ShaderFxTest, SceneLeftWithAnOpenPassOrScissorSwitchesTheEffectsOff)
{
    // leave ends the 3D scene in a forbidden state: a pass still open, the scissor test on, or an
    // effect texture in a stage.
    struct Case
    {
        std::function<void(CStateManager&)> leave;
        const char* line;
    };
    const Case cases[] = {
        {[](CStateManager&) { ShaderFx::BeginShadowPass(0); },
         "QelGrafik: 3B sahne sonunda golge / bina / karakter gecisi acik kaldi -> golge ve zemin isigi bu oturumda "
         "kapatildi "
         "(bugunku gorunum)"},
        {[](CStateManager& states) { states.SetRenderState(D3DRS_SCISSORTESTENABLE, 1); },
         "QelGrafik: 3B sahneden sonra kirpma sinamasi / derinlik kaydirmasi bozuk kaldi -> golge ve zemin isigi bu "
         "oturumda "
         "kapatildi (bugunku gorunum)"},
        {[](CStateManager& states) { states.SetTexture(5, ShaderFx::GetCascadeTexture(0)); },
         "QelGrafik: 3B sahneden sonra golge haritasi / kabartma dokusu bir doku asamasinda bagli kaldi -> golge ve "
         "zemin isigi bu "
         "oturumda kapatildi (bugunku gorunum)"},
    };
    for (const Case& c : cases)
    {
        ShaderFx::DestroyStates();
        StartLevel();
        ASSERT_TRUE(BeginFrame());
        c.leave(*m_states);
        ::testing::internal::CaptureStderr();
        ShaderFx::EndSceneCheck();
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_TRUE(ShaderFx::IsRunBlocked());
        EXPECT_FALSE(ShaderFx::AreShadersLoaded());
        // The check also repairs what it found, so what is drawn after the scene starts from a
        // plain device.
        EXPECT_EQ(m_device->colorTarget, m_device->backBuffer);
        EXPECT_EQ(m_device->renderStates[D3DRS_SCISSORTESTENABLE], 0u);
        EXPECT_EQ(m_device->textures[5], nullptr);
        EXPECT_EQ(m_device->vertexShader, nullptr);
    }
}

TEST_F(ShaderFxTest, CleanFramesFeedTheStatistics)
{
    StartLevel();
    ::testing::internal::CaptureStderr();
    // Five frames more than the 200 that are averaged, since the line is written once enough
    // frames are counted.
    for (int frame = 0; frame < 205; ++frame)
    {
        ASSERT_TRUE(BeginFrame());
        ShaderFx::SetFrameHasShadowMaps(true);
        // The same time goes in each frame, so the averages must be exactly 2.00 for slot 0 and
        // 1.00 for slot 5, while slots without calls stay 0.00.
        ShaderFx::AddTiming(0, 2.0);
        ShaderFx::AddTiming(5, 1.0);
        ShaderFx::EndSceneCheck();
        EXPECT_FALSE(ShaderFx::FrameHasShadowMaps());
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(
        log.find("QelGrafik: ilk 200 kare ortalamasi (islemci, ms): golge gecisleri 2.00 (bina+zemin 0.00, agac 0.00), "
                 "golgelendiricili zemin 0.00, bina 0.00, karakter 1.00, kare arasi "),
        std::string::npos)
        << log;
    EXPECT_NE(log.find("(seviye 1, golge haritasi 1024)"), std::string::npos);
    EXPECT_FALSE(ShaderFx::IsRunBlocked());
}
} // namespace
