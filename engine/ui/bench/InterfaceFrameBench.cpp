// The interface frame on the OpenGL device (llvmpipe under Xvfb): the task bar alone against the
// task bar with the five windows players keep open (inventory, character, chat log, help,
// messenger), built from the same widgets the scripts make (boards of corner, edge and base
// images, buttons, slot images, item icons, text lines). Printed: the main thread's CPU per
// frame of each and their ratio, the draw calls per frame, and the interface pass beside its
// anchor: the same quads, gathered by texture, drawn through the same GL layer with one call
// per texture, all in main-thread CPU (the software rasteriser fills on its own threads).

#include "base/Charset.h"
#include "base/bench/ThreadCpu.h"
#include "graphics/CameraManager.h"
#include "graphics/GraphicDevice.h"
#include "graphics/GraphicExpandedImageInstance.h"
#include "graphics/GraphicImage.h"
#include "graphics/GraphicImageInstance.h"
#include "graphics/GraphicText.h"
#include "graphics/GraphicTextInstance.h"
#include "graphics/Screen.h"
#include "graphics/StateManager.h"
#include "graphics/bench/BenchDevice.h"
#include "pack/LumoPackManager.h"
#include "resource/ResourceManager.h"
#include "ui/PythonGraphic.h"
#include "ui/WindowManager.h"
#include "ui/bench/BenchWidgets.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The device, the resources read from a temporary folder, and the window tree.
class CScene
{
public:
    CScene()
    {
        m_ready = m_device.Ready();
        if (!m_ready)
            return;
        SetDefaultCodePage(1252);
        m_packs = std::make_unique<CLumoPackManager>();
        m_packs->SetSearchMode(false);
        m_resources = std::make_unique<CResourceManager>();
        m_resources->RegisterResourceNewFunctionPointer(
            "tga", [](const char* name) { return std::make_unique<CGraphicImage>(name); });
        m_resources->RegisterResourceNewFunctionPointer(
            "fnt", [](const char* name) { return std::make_unique<CGraphicText>(name); });
        m_manager = std::make_unique<UI::CWindowManager>();
        m_manager->SetScreenSize(kWidth, kHeight);
        m_manager->SetResolution(kWidth, kHeight);
        m_widgets = std::make_unique<bench::CBenchWidgets>(*m_manager);
        m_widgets->BuildTaskBar(kWidth, kHeight);
        m_boards = m_widgets->BuildFiveWindows();
    }

    ~CScene()
    {
        m_manager.reset();
        CGraphicImageInstance::DestroyPool();
        CGraphicExpandedImageInstance::DestroyPool();
        CGraphicTextInstance::DestroyPool();
        m_resources.reset();
        m_packs.reset();
        SetDefaultCodePage(0);
    }

    bool Ready() const { return m_ready; }

    void ShowWindows(bool show) { bench::CBenchWidgets::ShowWindows(m_boards, show); }

    // What the application does for the interface each frame.
    void Frame()
    {
        m_manager->Update();
        CScreen::Begin();
        CScreen::Clear();
        m_graphic.SetInterfaceRenderState();
        m_manager->Render();
        CScreen::End();
        CScreen::Show(m_device.Window());
    }

    // The same frame with the interface pass replaced by the recorded quads, one call per
    // texture.
    void AnchorFrame()
    {
        m_manager->Update();
        CScreen::Begin();
        CScreen::Clear();
        m_graphic.SetInterfaceRenderState();
        CStateManager& states = CStateManager::Instance();
        for (const auto& [texture, vertices] : m_byTexture)
        {
            states.SetTexture(0, texture);
            states.SetTexture(1, nullptr);
            states.SetFVF(D3DFVF_PDT);
            states.DrawPrimitiveUP(D3DPT_TRIANGLELIST, uint32_t(vertices.size() / sizeof(PDTVertex) / 3),
                                   vertices.data(), sizeof(PDTVertex));
        }
        CScreen::End();
        CScreen::Show(m_device.Window());
    }

    // Records one frame's batches and gathers their vertices by texture for the anchor.
    void RecordQuads()
    {
        std::vector<CStateManager::TBatchRecord> record;
        CStateManager::Instance().SetBatchRecord(&record);
        Frame();
        CStateManager::Instance().SetBatchRecord(nullptr);
        m_byTexture.clear();
        m_quads = 0;
        for (const CStateManager::TBatchRecord& batch : record)
        {
            std::vector<uint8_t>& into = m_byTexture[batch.texture];
            into.insert(into.end(), batch.vertices.begin(), batch.vertices.end());
            m_quads += batch.vertices.size() / sizeof(PDTVertex) / 6;
        }
    }

