/*
 * Loads binary item proto files and checks which records reach the manager. The tests build a file
 * with ProtoFile, in some cases overwrite header or payload bytes, write it to the temporary
 * folder, call LoadItemTable and look the records up with Find. The patched header fields are
 * 32-bit words: the version at offset 4, the stride at 8 and the record count at 12. Writer and
 * reader must use the same key, which one test breaks on purpose.
 */
#include "tables/tests/ItemTestSupport.h"

namespace
{
// The copy avoids an unaligned read. It takes the bytes in host order, so it relies on a
// little-endian machine, and offset + 4 must not exceed the size of the buffer.
uint32_t LoadLE32(const std::vector<uint8_t>& bytes, std::size_t offset)
{
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof(value));
    return value;
}

void StoreLE32(std::vector<uint8_t>& bytes, std::size_t offset, uint32_t value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof(value));
}

// A record with values that a wrong conversion would damage. Fields not named here stay zero,
// which matters because whole records are compared byte by byte.
SItemTable Sword(uint32_t vnum)
{
    SItemTable table{};
    table.vnum = vnum;
    std::strcpy(table.name, "sword");
    std::strcpy(table.localeName, "Long Sword");
    table.type = ITEM_TYPE_WEAPON;
    table.subType = WEAPON_SWORD;
    table.size = 2;
    table.antiFlags = ITEM_ANTIFLAG_DROP | ITEM_ANTIFLAG_GIVE;
    table.wearFlags = WEARABLE_WEAPON;
    // Larger than 32 bits can hold, so a price cut to 32 bits would show; the -1 below does the
    // same for a lost sign.
    table.buyPrice = 5000000000LL;
    table.sellPrice = -1;
    table.limits[0] = {LIMIT_LEVEL, 30};
    table.applies[2] = {APPLY_ATTBONUS_BOSS, 15};
    table.values[5] = -7;
    table.sockets[2] = 3;
    table.refinedVnum = vnum + 1;
    table.refineSet = 501;
    table.specular = 75;
    table.refineEffectOffset = 2;
    return table;
}

TEST_F(ItemTablesTest, CurrentAndOlderFormsLoadTheSameRecords)
{
    for (const auto format : {CProtoWriter::FORMAT_ITEM, CProtoWriter::FORMAT_ITEM_OLD})
    {
        // Empties the registry so that the second format cannot pass on records left by the first.
        m_items->Destroy();
        WriteFile("item_proto", ProtoFile({Sword(110), Sword(111)}, format));
        ASSERT_TRUE(m_items->LoadItemTable("item_proto")) << format;
        EXPECT_EQ(m_items->GetItemCount(), 2u);
        const CItemData* item = Find(111);
        ASSERT_NE(item, nullptr);
        const SItemTable expected = Sword(111);
        // Compares the whole record, so fields without a getter check below are covered too.
        EXPECT_EQ(std::memcmp(item->GetTable(), &expected, sizeof(expected)), 0);
        EXPECT_STREQ(item->GetName(), "Long Sword");
        EXPECT_EQ(item->GetIBuyItemPrice(), 5000000000LL);
        EXPECT_TRUE(item->IsAntiFlag(ITEM_ANTIFLAG_GIVE));
        EXPECT_FALSE(item->IsAntiFlag(ITEM_ANTIFLAG_SELL));
        EXPECT_EQ(item->GetRefineLevel(), 1u);
        // The record holds hundredths: 75 reads as 0.75.
        EXPECT_FLOAT_EQ(item->GetSpecularPowerf(), 0.75f);
    }
}

