#pragma once

// A temporary working folder with a pack manager whose files come from packs the test writes
// with our own pack writer (names are stored as the game names them, backslashes and all).

#include "pack/LumoPack.h"
#include "pack/LumoPackManager.h"
#include "pack/PackBuildLog.h"
#include "pack/PackSecrets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

class CWorldFileFixture : public ::testing::Test
{
protected:
    using TFiles = std::map<std::string, std::string>;

    void SetUp() override
    {
        CPackSecrets::ResetToDefaults();
        CPackBuildLog::Instance().SetConsoleEcho(false);
        m_previousFolder = std::filesystem::current_path();
        m_folder =
            std::filesystem::temp_directory_path() / ("world_" + std::to_string(std::random_device{}()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder / "pack");
        std::filesystem::current_path(m_folder);
        m_packs = std::make_unique<CLumoPackManager>();
        m_packs->SetSearchMode(true);
    }

    void TearDown() override
    {
        m_packs.reset();
        std::filesystem::current_path(m_previousFolder);
        std::filesystem::remove_all(m_folder);
    }

    // Writes the files into a new pack and registers it; a later pack's entries win. Names need a
    // folder: names without one belong to the root pack.
    void AddPack(const TFiles& files)
    {
        const std::string name = "pack/world" + std::to_string(m_packCount++);
        {
            CLumoPack writer;
            ASSERT_TRUE(writer.Create(nullptr, name.c_str(), "", false));
            for (const auto& [entry, text] : files)
                ASSERT_TRUE(writer.Put(entry.c_str(), text.data(), static_cast<uint32_t>(text.size()), 0)) << entry;
        }
        ASSERT_TRUE(m_packs->RegisterPack(name.c_str(), ""));
    }

    std::filesystem::path m_previousFolder;
    std::filesystem::path m_folder;
    std::unique_ptr<CLumoPackManager> m_packs;
    int m_packCount = 0;
};