    size_t Quads() const { return m_quads; }
    size_t Textures() const { return m_byTexture.size(); }

private:
    CCameraManager m_cameras;
    bench::CBenchDevice m_device{"interface_bench", kWidth, kHeight, 2};
    CPythonGraphic m_graphic;
    bool m_ready = false;
    std::unique_ptr<CLumoPackManager> m_packs;
    std::unique_ptr<CResourceManager> m_resources;
    std::unique_ptr<UI::CWindowManager> m_manager;
    std::unique_ptr<bench::CBenchWidgets> m_widgets;
    std::vector<UI::CWindow*> m_boards;
    std::map<IDirect3DBaseTexture9*, std::vector<uint8_t>> m_byTexture;
    size_t m_quads = 0;
};

CScene* Scene()
{
    static std::unique_ptr<CScene> scene = std::make_unique<CScene>();
    return scene->Ready() ? scene.get() : nullptr;
}

double CpuPerFrame(CScene& scene, bool windows)
{
    scene.ShowWindows(windows);
    return bench::CpuPerFrame([&] { scene.Frame(); });
}

void BM_InterfaceFrame(benchmark::State& state)
{
    CScene* scene = Scene();
    if (!scene)
    {
        state.SkipWithError("no OpenGL device (run under Xvfb)");
        return;
    }
    scene->ShowWindows(state.range(0) != 0);
    for (auto _ : state)
        scene->Frame();
    state.counters["draw_calls"] = double(CStateManager::Instance().GetDrawCallCount());
}
BENCHMARK(BM_InterfaceFrame)->ArgName("five_windows")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The frame with the five windows over the task-bar-only frame, in main-thread CPU, measured
// alternately; goal: at most 1.5.
void BM_FiveWindowsBesideTaskBar(benchmark::State& state)
{
    CScene* scene = Scene();
    if (!scene)
    {
        state.SkipWithError("no OpenGL device (run under Xvfb)");
        return;
    }
    for (auto _ : state)
        scene->Frame();
    const auto [taskBar, windows] = bench::BestOfAlternateRounds([&] { return CpuPerFrame(*scene, false); },
                                                                 [&] { return CpuPerFrame(*scene, true); });
    state.counters["task_bar_ms"] = taskBar * 1e3;
    state.counters["five_windows_ms"] = windows * 1e3;
    state.counters["cpu_over_task_bar"] = windows / taskBar;
    scene->ShowWindows(false);
    scene->Frame();
    state.counters["task_bar_draw_calls"] = double(CStateManager::Instance().GetDrawCallCount());
    scene->ShowWindows(true);
    scene->Frame();
    state.counters["five_windows_draw_calls"] = double(CStateManager::Instance().GetDrawCallCount());
}
BENCHMARK(BM_FiveWindowsBesideTaskBar)->Iterations(20)->Unit(benchmark::kMillisecond);

// The frame with the five windows beside the same frame whose interface pass draws the same
// quads one call per texture, in main-thread CPU, measured alternately; goal: ratio_to_anchor
// at least 0.7.
void BM_InterfacePassBesideTextureBatches(benchmark::State& state)
{
    CScene* scene = Scene();
    if (!scene)
    {
        state.SkipWithError("no OpenGL device (run under Xvfb)");
        return;
    }
    scene->ShowWindows(true);
    scene->RecordQuads();
    for (auto _ : state)
        scene->Frame();
    state.counters["quads"] = double(scene->Quads());
    state.counters["textures"] = double(scene->Textures());
    const auto [ours, anchor] =
        bench::BestOfAlternateRounds([&] { return bench::CpuPerFrame([&] { scene->Frame(); }); },
                                     [&] { return bench::CpuPerFrame([&] { scene->AnchorFrame(); }); });
    state.counters["ours_ms"] = ours * 1e3;
    state.counters["anchor_ms"] = anchor * 1e3;
    state.counters["ratio_to_anchor"] = anchor / ours;
}
BENCHMARK(BM_InterfacePassBesideTextureBatches)->Iterations(20)->Unit(benchmark::kMillisecond);
} // namespace
