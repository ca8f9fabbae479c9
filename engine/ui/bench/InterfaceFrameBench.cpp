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
// Measures what the interface costs per frame, with one scene shared by the three benchmarks.
// CScene builds the task bar and the five boards once; afterwards a measurement only shows or
// hides the boards and repeats a frame. The chosen visibility stays in the scene from one
// benchmark to the next, so a measurement that depends on it sets it first. For the comparison
// with the anchor, RecordQuads has to run with the boards shown before AnchorFrame, which replays
// the vertex buffers it gathered. Ratios and draw calls are reported as counters after the timed
// loop.
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The device, the resources read from a temporary folder, and the window tree.
class CScene
{
public:
    // The loaders for the tga and fnt types are registered before any widget is built, because
    // adding an image box or a button already loads its files. Without a device the constructor
    // returns early and leaves the pointers null, so a caller has to check Ready before using the
    // scene.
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
        // The positions keep the boards above the task bar, which starts at y 600 - 37 = 563; the
        // lowest board, the messenger, ends at 300 + 260 = 560. Some boards overlap: the inventory
        // spans x 440 to 616 and y 60 to 410, and the messenger starts at 560, 300.
        BuildInventory(440, 60);
        BuildCharacter(10, 40);
        BuildChatLog(10, 330);
        BuildHelp(250, 20);
        BuildMessenger(560, 300);
    }

    ~CScene()
    {
        // The windows are freed before the pools and the resources they draw from. From here on
        // m_widgets refers to a freed manager and m_boards holds freed pointers, so neither may be
        // used below. In a scene without a device the resets find null pointers and do nothing.
        m_manager.reset();
        CGraphicImageInstance::DestroyPool();
        CGraphicExpandedImageInstance::DestroyPool();
        CGraphicTextInstance::DestroyPool();
        m_resources.reset();
        m_packs.reset();
        SetDefaultCodePage(0);
    }

    bool Ready() const { return m_ready; }

    // Switches the boards only; the task bar is not in m_boards and so stays visible in both
    // states.
    void ShowWindows(bool show)
    {
        for (UI::CWindow* board : m_boards)
            show ? board->Show() : board->Hide();
    }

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
        // The update stays in the anchor so that both frames carry the same work around the
        // interface pass and differ in how the quads are drawn.
        m_manager->Update();
        CScreen::Begin();
        CScreen::Clear();
        m_graphic.SetInterfaceRenderState();
        CStateManager& states = CStateManager::Instance();
        // The map is ordered by texture pointer, not by the stacking of the windows, so the
        // picture can differ from Frame's; only the cost is compared. Before RecordQuads has run
        // the map is empty and nothing is drawn.
        for (const auto& [texture, vertices] : m_byTexture)
        {
            states.SetTexture(0, texture);
            states.SetTexture(1, nullptr);
            states.SetFVF(D3DFVF_PDT);
            // The buffer holds raw bytes, so its size is divided by the vertex size and then by
            // three: 10 quads are 60 vertices and give 20 triangles.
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
        // The state manager was given a pointer to the local vector, so it has to be taken back
        // before this method returns and the vector is destroyed.
        CStateManager::Instance().SetBatchRecord(nullptr);
        m_byTexture.clear();
        m_quads = 0;
        for (const CStateManager::TBatchRecord& batch : record)
        {
            // Batches that share a texture are joined even when others lay between them: textures
            // A, B, A give two buffers, with A's vertices in recorded order. The key is a bare
            // pointer without a reference, so the recording is usable only as long as the textures
            // live.
            std::vector<uint8_t>& into = m_byTexture[batch.texture];
            into.insert(into.end(), batch.vertices.begin(), batch.vertices.end());
            // Six vertices, two separate triangles, count as one quad; a batch of 24 vertices adds
            // 4.
            m_quads += batch.vertices.size() / sizeof(PDTVertex) / 6;
        }
    }

    size_t Quads() const { return m_quads; }
    size_t Textures() const { return m_byTexture.size(); }

