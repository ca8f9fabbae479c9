// The frame of the sample map's town with the sun shadows on (graphics level 1: both shadow-map
// cascades, the building pass and the shaded terrain) beside the same frame with them off, on
// the OpenGL device (llvmpipe under Xvfb). A frame is the game's world steps (the shadow maps,
// the sky, the map with its buildings and terrain, the end of the scene) up to a read of the
// back buffer, which waits for the software rasteriser, so the time is the whole frame's.
// ratio_to_anchor is the speed of the frame with shadows over its speed without them.

#include "app/bench/OnlyScene.h"
#include "app/bench/SampleMapScene.h"
#include "base/bench/AnchorRatio.h"
#include "graphics/CullingManager.h"
#include "graphics/Screen.h"
#include "graphics/ShaderFx.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// The sample map, as the game has it after loading, and its town drawn.
class CTown : public bench::CBenchScene
{
public:
    CTown()
    {
        if (!m_scene.Error().empty())
            return;
        CScreen::Begin();
        // The first frames load the textures and models the camera sees.
        for (int frame = 0; frame < 3; ++frame)
            DrawFrame();
    }

    ~CTown()
    {
        if (m_scene.Window())
            CScreen::End();
    }

    const std::string& Error() const { return m_scene.Error(); }

    // Shadows on or off; a switch draws one frame untimed, so that the shadow maps are made.
    void UseShadows(bool on)
    {
        if (m_shadows == on)
            return;
        ShaderFx::SetGraphicsLevel(on ? 1 : 0);
        m_shadows = on;
        DrawFrame();
    }

    bool ShadersLoaded() const { return ShaderFx::AreShadersLoaded(); }

    // The town around the first house north of the start, seen from the south-east above, in
    // the order of the game's render step.
    void DrawFrame()
    {
        CPythonBackground& background = m_scene.Background();
        const D3DXVECTOR3 target =
            m_scene.LookAt(20500.0f, 22800.0f, D3DXVECTOR3(1800.0f, -3200.0f, 2600.0f), float(kWidth) / float(kHeight));
        m_scene.Graphic().SetGameRenderState();
        m_scene.AdvanceClock();
        CCullingManager& culling = m_scene.Graphic().GetCullingManager();
        culling.Update();
        background.Update(target.x, target.y, target.z);
        culling.Process();
        CScreen::SetClearColor(0, 0, 0, 1);
        CScreen::Clear();
        background.RenderCharacterShadowToTexture();
        background.RenderSky();
        background.BeginEnvironment();
        background.Render();
        background.EndEnvironment();
        background.RenderAfterLensFlare();
        uint32_t width = 0, height = 0;
        CGraphicBase::GetDevice()->ReadBackBuffer(m_pixels, width, height);
        benchmark::DoNotOptimize(m_pixels.data());
    }

private:
    bench::CSampleMapScene m_scene{"shadow_frame_bench", kWidth, kHeight};
    bool m_shadows = false;
    std::vector<uint32_t> m_pixels;
};

CTown& Town()
{
    return bench::OnlyScene<CTown>();
}

void Frame(benchmark::State& state, bool shadows)
{
    CTown& town = Town();
    if (!town.Error().empty())
    {
        state.SkipWithError(town.Error().c_str());
        return;
    }
    town.UseShadows(shadows);
    if (shadows && !town.ShadersLoaded())
    {
        state.SkipWithError("the sample shaders did not load");
        return;
    }
    for (auto _ : state)
        town.DrawFrame();
}

void BM_TownFrameShadowsOff(benchmark::State& state)
{
    Frame(state, false);
}
BENCHMARK(BM_TownFrameShadowsOff)->Unit(benchmark::kMillisecond);

void BM_TownFrameShadowsOn(benchmark::State& state)
{
    Frame(state, true);
    if (!Town().Error().empty())
        return;
    bench::RecordRatio(state, bench::TTimedStep{[] { Town().UseShadows(true); }, [] { Town().DrawFrame(); }},
                       bench::TTimedStep{[] { Town().UseShadows(false); }, [] { Town().DrawFrame(); }}, 10);
}
BENCHMARK(BM_TownFrameShadowsOn)->Unit(benchmark::kMillisecond);
} // namespace
