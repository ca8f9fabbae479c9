/*
 * Runs the script calls of the item module against item tables that each test writes to disk and
 * loads. Most getters answer for one selected item shared by the whole module, so a test loads
 * records, selects a vnum and then compares the Python repr of the results. Other tests look items
 * up by vnum, lay chest contents out on pages, hand out icons by handle and pass looting settings
 * to the ground items. Failures are checked through the exact exception text or the log written to
 * stderr.
 */
#include "ScriptModuleTest.h"

#include "config/ApplicationSwitches.h"
#include "gamedata/PythonItem.h"
#include "ui/GraphicScriptHandles.h"

namespace
{
// The item module's calls, run in the embedded host over the fixture's item manager.
class ItemModuleTest : public CScriptModuleTest
{
protected:
    void SetUp() override
    {
        CScriptModuleTest::SetUp();
        ImportModule("item");
    }

    void TearDown() override
    {
        // The image handles given to scripts are dropped before the base fixture takes down what
        // they refer to.
        CGraphicScriptHandles::Clear();
        CScriptModuleTest::TearDown();
    }

    // What calling the expression raises ("no error" when nothing).

    void Load(const std::vector<SItemTable>& records)
    {
        // The table goes through a real file and the script's own loading call, so the loader is
        // exercised along with the getters.
        WriteFile("item_proto", ProtoFile(records));
        Run("item.LoadItemTable('item_proto')");
    }

