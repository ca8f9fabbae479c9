/*
 * Checks how the item manager reads its text tables and the binary chest drop table, from accepted
 * lines to refused ones. The tests write a small file into the fixture's folder, load it through
 * m_items and compare the resulting items, the return value and, for bad lines, the text captured
 * from stderr. Line numbers in these messages count from 0. The chest tests build their input with
 * ChestDropFile() and flatten the lists they get back with Entries().
 */
#include "tables/tests/ItemTestSupport.h"

namespace
{
// Writes the low byte first whatever the host's byte order: 50001 is 0xC351 and becomes 51 C3 00
// 00.
void AppendLE32(std::vector<uint8_t>& bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A chest drop file: {chest vnum, {{item vnum, count}...}} per chest.
std::vector<uint8_t>
ChestDropFile(const std::vector<std::pair<uint32_t, std::vector<std::pair<uint32_t, int32_t>>>>& chests)
{
    std::vector<uint8_t> bytes;
    AppendLE32(bytes, static_cast<uint32_t>(chests.size()));
    for (const auto& [chest, entries] : chests)
    {
        AppendLE32(bytes, chest);
        AppendLE32(bytes, static_cast<uint32_t>(entries.size()));
        for (const auto& [item, count] : entries)
        {
            AppendLE32(bytes, item);
            // A negative count keeps its bit pattern: -3 is stored as 0xFFFFFFFD, and the reader
            // has to turn it back into -3.
            AppendLE32(bytes, static_cast<uint32_t>(count));
        }
    }
    return bytes;
}

// A null list gives an empty vector, so a failed lookup shows up as a mismatch instead of a crash.
std::vector<std::pair<uint32_t, int64_t>> Entries(const TChestDropList* list)
{
    std::vector<std::pair<uint32_t, int64_t>> entries;
    if (list)
        for (const TChestDropEntry& entry : *list)
            entries.emplace_back(entry.itemVnum, entry.count);
    return entries;
}

TEST_F(ItemTablesTest, ItemListRegistersIconsAndModels)
{
    WriteText("item_list.txt", "101\tWEAPON\ticon/item/00101.tga\r\n"
                               "102\t\tARMOR\t\ticon/item/00102.tga\td:/item/armour.gr2\n"
                               "\t\t\n"
                               "103\tWEAPON\n"
                               "104\tA\tB\tC\tD\n"
                               "101\tWEAPON\ticon/item/again.tga\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(m_items->LoadItemList("item_list.txt"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(" CItemManager::LoadItemList(item_list.txt) - StrangeLine in 3\n"), std::string::npos);
    EXPECT_NE(log.find(" CItemManager::LoadItemList(item_list.txt) - StrangeLine in 4\n"), std::string::npos);
    EXPECT_EQ(log.find("in 2"), std::string::npos);

    EXPECT_EQ(m_items->GetItemCount(), 2u);
    const CItemData* first = Find(101);
    ASSERT_NE(first, nullptr);
    // 101 appears twice and the later line replaces the icon. Neither line names a model, so the
    // drop model falls back to the bag.
    EXPECT_EQ(first->GetIconFileName(), "icon/item/again.tga");
    EXPECT_EQ(first->GetModelFileName(), "");
    EXPECT_EQ(first->GetDropModelFileName(), CItemData::kBagModelFileName);
    const CItemData* second = Find(102);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetIconFileName(), "icon/item/00102.tga");
    EXPECT_EQ(second->GetModelFileName(), "d:/item/armour.gr2");
    EXPECT_EQ(second->GetDropModelFileName(), "d:/item/armour.gr2");
}

TEST_F(ItemTablesTest, ItemDescriptionsGoToExactEntriesOnly)
{
    // Record 1000 covers further numbers through its range of 5. Find(1002) therefore returns an
    // item, yet the description line for 1002 is dropped because no record has exactly that
    // number.
    WriteFile("item_proto", ProtoFile({Record(10), Record(20), Record(1000, "ranged", 5)}));
    ASSERT_TRUE(m_items->LoadItemTable("item_proto"));
    WriteText("locale/xx/itemdesc.txt", "10\tname\t\"A fine \"quoted\" blade\"\t\"sharp\"\n"
                                        "20\tname\t\"\n"
                                        "1002\tname\tranged text\tx\n"
                                        "99\tname\tunknown\tx\n");
    ASSERT_TRUE(m_items->LoadItemDesc("locale/xx/itemdesc.txt"));
    EXPECT_EQ(Find(10)->GetDescription(), "A fine \"quoted\" blade");
    EXPECT_EQ(Find(10)->GetSummary(), "sharp");
    EXPECT_EQ(Find(20)->GetDescription(), "\"");
    EXPECT_EQ(Find(20)->GetSummary(), "");
    EXPECT_EQ(Find(1002)->GetDescription(), "");
    EXPECT_EQ(Find(99), nullptr);
    EXPECT_EQ(m_items->GetItemCount(), 3u);
    EXPECT_FALSE(m_items->LoadItemDesc("locale/xx/missing.txt"));
}

TEST_F(ItemTablesTest, StripQuotesRemovesOnlyEnclosingQuotes)
{
    // A leading quote is removed even without a closing one, but a closing quote goes only
    // together with a leading one; a string that is a single quote is left alone.
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {{"\"text\"", "text"},   {"\"open", "open"}, {"\"", "\""},          {"\"\"", ""},
                 {"plain\"", "plain\""}, {"", ""},           {"a \"b\"", "a \"b\""}};
    for (const auto& c : cases)
        EXPECT_EQ(StripQuotes(c.in), c.out) << c.in;
}

TEST_F(ItemTablesTest, ScaleLinesSetFiveConsecutiveItems)
{
    WriteFile("item_proto", ProtoFile({Record(11200, "armour")}));
    ASSERT_TRUE(m_items->LoadItemTable("item_proto"));
    // Sizes are percentages, 110 giving 1.1, while the optional seventh field is a particle scale
    // taken as it stands, with 1 as default. The third line shows the fallback: the job X is
    // stored under index 0, and MALE counts as M.
    WriteText("item_scale.txt", "11200\tJOB_SURA\tM\t110\t100\t100\n"
                                "11200\tJOB_WARRIOR\tF\t90\t95\t80\t2.5\n"
                                "11200\tX\tMALE\t70\t70\t70\n"
                                "11200\tJOB_SHAMAN\tF\t100\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(m_items->LoadItemScale("item_scale.txt"));
    EXPECT_NE(
        testing::internal::GetCapturedStderr().find(" CItemManager::LoadItemScale(item_scale.txt) - Error on line 3\n"),
        std::string::npos);

    // One line applies to its number and the four after it, so 11200 reaches 11204 and leaves
    // 11205 without an item.
    for (uint32_t vnum = 11200; vnum <= 11204; ++vnum)
    {
        const CItemData* item = Find(vnum);
        ASSERT_NE(item, nullptr) << vnum;
        const CItemData::SScaleEntry* sura = item->GetItemScaleEntry(2, 1);
        EXPECT_FLOAT_EQ(sura->x, 1.1f);
        EXPECT_FLOAT_EQ(sura->y, 1.0f);
        EXPECT_FLOAT_EQ(sura->z, 1.0f);
        EXPECT_FLOAT_EQ(sura->particleScale, 1.0f);
        const D3DXVECTOR3 warrior = item->GetItemScale(0, 0);
        EXPECT_FLOAT_EQ(warrior.x, 0.9f);
        EXPECT_FLOAT_EQ(warrior.z, 0.8f);
        EXPECT_FLOAT_EQ(item->GetItemScaleEntry(0, 0)->particleScale, 2.5f);
        EXPECT_FLOAT_EQ(item->GetItemScale(0, 1).x, 0.7f);
        EXPECT_FLOAT_EQ(item->GetWingScale(2, 1).x, 0.0f);
    }
    // Items the prototype table did not name are created empty.
    EXPECT_EQ(Find(11204)->GetIndex(), 0u);
    EXPECT_EQ(Find(11200)->GetIndex(), 11200u);
    EXPECT_EQ(Find(11205), nullptr);
}

TEST_F(ItemTablesTest, WingScaleFillsTheWingEntries)
{
    WriteText("item_wing_scale.txt", "500\tJOB_ASSASSIN\tM\t50\t60\t70\t3\n"
                                     "500\tJOB_ASSASSIN\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(m_items->LoadItemScaleWing("item_wing_scale.txt"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find(
                  " CItemManager::LoadItemScaleWing(item_wing_scale.txt) - Error on line 1\n"),
              std::string::npos);
    const CItemData* item = Find(504);
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->GetWingScale(1, 1).y, 0.6f);
    EXPECT_FLOAT_EQ(item->GetWingScaleEntry(1, 1)->particleScale, 3.0f);
    EXPECT_FLOAT_EQ(item->GetItemScale(1, 1).y, 0.0f);
    EXPECT_FALSE(m_items->LoadItemScale("missing_scale.txt"));
}

TEST_F(ItemTablesTest, ShiningLinesFillFiveSlots)
{
    const std::string longName(300, 'e');
    // The second line holds the number and six names, seven fields: it is reported, but its first
    // five names are still stored. The name in the third line is 300 characters long and is cut to
    // 255.
    WriteText("shining_table.txt", "10\ta.mse\tb.mse\n"
                                   "20\t1\t2\t3\t4\t5\t6\n"
                                   "30\t" +
                                       longName + "\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(m_items->LoadShiningTable("shining_table.txt"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("CItemManager::LoadShiningTable(shining_table.txt) - LoadShiningTable in 1\n"
                       " - RowSize: 7 MaxRowSize: 5"),
              std::string::npos);

