/*
 * Prepares a fresh device, state cache and working folder for each test and takes them down in
 * reverse dependency order. SetUp fills m_files with a complete set of small shader files, which a
 * test may change before MountPack writes them to a pack. StartLevel mounts that pack, turns the
 * effects on and requires that the shaders loaded; BeginFrame then starts a shadow frame. Tests
 * read the results from m_device.
 */
#pragma once

// The add-on shader effects over the test device that accepts shaders: a temporary working
// folder, the device and adapter installed as the process's device, a state cache and the
// shader files of a pack written with our pack writer. Every device object the effects make
// must be released when a test ends.

#include "ImageFixtures.h"
#include "ShaderDevice.h"

#include "graphics/ShaderFx.h"
#include "graphics/StateManager.h"
#include "pack/LumoPack.h"
#include "pack/LumoPackManager.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace shaderfx_fixture
{
inline const char* const kShaderFolder = "d:/quor vuva/shader/qel/";

// Builds the smallest stream the device reads in full: a version, two filler words and the end
// token, 16 bytes in all. Passing another end value gives a stream without its terminator.
inline std::vector<uint8_t> ShaderBytes(uint32_t version, uint32_t end = 0x0000FFFFu)
{
    const uint32_t words[4] = {version, 0x12345678u, 0x9ABCDEF0u, end};
    return std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(words),
                                reinterpret_cast<const uint8_t*>(words) + sizeof(words));
}

inline std::map<std::string, std::vector<uint8_t>> AllShaderFiles()
{
    std::map<std::string, std::vector<uint8_t>> files;
    // 0xFFFE0300 is the version token of vertex shader 3.0, and 0xFFFF0300 below is that of pixel
    // shader 3.0.
    for (const char* name : {"depthshadowmap.vsc", "terrainbase.vsc", "objectsshadowmap.vsc", "shadowmap_fix.vsc"})
        files[std::string(kShaderFolder) + name] = ShaderBytes(0xFFFE0300u);
    for (const char* name : {"depthshadowmap.psc", "depthshadowmap_noclip.psc", "terrainbase.psc",
                             "objectsshadowmap.psc", "shadowmap_fix.psc"})
        files[std::string(kShaderFolder) + name] = ShaderBytes(0xFFFF0300u);
    // The name ends in dds, but the bytes are those MakeTGA produces: 4 * 4 = 16 pixels of one
    // colour.
    files[std::string(kShaderFolder) + "bos_normal.dds"] =
        fixtures::MakeTGA(4, 4, fixtures::Solid(16, 0xFF8080FFu), true);
    return files;
}

class CShaderFxFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Saved before the folder changes, so TearDown can go back to it.
        m_previous = std::filesystem::current_path();
        // Suite, test name and process id make the folder unique, so tests running in parallel
        // processes do not share a pack.
        m_folder =
            std::filesystem::temp_directory_path() /
            ("shaderfx_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder / "pack");
        std::filesystem::current_path(m_folder);
        m_device = new shader_device::Device;
        m_installed = std::make_unique<shader_device::Installed>(m_device, &m_d3d, D3DCREATE_HARDWARE_VERTEXPROCESSING);
        m_states = std::make_unique<CStateManager>(m_device);
        // Taken after the device exists, because its back buffer and depth surface already count
        // as 2 live objects.
        m_baseline = shader_device::g_liveObjects;
        m_files = AllShaderFiles();
        platform::SetMillisecondClockOffset(0);
    }

    void TearDown() override
    {
        // The effects go first, while the device and the state cache are still there; only then
        // can the live count be compared with the baseline.
        ShaderFx::Shutdown();
        ShaderFx::DestroyStates();
        EXPECT_EQ(shader_device::g_liveObjects, m_baseline) << "every device object of the effects is released";
        // The cache is dropped before the device it was built on, and the shared pointers are
        // cleared before the device is released.
        m_states.reset();
        m_installed.reset();
        m_device->Release();
        m_packs.reset();
        // Undoes any clock offset a test has set, so it does not carry over to the next one.
        platform::SetMillisecondClockOffset(0);
        // Leaves the folder before deleting it.
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_folder);
    }

    // Writes the files into a pack with our pack writer and mounts it.
    void MountPack()
    {
        // Drops the previous manager before its files are deleted, so a test can mount again with
        // changed files. The paths are relative and rely on the working folder set in SetUp.
        m_packs.reset();
        std::filesystem::remove_all("pack");
        std::filesystem::create_directories("pack");
        {
            // The inner scope destroys the writer before the pack is registered for reading.
            CLumoPack writer;
            ASSERT_TRUE(writer.Create(nullptr, "pack/shader", "", false));
            for (const auto& [name, bytes] : m_files)
                ASSERT_TRUE(writer.Put(name.c_str(), bytes.data(), uint32_t(bytes.size()), 0)) << name;
        }
        m_packs = std::make_unique<CLumoPackManager>();
        ASSERT_TRUE(m_packs->RegisterPack("pack/shader", ""));
    }

    // Level 1 with the shaders loaded and a map that is not tiled in software.
    void StartLevel(int level = 1)
    {
        // The pack has to be mounted before the level is set, since that call loads the shaders. A
        // failed assertion inside MountPack only leaves MountPack, and the check on loaded shaders
        // then stops this method.
        MountPack();
        ShaderFx::SetGraphicsLevel(level);
        ASSERT_TRUE(ShaderFx::AreShadersLoaded());
        ShaderFx::SetSoftwareTilingBlock(false);
    }

    bool BeginFrame(const D3DXVECTOR3& direction = {0.3f, 0.2f, -0.8f})
    {
        return ShaderFx::BeginShadowFrame(direction, D3DXVECTOR3(1000.0f, 2000.0f, 0.0f));
    }

    // Gives zeros for a register that was never set, and adds it to the device's map.
    std::array<float, 4> Pixel(uint32_t index) { return m_device->pixelConstants[index]; }

    std::filesystem::path m_previous, m_folder;
    shader_device::Direct3D m_d3d;
    shader_device::Device* m_device = nullptr;
    std::unique_ptr<shader_device::Installed> m_installed;
    std::unique_ptr<CStateManager> m_states;
    std::unique_ptr<CLumoPackManager> m_packs;
    std::map<std::string, std::vector<uint8_t>> m_files;
    int m_baseline = 0;
};
} // namespace shaderfx_fixture
