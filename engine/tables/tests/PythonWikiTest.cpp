/*
 * Exercises the parsing of the encyclopedia's text tables and the lists built from those tables,
 * from items and from mobs. Many cases write a small file, hand it to one loader of m_wiki and
 * read the result back through its getters. Others go through CPythonNonPlayer, which is never
 * handed m_wiki yet fills its lists, so the two meet through shared state. Order matters where
 * lists are derived: items, groups, drops and listed entries have to be in place before the mob
 * load or FinishMonsterLoad runs.
 */
#include "tables/PythonWiki.h"

#include "tables/ItemData.h"
#include "tables/ItemManager.h"
#include "tables/ItemTable.h"
#include "tables/PythonNonPlayer.h"

#include "tables/tests/GameDataTestSupport.h"
#include "tables/tests/MobProtoWriter.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{
using MobProtoWriter::MakeMob;

// Strips a list to its vnums and keeps their order, so an expectation can check the sorting
// without spelling out the value of each entry.
std::vector<uint32_t> Vnums(const CPythonWiki::TWikiList& list)
{
    std::vector<uint32_t> vnums;
    for (const SWikiEntry& entry : list)
        vnums.push_back(entry.vnum);
    return vnums;
}

// Takes the values by copy, so the caller's list keeps its order. It serves where a result is
// compared as a set and the order of the sources is not part of the check.
std::vector<uint32_t> Sorted(std::vector<uint32_t> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

class PythonWikiTest : public GameDataTestBase
{
protected:
    // Items go first, then the CItemData system, and the base fixture's cleanup last.
    // DestroySystem is a static call, so it clears state that outlives this fixture object and
    // would otherwise reach the next test.
    void TearDown() override
    {
        m_items.Destroy();
        CItemData::DestroySystem();
        GameDataTestBase::TearDown();
    }

    // Writes a file under the folder and gives its path.
    std::string File(const std::string& name, const std::string& text) { return WriteFile(name, text); }

    // Registers an item whose table is zero except for the given fields. The copy stops one byte
    // short of the array, so an overlong name is cut and the last zero byte still ends it.
    void AddItem(uint32_t vnum, const char* name, uint8_t type, uint8_t subType, uint32_t antiFlags = 0,
                 int32_t level = 0)
    {
        SItemTable table{};
        table.vnum = vnum;
        std::strncpy(table.localeName, name, sizeof(table.localeName) - 1);
        table.type = type;
        table.subType = subType;
        table.antiFlags = antiFlags;
        // The level limit sits in the second slot while the first stays zero, so a reader has to
        // look past slot 0. The level 50 given to Blade+9 comes back as the value of its category
        // entry.
        table.limits[1] = {LIMIT_LEVEL, level};
        m_items.MakeItemData(vnum)->SetItemTableData(table);
    }

    // AddItem writes to this manager and no test passes it to m_wiki, which still finds the items
    // when it builds its lists.
    CItemManager m_items;
    CPythonWiki m_wiki;
};

// A number column counts only if the whole text is digits: "12a" gives 0, not 12, and a sign or a
// leading blank also gives 0. A result of 0 therefore cannot tell a real zero from bad text. The
// last case is the largest value that fits in 32 bits.
TEST_F(PythonWikiTest, NumberColumns)
{
    const struct
    {
        const char* text;
        uint32_t value;
    } numbers[] = {{"", 0}, {"0", 0}, {"123", 123}, {"12a", 0}, {"-5", 0}, {" 7", 0}, {"4294967295", 4294967295u}};
    for (const auto& n : numbers)
        EXPECT_EQ(CPythonWiki::ParseWikiNumber(n.text), n.value) << n.text;
    // Lower-case letters can stand for digits, and two letters may share one: both a and k become
    // 0. Characters outside the mapping, such as u and Z, pass through unchanged.
    EXPECT_EQ(CPythonWiki::SubstituteWikiDigits("bcd"), "123");
    EXPECT_EQ(CPythonWiki::SubstituteWikiDigits("kat"), "009");
    EXPECT_EQ(CPythonWiki::SubstituteWikiDigits("1u9Z"), "1u9Z");
}

// A row is taken only with exactly 15 columns: the id, five pairs of material vnum and count, then
// columns 11 to 14. The row with id 2 has 14 columns and the one with id 3 has 16, so both are
// reported and dropped, while the comment and the blank line are passed over.
TEST_F(PythonWikiTest, RefineTableLines)
{
    const std::string path = File("refine_table.txt", "# id\tmaterials\r\n"
                                                      "\r\n"
                                                      "1\t10\t1\t0\t0\t20\t2\t0\t0\t0\t0\t500\tx\tx\t70\r\n"
                                                      "2\t10\t1\t0\t0\t0\t0\t0\t0\t0\t0\t500\t0\t0\r\n"
                                                      "3\t10\t1\t0\t0\t0\t0\t0\t0\t0\t0\t500\t0\t0\t9\t9\n"
                                                      "4\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t7\t0\t0\t8\n"
                                                      "4\t0\t0\t0\t0\t0\t0\t0\t0\t0\t31\t7\t0\t0\t8\n");
    std::string log;
    log = CaptureErrors([&] { EXPECT_TRUE(m_wiki.LoadRefineTable(path.c_str())); });
    // The number in the message is a position in the file, not the id: the rows with ids 2 and 3
    // are reported as 3 and 4.
    EXPECT_NE(log.find("CPythonWiki::LoadRefineTable(" + path + ") - garip satir 3"), std::string::npos) << log;
    EXPECT_NE(log.find("garip satir 4"), std::string::npos) << log;

    const SWikiRefineRecord* first = m_wiki.GetRefineRecord(1);
    ASSERT_NE(first, nullptr);
    // Empty pairs keep their slot, so vnum 20 stays at index 2 and does not move up behind vnum
    // 10.
    EXPECT_EQ(first->materialVnums[2], 20u);
    EXPECT_EQ(first->materialCounts[2], 2u);
    // The count reaches to the last slot with a vnum and includes the gap before it, giving 3 and
    // not 2. Code that walks the materials up to this count must expect a zero vnum on the way.
    EXPECT_EQ(first->materialCount, 3u) << "materials 10, 0, 20, 0, 0";
    EXPECT_EQ(first->column11, 500u);
    // The 70 stands right before a carriage return, so the line ending has to be removed before
    // the column is read. The x in columns 12 and 13 does not reject the row.
    EXPECT_EQ(first->column14, 70u);
    EXPECT_EQ(m_wiki.GetRefineRecord(2), nullptr);
    EXPECT_EQ(m_wiki.GetRefineRecord(3), nullptr);
    ASSERT_NE(m_wiki.GetRefineRecord(4), nullptr);
    EXPECT_EQ(m_wiki.GetRefineRecord(4)->materialVnums[4], 0u) << "the later line replaces the earlier";
    EXPECT_EQ(m_wiki.GetRefineRecord(4)->materialCounts[4], 31u);
    // Only vnums count as materials: slot 4 holds the count 31 but vnum 0, so the total stays 0.
    EXPECT_EQ(m_wiki.GetRefineRecord(4)->materialCount, 0u);
}

// A header line opens a group and the lines after it fill that group, with the vnum in the second
// column and the count in the third. The line before the first header belongs to no group, and the
// group headed 0 is not kept, which leaves 123 and 124.
TEST_F(PythonWikiTest, GroupFilesCollectEntriesUnderTheirHeader)
{
    const std::string groups = File("special_item_group.txt", "50\t99\t1\n"
                                                              "Vnum\tbcd\n"
                                                              "1\tbaa\tb\n"
                                                              "2\t200\n"
                                                              "3\t300\tc\textra\n"
                                                              "Vnum\t0\n"
                                                              "1\t999\t1\n"
                                                              "Vnum\t124\n"
                                                              "1\tbab\t5\n"
                                                              "Vnum\t123\n"
                                                              "1\t777\t1\n");
    ASSERT_TRUE(m_wiki.LoadSpecialItemGroups(groups.c_str()));
    const CPythonWiki::TGroupMap& map = m_wiki.GetSpecialItemGroups();
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(123), (CPythonWiki::TWikiList{{777, 1}})) << "a later group of a vnum replaces it";
    // The entry was written as bab, which the letter substitution turns into 101.
    EXPECT_EQ(map.at(124), (CPythonWiki::TWikiList{{101, 5}}));

    const std::string drops = File("mob_drop_item.txt", "Mob\t101\n1\t27001\t3\nMob\t102\n1\t27001\t1\n1\t11205\t1\n");
    ASSERT_TRUE(m_wiki.LoadMobDrops(drops.c_str()));
    // Entries keep the order of the file: 27001 comes before 11205 although its vnum is higher.
    EXPECT_EQ(m_wiki.GetMobDrops().at(102), (CPythonWiki::TWikiList{{27001, 1}, {11205, 1}}));

    EXPECT_EQ(Sorted(CPythonWiki::CollectDropSources(m_wiki.GetMobDrops(), 27001, false)),
              (std::vector<uint32_t>{101, 102}));
    EXPECT_TRUE(CPythonWiki::CollectDropSources(m_wiki.GetMobDrops(), 11208, false).empty());
    // With the last argument true, a dropped vnum also answers for the nine after it. The drop
    // 11205 covers 11205 to 11214, so 11208 and 11214 find mob 102 while 11204 and 11215 do not.
    // The range starts at the dropped vnum, not at a multiple of ten.
    EXPECT_EQ(CPythonWiki::CollectDropSources(m_wiki.GetMobDrops(), 11208, true), (std::vector<uint32_t>{102}));
    EXPECT_EQ(CPythonWiki::CollectDropSources(m_wiki.GetMobDrops(), 11214, true), (std::vector<uint32_t>{102}));
    EXPECT_TRUE(CPythonWiki::CollectDropSources(m_wiki.GetMobDrops(), 11215, true).empty());
    EXPECT_TRUE(CPythonWiki::CollectDropSources(m_wiki.GetMobDrops(), 11204, true).empty());

    std::string log = CaptureErrors([&] { EXPECT_FALSE(m_wiki.LoadMobDrops(Path("none.txt").c_str())); });
    EXPECT_NE(log.find("CPythonWiki: dosya yok: " + Path("none.txt")), std::string::npos) << log;
}

