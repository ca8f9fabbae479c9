/*
 * Builds item records in memory and checks what the items answer about them, without reading a
 * proto file. Most tests take an item from the manager through MakeItem, which fills it with a
 * table, and then compare its getters with the values put in. The later ones turn to the manager
 * itself: selection, the pool that Destroy returns items to, the name list, and icons taken from a
 * pack. The order is the same throughout: make the item, fill it, then query it.
 */
#include "tables/tests/ItemTestSupport.h"

namespace
{
// The item stays in the manager, so callers must not delete it. MakeItemData returns the existing
// item for a vnum it already holds, so a second call with the same vnum refills that item and adds
// none.
CItemData* MakeItem(CItemManager& items, const SItemTable& table)
{
    CItemData* item = items.MakeItemData(table.vnum);
    item->SetItemTableData(table);
    return item;
}

// Fills the last slot of each array, so a bound that is off by one fails in either direction:
// value 5 must read 6, while value 6 is past the end and must read 0.
TEST_F(ItemTablesTest, QueriesOutsideTheRecordsArraysGiveNeutralValues)
{
    SItemTable table = Record(10);
    table.values[5] = 6;
    table.sockets[2] = 9;
    table.applies[2] = {APPLY_MAX_HP, 500};
    table.limits[1] = {LIMIT_LEVEL, 75};
    const CItemData* item = MakeItem(*m_items, table);

    EXPECT_EQ(item->GetValue(5), 6);
    EXPECT_EQ(item->GetValue(6), 0);
    EXPECT_EQ(item->GetSocket(2), 9);
    // An absent socket reads -1, which a caller can tell from a present socket that holds 0.
    EXPECT_EQ(item->GetSocket(3), -1);
    TItemApply apply{};
    EXPECT_TRUE(item->GetApply(2, &apply));
    EXPECT_EQ(int(apply.type), APPLY_MAX_HP);
    EXPECT_EQ(int(apply.value), 500);
    EXPECT_FALSE(item->GetApply(3, &apply));
    TItemLimit limit{};
    EXPECT_TRUE(item->GetLimit(1, &limit));
    EXPECT_EQ(int(limit.value), 75);
    EXPECT_FALSE(item->GetLimit(2, &limit));
    // Nothing was set here for effects, scales or wings, so the answers must be an empty name, a
    // null entry and a zero scale.
    EXPECT_EQ(item->GetShiningEffectName(5), "");
    EXPECT_EQ(item->GetItemScaleEntry(4, 0), nullptr);
    EXPECT_FLOAT_EQ(item->GetWingScale(0, 2).x, 0.0f);
}

// The weapon type is the sub-type, except for a weapon costume, which takes it from value 3. With
// value 3 at WEAPON_BOW, a weapon costume answers WEAPON_BOW, but a body costume still answers
// COSTUME_TYPE_BODY.
TEST_F(ItemTablesTest, WeaponTypeOfAWeaponCostumeIsItsValueThree)
{
    const struct
    {
        uint8_t type;
        uint8_t subType;
        int32_t value3;
        uint8_t weaponType;
        // Weapons and armour count as equipment; both costume rows do not.
        bool equipment;
    } cases[] = {
        {ITEM_TYPE_COSTUME, COSTUME_TYPE_WEAPON, WEAPON_BOW, WEAPON_BOW, false},
        {ITEM_TYPE_COSTUME, COSTUME_TYPE_BODY, WEAPON_BOW, COSTUME_TYPE_BODY, false},
        {ITEM_TYPE_WEAPON, WEAPON_FAN, WEAPON_BOW, WEAPON_FAN, true},
        {ITEM_TYPE_ARMOR, ARMOR_SHIELD, 0, ARMOR_SHIELD, true},
    };
    // Incremented before use, so the rows get vnums 101 to 104 and a failure message tells which
    // row it was.
    uint32_t vnum = 100;
    for (const auto& c : cases)
    {
        SItemTable table = Record(++vnum);
        table.type = c.type;
        table.subType = c.subType;
        table.values[3] = c.value3;
        const CItemData* item = MakeItem(*m_items, table);
        EXPECT_EQ(item->GetWeaponType(), c.weaponType) << vnum;
        EXPECT_EQ(item->IsEquipment(), c.equipment) << vnum;
    }
}

// The word depends on the type first: USE_TUNING on a weapon gives NOT_USE_TYPE. A use item whose
// sub-type has no word, such as USE_POTION, gives USE_UNKNOWN_TYPE.
TEST_F(ItemTablesTest, UseTypeWords)
{
    const struct
    {
        uint8_t type;
        // Many rows give the sub-type as a plain number, so the test also fails if the number
        // behind a word shifts.
        uint8_t subType;
        const char* word;
    } cases[] = {
        {ITEM_TYPE_WEAPON, USE_TUNING, "NOT_USE_TYPE"},    {ITEM_TYPE_USE, USE_TUNING, "USE_TUNING"},
        {ITEM_TYPE_USE, USE_DETACHMENT, "USE_DETACHMENT"}, {ITEM_TYPE_USE, 17, "USE_CLEAN_SOCKET"},
        {ITEM_TYPE_USE, 18, "USE_CHANGE_ATTRIBUTE"},       {ITEM_TYPE_USE, 19, "USE_ADD_ATTRIBUTE"},
        {ITEM_TYPE_USE, 20, "USE_ADD_ACCESSORY_SOCKET"},   {ITEM_TYPE_USE, 21, "USE_PUT_INTO_ACCESSORY_SOCKET"},
        {ITEM_TYPE_USE, 22, "USE_ADD_ATTRIBUTE2"},         {ITEM_TYPE_USE, 29, "USE_PUT_INTO_BELT_SOCKET"},
        {ITEM_TYPE_USE, 30, "USE_PUT_INTO_RING_SOCKET"},   {ITEM_TYPE_USE, 31, "USE_CHANGE_COSTUME_ATTR"},
        {ITEM_TYPE_USE, 32, "USE_RESET_COSTUME_ATTR"},     {ITEM_TYPE_USE, USE_POTION, "USE_UNKNOWN_TYPE"},
    };
    for (const auto& c : cases)
    {
        // The vnum is the same for each row, so one item is refilled again and again and its word
        // must follow the latest table.
        SItemTable table = Record(200);
        table.type = c.type;
        table.subType = c.subType;
        // The cast prints the sub-type as a number; a uint8_t would be streamed as a character.
        EXPECT_STREQ(MakeItem(*m_items, table)->GetUseTypeString(), c.word) << int(c.subType);
    }
}

TEST_F(ItemTablesTest, DefaultItemDataSetsFilesAndClearsTexts)
{
    SItemTable table = Record(300);
    table.sockets[0] = 5;
    table.values[0] = 8;
    CItemData* item = MakeItem(*m_items, table);
    item->SetDescription("old");
    item->SetSummary("old");

    // Without a model argument the model name stays empty and the drop model becomes the bag.
    // Texts and sockets are reset, while the values of the record survive: socket 0 goes from 5 to
    // 0, value 0 stays 8.
    item->SetDefaultItemData("icon/item/00300.tga");
    EXPECT_EQ(item->GetIconFileName(), "icon/item/00300.tga");
    EXPECT_EQ(item->GetModelFileName(), "");
    EXPECT_EQ(item->GetDropModelFileName(), "d:/quor vuva/item/etc/item_bag.gr2");
    EXPECT_EQ(item->GetDescription(), "");
    EXPECT_EQ(item->GetSummary(), "");
    EXPECT_EQ(item->GetSocket(0), 0);
    EXPECT_EQ(item->GetValue(0), 8);

    EXPECT_EQ(item->GetModelThing(), nullptr);
    EXPECT_EQ(item->GetSubModelThing(), nullptr);
    CGraphicThing* bag = item->GetDropModelThing();
    ASSERT_NE(bag, nullptr);
    // The resource names its file with backslashes, while the item keeps the slashes it was given,
    // so the two names are compared in different forms.
    EXPECT_STREQ(bag->GetFileName(), "d:\\quor vuva\\item\\etc\\item_bag.gr2");

    // The bag was already handed out as the drop model, so this second call must replace that
    // earlier answer as well as the names.
    item->SetDefaultItemData("icon/item/00300.tga", "d:/item/sword.gr2");
    EXPECT_EQ(item->GetModelFileName(), "d:/item/sword.gr2");
    EXPECT_EQ(item->GetDropModelFileName(), "d:/item/sword.gr2");
    CGraphicThing* sword = item->GetModelThing();
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword, m_resources->GetResourcePointer("d:/item/sword.gr2"));
    EXPECT_EQ(item->GetDropModelThing(), sword);
    EXPECT_EQ(item->GetSubModelThing(), sword);
    // Taken without a reference: the model file is not read until someone uses it.
    EXPECT_FALSE(sword->IsLoadAttempted());

