#pragma once

#include "pack/LZO.h"
#include "pack/LumoPackManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

// A temporary folder whose files the pack manager finds on disk, and a CLZO for the compressed
// tables. Tests name files by Path(name).
class GameDataTestBase : public testing::Test
{
protected:
    void SetUp() override
    {
        m_dir =
            std::filesystem::temp_directory_path() / ("gamedata_test_" + std::to_string(std::random_device{}()) + "_" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    std::string WriteFile(const std::string& name, const std::string& bytes) const
    {
        const std::filesystem::path path = m_dir / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        return WriteFile(name, std::string(bytes.begin(), bytes.end()));
    }

    CLZO m_lzo;
    CLumoPackManager m_packs;
    std::filesystem::path m_dir;
};

// Runs a call and gives what it wrote to the error log.
template <typename F>
std::string CaptureErrors(F&& call)
{
    testing::internal::CaptureStderr();
    call();
    return testing::internal::GetCapturedStderr();
}