// Each recipe runs from "section" to "end", and its keys may come in either order, as the fourth
// section with the reward before the NPC shows. Lines starting with // or #, and unknown keys such
// as "bogus", do not disturb the rest.
TEST_F(PythonWikiTest, CubeRecipes)
{
    std::string text = "// recipes\n"
                       "section\nnpc\t20018\nitem\t1\t2\nitem\t3\t4\nreward\t500\t1\ngold\t-12345678901\n"
                       "percent\t300\ngem\t7\nend\n"
                       "section\nnpc\t20018\nitem\t1\t1\nend\n"
                       "section\nnpc\t20017\nreward\t600\t2\n";
    for (int i = 0; i < 11; ++i)
        text += "item\t" + std::to_string(100 + i) + "\t1\n";
    text += "bogus\t1\nend\n"
            "# done\n"
            "section\nreward\t500\t1\nnpc\t20018\nend\n"
            "section\nreward\t700\t1\nend\n";
    ASSERT_TRUE(m_wiki.LoadCubeRecipes(File("cube.txt", text).c_str()));

    const std::vector<SWikiCubeRecipe>& recipes = m_wiki.GetCubeRecipes();
    ASSERT_EQ(recipes.size(), 4u) << "a recipe without a reward is not stored";
    EXPECT_EQ(recipes[0].rewardVnum, 500);
    EXPECT_EQ(recipes[0].npcVnum, 20018u);
    EXPECT_EQ(recipes[0].materials, (std::vector<SWikiEntry>{{1, 2}, {3, 4}}));
    // The amount does not fit in 32 bits and is negative, so both the width and the sign have to
    // survive the parsing.
    EXPECT_EQ(recipes[0].gold, -12345678901LL);
    EXPECT_EQ(recipes[0].percent, 44) << "300 in 8 bits";
    EXPECT_EQ(recipes[0].gem, 7u);
    EXPECT_EQ(recipes[1].materials.size(), 10u) << "an eleventh item line is ignored";
    // The loop wrote vnums 100 to 110, so the tenth and last one kept is 109.
    EXPECT_EQ(recipes[1].materials.back().vnum, 109u);
    EXPECT_EQ(recipes[3].npcVnum, 0u);
    // Each NPC is entered once, at its first appearance, and the recipe without an NPC adds no 0
    // to the order.
    EXPECT_EQ(m_wiki.GetCubeNpcOrder(), (std::vector<uint32_t>{20018, 20017}));

    // The cube NPC lists follow the NPC order; a reward appears once per list.
    m_wiki.FinishMonsterLoad();
    // Recipes 0 and 2 both give 500 at NPC 20018, yet one entry remains. The value of an entry is
    // the NPC's vnum, and the list index is the NPC's place in the order above.
    EXPECT_EQ(m_wiki.GetCubeNpcLists()[0], (CPythonWiki::TWikiList{{500, 20018}}));
    EXPECT_EQ(m_wiki.GetCubeNpcLists()[1], (CPythonWiki::TWikiList{{600, 20017}}));
    EXPECT_TRUE(m_wiki.GetCubeNpcLists()[2].empty());
}