// Each case spoils one thing in a good file and expects its own message and an empty registry.
TEST_F(ItemTablesTest, BadHeadersAreRefusedWithTheirMessages)
{
    const std::vector<uint8_t> good = ProtoFile({Sword(110)});
    struct SCase
    {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    // Each case owns a copy of the good bytes. The edits go through back(), so they must directly
    // follow the push_back they belong to.
    std::vector<SCase> cases;
    cases.push_back({"version 2", good, "invalid item_proto[item_proto] VERSION[2]"});
    StoreLE32(cases.back().bytes, 4, 2);
    cases.push_back({"stride 200", good, "invalid item_proto[item_proto] STRIDE[200] != sizeof(SItemTable)"});
    StoreLE32(cases.back().bytes, 8, 200);
    cases.push_back({"other FourCC", good, "invalid item proto type item_proto"});
    cases.back().bytes[3] = 'Z';
    // Too short for a FourCC, and reported with the same message as a wrong one.
    cases.push_back({"two bytes", {'M', 'I'}, "invalid item proto type item_proto"});
    // 14 bytes end in the middle of the record count, which takes up bytes 12 to 15.
    cases.push_back(
        {"header cut short", std::vector<uint8_t>(good.begin(), good.begin() + 14), "ends inside its header"});
    cases.push_back({"payload cut short", std::vector<uint8_t>(good.begin(), good.end() - 1), "is beyond the end"});
    cases.push_back({"damaged payload", good, "LZObject"});
    // The length is unchanged, so the header is accepted and the failure comes from unpacking the
    // payload.
    cases.back().bytes[22] ^= 0xFF;

    for (const SCase& c : cases)
    {
        WriteFile("item_proto", c.bytes);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(m_items->LoadItemTable("item_proto")) << c.what;
        EXPECT_NE(testing::internal::GetCapturedStderr().find(c.message), std::string::npos) << c.what;
        EXPECT_EQ(m_items->GetItemCount(), 0u) << c.what;
    }
}

// A file that is not there is reported by the return value alone, unlike a damaged one, which also
// logs.
TEST_F(ItemTablesTest, MissingFileFailsWithoutAMessage)
{
    testing::internal::CaptureStderr();
    EXPECT_FALSE(m_items->LoadItemTable("locale/xx/item_proto"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(ItemTablesTest, WrongKeyLeavesTheRegistryAsItWas)
{
    // An entry made beforehand shows that a failed load neither removes items nor adds any.
    m_items->MakeItemData(7)->SetDefaultItemData("icon/item/00007.tga");
    // The setting further down spells the same words byte by byte, lowest byte first, so 1 is
    // written as 01000000.
    const CItemProtoSecrets::TKey otherKey = {1, 2, 3, 4};
    WriteFile("item_proto", ProtoFile({Sword(110)}, CProtoWriter::FORMAT_ITEM, otherKey));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(m_items->LoadItemTable("item_proto"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("LZObject"), std::string::npos);
    EXPECT_EQ(m_items->GetItemCount(), 1u);
    EXPECT_EQ(Find(110), nullptr);

    // The same file reads once the setting holds the writer's key.
    ASSERT_TRUE(CItemProtoSecrets::LoadFromText("item_proto_key = 01000000020000000300000004000000\n"));
    EXPECT_TRUE(m_items->LoadItemTable("item_proto"));
    EXPECT_NE(Find(110), nullptr);
}

// The smaller of the header's count and the number of decoded records decides how many are loaded.
// With two records in the payload, a count of 1000000 loads 2 and a count of 1 loads just the
// first.
TEST_F(ItemTablesTest, RecordCountIsBoundByTheDecodedRecords)
{
    WriteFile("empty_proto", ProtoFile({}));
    EXPECT_TRUE(m_items->LoadItemTable("empty_proto"));
    EXPECT_EQ(m_items->GetItemCount(), 0u);

    std::vector<uint8_t> bytes = ProtoFile({Sword(110), Sword(120)});
    ASSERT_EQ(LoadLE32(bytes, 12), 2u);
    StoreLE32(bytes, 12, 1000000);
    WriteFile("item_proto", bytes);
    EXPECT_TRUE(m_items->LoadItemTable("item_proto"));
    EXPECT_EQ(m_items->GetItemCount(), 2u);

    StoreLE32(bytes, 12, 1);
    // Needed because the load above left two items, and the count of 1 below would fail.
    m_items->Destroy();
    WriteFile("item_proto", bytes);
    EXPECT_TRUE(m_items->LoadItemTable("item_proto"));
    EXPECT_EQ(m_items->GetItemCount(), 1u);
    EXPECT_NE(Find(110), nullptr);
}

// The item list is loaded first and names the icon and model. The proto load must then fill in the
// record without replacing either of them.
TEST_F(ItemTablesTest, ItemListEntriesKeepTheirIconAndModel)
{
    WriteText("item_list.txt", "110\tWEAPON\ticon/item/mine.tga\td:/models/sword.gr2\n");
    ASSERT_TRUE(m_items->LoadItemList("item_list.txt"));
    WriteFile("item_proto", ProtoFile({Sword(110)}));
    ASSERT_TRUE(m_items->LoadItemTable("item_proto"));
    const CItemData* item = Find(110);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetIconFileName(), "icon/item/mine.tga");
    EXPECT_EQ(item->GetModelFileName(), "d:/models/sword.gr2");
    EXPECT_EQ(item->GetType(), ITEM_TYPE_WEAPON);
}

// The candidates are tried in order: the record's own icon, that of an earlier record of the same
// name, the icon of refine level 0 and then the default. For 11203 the refine step drops the last
// digit to 0 and finds 11200.
TEST_F(ItemTablesTest, NewRecordsChooseTheirIconFromThePacks)
{
    MakeIconPack({"icon/item/00500.tga", "icon/item/11200.tga", "icon/item/27995.tga"});
    WriteFile("item_proto", ProtoFile({Record(500, "robe"), Record(507, "robe"), Record(11203, "helm"),
                                       Record(30000, "stone"), Record(501, "other")}));
    ASSERT_TRUE(m_items->LoadItemTable("item_proto"));
    const struct
    {
        uint32_t vnum;
        const char* icon;
    } expected[] = {
        {500, "icon/item/00500.tga"},   // its own icon
        {507, "icon/item/00500.tga"},   // an earlier record of the same name lends it
        {11203, "icon/item/11200.tga"}, // refine level 0
        {30000, "icon/item/27995.tga"}, // the default
        {501, "icon/item/00500.tga"},   // no namesake: refine level 0 again
    };
    for (const auto& e : expected)
    {
        const CItemData* item = Find(e.vnum);
        ASSERT_NE(item, nullptr) << e.vnum;
        EXPECT_EQ(item->GetIconFileName(), e.icon) << e.vnum;
        // No model is chosen for a new record, so it drops as the bag.
        EXPECT_EQ(item->GetModelFileName(), "") << e.vnum;
        EXPECT_EQ(item->GetDropModelFileName(), CItemData::kBagModelFileName) << e.vnum;
    }
}

// The second record refills the item of the first, so the count stays 1 and value 0 reads 99.
TEST_F(ItemTablesTest, ALaterRecordOfTheSameVnumOverwritesTheEarlier)
{
    SItemTable second = Sword(110);
    second.values[0] = 99;
    WriteFile("item_proto", ProtoFile({Sword(110), second}));
    ASSERT_TRUE(m_items->LoadItemTable("item_proto"));
    EXPECT_EQ(m_items->GetItemCount(), 1u);
    EXPECT_EQ(Find(110)->GetValue(0), 99);
}

// A record with range n serves its own vnum and the n - 1 after it: 1000 with range 5 covers 1000
// to 1004. An exact record comes first, so 1003 finds itself, while 1004 passes over it to 1000.
// Where ranges overlap, the lower record wins: 2007 lies in both and gives 2000, but 2012 is past
// the end of 2000's range and gives 2005.
TEST_F(ItemTablesTest, RangeRecordsServeTheVnumsAfterThem)
{
    WriteFile("item_proto",
              ProtoFile({Record(1000, "a", 5), Record(1003, "b"), Record(2000, "c", 10), Record(2005, "d", 10)}));
    ASSERT_TRUE(m_items->LoadItemTable("item_proto"));
    const struct
    {
        uint32_t vnum;
        uint32_t found; // 0: not found
    } cases[] = {{1000, 1000}, {1001, 1000}, {1003, 1003}, {1004, 1000}, {1005, 0},
                 {999, 0},     {2007, 2000}, {2012, 2005}, {2015, 0}};
    for (const auto& c : cases)
    {
        const CItemData* item = Find(c.vnum);
        // The index is the vnum of the record that answered, not the one asked for, so it shows
        // which range was used.
        EXPECT_EQ(item ? item->GetIndex() : 0u, c.found) << c.vnum;
    }
}
} // namespace
