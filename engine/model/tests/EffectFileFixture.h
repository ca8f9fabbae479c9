#pragma once

// The pack and resource managers over a temporary working folder into which a test writes its
// own effect files (found on disk before the packs), with image and mesh factories.

#include "graphics/GraphicImage.h"
#include "model/EffectMesh.h"
#include "pack/LumoPackManager.h"
#include "resource/ResourceManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

class CEffectFileFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousFolder = std::filesystem::current_path();
        m_folder = std::filesystem::temp_directory_path() /
                   ("model_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                    std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        std::filesystem::current_path(m_folder);
        m_packs = std::make_unique<CLumoPackManager>();
        m_packs->SetSearchMode(false);
        m_resources = std::make_unique<CResourceManager>();
        for (const char* extension : {"dds", "tga", "png"})
            m_resources->RegisterResourceNewFunctionPointer(
                extension, [](const char* name) { return std::make_unique<CGraphicImage>(name); });
        m_resources->RegisterResourceNewFunctionPointer(
            "mde", [](const char* name) { return std::make_unique<CEffectMesh>(name); });
    }

    void TearDown() override
    {
        m_resources.reset();
        m_packs.reset();
        std::filesystem::current_path(m_previousFolder);
        std::filesystem::remove_all(m_folder);
    }

    static void WriteFile(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path(name);
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path());
        std::ofstream(name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }

    std::filesystem::path m_previousFolder;
    std::filesystem::path m_folder;
    std::unique_ptr<CLumoPackManager> m_packs;
    std::unique_ptr<CResourceManager> m_resources;
};

// Builds mesh effect files byte by byte.
class CMdeWriter
{
public:
    template <typename T>
    CMdeWriter& Put(T value)
    {
        const char* bytes = reinterpret_cast<const char*>(&value);
        m_bytes.append(bytes, sizeof(T));
        return *this;
    }
    CMdeWriter& Text(const char* text, std::size_t width)
    {
        std::string field(width, '\0');
        std::memcpy(field.data(), text, std::min(width, std::strlen(text)));
        m_bytes += field;
        return *this;
    }
    // A triangle's frame in the current form: positions (0,0,0) (1,0,0) (0,1,0), texture
    // coordinates (0.25, 0.75) for every corner.
    CMdeWriter& CurrentTriangleFrame(float alpha, uint32_t badIndex = 0)
    {
        Put<uint8_t>(0).Put(alpha).Put<uint32_t>(3).Put<uint32_t>(3).Put<uint32_t>(3);
        return TriangleArrays(badIndex);
    }
    CMdeWriter& TriangleArrays(uint32_t badIndex = 0)
    {
        for (float f : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f})
            Put(f);
        Put<uint32_t>(0).Put<uint32_t>(1).Put<uint32_t>(badIndex ? badIndex : 2);
        for (int i = 0; i < 3; ++i)
            Put(0.25f).Put(0.75f);
        Put<uint32_t>(0).Put<uint32_t>(1).Put<uint32_t>(2);
        return *this;
    }
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};