// Lines with too few columns, an index without a list or an unknown key are passed over, and the
// load still succeeds. Each good line stands next to a bad one of its kind where that matters, so
// a wrongly accepted line would show up as an extra entry.
TEST_F(PythonWikiTest, WikiTablesLines)
{
    ASSERT_TRUE(m_wiki.LoadWikiTables(File("wiki_tables.txt", "# comment\n"
                                                              "chest\t1\t50011\t2001\n"
                                                              "chest\t4\t50012\t2001\n"
                                                              "chest\t1\t50013\n"
                                                              "eventboss\t6091\n"
                                                              "eventboss\n"
                                                              "costume\t257\t41001\n"
                                                              "cubenpc\t8\t500\t20018\n"
                                                              "cubenpc\t9\t501\t20018\n"
                                                              "showitem\t11299\n"
                                                              "showmob\t101\n"
                                                              "dungeonmob\t2\t2591\t130\n"
                                                              "dungeonmob\t3\t2592\t130\n"
                                                              "unknown\t1\t2\t3\n")
                                          .c_str()));
    EXPECT_EQ(m_wiki.GetChestLists()[1], (CPythonWiki::TWikiList{{50011, 2001}}));
    EXPECT_EQ(m_wiki.GetEventBosses(), (std::vector<uint32_t>{6091}));
    // The key keeps only the low 8 bits, so 257 is filed under 257 - 256 = 1.
    EXPECT_EQ(m_wiki.GetCostumeMap().at(1), (std::vector<uint32_t>{41001}));
    EXPECT_EQ(m_wiki.GetCubeNpcLists()[8], (CPythonWiki::TWikiList{{500, 20018}}));
    EXPECT_EQ(m_wiki.GetMonsterLists()[2], (CPythonWiki::TWikiList{{2591, 130}}));
    EXPECT_TRUE(m_wiki.IsShownItem(11299));
    EXPECT_FALSE(m_wiki.IsShownItem(11298));
    EXPECT_TRUE(m_wiki.GetShowMobSet().contains(101));
}

