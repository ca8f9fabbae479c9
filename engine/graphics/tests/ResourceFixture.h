/*
 * Moves the process into a per-test folder, so that bare file names passed to `WriteFile` and
 * `Resource` meet in the same place. Setup builds device, folder, packs and resources in that
 * order, and teardown undoes them in reverse.
 */
#pragma once

// A device plus the pack and resource managers, reading the files a test writes into its own
// temporary working folder (resource names are plain lower-case file names there).

#include "DeviceFixture.h"

#include "graphics/GraphicImage.h"
#include "pack/LumoPackManager.h"
#include "resource/ResourceManager.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

class CResourceFixture : public CDeviceFixture
{
protected:
    void SetUp() override
    {
        CDeviceFixture::SetUp();
        m_previousFolder = std::filesystem::current_path();
        // The test name and process id keep test programs running at the same time out of each
        // other's folders.
        m_folder = std::filesystem::temp_directory_path() /
                   ("graphics_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                    std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        std::filesystem::current_path(m_folder);
        m_packs = std::make_unique<CLumoPackManager>();
        m_packs->SetSearchMode(false);
        m_resources = std::make_unique<CResourceManager>();
        // Every listed extension produces a `CGraphicImage`.
        for (const char* extension : {"tga", "png", "dds", "bmp", "jpg"})
            m_resources->RegisterResourceNewFunctionPointer(
                extension, [](const char* name) { return std::make_unique<CGraphicImage>(name); });
    }

    void TearDown() override
    {
        m_resources.reset();
        m_packs.reset();
        // Leaves the folder before deleting it, since it is still the working directory.
        std::filesystem::current_path(m_previousFolder);
        std::filesystem::remove_all(m_folder);
        CDeviceFixture::TearDown();
    }

    // The name is relative, so call this only after `SetUp` has changed the folder.
    static void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        std::ofstream(name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // The cast is unchecked: `T` must match what the registered function creates.
    template <typename T = CGraphicImage>
    T* Resource(const char* name)
    {
        return static_cast<T*>(m_resources->GetResourcePointer(name));
    }

    std::filesystem::path m_previousFolder;
    std::filesystem::path m_folder;
    std::unique_ptr<CLumoPackManager> m_packs;
    std::unique_ptr<CResourceManager> m_resources;
};
