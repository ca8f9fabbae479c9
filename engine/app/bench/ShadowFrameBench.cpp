// The frame of the sample map's town with the sun shadows on (graphics level 1: both shadow-map
// cascades, the building pass and the shaded terrain) beside the same frame with them off, on
// the OpenGL device (llvmpipe under Xvfb). A frame is the game's world steps (the shadow maps,
// the sky, the map with its buildings and terrain, the end of the scene) up to a read of the
// back buffer, which waits for the software rasteriser, so the time is the whole frame's.
// ratio_to_anchor is the speed of the frame with shadows over its speed without them.

#include "app/ClientStartUp.h"
#include "base/Timer.h"
#include "base/bench/AnchorRatio.h"
#include "graphics/CameraManager.h"
#include "graphics/GraphicDevice.h"
#include "graphics/GraphicImage.h"
#include "graphics/Screen.h"
#include "graphics/ShaderFx.h"
#include "graphics/StateManager.h"
#include "model/AttributeData.h"
#include "model/EffectManager.h"
#include "model/GraphicThing.h"
#include "pack/LumoPackManager.h"
#include "platform/gfx/RenderWindow.h"
#include "platform/process/ChildProcess.h"
#include "platform/time/Clock.h"
#include "resource/ResourceManager.h"
#include "ui/PythonGraphic.h"
#include "world/Area.h"
#include "world/MapOutdoor.h"
#include "world/PythonBackground.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Runs one of our tools; empty when it ended with 0, else what it said.
std::string Run(const std::vector<std::string>& argv)
{
    platform::ChildProcess tool;
    int exitCode = -1;
    if (!tool.Start(argv, "") || !tool.Wait(120000, exitCode))
        return argv[0] + " did not run";
    return exitCode == 0 ? "" : tool.Output();
}

// The sample data set in a folder of its own, the device, the map warped to the start and its
// areas made, as the game has them after loading.
class CTown
{
public:
    CTown()
    {
        m_folder = std::filesystem::temp_directory_path() / ("shadow_frame_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
        m_error = Run(
            {CLIENT_PYTHON, "-I", CLIENT_SAMPLEDATA_TOOL, "--packtool", CLIENT_PACKTOOL, "--out", m_folder.string()});
        if (!m_error.empty())
            return;
        std::istringstream positions(PositionsOutput());
        int32_t startX = 0, startY = 0;
        if (!(positions >> startX >> startY))
        {
            m_error = "map_data.py --positions gave nothing";
            return;
        }
        std::filesystem::current_path(m_folder);
        m_window = platform::CreateRenderWindow("shadow frame bench", kWidth, kHeight, false);
        m_device.SetBackBufferCount(2);
        if (!m_window ||
            m_device.Create(m_window, kWidth, kHeight, true, 32, 0, 0) != uint32_t(CGraphicDevice::CREATE_OK))
        {
            m_error = "no device";
            return;
        }
        RegisterResources();
        if (!PackInitialize("pack"))
        {
            m_error = "the sample packs do not open";
            return;
        }
        m_timer.UseFixedStep();
        m_timer.Advance();
        m_background = std::make_unique<CPythonBackground>();
        m_background->EnableSoftwareTiling(false);
        m_background->Initialize();
        m_background->Warp(startX, startY);
        if (!m_background->IsMapReady())
        {
            m_error = "the sample map does not load";
            return;
        }
        MakeAreas();
        CScreen::Begin();
        // The first frames load the textures and models the camera sees.
        for (int frame = 0; frame < 3; ++frame)
            DrawFrame();
    }

    ~CTown()
    {
        ShaderFx::Shutdown();
        ShaderFx::DestroyStates();
        m_background.reset();
        if (m_window)
        {
            CScreen::End();
            m_device.Destroy();
            platform::DestroyRenderWindow(m_window);
        }
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::filesystem::remove_all(m_folder);
    }

    const std::string& Error() const { return m_error; }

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
        const D3DXVECTOR3 target(20500.0f, -22800.0f, m_background->GetTerrainHeight(20500.0f, 22800.0f));
        CScreen::SetPerspective(45.0f, float(kWidth) / float(kHeight), 100.0f, 50000.0f);
        m_cameras.GetCurrentCamera()->SetViewParams(target + D3DXVECTOR3(1800.0f, -3200.0f, 2600.0f), target,
                                                    D3DXVECTOR3(0.0f, 0.0f, 1.0f));
        CScreen::SetViewMatrixFromCamera();
        m_graphic.SetGameRenderState();
        m_frameClock += 33;
        platform::SetMillisecondClockOffset(m_frameClock);
        TimerUpdateFrameMSec();
        CCullingManager& culling = m_graphic.GetCullingManager();
        culling.Update();
        m_background->Update(target.x, target.y, target.z);
        culling.Process();
        CScreen::SetClearColor(0, 0, 0, 1);
        CScreen::Clear();
        m_background->RenderCharacterShadowToTexture();
        m_background->RenderSky();
        m_background->BeginEnvironment();
        m_background->Render();
        m_background->EndEnvironment();
        m_background->RenderAfterLensFlare();
        uint32_t width = 0, height = 0;
        CGraphicBase::GetDevice()->ReadBackBuffer(m_pixels, width, height);
        benchmark::DoNotOptimize(m_pixels.data());
    }

private:
    static std::string PositionsOutput()
    {
        platform::ChildProcess tool;
        const std::string script =
            (std::filesystem::path(CLIENT_SAMPLEDATA_TOOL).parent_path() / "map_data.py").string();
        int exitCode = -1;
        if (!tool.Start({CLIENT_PYTHON, "-I", script, "--positions"}, "") || !tool.Wait(60000, exitCode))
            return "";
        return exitCode == 0 ? tool.Output() : "";
    }

    void RegisterResources()
    {
        m_packs.SetSearchMode(false);
        for (const char* extension : {"tga", "png", "dds", "bmp", "jpg"})
            m_resources.RegisterResourceNewFunctionPointer(
                extension, [](const char* name) { return std::make_unique<CGraphicImage>(name); });
        m_resources.RegisterResourceNewFunctionPointer(
            "gr2", [](const char* name) { return std::make_unique<CGraphicThing>(name); });
        m_resources.RegisterResourceNewFunctionPointer(
            "mdatr", [](const char* name) { return std::make_unique<CAttributeData>(name); });
    }

    // The areas make a few objects a frame: the map is updated until every area has finished.
    void MakeAreas()
    {
        auto* map = static_cast<CMapOutdoor*>(m_background->GetMapOutdoorPtr());
        for (int frame = 0; frame < 2000; ++frame)
        {
            m_background->Update(20500.0f, 22800.0f, 0.0f);
            bool unfinished = false;
            for (uint8_t i = 0; i < 9; ++i)
            {
                CArea* area = nullptr;
                unfinished = (map->GetAreaPointer(i, &area) && area && area->IsUnfinished()) || unfinished;
            }
            if (!unfinished)
                return;
        }
    }

    std::filesystem::path m_folder;
    std::string m_error;
    HWND m_window = nullptr;
    CGraphicDevice m_device;
    CCameraManager m_cameras;
    CLumoPackManager m_packs;
    CResourceManager m_resources;
    CTimer m_timer;
    CEffectManager m_effects;
    CPythonGraphic m_graphic;
    std::unique_ptr<CPythonBackground> m_background;
    uint32_t m_frameClock = 0;
    bool m_shadows = false;
    std::vector<uint32_t> m_pixels;
};

CTown& Town()
{
    static CTown town;
    return town;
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