private:
    // The board every window sits on: four corners, four stretched edges, the stretched base,
    // the title bar's three pieces with its text, and the close button.
    UI::CWindow* Board(int x, int y, int width, int height, const char* title)
    {
        UI::CWindow* board = m_widgets->Add<UI::CWindow>(nullptr, x, y, width, height);
        m_boards.push_back(board);
        // The stretched images are 16 by 16, so a scale is the length between the two 16-pixel
        // corners divided by 16: a board 176 wide gives (176 - 32) / 16 = 9.
        const float w = float(width - 32) / 16.0f;
        const float h = float(height - 32) / 16.0f;
        m_widgets->AddExpanded(board, 16, 16, "board_base.tga", w, h);
        m_widgets->AddImage(board, 0, 0, "corner_lefttop.tga", 16, 16);
        m_widgets->AddImage(board, width - 16, 0, "corner_righttop.tga", 16, 16);
        m_widgets->AddImage(board, 0, height - 16, "corner_leftbottom.tga", 16, 16);
        m_widgets->AddImage(board, width - 16, height - 16, "corner_rightbottom.tga", 16, 16);
        m_widgets->AddExpanded(board, 16, 0, "bar_top.tga", w, 1.0f);
        m_widgets->AddExpanded(board, 16, height - 16, "bar_bottom.tga", w, 1.0f);
        m_widgets->AddExpanded(board, 0, 16, "bar_left.tga", 1.0f, h);
        m_widgets->AddExpanded(board, width - 16, 16, "bar_right.tga", 1.0f, h);
        m_widgets->AddImage(board, 8, 8, "titlebar_left.tga", 16, 16);
        // The middle piece fills the gap between the title bar's ends: on a board 176 wide the
        // scale is 8, so it runs from x 24 to 152, where the right piece starts.
        m_widgets->AddExpanded(board, 24, 8, "titlebar_center.tga", float(width - 48) / 16.0f, 1.0f);
        m_widgets->AddImage(board, width - 24, 8, "titlebar_right.tga", 16, 16);
        m_widgets->AddText(board, width / 2 - 30, 9, title);
        // Every board passes the same name, so the image files are written once and shared by all
        // the close buttons.
        m_widgets->AddButton(board, width - 28, 8, "close");
        return board;
    }

    void BuildInventory(int x, int y)
    {
        UI::CWindow* board = Board(x, y, 176, 350, "Inventory");
        // Nine rows of five, filled left to right: slot 7 is column 2 of row 1, at 8 + 64 = 72 and
        // 30 + 32 = 62.
        for (int slot = 0; slot < 45; ++slot)
            m_widgets->AddImage(board, 8 + slot % 5 * 32, 30 + slot / 5 * 32, "slot.tga", 32, 32);
        // The items use the slots' grid and cover its first four rows; item % 10 makes each of the
        // ten icons appear twice.
        for (int item = 0; item < 20; ++item)
            m_widgets->AddImage(board, 8 + item % 5 * 32, 30 + item / 5 * 32,
                                "item_" + std::to_string(item % 10) + ".tga", 32, 32);
        for (int tab = 0; tab < 4; ++tab)
            m_widgets->AddButton(board, 8 + tab * 40, 320, "tab_" + std::to_string(tab));
        m_widgets->AddText(board, 60, 300, "1,250,000 Yang");
    }

    void BuildCharacter(int x, int y)
    {
        UI::CWindow* board = Board(x, y, 230, 330, "Character");
        const char* rows[] = {"Name",         "Guild",      "Level",        "Exp",           "HP",
                              "SP",           "Str",        "Dex",          "Vit",           "Int",
                              "Attack",       "Defence",    "Magic attack", "Magic defence", "Move speed",
                              "Attack speed", "Cast speed", "Dodge",        "Hit",           "Points"};
        int row = 0;
        for (const char* label : rows)
        {
            m_widgets->AddImage(board, 10, 32 + row * 14, "label_bar.tga", 80, 12);
            m_widgets->AddText(board, 14, 32 + row * 14, label);
            m_widgets->AddText(board, 120, 32 + row * 14, "1234");
            ++row;
        }
        // The buttons start at 116 = 32 + 6 * 14, the height of row 6, and so stand beside Str,
        // Dex, Vit and Int. Reordering the labels means moving them too.
        for (int plus = 0; plus < 4; ++plus)
            m_widgets->AddButton(board, 190, 116 + plus * 14, "plus");
    }

    void BuildChatLog(int x, int y)
    {
        UI::CWindow* board = Board(x, y, 400, 220, "Chat log");
        for (int line = 0; line < 12; ++line)
            m_widgets->AddText(board, 12, 30 + line * 14, "Someone: a line of chat that runs across most of the log.");
        m_widgets->AddImage(board, 380, 28, "scroll_up.tga", 12, 12);
        // Scaled from 16 by 16 to 12 wide and 144 high, so the bar starts right under the upper
        // arrow and ends at y 184, above the lower one.
        m_widgets->AddExpanded(board, 380, 40, "scroll_bar.tga", 0.75f, 9.0f);
        m_widgets->AddImage(board, 380, 190, "scroll_down.tga", 12, 12);
        for (int tab = 0; tab < 5; ++tab)
            m_widgets->AddButton(board, 12 + tab * 40, 196, "chat_tab_" + std::to_string(tab));
    }

    void BuildHelp(int x, int y)
    {
        UI::CWindow* board = Board(x, y, 300, 280, "Help");
        for (int line = 0; line < 16; ++line)
            m_widgets->AddText(board, 12, 30 + line * 14, "Press the key to open the window it names.");
        m_widgets->AddButton(board, 120, 250, "help_ok");
    }

    void BuildMessenger(int x, int y)
    {
        UI::CWindow* board = Board(x, y, 200, 260, "Messenger");
        for (int friendRow = 0; friendRow < 10; ++friendRow)
        {
            // Rows 0, 3, 6 and 9 have remainder 0 and show the offline image; the other six show
            // the online one.
            m_widgets->AddImage(board, 12, 30 + friendRow * 18, friendRow % 3 ? "online.tga" : "offline.tga", 12, 12);
            m_widgets->AddText(board, 28, 30 + friendRow * 18, "Friend of the hero");
        }
        for (int button = 0; button < 3; ++button)
            m_widgets->AddButton(board, 20 + button * 50, 220, "messenger_" + std::to_string(button));
    }

    // Members are built in this order and destroyed in reverse, so the camera manager exists
    // before the device and the graphics object and outlives both.
    CCameraManager m_cameras;
    bench::CBenchDevice m_device{"interface_bench", kWidth, kHeight, 2};
    CPythonGraphic m_graphic;
    bool m_ready = false;
    std::unique_ptr<CLumoPackManager> m_packs;
    std::unique_ptr<CResourceManager> m_resources;
    std::unique_ptr<UI::CWindowManager> m_manager;
    std::unique_ptr<bench::CBenchWidgets> m_widgets;
    // Borrowed pointers; the window manager owns the boards.
    std::vector<UI::CWindow*> m_boards;
    std::map<IDirect3DBaseTexture9*, std::vector<uint8_t>> m_byTexture;
    size_t m_quads = 0;
};

