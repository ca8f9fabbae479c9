// The game frame on the sample map, on the OpenGL device (llvmpipe under Xvfb): the hero's view
// over the east of the town (terrain, the trees beside the town and the forest beyond, the
// buildings, the sky), fifty characters standing on the square, and the task bar, in the order
// of the game's update and render steps, presented. Printed: the main thread's CPU per frame,
// the draw calls per frame, and beside them the GL anchor: the same device clearing and
// presenting the same number of frames in the same run, with the frame's CPU over the anchor's
// (cpu_over_anchor) and its inverse (ratio_to_anchor); and the same frame with the five windows
// players keep open (inventory, character, chat log, help, messenger) over the task-bar-only
// frame (cpu_over_task_bar), with the draw calls of each.

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "actor/RaceManager.h"
#include "app/bench/OnlyScene.h"
#include "app/bench/SampleMapScene.h"
#include "base/Charset.h"
#include "base/bench/ThreadCpu.h"
#include "graphics/CullingManager.h"
#include "graphics/GraphicExpandedImageInstance.h"
#include "graphics/GraphicImageInstance.h"
#include "graphics/GraphicText.h"
#include "graphics/GraphicTextInstance.h"
#include "graphics/Screen.h"
#include "graphics/StateManager.h"
#include "pack/MappedFile.h"
#include "ui/WindowManager.h"
#include "ui/bench/BenchWidgets.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kCharacters = 50;
// Where the hero stands, on the east of the town square, and the camera behind and above it,
// looking north-east over the characters to the hills and the forest.
constexpr float kHeroX = 29000.0f;
constexpr float kHeroY = 27500.0f;
const D3DXVECTOR3 kEye(-1500.0f, -1800.0f, 600.0f);

class CMapFrame : public bench::CBenchScene
{
public:
    CMapFrame()
    {
        if (!m_scene.Error().empty())
            return;
        SetDefaultCodePage(1252);
        CResourceManager::Instance().RegisterResourceNewFunctionPointer(
            "fnt", [](const char* name) { return std::make_unique<CGraphicText>(name); });
        if (!RegisterRaceNames())
        {
            m_error = "the sample race list does not open";
            return;
        }
        if (!PlaceCharacters())
        {
            m_error = "a sample character could not be made";
            return;
        }
        m_manager.SetScreenSize(kWidth, kHeight);
        m_manager.SetResolution(kWidth, kHeight);
        m_widgets.BuildTaskBar(kWidth, kHeight);
        m_boards = m_widgets.BuildFiveWindows();
        // A second of frames: the textures and models the camera sees are loaded and the
        // characters have faded in; the windows' images and texts are loaded on the first of
        // them, and the windows then closed.
        for (int frame = 0; frame < 30; ++frame)
        {
            ShowWindows(frame == 0);
            Frame();
        }
    }

    ~CMapFrame()
    {
        m_characters.DeleteAllInstances();
        m_manager.Destroy();
        CGraphicImageInstance::DestroyPool();
        CGraphicExpandedImageInstance::DestroyPool();
        CGraphicTextInstance::DestroyPool();
        SetDefaultCodePage(0);
    }

    const std::string& Error() const { return m_error.empty() ? m_scene.Error() : m_error; }

    // One game frame: the update step (clock, culling, map, characters), then the render step
    // (deform, character shadows, sky, map, characters, water, lens flare), the task bar over
    // it, and the present.
    void Frame()
    {
        CPythonBackground& background = m_scene.Background();
        const D3DXVECTOR3 target = m_scene.LookAt(kHeroX, kHeroY, kEye, float(kWidth) / float(kHeight));
        m_scene.AdvanceClock();
        CCullingManager& culling = m_scene.Graphic().GetCullingManager();
        culling.Update();
        background.Update(target.x, target.y, target.z);
        m_characters.Update();
        m_manager.Update();
        if (!CScreen::Begin())
            return;
        CScreen::SetClearColor(0, 0, 0, 1);
        CScreen::ClearDepthBuffer();
        CScreen::Clear();
        culling.Process();
        m_characters.Deform();
        background.RenderCharacterShadowToTexture();
        m_scene.Graphic().SetGameRenderState();
        background.RenderSky();
        background.RenderBeforeLensFlare();
        background.RenderCloud();
        background.BeginEnvironment();
        background.Render();
        background.SetCharacterDirLight();
        m_characters.Render();
        background.SetBackgroundDirLight();
        background.RenderWater();
        background.RenderEffect();
        background.EndEnvironment();
        background.RenderAfterLensFlare();
        m_scene.Graphic().SetInterfaceRenderState();
        m_manager.Render();
        m_drawCalls = CStateManager::Instance().GetDrawCallCount();
        CScreen::End();
        CScreen::Show(m_scene.Window());
    }

    // The anchor's frame: the same device cleared and presented.
    void AnchorFrame()
    {
        if (!CScreen::Begin())
            return;
        CScreen::SetClearColor(0, 0, 0, 1);
        CScreen::ClearDepthBuffer();
        CScreen::Clear();
        CScreen::End();
        CScreen::Show(m_scene.Window());
    }

    uint32_t DrawCalls() const { return m_drawCalls; }