// Monsters, bosses and stones go to separate lists, each split into bands by level. Levels 5 and
// 50 land in band 0, 100 and 120 in band 1, and 121 in band 2. The mob of another type, the one at
// level 0 and the one without a name are left out.
TEST_F(PythonWikiTest, MobTableReaderFillsTheMonsterBands)
{
    // The loader gets no reference to m_wiki, so the checks below also cover the link between the
    // two objects.
    CPythonNonPlayer nonPlayer;
    std::vector<TMobTable> mobs = {
        MakeMob(1, "Late", TMobTable::TYPE_MONSTER, TMobTable::RANK_PAWN, 50),
        MakeMob(2, "Early", TMobTable::TYPE_MONSTER, TMobTable::RANK_S_KNIGHT, 5),
        MakeMob(3, "Same", TMobTable::TYPE_MONSTER, TMobTable::RANK_PAWN, 50),
        MakeMob(4, "Boss", TMobTable::TYPE_MONSTER, TMobTable::RANK_BOSS, 100),
        MakeMob(5, "King", TMobTable::TYPE_MONSTER, TMobTable::RANK_KING, 121),
        MakeMob(6, "Stone", TMobTable::TYPE_STONE, TMobTable::RANK_PAWN, 120),
        MakeMob(7, "Npc", 1, TMobTable::RANK_PAWN, 50),
        MakeMob(8, "Zero", TMobTable::TYPE_MONSTER, TMobTable::RANK_PAWN, 0),
        MakeMob(9, "", TMobTable::TYPE_MONSTER, TMobTable::RANK_PAWN, 10),
    };
    const std::string path = WriteFile("mob_proto", MobProtoWriter::File(mobs));
    ASSERT_TRUE(nonPlayer.LoadNonPlayerData(path.c_str()));

    // Mobs 1 and 3 share level 50 and keep their file order behind mob 2 at level 5. Mob 2 is here
    // despite its S_KNIGHT rank, as only BOSS and KING move a monster to the boss lists in this
    // table.
    EXPECT_EQ(Vnums(m_wiki.GetMonsterLists()[0]), (std::vector<uint32_t>{2, 1, 3})) << "by level, stable";
    EXPECT_TRUE(m_wiki.GetMonsterLists()[1].empty());
    EXPECT_EQ(Vnums(m_wiki.GetBossLists()[1]), (std::vector<uint32_t>{4}));
    EXPECT_EQ(Vnums(m_wiki.GetBossLists()[2]), (std::vector<uint32_t>{5}));
    EXPECT_EQ(Vnums(m_wiki.GetStoneLists()[1]), (std::vector<uint32_t>{6})) << "a level-120 stone is in band 1";
    EXPECT_EQ(nonPlayer.GetTableCount(), 9u) << "every record is stored whatever the encyclopedia takes";

    // Only one mob load fills the lists.
    nonPlayer.Clear();
    // The same file is read again after Clear. A second fill would double the list to 6 entries,
    // so the size of 3 shows that the lists were left alone.
    ASSERT_TRUE(nonPlayer.LoadNonPlayerData(path.c_str()));
    EXPECT_EQ(m_wiki.GetMonsterLists()[0].size(), 3u);
}