    const CItemData* first = Find(10);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetShiningEffectName(0), "a.mse");
    EXPECT_EQ(first->GetShiningEffectName(1), "b.mse");
    EXPECT_EQ(first->GetShiningEffectName(2), "");
    const CItemData* second = Find(20);
    EXPECT_EQ(second->GetShiningEffectName(0), "1");
    EXPECT_EQ(second->GetShiningEffectName(4), "5");
    EXPECT_EQ(Find(30)->GetShiningEffectName(0), std::string(255, 'e'));
    EXPECT_FALSE(m_items->LoadShiningTable("missing_shining.txt"));
}

TEST_F(ItemTablesTest, ChestDropTableIsReadOncePerProcess)
{
    // Chest 50000 comes twice and its entries are joined in file order. The failed load of an
    // absent file does not count as the one read.
    WriteFile("chest_drop", ChestDropFile({{50000, {{10, 1}, {20, -3}}}, {50001, {{20, 200}}}, {50000, {{30, 5}}}}));
    EXPECT_FALSE(m_items->LoadChestDropInfo("missing_chest_drop"));
    ASSERT_TRUE(m_items->LoadChestDropInfo("chest_drop"));
    const std::vector<std::pair<uint32_t, int64_t>> firstChest = {{10, 1}, {20, -3}, {30, 5}};
    EXPECT_EQ(Entries(m_items->GetChestDropInfo(50000)), firstChest);
    EXPECT_EQ(m_items->GetChestDropInfo(1), nullptr);

    // The replacement file holds a different chest, so a second read would be noticed. The load
    // after Destroy() returns true, but the first table is still the one answering.
    WriteFile("chest_drop", ChestDropFile({{60000, {{10, 1}}}}));
    m_items->Destroy();
    EXPECT_TRUE(m_items->LoadChestDropInfo("chest_drop"));
    EXPECT_EQ(m_items->GetChestDropInfo(60000), nullptr);
    EXPECT_EQ(Entries(m_items->GetChestDropInfo(50000)), firstChest);
}

