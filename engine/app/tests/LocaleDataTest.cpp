// The locale load: the tables it refills, in order, and which missing table ends it.
#include "base/tests/TestFolder.h"

#include "app/PythonApplication.h"
#include "base/LogFile.h"
#include "pack/LZO.h"
#include "pack/LumoPackManager.h"
#include "resource/TextFileLoader.h"
#include "tables/ItemData.h"
#include "tables/ItemProtoSecrets.h"
#include "tables/ItemTable.h"
#include "tables/MobProtoKey.h"
#include "tables/tests/MobProtoWriter.h"

#include "ProtoWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{
// Built from iterators, so zero bytes inside a binary table do not end the string.
std::string Bytes(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::string ItemProto()
{
    // The record starts zeroed and each copy stops one byte short of its field, so both names stay
    // terminated. Number 19 is the item the other tables and the lookups below refer to.
    SItemTable item{};
    item.vnum = 19;
    std::strncpy(item.name, "sword", sizeof(item.name) - 1);
    std::strncpy(item.localeName, "Sword", sizeof(item.localeName) - 1);
    std::vector<uint8_t> file;
    // A failed write is reported here, but the function still returns what it has, so the load
    // would then fail as well.
    EXPECT_TRUE(CProtoWriter::Write(CProtoWriter::FORMAT_ITEM, &item, 1, CItemProtoSecrets::GetKey().data(), file));
    return Bytes(file);
}

// A tab-separated line of columnCount columns; the last one is never empty.
std::string TabLine(std::size_t columnCount, const std::map<std::size_t, std::string>& columns)
{
    std::string line;
    for (std::size_t i = 0; i < columnCount; ++i)
    {
        if (i)
            line += '\t';
        const auto found = columns.find(i);
        // Columns not named stay empty, except the last, which gets "-". TabLine(27, {{0, "3"},
        // {7, "k*10"}}) gives 3, six empty columns, k*10, eighteen empty ones and the "-".
        line += found != columns.end() ? found->second : (i + 1 == columnCount ? "-" : "");
    }
    return line + "\n";
}

// Every file of a locale folder "locale/xx" and of "locale/common", each as small as its
// reader accepts.
std::map<std::string, std::string> LocaleFiles()
{
    return {
        {"item_list.txt", "19\tWEAPON\td:/quor vuva/icon/item/00010.tga\n"},
        {"locale/xx/item_proto", ItemProto()},
        {"locale/common/chest_drop", std::string(8, '\0')},
        {"locale/xx/itemdesc.txt", "19\tSword\tA sword.\n"},
        {"locale/xx/mob_proto", Bytes(MobProtoWriter::File({MobProtoWriter::MakeMob(101, "Wild dog")}))},
        {"locale/xx/SkillDesc.txt", TabLine(32, {{0, "3"}, {1, "WARRIOR"}, {2, "Sword Spin"}})},
        {"locale/common/SkillTable.txt", TabLine(27, {{0, "3"}, {7, "k*10"}})},
        {"locale/xx/insult.txt", "badword\n"},
        {"locale/common/item_scale.txt", "19\tJOB_WARRIOR\tM\t100\t100\t100\n"},
        {"locale/common/item_wing_scale.txt", "19\tJOB_WARRIOR\tM\t100\t100\t100\n"},
        {"locale/common/shining_table.txt", "19\td:/quor vuva/effect/shining.mse\n"},
        {"locale/common/mob_specular.txt", "101\t0.5\n"},
        {"locale/common/mob_scale.txt", "101\t120\n"},
        {"locale/common/npc_wear.txt", "101\t0\n"},
    };
}

class LocaleDataTest : public testing::Test
{
protected:
    // An empty name leaves nothing out, as no file is called that.
    void WriteAllBut(const std::string& missing)
    {
        for (const auto& [name, bytes] : LocaleFiles())
            if (name != missing)
                TestFolder::Write(name, bytes);
    }

    void TearDown() override
    {
        // The tables hand their records back to the pools; the pools are freed after.
        m_application.reset();
        // Comes after the reset above and not before it: the tables must have returned their
        // records while the pools still exist.
        CItemData::DestroySystem();
        CTextFileLoader::DestroySystem();
    }

    // Members are built in this order and destroyed in reverse, so the folder, the unpacker and
    // the packs are there before the application and outlast it.
    TestFolder m_folder;
    CLZO m_lzo;
    CLumoPackManager m_packs;
    // Held in an optional so that TearDown can destroy it early, before it frees the pools.
    std::optional<CPythonApplication> m_application{std::in_place};
    // Bound to the member above, so it has to be declared after it, and it must not be used once
    // TearDown has reset the application.
    CPythonApplication& m_app = *m_application;
};

TEST_F(LocaleDataTest, EveryTableIsRead)
{
    WriteAllBut("");
    // An assertion that ends the test, since the lookups below mean nothing after a failed load.
    ASSERT_TRUE(m_app.LoadLocaleData("locale/xx"));
    CItemData* item = nullptr;
    EXPECT_TRUE(CItemManager::Instance().GetItemDataPointer(19, &item));
    std::string name;
    EXPECT_TRUE(CPythonNonPlayer::Instance().GetName(101, name));
    EXPECT_EQ(name, "Wild dog");
    // The word from insult.txt must be found inside a longer sentence, not only when it stands
    // alone.
    EXPECT_TRUE(CPythonNetworkStream::Instance().IsInsultIn("a badword here"));
}

TEST_F(LocaleDataTest, OnlyTheTablesTheGameNeedsEndTheLoad)
{
    // Each row leaves out one file and says whether the load still succeeds. A null errorLine
    // means that the output is not checked for that file, not that nothing is written.
    const struct
    {
        const char* missing;
        bool loads;
        const char* errorLine;
    } cases[] = {
        {"item_list.txt", true, "LoadLocaleData - LoadItemList(item_list.txt) Error"},
        {"locale/xx/item_proto", false, "LoadLocaleData - LoadItemProto(locale/xx/item_proto) Error"},
        {"locale/common/chest_drop", false, "LoadLocaleData - LoadChestDropInfo(locale/common/chest_drop) Error"},
        {"locale/xx/itemdesc.txt", true, nullptr},
        {"locale/xx/mob_proto", false, "LoadLocaleData - LoadMobProto(locale/xx/mob_proto) Error"},
        {"locale/xx/SkillDesc.txt", false, "LoadLocaleData - RegisterSkillDesc(locale/xx/SkillDesc.txt) Error"},
        {"locale/common/SkillTable.txt", false,
         "LoadLocaleData - RegisterSkillTable(locale/common/SkillTable.txt) Error"},
        {"locale/xx/insult.txt", true, nullptr},
        {"locale/common/item_scale.txt", false, nullptr},
        {"locale/common/item_wing_scale.txt", false, nullptr},
        {"locale/common/shining_table.txt", true, nullptr},
        {"locale/common/mob_specular.txt", false, "LoadMobSpecular  Error(locale/common/mob_specular.txt)"},
        {"locale/common/mob_scale.txt", true, nullptr},
        {"locale/common/npc_wear.txt", true, nullptr},
    };
    for (const auto& c : cases)
    {
        // Each case gets a new folder; in a shared one, the files written for earlier cases would
        // supply the missing one. The application is the same throughout, so each load refills
        // tables that the previous one has filled.
        TestFolder folder;
        WriteAllBut(c.missing);
        // The capture surrounds the load alone and is ended before the checks, so their own
        // failure messages are not swallowed.
        testing::internal::CaptureStderr();
        const bool loaded = m_app.LoadLocaleData("locale/xx");
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(loaded, c.loads) << c.missing;
        if (c.errorLine)
        {
            EXPECT_NE(errors.find(c.errorLine), std::string::npos) << c.missing << ": " << errors;
        }
    }
}

TEST_F(LocaleDataTest, TablesReadBeforeAFailureStay)
{
    // The item table is read before the monster table, and a later failure does not undo it: item
    // 19 is still found after the load has returned false.
    WriteAllBut("locale/xx/mob_proto");
    EXPECT_FALSE(m_app.LoadLocaleData("locale/xx"));
    CItemData* item = nullptr;
    EXPECT_TRUE(CItemManager::Instance().GetItemDataPointer(19, &item));
}
} // namespace
