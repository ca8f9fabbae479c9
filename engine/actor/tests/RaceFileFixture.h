#pragma once

// The pack and resource managers over a temporary working folder into which a test writes its
// own race, motion and sound files (found on disk before the packs), with the model factory
// for ".gr2" names. The error log is captured for the tests that check its lines.

#include "model/GraphicThing.h"
#include "pack/LumoPackManager.h"
#include "resource/ResourceManager.h"
#include "resource/TextFileLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

class CRaceFileFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousFolder = std::filesystem::current_path();
        m_folder =
            std::filesystem::temp_directory_path() /
            ("actor_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        std::filesystem::current_path(m_folder);
        m_packs = std::make_unique<CLumoPackManager>();
        m_packs->SetSearchMode(false);
        m_resources = std::make_unique<CResourceManager>();
        m_resources->RegisterResourceNewFunctionPointer(
            "gr2", [](const char* name) { return std::make_unique<CGraphicThing>(name); });
    }

    void TearDown() override
    {
        m_resources.reset();
        m_packs.reset();
        CTextFileLoader::DestroySystem();
        std::filesystem::current_path(m_previousFolder);
        std::filesystem::remove_all(m_folder);
    }

    static void WriteFile(const std::string& name, const std::string& text)
    {
        const std::filesystem::path path(name);
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path());
        std::ofstream(name, std::ios::binary).write(text.data(), std::streamsize(text.size()));
    }

    std::filesystem::path m_previousFolder;
    std::filesystem::path m_folder;
    std::unique_ptr<CLumoPackManager> m_packs;
    std::unique_ptr<CResourceManager> m_resources;
};
