/*
 * Gives the item table tests a temporary folder as working directory, with the pack, resource and
 * item managers created on top of it. A test builds records and table files with the helpers,
 * loads them through m_items by relative name and looks items up with Find(). SetUp() enters the
 * folder before it makes the managers, and TearDown() releases them in reverse order before it
 * leaves and deletes the folder. The item keys are static state, so they are reset on both sides
 * of a test.
 */
#pragma once

#include "graphics/GraphicImage.h"
#include "model/GraphicThing.h"
#include "pack/LZO.h"
#include "pack/LumoPack.h"
#include "pack/LumoPackManager.h"
#include "pack/PackBuildLog.h"
#include "resource/ResourceManager.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"
#include "tables/ItemProtoSecrets.h"

#include "ProtoWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

// An icon that loads without a device: the tests look at which file an item holds, not at pixels.
class CTestIcon : public CGraphicImage
{
public:
    using CGraphicImage::CGraphicImage;

protected:
    // Succeeds for whatever bytes arrive as long as the pointer is not null, so the one-byte
    // entries written by MakeIconPack() are enough.
    bool OnLoad(uint32_t, const void* data) override { return data != nullptr; }
    bool OnIsEmpty() const override { return false; }
};

// A temporary working folder (files on disk are found first), the pack and resource managers,
// an item manager and a pack of icons; records and table files are made by the test.
class ItemTablesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CItemProtoSecrets::ResetToDefaults();
        CPackBuildLog::Instance().SetConsoleEcho(false);
        m_previousDir = std::filesystem::current_path();
        // The random number keeps two runs of the same test apart, and the test name shows which
        // test a leftover folder came from.
        m_dir =
            std::filesystem::temp_directory_path() / ("item_tables_" + std::to_string(std::random_device{}()) + "_" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
        std::filesystem::current_path(m_dir);
        m_packs = std::make_unique<CLumoPackManager>();
        m_resources = std::make_unique<CResourceManager>();
        m_resources->RegisterResourceNewFunctionPointer(
            "tga", [](const char* name) { return std::make_unique<CTestIcon>(name); });
        m_resources->RegisterResourceNewFunctionPointer(
            "gr2", [](const char* name) { return std::make_unique<CGraphicThing>(name); });
        m_items = std::make_unique<CItemManager>();
    }

    void TearDown() override
    {
        m_items.reset();
        m_resources.reset();
        m_packs.reset();
        CItemData::DestroySystem();
        // Leave the folder before deleting it: Windows refuses to remove the current directory of
        // a process.
        std::filesystem::current_path(m_previousDir);
        std::filesystem::remove_all(m_dir);
        CItemProtoSecrets::ResetToDefaults();
    }

    static SItemTable Record(uint32_t vnum, const char* name = "", uint32_t range = 0)
    {
        SItemTable table{};
        table.vnum = vnum;
        table.vnumRange = range;
        // The table starts zeroed and at most size - 1 characters are copied, so a longer name is
        // cut and still ends in a null.
        std::strncpy(table.name, name, sizeof(table.name) - 1);
        std::snprintf(table.localeName, sizeof(table.localeName), "Item %u", vnum);
        return table;
    }

    // The default key is read anew at each call, so the file follows the key in force at that
    // moment. EXPECT is used because ASSERT cannot leave a function that returns a value.
    static std::vector<uint8_t> ProtoFile(const std::vector<SItemTable>& records,
                                          CProtoWriter::EFormat format = CProtoWriter::FORMAT_ITEM,
                                          const CItemProtoSecrets::TKey& key = CItemProtoSecrets::GetKey())
    {
        std::vector<uint8_t> file;
        EXPECT_TRUE(
            CProtoWriter::Write(format, records.data(), static_cast<uint32_t>(records.size()), key.data(), file));
        return file;
    }

    void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        const std::filesystem::path path = m_dir / name;
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of the statement, so the bytes are written
        // out before a loader opens the file; an existing file is replaced.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    void WriteText(const std::string& name, const std::string& text) const
    {
        WriteFile(name, std::vector<uint8_t>(text.begin(), text.end()));
    }

    // A pack mounted at "icon/" holding an empty entry for each name.
    void MakeIconPack(const std::vector<std::string>& names)
    {
        static const uint8_t key[kPackKeySize] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6,
                                                  7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2};
        std::filesystem::create_directories(m_dir / "pack");
        CLumoPack pack;
        ASSERT_TRUE(pack.Create(nullptr, "pack/icons", "", false, key));
        const char pixel = 0;
        for (const std::string& name : names)
            ASSERT_TRUE(pack.Put(name.c_str(), &pixel, 1, 0)) << name;
        ASSERT_TRUE(m_packs->RegisterPack("pack/icons", "icon/"));
    }

    CItemData* Find(uint32_t vnum) const
    {
        CItemData* item = nullptr;
        return m_items->GetItemDataPointer(vnum, &item) ? item : nullptr;
    }

    CLZO m_lzo;
    std::filesystem::path m_previousDir;
    std::filesystem::path m_dir;
    std::unique_ptr<CLumoPackManager> m_packs;
    std::unique_ptr<CResourceManager> m_resources;
    std::unique_ptr<CItemManager> m_items;
};
