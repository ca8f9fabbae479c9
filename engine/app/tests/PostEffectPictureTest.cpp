// The full-screen pass with the sample set's own "ekran" shader on the OpenGL device (Mesa's
// software renderer under Xvfb): a small frame drawn with the fixed-function stages, then
// sharpened at each level or faded to grey, compared with the kept pictures in tests/pictures.
// The pictures are written again with
//   CLIENT_UPDATE_PICTURES=1 xvfb-run -a build/sanitize/engine/app/app_tests --gtest_filter='PostEffectPicture.*'
// Each effect's picture also has to differ from the frame drawn without the effect, so a pass
// that does nothing cannot match it.
#include "ClientRunSupport.h"
#include "KeptPicture.h"

#include "app/SystemSettingsApplier.h"
#include "config/PythonSystem.h"
#include "graphics/ShaderFx.h"
#include "graphics/tests/DeviceFixture.h"
#include "pack/LumoPack.h"
#include "pack/LumoPackManager.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using keptpicture::kChannelTolerance;
constexpr uint32_t kBackground = 0xFF606060u;

struct TScreenVertex
{
    float x, y, z, rhw;
    uint32_t colour;
};

class PostEffectPicture : public CDeviceFixture
{
protected:
    void SetUp() override
    {
        CDeviceFixture::SetUp();
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder.path());
        const auto shaders = clientrun::SampleShaders(m_folder);
        const auto screen = shaders.find("ekran.psc");
        ASSERT_NE(screen, shaders.end());
        std::filesystem::create_directories("pack");
        {
            CLumoPack writer;
            ASSERT_TRUE(writer.Create(nullptr, "pack/shader", "", false));
            ASSERT_TRUE(writer.Put("d:/quor vuva/shader/qel/ekran.psc", screen->second.data(),
                                   uint32_t(screen->second.size() * 4), 0));
        }
        m_packs = std::make_unique<CLumoPackManager>();
        ASSERT_TRUE(m_packs->RegisterPack("pack/shader", ""));
        platform::SetMillisecondClockOffset(0);
    }

    void TearDown() override
    {
        ShaderFx::ReleasePostEffect();
        ShaderFx::DestroyStates();
        platform::SetMillisecondClockOffset(0);
        m_packs.reset();
        std::filesystem::current_path(m_previous);
        CDeviceFixture::TearDown();
    }

    static void Rectangle(float left, float top, float right, float bottom, uint32_t colour)
    {
        const TScreenVertex vertices[4] = {{left, top, 0.0f, 1.0f, colour},
                                           {right, top, 0.0f, 1.0f, colour},
                                           {left, bottom, 0.0f, 1.0f, colour},
                                           {right, bottom, 0.0f, 1.0f, colour}};
        CStateManager::Instance().DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, vertices, sizeof(TScreenVertex));
    }

    // A grey field with a one-pixel white line and a red block: edges a sharpen kernel one pixel
    // wide darkens and brightens, a colour the grey fade takes away.
    void DrawWorld()
    {
        CStateManager& states = CStateManager::Instance();
        CGraphicBase::GetDevice()->Clear(0, nullptr, D3DCLEAR_TARGET, kBackground, 1.0f, 0);
        states.SetTexture(0, nullptr);
        states.SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
        states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
        states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        states.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
        states.SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE);
        Rectangle(40.0f, 10.0f, 41.0f, 86.0f, 0xFFFFFFFFu);
        Rectangle(70.0f, 20.0f, 110.0f, 76.0f, 0xFFC03020u);
    }

    // Moves the millisecond clock on and runs the pass over a freshly drawn frame.
    void Frame(bool dead)
    {
        m_clock += 100;
        platform::SetMillisecondClockOffset(m_clock);
        DrawWorld();
        ShaderFx::RenderPostEffect(dead);
    }

    std::vector<uint32_t> Captured()
    {
        Capture();
        return keptpicture::Opaque(m_pixels);
    }

    static int Red(uint32_t pixel) { return int((pixel >> 16) & 0xFF); }
    static int Green(uint32_t pixel) { return int((pixel >> 8) & 0xFF); }

    TestFolder m_folder;
    std::filesystem::path m_previous;
    std::unique_ptr<CLumoPackManager> m_packs;
    uint32_t m_clock = 0;
};