    // Opens or closes the five common windows over the task bar.
    void ShowWindows(bool show) { bench::CBenchWidgets::ShowWindows(m_boards, show); }

private:
    // The race list of the root pack, as the loading phase registers it.
    bool RegisterRaceNames()
    {
        CMappedFile file;
        const void* bytes = nullptr;
        if (!CLumoPackManager::Instance().Get(file, "npclist.txt", &bytes))
            return false;
        std::istringstream list(std::string(static_cast<const char*>(bytes), file.Size()));
        for (std::string line; std::getline(list, line);)
        {
            std::istringstream fields(line);
            uint32_t race = 0;
            std::string name;
            if (fields >> race >> name && race != 0)
                m_races.RegisterRaceName(race, name.c_str());
        }
        return true;
    }

    // Wolves and bears in rows of ten on the square in front of the hero, the first of them the
    // main character (the character shadows are cast around it).
    bool PlaceCharacters()
    {
        for (int i = 0; i < kCharacters; ++i)
        {
            CInstanceBase::SCreateData data;
            data.m_bType = CInstanceBase::INSTANCE_TYPE_ENEMY;
            data.m_dwVID = 5000 + uint32_t(i);
            data.m_dwRace = i % 3 == 2 ? 102 : 101;
            data.m_dwMovSpd = 100;
            data.m_dwAtkSpd = 100;
            data.m_lPosX = int32_t(kHeroX) + (i % 10) * 220 - 600;
            data.m_lPosY = int32_t(kHeroY) - (i / 10) * 260 - 200;
            data.m_fRot = float(i * 37 % 360);
            if (!m_characters.CreateInstance(data))
                return false;
        }
        return m_characters.SetMainInstance(5000);
    }

    bench::CSampleMapScene m_scene{"map_frame_bench", kWidth, kHeight};
    std::string m_error;
    CRaceManager m_races;
    CPythonCharacterManager m_characters;
    UI::CWindowManager m_manager;
    bench::CBenchWidgets m_widgets{m_manager};
    std::vector<UI::CWindow*> m_boards;
    uint32_t m_drawCalls = 0;
};

// Draws the benchmark's timed frames on the scene (made once) and gives the scene; null, the
// benchmark skipped with the reason, when the scene could not be made.
CMapFrame* ReadyFrame(benchmark::State& state)
{
    CMapFrame& frame = bench::OnlyScene<CMapFrame>();
    if (!frame.Error().empty())
    {
        state.SkipWithError(frame.Error().c_str());
        return nullptr;
    }
    for (auto _ : state)
        frame.Frame();
    return &frame;
}

void BM_MapFrame(benchmark::State& state)
{
    CMapFrame* frame = ReadyFrame(state);
    if (!frame)
        return;
    state.counters["draw_calls"] = double(frame->DrawCalls());
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMillisecond);

// The game frame beside the anchor presenting as many frames, in main-thread CPU, measured
// alternately.
void BM_MapFrameBesidePresentAnchor(benchmark::State& state)
{
    CMapFrame* frame = ReadyFrame(state);
    if (!frame)
        return;
    const auto [ours, anchor] =
        bench::BestOfAlternateRounds([&] { return bench::CpuPerFrame([&] { frame->Frame(); }); },
                                     [&] { return bench::CpuPerFrame([&] { frame->AnchorFrame(); }); });
    state.counters["frame_cpu_ms"] = ours * 1e3;
    state.counters["anchor_cpu_ms"] = anchor * 1e3;
    state.counters["cpu_over_anchor"] = ours / anchor;
    state.counters["ratio_to_anchor"] = anchor / ours;
    state.counters["draw_calls"] = double(frame->DrawCalls());
    state.counters["characters"] = double(kCharacters);
}
BENCHMARK(BM_MapFrameBesidePresentAnchor)->Iterations(20)->Unit(benchmark::kMillisecond);

double CpuPerFrame(CMapFrame& frame, bool windows)
{
    frame.ShowWindows(windows);
    return bench::CpuPerFrame([&] { frame.Frame(); });
}

// The game frame with the five common windows open over the same frame with the task bar
// alone, in main-thread CPU, measured alternately; goal: at most 1.5.
void BM_MapFrameFiveWindowsBesideTaskBar(benchmark::State& state)
{
    CMapFrame* frame = ReadyFrame(state);
    if (!frame)
        return;
    const auto [taskBar, windows] = bench::BestOfAlternateRounds([&] { return CpuPerFrame(*frame, false); },
                                                                 [&] { return CpuPerFrame(*frame, true); });
    state.counters["task_bar_ms"] = taskBar * 1e3;
    state.counters["five_windows_ms"] = windows * 1e3;
    state.counters["cpu_over_task_bar"] = windows / taskBar;
    frame->ShowWindows(false);
    frame->Frame();
    state.counters["task_bar_draw_calls"] = double(frame->DrawCalls());
    frame->ShowWindows(true);
    frame->Frame();
    state.counters["five_windows_draw_calls"] = double(frame->DrawCalls());
    frame->ShowWindows(false);
}
BENCHMARK(BM_MapFrameFiveWindowsBesideTaskBar)->Iterations(20)->Unit(benchmark::kMillisecond);
} // namespace