    // A name that yields no model still takes up its slot: the count is 2 and slot 1 succeeds with
    // a null pointer. Callers must check the pointer as well as the result.
    item->SetLODModelFileNames({"d:/item/sword_lod1.gr2", "d:/item/sword_lod2.mse"});
    EXPECT_EQ(item->GetLODModelThingCount(), 2u);
    CGraphicThing* lod = nullptr;
    ASSERT_TRUE(item->GetLODModelThingPointer(0, &lod));
    EXPECT_STREQ(lod->GetFileName(), "d:\\item\\sword_lod1.gr2");
    // The pointer still holds the first model here, so the null below proves that the call
    // overwrites it.
    ASSERT_TRUE(item->GetLODModelThingPointer(1, &lod));
    EXPECT_EQ(lod, nullptr); // no model resource serves that name
    EXPECT_FALSE(item->GetLODModelThingPointer(2, &lod));

    const NRaceData::SAttachingData* attaching = nullptr;
    EXPECT_EQ(item->GetAttachingDataCount(), 0u);
    EXPECT_FALSE(item->GetAttachingDataPointer(0, &attaching));
}

TEST_F(ItemTablesTest, FailedSelectionKeepsThePreviousOne)
{
    MakeItem(*m_items, Record(400));
    // Making an item does not select it.
    EXPECT_EQ(m_items->GetSelectedItemDataPointer(), nullptr);
    ASSERT_TRUE(m_items->SelectItemData(400));
    CItemData* selected = m_items->GetSelectedItemDataPointer();
    ASSERT_NE(selected, nullptr);
    EXPECT_FALSE(m_items->SelectItemData(401));
    // Vnum 0 fails here because no such record exists yet; the same call succeeds at the end of
    // the test, once one has been made.
    EXPECT_FALSE(m_items->SelectItemData(0));
    EXPECT_EQ(m_items->GetSelectedItemDataPointer(), selected);

    // Vnum 0 is found by a selection, never by the plain lookup.
    MakeItem(*m_items, Record(0));
    CItemData* item = nullptr;
    EXPECT_FALSE(m_items->GetItemDataPointer(0, &item));
    EXPECT_TRUE(m_items->SelectItemData(0));
}