CScene* Scene()
{
    // Built on the first call and kept until the program ends, so the set-up is paid once. A scene
    // that failed is kept as well, and each later call returns null without trying again.
    static std::unique_ptr<CScene> scene = std::make_unique<CScene>();
    return scene->Ready() ? scene.get() : nullptr;
}

double CpuPerFrame(CScene& scene, bool windows)
{
    // Visibility is switched before the measurement, outside the measured callable.
    scene.ShowWindows(windows);
    return bench::CpuPerFrame([&] { scene.Frame(); });
}

void BM_InterfaceFrame(benchmark::State& state)
{
    CScene* scene = Scene();
    if (!scene)
    {
        state.SkipWithError("no OpenGL device (run under Xvfb)");
        // The scene is null here, so the function must not go on to the calls below.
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
    // These frames only feed the benchmark's own time column; the compared figures come from the
    // rounds after the loop.
    for (auto _ : state)
        scene->Frame();
    double taskBar = 1e30;
    double windows = 1e30;
    for (int round = 0; round < 3; ++round)
    {
        // Taking turns spreads a slow phase of the machine over both sides, and keeping the
        // smallest value drops rounds that were disturbed. The start value of 1e30 is replaced by
        // the first measurement.
        taskBar = std::min(taskBar, CpuPerFrame(*scene, false));
        windows = std::min(windows, CpuPerFrame(*scene, true));
    }
    state.counters["task_bar_ms"] = taskBar * 1e3;
    state.counters["five_windows_ms"] = windows * 1e3;
    // With 2 ms for the task bar alone and 3 ms with the windows this gives 1.5, the limit of the
    // goal.
    state.counters["cpu_over_task_bar"] = windows / taskBar;
    scene->ShowWindows(false);
    // The last measured frame had the boards shown, so a new frame is drawn in each state before
    // its draw calls are read.
    scene->Frame();
    state.counters["task_bar_draw_calls"] = double(CStateManager::Instance().GetDrawCallCount());
    scene->ShowWindows(true);
    scene->Frame();
    state.counters["five_windows_draw_calls"] = double(CStateManager::Instance().GetDrawCallCount());
}
// The fixed iteration count keeps the library from calling the function repeatedly to find one,
// which would repeat the measuring rounds each time.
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
    // The boards must be visible before the recording, since it takes only what that one frame
    // draws.
    scene->ShowWindows(true);
    scene->RecordQuads();
    for (auto _ : state)
        scene->Frame();
    state.counters["quads"] = double(scene->Quads());
    state.counters["textures"] = double(scene->Textures());
    double ours = 1e30;
    double anchor = 1e30;
    for (int round = 0; round < 3; ++round)
    {
        ours = std::min(ours, bench::CpuPerFrame([&] { scene->Frame(); }));
        anchor = std::min(anchor, bench::CpuPerFrame([&] { scene->AnchorFrame(); }));
    }
    state.counters["ours_ms"] = ours * 1e3;
    state.counters["anchor_ms"] = anchor * 1e3;
    // Anchor over ours, so higher is better: 1.4 ms against our 2 ms gives 0.7, and a value above
    // 1 means the interface pass is the cheaper one.
    state.counters["ratio_to_anchor"] = anchor / ours;
}
BENCHMARK(BM_InterfacePassBesideTextureBatches)->Iterations(20)->Unit(benchmark::kMillisecond);
} // namespace