// The two mobs share type, rank and level, so the showmob set is the only thing that can separate
// them. The set is loaded before the mobs are added. In the tests without showmob lines, no such
// filter applies.
TEST_F(PythonWikiTest, ShowMobSetLimitsTheMonsters)
{
    ASSERT_TRUE(m_wiki.LoadWikiTables(File("wiki_tables.txt", "showmob\t2\n").c_str()));
    m_wiki.AddMonster(MakeMob(1, "One", TMobTable::TYPE_MONSTER, 0, 10));
    m_wiki.AddMonster(MakeMob(2, "Two", TMobTable::TYPE_MONSTER, 0, 10));
    EXPECT_EQ(Vnums(m_wiki.GetMonsterLists()[0]), (std::vector<uint32_t>{2}));
}

// The paths are relative to the working directory, so this test relies on there being no
// general/wikipedia folder where it runs.
TEST_F(PythonWikiTest, LoadTablesRunsOnceAndReportsTheRefineTable)
{
    std::string log = CaptureErrors([&] { m_wiki.LoadTables("locale/en"); });
    EXPECT_NE(log.find("CPythonWiki::LoadRefineTable(general/wikipedia/refine_table.txt) basarisiz"), std::string::npos)
        << log;
    EXPECT_NE(log.find("CPythonWiki: dosya yok: general/wikipedia/wiki_tables.txt"), std::string::npos) << log;
    // The object counts as loaded although its files were missing. The empty second log shows that
    // a failed load is not tried again.
    EXPECT_TRUE(m_wiki.IsLoaded());
    log = CaptureErrors([&] { m_wiki.LoadTables("locale/en"); });
    EXPECT_EQ(log, "");
    // Valid indexes are classes 0 to 3 and categories 0 to 10. One step past either end gives
    // null, and (3, 10) is the last valid pair.
    EXPECT_EQ(m_wiki.GetWikiCategoryList(4, 0), nullptr);
    EXPECT_EQ(m_wiki.GetWikiCategoryList(0, 11), nullptr);
    ASSERT_NE(m_wiki.GetWikiCategoryList(3, 10), nullptr);
}
// An item appears once for each class that its anti flags do not exclude, with classes numbered
// warrior 0, assassin 1, shaman 2 and sura 3. In this data a +9 name goes with a vnum ending in 9,
// so keep the two together when adding items.
TEST_F(PythonWikiTest, ItemCategoriesTakeFullyRefinedEquipmentByClass)
{
    AddItem(19, "Sword+9", ITEM_TYPE_WEAPON, 0, 0, 30);
    AddItem(18, "Sword+8", ITEM_TYPE_WEAPON, 0, 0, 30);
    AddItem(29, "Blade+9", ITEM_TYPE_WEAPON, 0, ITEM_ANTIFLAG_WARRIOR | ITEM_ANTIFLAG_SURA, 50);
    AddItem(39, "Plate+9", ITEM_TYPE_ARMOR, ARMOR_BODY, ITEM_ANTIFLAG_ASSASSIN, 10);
    AddItem(49, "Gloves+9", ITEM_TYPE_ARMOR, ARMOR_GLOVE, 0, 5);
    AddItem(59, "Odd+9", ITEM_TYPE_ARMOR, 9, 0, 5);
    AddItem(69, "Belt+9", ITEM_TYPE_BELT, 0, ITEM_ANTIFLAG_SHAMAN, 1);
    AddItem(79, "Potion+9", ITEM_TYPE_USE, 0, 0, 1);
    WriteFile("general/wikipedia/wiki_tables.txt", "showitem\t19\n");
    // LoadTables uses relative paths, so the working directory moves to the test folder for that
    // one call. It belongs to the whole process and is put back at once. The captured log is
    // dropped because only wiki_tables.txt exists there and complaints about the others are
    // expected.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(m_dir);
    CaptureErrors([&] { m_wiki.LoadTables("locale/en"); });
    std::filesystem::current_path(previous);

    EXPECT_EQ(Vnums(*m_wiki.GetWikiCategoryList(0, 0)), (std::vector<uint32_t>{19})) << "warrior weapons";
    // Blade+9 needs level 50 and Sword+9 level 30, which puts 29 before 19 although its vnum is
    // higher.
    EXPECT_EQ(Vnums(*m_wiki.GetWikiCategoryList(1, 0)), (std::vector<uint32_t>{29, 19})) << "highest level first";
    EXPECT_EQ(Vnums(*m_wiki.GetWikiCategoryList(3, 0)), (std::vector<uint32_t>{19})) << "sura";
    EXPECT_EQ(Vnums(*m_wiki.GetWikiCategoryList(2, 0)), (std::vector<uint32_t>{29, 19})) << "shaman";
    EXPECT_EQ(m_wiki.GetWikiCategoryList(1, 0)->front().value, 50u);
    EXPECT_EQ(Vnums(*m_wiki.GetWikiCategoryList(0, 1)), (std::vector<uint32_t>{39}));
    EXPECT_TRUE(m_wiki.GetWikiCategoryList(1, 1)->empty());
    EXPECT_EQ(Vnums(*m_wiki.GetWikiCategoryList(0, 10)), (std::vector<uint32_t>{49}));
    EXPECT_EQ(Vnums(*m_wiki.GetWikiCategoryList(0, 8)), (std::vector<uint32_t>{69}));
    EXPECT_TRUE(m_wiki.GetWikiCategoryList(2, 8)->empty());
    // Adds up all 44 lists so that an item in a wrong list is noticed too. The sum is 16: sword 4
    // classes, blade 2, plate 3, gloves 4 and belt 3.
    std::size_t listed = 0;
    for (uint32_t classIndex = 0; classIndex < 4; ++classIndex)
        for (uint32_t category = 0; category < 11; ++category)
            listed += m_wiki.GetWikiCategoryList(classIndex, category)->size();
    EXPECT_EQ(listed, 4u + 2u + 3u + 4u + 3u) << "the +8, sub-type 9 and use items are in no list";

    // The show-item set came after the categories: it removes nothing, but answers for itself.
    EXPECT_TRUE(m_wiki.IsShownItem(19));
    EXPECT_FALSE(m_wiki.IsShownItem(29));
}