    // A record that differs from the default in its height in cells, which decides how it is
    // placed on a page.
    static SItemTable Sized(uint32_t vnum, uint8_t size)
    {
        SItemTable table = Record(vnum);
        table.size = size;
        return table;
    }
};

TEST_F(ItemModuleTest, GettersNeedASelection)
{
    // The getters do not share one message for a missing selection, so each text is compared in
    // full.
    EXPECT_EQ(Error("item.GetItemName()"), "'RuntimeError: no selected item data'");
    EXPECT_EQ(Error("item.GetLimit(0)"), "'RuntimeError: Not yet select item data'");
    EXPECT_EQ(Error("item.GetRefineSet()"), "\"RuntimeError: Can't find select item data\"");
    EXPECT_EQ(Error("item.SelectItem('sword')"), "'TypeError: bad argument type for built-in operation'");
}

TEST_F(ItemModuleTest, SelectedItemAnswersFromItsRecord)
{
    SItemTable sword = Record(110, "sword");
    std::strcpy(sword.localeName, "Long Sword");
    sword.size = 2;
    sword.type = ITEM_TYPE_WEAPON;
    sword.subType = WEAPON_TWO_HANDED;
    // Larger than a 32-bit integer can hold, so the price must stay 64 bits wide all the way to
    // Python.
    sword.buyPrice = 5000000000LL;
    sword.flags = ITEM_FLAG_COUNT_PER_1GOLD;
    sword.antiFlags = ITEM_ANTIFLAG_SELL;
    sword.limits[1] = {LIMIT_LEVEL, 30};
    // Both bonuses are 20, but the switch set below takes 5 off the attack speed of a two-handed
    // weapon. GetAffect therefore reports 15 for the first and leaves the second at 20.
    sword.applies[0] = {APPLY_ATT_SPEED, 20};
    sword.applies[1] = {APPLY_MAX_HP, 20};
    sword.values[5] = 9;
    sword.refinedVnum = 111;
    Load({sword});
    CItemData* item = Find(110);
    ASSERT_NE(item, nullptr);
    item->SetDescription("A long blade");

    Run("item.SelectItem(110)");
    // The switches are shared by the whole process, so the value is put back to 0 at the end. A
    // failed EXPECT does not leave the test early, so that reset is still reached.
    GetApplicationSwitches().twoHandedWeaponAttackSpeedDecrease = 5;
    const struct
    {
        const char* expression;
        const char* repr;
    } cases[] = {
        {"item.GetItemName()", "'Long Sword'"},
        {"item.GetItemDescription()", "'A long blade'"},
        {"item.GetItemSize()", "(1, 2)"},
        {"item.GetItemType(), item.GetItemSubType()", "(1, 3)"},
        {"item.GetIBuyItemPrice()", "5000000000"},
        {"item.IsAntiFlag(item.ANTIFLAG_SELL), item.IsAntiFlag(item.ITEM_ANTIFLAG_DROP)", "(1, 0)"},
        {"item.Is1GoldItem()", "1"},
        {"item.GetLimit(1), item.GetLimit(2)", "((1, 30), None)"},
        {"item.GetAffect(0), item.GetAffect(1), item.GetAffect(3)", "((7, 15), (1, 20), None)"},
        {"item.GetValue(5), item.GetValue(6), item.GetSocket(3)", "(9, 0, -1)"},
        {"item.GetRefinedVnum()", "111"},
        {"item.GetIconImage(), item.GetIconImageFileName()", "(0, 'Noname')"},
        {"item.GetUseType(110)", "'NOT_USE_TYPE'"},
        {"item.IsEquipmentVID(110)", "1"},
    };
    // Indexes past the end are part of the cases: a limit or affect gives None, a value gives 0
    // and a socket gives -1.
    for (const auto& c : cases)
        EXPECT_EQ(Repr(c.expression), c.repr) << c.expression;
    GetApplicationSwitches().twoHandedWeaponAttackSpeedDecrease = 0;
}

TEST_F(ItemModuleTest, UnknownVnumsFallBackOrRaise)
{
    SItemTable key = Record(50);
    key.type = ITEM_TYPE_TREASURE_KEY;
    Load({key, Record(60001), Record(70)});

    testing::internal::CaptureStderr();
    // An unknown vnum is logged and item 60001 is selected in its place, so getters still have a
    // record to answer from.
    Run("item.SelectItem(12345)");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Cannot find item by 12345"), std::string::npos);
    EXPECT_EQ(Repr("item.GetItemName()"), "'Item 60001'");
    EXPECT_EQ(Repr("item.SelectItemWiki(12345), item.GetItemName()"), "(0, 'Item 60001')");

    // Calls that take a vnum of their own raise for an unknown one instead of falling back.
    EXPECT_EQ(Error("item.IsKey(12345)"), "\"RuntimeError: Can't find select item data\"");
    EXPECT_EQ(Error("item.IsEquipmentVID(12345)"), "'RuntimeError: Not yet select item data'");
    // IsKey also changes the selection: the name read right after it belongs to item 50, no longer
    // to 60001.
    EXPECT_EQ(Repr("item.IsKey(50), item.GetItemName()"), "(1, 'Item 50')");
    EXPECT_EQ(Repr("item.IsKey(70), item.CanAddToQuickSlotItem(70)"), "(0, 0)");
}

TEST_F(ItemModuleTest, NameSearchIgnoresCase)
{
    SItemTable sword = Record(30);
    std::strcpy(sword.localeName, "Long Sword");
    // The records are loaded out of order, while the search returns vnums in ascending order. An
    // empty search text matches each of them, and "SWORD" is found inside "Long Sword".
    Load({Record(20), sword, Record(10)});
    EXPECT_EQ(Repr("item.GetItemsByName('')"), "[10, 20, 30]");
    EXPECT_EQ(Repr("item.GetItemsByName('SWORD')"), "[30]");
    EXPECT_EQ(Repr("item.GetItemsByName('axe')"), "[]");
}

TEST_F(ItemModuleTest, ApplyTypesMapToPoints)
{
    // -1 and 126 lie outside the table and give -1. Type 51 is inside it but has no point, so it
    // gives 0.
    EXPECT_EQ(Repr("[item.GetApplyPoint(t) for t in (-1, 0, 1, 7, 51, 125, 126)]"), "[-1, 0, 6, 17, 0, 168, -1]");
}

TEST_F(ItemModuleTest, DropInfoLaysEntriesOutOnPages)
{
    std::vector<SItemTable> records;
    std::vector<std::pair<uint32_t, std::vector<std::pair<uint32_t, int32_t>>>> chests(2);
    chests[0].first = 50000;
    // A page holds 80 single cells, so the last of these 81 items must open page 1.
    for (uint32_t vnum = 1; vnum <= 81; ++vnum)
    {
        records.push_back(Sized(vnum, 1));
        chests[0].second.emplace_back(82 - vnum, 2); // stored out of order
    }
    chests[1].first = 50001;
    // These 75 items take slots 0 to 74 of page 0. The next item is three cells tall and does not
    // fit in what is left, so it starts page 1 at slot 0.
    for (uint32_t vnum = 101; vnum <= 175; ++vnum)
    {
        records.push_back(Sized(vnum, 1));
        chests[1].second.emplace_back(vnum, -3);
    }
    records.push_back(Sized(176, 3));
    records.push_back(Sized(177, 9)); // taller than a page
    chests[1].second.emplace_back(176, 1);
    chests[1].second.emplace_back(177, 1);
    chests[1].second.emplace_back(999, 1); // no prototype
    // The chest needs a record of its own because the reverse lookup at the end lists it as an
    // entry.
    records.push_back(Sized(50000, 1));
    Load(records);

    std::vector<uint8_t> file;
    // Writes a number as four bytes, lowest first. The file holds the number of chests, then for
    // each its vnum and entry count, followed by pairs of item vnum and count.
    auto put = [&file](uint32_t value) {
        for (int i = 0; i < 4; ++i)
            file.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    put(2);
    for (const auto& [chest, entries] : chests)
    {
        put(chest);
        put(static_cast<uint32_t>(entries.size()));
        for (const auto& [vnum, count] : entries)
        {
            put(vnum);
            // A negative count keeps its bit pattern through the cast: -3 is written as 0xFFFFFFFD
            // and reads back as -3.
            put(static_cast<uint32_t>(count));
        }
    }
    WriteFile("chest_drop", file);
    ASSERT_TRUE(m_items->LoadChestDropInfo("chest_drop"));

    Run("page, entries = item.GetDropInfo(50000, True)");
    // The first result is the last page's index. Each entry is page, slot, item vnum and count,
    // sorted by vnum although the file stores them backwards.
    EXPECT_EQ(Repr("page, len(entries), entries[0], entries[79], entries[80]"),
              "(1, 81, (0, 0, 1, 2), (0, 79, 80, 2), (1, 0, 81, 2))");
    EXPECT_EQ(m_items->GetChestDropInfo(50000)->front().itemVnum, 1u);

    testing::internal::CaptureStderr();
    Run("page, entries = item.GetDropInfo(50001, True)");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("item 177 is 9 cells tall"), std::string::npos);
    // 78 entries were stored, but the item that is too tall and the one without a record are left
    // out, which leaves 76.
    EXPECT_EQ(Repr("page, len(entries), entries[74], entries[75]"), "(1, 76, (0, 74, 175, -3), (1, 0, 176, 1))");

    // With False the question is turned round: the number is an item, and the answer is whether
    // some chest contains it.
    EXPECT_EQ(Repr("item.HasDropInfo(50000, True), item.HasDropInfo(1, True), item.HasDropInfo(80, False)"),
              "(1, 0, 1)");
    EXPECT_EQ(Repr("item.GetDropInfo(80, False)"), "(0, [(0, 0, 50000, 0)])");
    EXPECT_EQ(Repr("item.GetDropInfo(4242, False)"), "(0, [])");
}

TEST_F(ItemModuleTest, IconsAreHandedOutByHandle)
{
    // Only item 10 gets an icon file; item 20 has a record but no picture.
    MakeIconPack({"icon/item/00010.tga"});
    Load({Record(10, "ten"), Record(20, "twenty")});
    Run("item.SelectItem(10)");
    Run("image = item.GetIconImage()");
    // Asking twice returns the same handle, so repeated calls do not pile up new images.
    EXPECT_EQ(Repr("image != 0, image == item.GetIconImage()"), "(True, True)");
    EXPECT_EQ(Repr("item.GetIconImageFileName()"), "'icon\\\\item\\\\00010.tga'");
    Run("instance = item.GetIconInstance()");
    EXPECT_EQ(Repr("instance != 0"), "True");
    Run("item.DeleteIconInstance(instance)");

    testing::internal::CaptureStderr();
    Run("item.SelectItem(20)");
    // Selecting the item works without its icon; the error comes when an instance is requested.
    // The captured log is thrown away to keep it out of the test output.
    EXPECT_EQ(Error("item.GetIconInstance()"), "'RuntimeError: Cannot get icon image by 20'");
    testing::internal::GetCapturedStderr();
}

TEST_F(ItemModuleTest, ConstantsCarryTheTableVocabularies)
{
    const struct
    {
        const char* expression;
        const char* repr;
    } cases[] = {
        {"item.ITEM_TYPE_PET, item.ITEM_PVM_SHIELD, item.ITEM_TYPE_SHINING", "(35, 36, 41)"},
        {"item.WEAPON_QUIVER, item.COSTUME_TYPE_WEAPON, item.PET_PRIMIUM_FEEDSTUFF", "(9, 4, 13)"},
        {"item.ANTIFLAG_SAFEBOX, item.ITEM_ANTIFLAG_MAIL", "(131072, 268435456)"},
        {"hasattr(item, 'ANTIFLAG_MAIL')", "False"},
        {"item.ITEM_FLAG_APPLICABLE, item.WEARABLE_PVM_SHIELD", "(16384, 16384)"},
        {"item.LIMIT_TYPE_MAX_NUM, item.LIMIT_MAX_NUM, item.ITEM_APPLY_MAX_NUM, item.ITEM_SOCKET_MAX_NUM",
         "(11, 2, 3, 3)"},
        {"item.APPLY_ATTBONUS_DEVIL, item.APPLY_EVOLUTION, hasattr(item, 'APPLY_57')", "(22, 126, False)"},
        {"item.EQUIPMENT_BELT, item.COSTUME_SLOT_END, item.EQUIPMENT_RING_11", "(204, 204, 220)"},
        {"item.BELT_INVENTORY_SLOT_START, item.BELT_INVENTORY_SLOT_END", "(252, 268)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Repr(c.expression), c.repr) << c.expression;
}

TEST_F(ItemModuleTest, LootingSettingsBecomeTheGroundItemsPickUpFilter)
{
    // No CPythonItem exists yet at this point. The object created next is found by the module
    // without being passed to it.
    EXPECT_EQ(Error("item.SaveLootingSettings('{}')"), "'RuntimeError: item: the ground items do not exist'");

    CPythonItem ground;
    EXPECT_EQ(ground.GetLootingSettings(), "{}");
    Run("item.SaveLootingSettings('{\"event\": {\"onoff\": false}}')");
    EXPECT_EQ(ground.GetLootingSettings(), "{\"event\": {\"onoff\": false}}");
    EXPECT_EQ(Error("item.SaveLootingSettings(1)"), "'TypeError: bad argument type for built-in operation'");

    testing::internal::CaptureStderr();
    // The text value alone is 262144 letters, and the JSON around it pushes the whole past 256
    // KiB. The refusal is logged, not raised, and the earlier settings stay in force.
    Run("item.SaveLootingSettings('{\"x\": \"' + 'a' * (256 * 1024) + '\"}')");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("is refused"), std::string::npos) << log;
    EXPECT_EQ(ground.GetLootingSettings(), "{\"event\": {\"onoff\": false}}");
    Run("item.SaveLootingSettings('{}')");
    EXPECT_EQ(ground.GetLootingSettings(), "{}");
}
} // namespace
