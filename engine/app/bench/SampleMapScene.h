/*
 * Builds a complete rendered map in the constructor and takes it down in the destructor, for
 * benchmarks that draw frames on it. The constructor stops at the first step that fails and leaves
 * the reason in the error text, so callers check that the text is empty before using the map. For
 * each frame a caller sets the camera with LookAt and passes the returned point to the
 * background's update, while AdvanceClock moves time on by a fixed step. The working folder and
 * the managers reached through Instance() belong to the whole process, so one such scene should
 * live at a time.
 */
#pragma once

// The sample data set of a benchmark that draws the sample map, written by our own tools into a
// folder of its own: the OpenGL device, the packs and resources, and the map warped to the start
// with its areas made, as the game has them after loading; all gone with the object.

#include "app/ClientStartUp.h"
#include "base/Timer.h"
#include "graphics/CameraManager.h"
#include "graphics/GraphicDevice.h"
#include "graphics/GraphicImage.h"
#include "graphics/Screen.h"
#include "graphics/ShaderFx.h"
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

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace bench
{
class CSampleMapScene
{
public:
    CSampleMapScene(const std::string& name, int width, int height)
    {
        // The process id keeps two runs of the same benchmark at the same time out of each other's
        // folder.
        m_folder = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
        // Python's -I ignores PYTHON* environment variables and the user's site packages, so the
        // data does not depend on the machine's Python setup.
        m_error = Run(
            {CLIENT_PYTHON, "-I", CLIENT_SAMPLEDATA_TOOL, "--packtool", CLIENT_PACKTOOL, "--out", m_folder.string()});
        if (!m_error.empty())
            return;
        std::istringstream positions(PositionsOutput());
        int32_t startX = 0, startY = 0;
        // Failure of the tool arrives here as an empty string, so it ends in the same error as
        // output without two leading integers.
        if (!(positions >> startX >> startY))
        {
            m_error = "map_data.py --positions gave nothing";
            return;
        }
        // The pack folder below is opened by a relative path, so the working folder has to change
        // first.
        std::filesystem::current_path(m_folder);
        m_window = platform::CreateRenderWindow(name.c_str(), width, height, false);
        m_device.SetBackBufferCount(2);
        if (!m_window ||
            m_device.Create(m_window, width, height, true, 32, 0, 0) != uint32_t(CGraphicDevice::CREATE_OK))
        {
            m_error = "no device";
            return;
        }
        // Loaders are chosen by file extension, so they are registered before the warp makes the
        // map ask for its files.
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
    }

    // Also runs after a constructor that returned early, so each step has to cope with a scene
    // only partly made. The shader objects and the map go while the device still exists, and the
    // device goes before the window it draws to.
    ~CSampleMapScene()
    {
        ShaderFx::Shutdown();
        ShaderFx::DestroyStates();
        m_background.reset();
        if (m_window)
        {
            m_device.Destroy();
            platform::DestroyRenderWindow(m_window);
        }
        // Leaves the folder before deleting it; otherwise the process would stay in a folder that
        // no longer exists and later relative paths would fail.
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::filesystem::remove_all(m_folder);
    }

    CSampleMapScene(const CSampleMapScene&) = delete;
    CSampleMapScene& operator=(const CSampleMapScene&) = delete;

    const std::string& Error() const { return m_error; }
    HWND Window() const { return m_window; }
    // Valid only when Error() is empty, since the background is made after the window, device and
    // packs have succeeded.
    CPythonBackground& Background() { return *m_background; }
    CPythonGraphic& Graphic() { return m_graphic; }

    // Looks from the eye, an offset from a map position on the ground, at that position.
    D3DXVECTOR3 LookAt(float x, float y, const D3DXVECTOR3& eye, float aspect)
    {
        // World y is the negated map y, while the eye offset is already in world axes. Map
        // position (29000, 27500) with eye (-1500, -1800, 600) gives the target (29000, -27500, h)
        // and the camera at (27500, -29300, h + 600), h being the terrain height.
        const D3DXVECTOR3 target(x, -y, m_background->GetTerrainHeight(x, y));
        CScreen::SetPerspective(45.0f, aspect, 100.0f, 50000.0f);
        m_cameras.GetCurrentCamera()->SetViewParams(target + eye, target, D3DXVECTOR3(0.0f, 0.0f, 1.0f));
        CScreen::SetViewMatrixFromCamera();
        return target;
    }

    // The next frame's time, a game frame (33 ms) after the last.
    void AdvanceClock()
    {
        // The offset is the running total, not the step: 33, 66, 99. It is set before the frame
        // time is updated, so that the update sees the new time.
        m_frameClock += 33;
        platform::SetMillisecondClockOffset(m_frameClock);
        TimerUpdateFrameMSec();
        m_timer.Advance();
    }

private:
    // Runs one of our tools; empty when it ended with 0, else what it said.
    static std::string Run(const std::vector<std::string>& argv)
    {
        platform::ChildProcess tool;
        int exitCode = -1;
        if (!tool.Start(argv, "") || !tool.Wait(120000, exitCode))
            return argv[0] + " did not run";
        return exitCode == 0 ? "" : tool.Output();
    }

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
        // Each pass updates the map once and then asks the areas. It ends at the first pass with
        // none unfinished, and the bound of 2000 passes keeps an area that never finishes from
        // hanging the benchmark.
        auto* map = static_cast<CMapOutdoor*>(m_background->GetMapOutdoorPtr());
        for (int frame = 0; frame < 2000; ++frame)
        {
            m_background->Update(20500.0f, 22800.0f, 0.0f);
            bool unfinished = false;
            for (uint8_t i = 0; i < 9; ++i)
            {
                CArea* area = nullptr;
                // An index without an area counts as finished.
                unfinished = (map->GetAreaPointer(i, &area) && area && area->IsUnfinished()) || unfinished;
            }
            if (!unfinished)
                return;
        }
    }

    std::filesystem::path m_folder;
    std::string m_error;
    // Stays null when a step before the window's creation fails, which tells the destructor to
    // skip the device and window.
    HWND m_window = nullptr;
    CGraphicDevice m_device;
    CCameraManager m_cameras;
    CLumoPackManager m_packs;
    CResourceManager m_resources;
    CTimer m_timer;
    CEffectManager m_effects;
    CPythonGraphic m_graphic;
    // Held by pointer so that it can be made late, once the device and packs are ready, and
    // released early, before the device is destroyed.
    std::unique_ptr<CPythonBackground> m_background;
    uint32_t m_frameClock = 0;
};
} // namespace bench