TEST_F(PostEffectPicture, EffectsOffLeaveTheFixedFunctionPicture)
{
    ShaderFx::SetPostEffects(0, 0);
    Frame(false);
    DrawWorld();
    const std::vector<uint32_t> plain = Captured();
    Frame(false);
    const std::vector<uint32_t> passed = Captured();
    EXPECT_EQ(keptpicture::Difference(plain, passed, kWidth), "") << "with both effects off the pass draws nothing";
    EXPECT_EQ(keptpicture::Compare(plain, kWidth, kHeight, "effects_off.png"), "");
    EXPECT_EQ(plain[size_t(48) * kWidth + 20], kBackground);
}

TEST_F(PostEffectPicture, EachSharpenLevelAndTheDeathGreyMatchTheirPictures)
{
    DrawWorld();
    const std::vector<uint32_t> plain = Captured();
    struct Case
    {
        int sharpen, deathGrey;
        bool dead;
        const char* picture;
    };
    const Case cases[] = {
        {1, 0, false, "sharpen_1.png"},
        {2, 0, false, "sharpen_2.png"},
        {3, 0, false, "sharpen_3.png"},
        {0, 1, true, "death_grey.png"},
    };
    for (const Case& c : cases)
    {
        ShaderFx::SetPostEffects(c.sharpen, c.deathGrey);
        // The first frame has no frame time yet; five more of 100 ms complete the fade to grey.
        for (int frame = 0; frame < 6; ++frame)
            Frame(c.dead);
        const std::vector<uint32_t> picture = Captured();
        ASSERT_FALSE(ShaderFx::IsPostEffectDisabled()) << c.picture;
        EXPECT_EQ(keptpicture::Compare(picture, kWidth, kHeight, c.picture), "");
        EXPECT_EQ(keptpicture::MissesWithoutTheEffect(plain, kWidth, kHeight, c.picture), "");
        ShaderFx::SetPostEffects(0, 0);
    }
}

// The kernel reads the pixels right beside each pixel, at any screen size: the pixel left of the
// white line darkens at once, the field two pixels away keeps its grey.
TEST_F(PostEffectPicture, SharpeningReachesTheNeighbouringPixel)
{
    ShaderFx::SetPostEffects(3, 0);
    Frame(false);
    const std::vector<uint32_t> picture = Captured();
    const int beside = Red(picture[size_t(48) * kWidth + 39]);
    EXPECT_LT(beside, Red(kBackground) - 60) << std::hex << picture[size_t(48) * kWidth + 39];
    EXPECT_NEAR(Red(picture[size_t(48) * kWidth + 37]), Red(kBackground), kChannelTolerance);
}

TEST_F(PostEffectPicture, DeathGreyTakesTheColourAway)
{
    ShaderFx::SetPostEffects(0, 1);
    for (int frame = 0; frame < 6; ++frame)
        Frame(true);
    const uint32_t block = Captured()[size_t(48) * kWidth + 90];
    EXPECT_NEAR(Red(block), Green(block), 2) << std::hex << block;
    Frame(false);
    EXPECT_GT(Red(Captured()[size_t(48) * kWidth + 90]), 0xB0) << "revived: the colour is back at once";
}

// The options window's screen buttons go through the settings (systemSetting's setters) to the
// pass: the first frame after a click is drawn with the new level, and a level of 0 leaves the
// fixed-function frame again, without a restart.
TEST_F(PostEffectPicture, TheSettingsSwitchSharpeningAndTheDeathGreyFromTheNextFrameOn)
{
    std::filesystem::create_directories(std::filesystem::path(CPythonSystem::kConfigFile).parent_path());
    CPythonSystem settings;
    CSystemSettingsApplier applier(settings);
    DrawWorld();
    const std::vector<uint32_t> plain = Captured();
    for (const auto& [level, picture] : {std::pair{2, "sharpen_2.png"}, {1, "sharpen_1.png"}, {3, "sharpen_3.png"}})
    {
        settings.SetSharpen(level);
        Frame(false);
        EXPECT_EQ(keptpicture::Compare(Captured(), kWidth, kHeight, picture), "") << level;
    }
    settings.SetSharpen(0);
    Frame(false);
    EXPECT_EQ(keptpicture::Difference(Captured(), plain, kWidth), "") << "sharpening off";
    settings.SetDeathGray(1);
    // The fade to grey takes its five frames of 100 ms after the first.
    for (int frame = 0; frame < 6; ++frame)
        Frame(true);
    EXPECT_EQ(keptpicture::Compare(Captured(), kWidth, kHeight, "death_grey.png"), "");
    settings.SetDeathGray(0);
    Frame(true);
    EXPECT_EQ(keptpicture::Difference(Captured(), plain, kWidth), "") << "the death grey off while dead";
    EXPECT_FALSE(ShaderFx::IsPostEffectDisabled());
}
} // namespace