// The derivation runs at the end of the mob load, so items, groups and drops are all set up before
// it. No explicit FinishMonsterLoad call is needed here.
TEST_F(PythonWikiTest, DerivedCostumeAndChestLists)
{
    CPythonNonPlayer nonPlayer;
    AddItem(41003, "Dress", ITEM_TYPE_COSTUME, COSTUME_TYPE_BODY);
    AddItem(41001, "Gown", ITEM_TYPE_COSTUME, COSTUME_TYPE_BODY);
    AddItem(45001, "Hat", ITEM_TYPE_COSTUME, COSTUME_TYPE_HAIR);
    AddItem(45002, "", ITEM_TYPE_COSTUME, COSTUME_TYPE_HAIR);
    AddItem(46001, "Wing", ITEM_TYPE_COSTUME, COSTUME_TYPE_WING);
    AddItem(53001, "Pet", ITEM_TYPE_PET, 0);
    AddItem(50011, "Chest A", ITEM_TYPE_GIFTBOX, 0);
    AddItem(50012, "Chest B", ITEM_TYPE_GIFTBOX, 0);
    AddItem(50013, "Chest C", ITEM_TYPE_GIFTBOX, 0);

    WriteFile("groups.txt", "Vnum\t50011\n1\t27001\t1\nVnum\t50012\n1\t27002\t1\n"
                            "Vnum\t50013\n1\t27003\t1\nVnum\t50099\n1\t27004\t1\n");
    WriteFile("drops.txt", "Mob\t101\n1\t50011\t1\n1\t50012\t1\nMob\t2091\n1\t50012\t1\n");
    ASSERT_TRUE(m_wiki.LoadSpecialItemGroups(Path("groups.txt").c_str()));
    ASSERT_TRUE(m_wiki.LoadMobDrops(Path("drops.txt").c_str()));
    const std::string mobs = WriteFile(
        "mob_proto", MobProtoWriter::File({MakeMob(101, "Wolf", TMobTable::TYPE_MONSTER, TMobTable::RANK_KNIGHT, 10),
                                           MakeMob(2091, "Queen", TMobTable::TYPE_MONSTER, TMobTable::RANK_KING, 60)}));
    ASSERT_TRUE(nonPlayer.LoadNonPlayerData(mobs.c_str()));

    // The items were added as 41003, then 41001, so the list is sorted by vnum and does not follow
    // the order of adding.
    EXPECT_EQ(m_wiki.GetCostumeMap().at(1), (std::vector<uint32_t>{41001, 41003}));
    EXPECT_EQ(m_wiki.GetCostumeMap().at(2), (std::vector<uint32_t>{45001})) << "a costume without a name is left out";
    EXPECT_EQ(m_wiki.GetCostumeMap().at(6), (std::vector<uint32_t>{53001}));
    // Only keys 1, 2 and 6 exist: the wing costume gets no entry, and key 6 comes from the pet
    // item type.
    EXPECT_EQ(m_wiki.GetCostumeMap().size(), 3u);

    // The candidates are the vnums of the special item groups. Chest 50012 drops from knight 101
    // and king 2091; the king wins, is stored as the value and places the chest in list 0. Chests
    // known only from lesser mobs, or from none, go to list 2, with 0 for no source.
    EXPECT_EQ(m_wiki.GetChestLists()[0], (CPythonWiki::TWikiList{{50012, 2091}})) << "a king's drop beats a knight's";
    EXPECT_EQ(m_wiki.GetChestLists()[2], (CPythonWiki::TWikiList{{50011, 101}, {50013, 0}}))
        << "no mob drops chest C; chest 50099 has no item data";
    EXPECT_EQ(Vnums(m_wiki.GetBossLists()[0]), (std::vector<uint32_t>{2091}));
}

// One listed costume or chest switches off the derivation of its whole kind, even when it sits
// under a different key. Otherwise the gown would add key 1 next to the listed key 9, and chest
// 50011 would land in list 2 with no source.
TEST_F(PythonWikiTest, ListedCostumesAndChestsAreNotDerived)
{
    AddItem(41001, "Gown", ITEM_TYPE_COSTUME, COSTUME_TYPE_BODY);
    AddItem(50011, "Chest A", ITEM_TYPE_GIFTBOX, 0);
    ASSERT_TRUE(m_wiki.LoadWikiTables(File("wiki.txt", "costume\t9\t7\nchest\t3\t1\t2\n").c_str()));
    ASSERT_TRUE(m_wiki.LoadSpecialItemGroups(File("groups.txt", "Vnum\t50011\n1\t1\t1\n").c_str()));
    m_wiki.FinishMonsterLoad();
    EXPECT_EQ(m_wiki.GetCostumeMap().size(), 1u);
    EXPECT_TRUE(m_wiki.GetChestLists()[0].empty());
    EXPECT_TRUE(m_wiki.GetChestLists()[2].empty());
}
} // namespace
