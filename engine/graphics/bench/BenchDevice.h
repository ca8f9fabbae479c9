#pragma once

// The window and OpenGL device of a benchmark that draws, working in a temporary folder of its
// own (the files the benchmark writes are read from there), all gone with the object.

#include "graphics/GraphicDevice.h"
#include "platform/gfx/RenderWindow.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace bench
{
class CBenchDevice
{
public:
    CBenchDevice(const std::string& name, int width, int height, uint32_t backBuffers = 0)
    {
        m_folder = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
        m_previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
        m_window = platform::CreateRenderWindow(name.c_str(), width, height, false);
        m_device.SetBackBufferCount(backBuffers);
        m_ready =
            m_window && m_device.Create(m_window, width, height, true, 32, 0, 0) == uint32_t(CGraphicDevice::CREATE_OK);
    }
    CBenchDevice(const CBenchDevice&) = delete;
    CBenchDevice& operator=(const CBenchDevice&) = delete;

    ~CBenchDevice()
    {
        m_device.Destroy();
        if (m_window)
            platform::DestroyRenderWindow(m_window);
        std::filesystem::current_path(m_previousFolder);
        std::filesystem::remove_all(m_folder);
    }

    bool Ready() const { return m_ready; }
    HWND Window() const { return m_window; }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_previousFolder;
    HWND m_window = nullptr;
    CGraphicDevice m_device;
    bool m_ready = false;
};
} // namespace bench
