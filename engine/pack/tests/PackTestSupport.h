#pragma once

#include "pack/LZO.h"
#include "pack/LumoPack.h"
#include "pack/PackBuildLog.h"
#include "pack/PackSecrets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

// A temporary folder per test, a CLZO for the compressed types and quiet pack-making logs.
class PackTestBase : public testing::Test
{
protected:
    void SetUp() override
    {
        CPackSecrets::ResetToDefaults();
        CPackBuildLog::Instance().SetConsoleEcho(false);
        m_dir = std::filesystem::temp_directory_path() /
                LowerAscii("pack_test_" + std::to_string(std::random_device{}()) + "_" +
                           testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        const std::filesystem::path path = m_dir / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    std::vector<uint8_t> ReadFile(const std::string& name) const
    {
        std::ifstream file(m_dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    static std::vector<uint8_t> Pattern(std::size_t size, int seed = 0)
    {
        std::vector<uint8_t> bytes;
        bytes.reserve(size);
        for (std::size_t i = 0; i < size; ++i)
            bytes.push_back(static_cast<uint8_t>(i * 13 + seed * 101 + i / 253));
        return bytes;
    }

    static const uint8_t* PlainPackKey()
    {
        static const uint8_t key[kPackKeySize] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                                  17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
        return key;
    }

    // The pack key as the server sends it for a mask: the plain key with the mask applied.
    static std::vector<uint8_t> MaskedPackKey(uint32_t mask)
    {
        std::vector<uint8_t> key(PlainPackKey(), PlainPackKey() + kPackKeySize);
        CLumoPack::ApplyKeyMask(key.data(), mask);
        return key;
    }

    CLZO m_lzo;
    std::filesystem::path m_dir;
};