TEST_F(ItemTablesTest, ChestsDroppingAnItemAreFoundOnceAndMissesAreKept)
{
    EXPECT_EQ(m_items->GetChestsDroppingItem(30), nullptr);
    WriteFile("chest_drop",
              ChestDropFile({{50000, {{10, 1}, {20, 2}, {20, 9}}}, {50001, {{20, 200}}}, {50002, {{30, 1}}}}));
    ASSERT_TRUE(m_items->LoadChestDropInfo("chest_drop"));

    // In this list itemVnum holds the chest and count is 0. Chest 50000 drops item 20 twice yet is
    // listed once; sorting keeps the test independent of the order.
    std::vector<std::pair<uint32_t, int64_t>> chests = Entries(m_items->GetChestsDroppingItem(20));
    std::sort(chests.begin(), chests.end());
    EXPECT_EQ(chests, (std::vector<std::pair<uint32_t, int64_t>>{{50000, 0}, {50001, 0}}));
    // Equal pointers show that the list is built once and then reused.
    EXPECT_EQ(m_items->GetChestsDroppingItem(20), m_items->GetChestsDroppingItem(20));
    // 30 was asked for before the table was read: it stays without a source.
    EXPECT_EQ(m_items->GetChestsDroppingItem(30), nullptr);
    EXPECT_EQ(m_items->GetChestsDroppingItem(99), nullptr);
}

TEST_F(ItemTablesTest, ShortChestDropFileKeepsWhatItHolds)
{
    std::vector<uint8_t> bytes = ChestDropFile({{50000, {{10, 4}}}});
    bytes[0] = 0xFF; // claims 255 chests
    // The bytes spell chest 50001, an entry count of 0x7FFFFFFF and item 11 with nothing after it,
    // so the reader must stop at the end of the data and not at the claimed count.
    bytes.insert(bytes.end(), {0x51, 0xC3, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 11, 0, 0, 0});
    WriteFile("chest_drop", bytes);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(m_items->LoadChestDropInfo("chest_drop"));
    EXPECT_NE(
        testing::internal::GetCapturedStderr().find("CItemManager::LoadChestDropInfo(chest_drop) - the file ends"),
        std::string::npos);
    EXPECT_EQ(Entries(m_items->GetChestDropInfo(50000)), (std::vector<std::pair<uint32_t, int64_t>>{{10, 4}}));
    // The second chest claims 2^31 entries; the one present has no count, which reads as 0.
    EXPECT_EQ(Entries(m_items->GetChestDropInfo(50001)), (std::vector<std::pair<uint32_t, int64_t>>{{11, 0}}));
}
} // namespace