// Destroy empties the registry but keeps the item objects, so the next MakeItemData gets the same
// object with its old contents wiped.
TEST_F(ItemTablesTest, DestroyReturnsItemsToThePoolCleared)
{
    CItemData* item = MakeItem(*m_items, Record(500));
    item->SetDefaultItemData("icon/item/00500.tga");
    item->SetDescription("text");
    item->SetItemShiningTableData(0, "effect.mse");
    ASSERT_TRUE(m_items->SelectItemData(500));
    m_items->Destroy();
    EXPECT_EQ(m_items->GetItemCount(), 0u);
    EXPECT_EQ(Find(500), nullptr);
    // The selection is not reset by Destroy. It still points at the pooled object, which is about
    // to serve vnum 600.
    EXPECT_EQ(m_items->GetSelectedItemDataPointer(), item);

    CItemData* reused = m_items->MakeItemData(600);
    EXPECT_EQ(reused, item);
    // The index is 0 and not 600, because no table has been set on the item yet.
    EXPECT_EQ(reused->GetIndex(), 0u);
    EXPECT_EQ(reused->GetDescription(), "");
    EXPECT_EQ(reused->GetShiningEffectName(0), "");
    EXPECT_EQ(reused->GetIconFileName(), "");
    EXPECT_EQ(reused->GetDropModelThing(), nullptr);
    EXPECT_EQ(m_items->MakeItemData(600), reused);
}

TEST_F(ItemTablesTest, ItemNamesListsEveryLocaleName)
{
    MakeItem(*m_items, Record(20));
    MakeItem(*m_items, Record(10));
    // The stale entry proves that the map is replaced, not added to.
    std::map<uint32_t, std::string> names = {{1, "stale"}};
    m_items->GetItemNames(names);
    EXPECT_EQ(names, (std::map<uint32_t, std::string>{{10, "Item 10"}, {20, "Item 20"}}));
}

// Covers three cases: an icon found in the pack, a named icon that is missing, which logs an error
// and falls back to 27995.tga, and an item without an icon name, which gets null and no fallback.
TEST_F(ItemTablesTest, IconIsLoadedOnFirstRequestWithTheDefaultAsFallback)
{
    MakeIconPack({"icon/item/00700.tga", "icon/item/27995.tga"});
    CItemData* own = m_items->MakeItemData(700);
    own->SetDefaultItemData("icon/item/00700.tga");
    CItemData* missing = m_items->MakeItemData(701);
    missing->SetDefaultItemData("icon/item/00701.tga");
    CItemData* none = m_items->MakeItemData(702);

    CGraphicImage* image = own->GetIconImage();
    ASSERT_NE(image, nullptr);
    EXPECT_STREQ(image->GetFileName(), "icon\\item\\00700.tga");
    // A repeated request must give the same image.
    EXPECT_EQ(own->GetIconImage(), image);

    testing::internal::CaptureStderr();
    image = missing->GetIconImage();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("icon/item/00701.tga not found. CItemData::__SetIconImage"),
              std::string::npos);
    ASSERT_NE(image, nullptr);
    EXPECT_STREQ(image->GetFileName(), "icon\\item\\27995.tga");
    EXPECT_EQ(none->GetIconImage(), nullptr);
}

TEST_F(ItemTablesTest, WithoutTheDefaultIconAMissingIconStaysNull)
{
    // The pack exists but holds neither the requested icon nor the default.
    MakeIconPack({"icon/item/00001.tga"});
    WriteFile("icon/item/27995.tga", {0}); // on disk only: icons come from the packs
    CItemData* item = m_items->MakeItemData(800);
    item->SetDefaultItemData("icon/item/00800.tga");
    // Keeps anything written to the error log out of the test output; the text itself is not
    // checked.
    testing::internal::CaptureStderr();
    EXPECT_EQ(item->GetIconImage(), nullptr);
    testing::internal::GetCapturedStderr();
}
} // namespace
