/*
 * Checks the tables of CPythonWiki by writing small text files, loading them and comparing the
 * lists that come out. The inputs mix good lines with malformed or repeated ones, so a test shows
 * what is kept as well as what leaves no trace. Monsters arrive by another path: from the mob
 * table that CPythonNonPlayer reads, or straight through AddMonster. Call order matters in places:
 * FinishMonsterLoad turns the loaded recipes into cube NPC lists, and the set of shown mobs is
 * loaded before the monsters it limits.
 */
#include "gamedata/PythonWiki.h"

#include "gamedata/PythonNonPlayer.h"

#include "GameDataTestSupport.h"
#include "MobProtoWriter.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using MobProtoWriter::MakeMob;

// Drops the second value of the entries and keeps their order, so a test can check which monsters
// a list holds and how they are sorted.
std::vector<uint32_t> Vnums(const CPythonWiki::TWikiList& list)
{
    std::vector<uint32_t> vnums;
    for (const SWikiEntry& entry : list)
        vnums.push_back(entry.vnum);
    return vnums;
}

// Takes its argument by value, so the caller's vector stays as it was. It is used where the order
// of a result is not part of what the test promises.
std::vector<uint32_t> Sorted(std::vector<uint32_t> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

class PythonWikiTest : public GameDataTestBase
{
protected:
    // Writes a file under the folder and gives its path.
    std::string File(const std::string& name, const std::string& text) { return WriteFile(name, text); }

    // GoogleTest builds a new fixture object for each test, so the wiki starts empty every time
    // and no loaded table carries over from one test to the next.
    CPythonWiki m_wiki;
};

TEST_F(PythonWikiTest, NumberColumns)
{
    // A column must be digits from end to end. One foreign character, even a leading space or a
    // minus sign, makes the whole value 0 instead of a partial number: "12a" gives 0, not 12. The
    // last row is the largest value that fits in 32 bits.
    const struct
    {
        const char* text;
        uint32_t value;
    } numbers[] = {{"", 0}, {"0", 0}, {"123", 123}, {"12a", 0}, {"-5", 0}, {" 7", 0}, {"4294967295", 4294967295u}};
    for (const auto& n : numbers)
        EXPECT_EQ(CPythonWiki::ParseWikiNumber(n.text), n.value) << n.text;
    EXPECT_EQ(CPythonWiki::SubstituteWikiDigits("bcd"), "123");
    // Two letters can stand for the same digit: a and k both give 0, while t gives 9. The next
    // check shows that u and capital letters pass through unchanged.
    EXPECT_EQ(CPythonWiki::SubstituteWikiDigits("kat"), "009");
    EXPECT_EQ(CPythonWiki::SubstituteWikiDigits("1u9Z"), "1u9Z");
}

TEST_F(PythonWikiTest, RefineTableLines)
{
    // A usable line has exactly 15 tab-separated columns. The line of id 2 has 14 and that of id 3
    // has 16, so both are refused. Columns 1 to 10 are five pairs of material and count.
    const std::string path = File("refine_table.txt", "# id\tmaterials\r\n"
                                                      "\r\n"
                                                      "1\t10\t1\t0\t0\t20\t2\t0\t0\t0\t0\t500\tx\tx\t70\r\n"
                                                      "2\t10\t1\t0\t0\t0\t0\t0\t0\t0\t0\t500\t0\t0\r\n"
                                                      "3\t10\t1\t0\t0\t0\t0\t0\t0\t0\t0\t500\t0\t0\t9\t9\n"
                                                      "4\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t7\t0\t0\t8\n"
                                                      "4\t0\t0\t0\t0\t0\t0\t0\t0\t0\t31\t7\t0\t0\t8\n");
    std::string log;
    log = CaptureErrors([&] { EXPECT_TRUE(m_wiki.LoadRefineTable(path.c_str())); });
    // The refused lines are the fourth and fifth of the text, yet the log numbers them 3 and 4.
    // The load as a whole still returns true.
    EXPECT_NE(log.find("CPythonWiki::LoadRefineTable(" + path + ") - garip satir 3"), std::string::npos) << log;
    EXPECT_NE(log.find("garip satir 4"), std::string::npos) << log;

    const SWikiRefineRecord* first = m_wiki.GetRefineRecord(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->materialVnums[2], 20u);
    EXPECT_EQ(first->materialCounts[2], 2u);
    // The count is the position of the last nonzero material, not the number of nonzero ones: 20
    // sits in the third slot, so the gap before it is counted and the result is 3.
    EXPECT_EQ(first->materialCount, 3u) << "materials 10, 0, 20, 0, 0";
    EXPECT_EQ(first->column11, 500u);
    EXPECT_EQ(first->column14, 70u);
    EXPECT_EQ(m_wiki.GetRefineRecord(2), nullptr);
    EXPECT_EQ(m_wiki.GetRefineRecord(3), nullptr);
    ASSERT_NE(m_wiki.GetRefineRecord(4), nullptr);
    EXPECT_EQ(m_wiki.GetRefineRecord(4)->materialVnums[4], 0u) << "the later line replaces the earlier";
    // A count beside material 0 is stored as read, but it does not extend materialCount, which
    // follows the material columns alone.
    EXPECT_EQ(m_wiki.GetRefineRecord(4)->materialCounts[4], 31u);
    EXPECT_EQ(m_wiki.GetRefineRecord(4)->materialCount, 0u);
}

TEST_F(PythonWikiTest, GroupFilesCollectEntriesUnderTheirHeader)
{
    // Headers and entries go through the letter substitution: "bcd" is group 123, "bab" is item
    // 101. The first line comes before any header and the group numbered 0 is not stored, so only
    // groups 123 and 124 remain.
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
    // The second header for 123 starts the group afresh. None of the entries collected under the
    // first one survive, so the result says nothing about how its lines of two and four columns
    // were read.
    EXPECT_EQ(map.at(123), (CPythonWiki::TWikiList{{777, 1}})) << "a later group of a vnum replaces it";
    EXPECT_EQ(map.at(124), (CPythonWiki::TWikiList{{101, 5}}));

    const std::string drops = File("mob_drop_item.txt", "Mob\t101\n1\t27001\t3\nMob\t102\n1\t27001\t1\n1\t11205\t1\n");
    ASSERT_TRUE(m_wiki.LoadMobDrops(drops.c_str()));
    EXPECT_EQ(m_wiki.GetMobDrops().at(102), (CPythonWiki::TWikiList{{27001, 1}, {11205, 1}}));

    EXPECT_EQ(Sorted(CPythonWiki::CollectDropSources(m_wiki.GetMobDrops(), 27001, false)),
              (std::vector<uint32_t>{101, 102}));
    EXPECT_TRUE(CPythonWiki::CollectDropSources(m_wiki.GetMobDrops(), 11208, false).empty());
    // With the last argument true, an entry also matches the nine vnums after its own. The drop
    // 11205 therefore covers 11205 to 11214, and the checks below probe both edges: 11214 matches,
    // 11215 and 11204 do not.
    EXPECT_EQ(CPythonWiki::CollectDropSources(m_wiki.GetMobDrops(), 11208, true), (std::vector<uint32_t>{102}));
    EXPECT_EQ(CPythonWiki::CollectDropSources(m_wiki.GetMobDrops(), 11214, true), (std::vector<uint32_t>{102}));
    EXPECT_TRUE(CPythonWiki::CollectDropSources(m_wiki.GetMobDrops(), 11215, true).empty());
    EXPECT_TRUE(CPythonWiki::CollectDropSources(m_wiki.GetMobDrops(), 11204, true).empty());

    std::string log = CaptureErrors([&] { EXPECT_FALSE(m_wiki.LoadMobDrops(Path("none.txt").c_str())); });
    EXPECT_NE(log.find("CPythonWiki: dosya yok: " + Path("none.txt")), std::string::npos) << log;
}

TEST_F(PythonWikiTest, CubeRecipes)
{
    // Five sections: a full recipe, one without a reward, one with too many items, one that
    // repeats reward 500 with its lines in another order, and one without an NPC. The gold value
    // does not fit in 32 bits, so it shows that the column is read as 64 bits.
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
    EXPECT_EQ(recipes[0].gold, -12345678901LL);
    // The percentage wraps instead of being clamped: 300 - 256 = 44.
    EXPECT_EQ(recipes[0].percent, 44) << "300 in 8 bits";
    EXPECT_EQ(recipes[0].gem, 7u);
    EXPECT_EQ(recipes[1].materials.size(), 10u) << "an eleventh item line is ignored";
    // The items run from 100 to 110, so the tenth and last one kept is 109.
    EXPECT_EQ(recipes[1].materials.back().vnum, 109u);
    EXPECT_EQ(recipes[3].npcVnum, 0u);
    // NPCs stand in the order of their first appearance, without repeats. The recipe that names no
    // NPC adds no 0 here.
    EXPECT_EQ(m_wiki.GetCubeNpcOrder(), (std::vector<uint32_t>{20018, 20017}));

    // The cube NPC lists follow the NPC order; a reward appears once per list.
    m_wiki.FinishMonsterLoad();
    // Recipes 0 and 2 both give 500 at NPC 20018, yet the list holds one entry. Here the second
    // value of an entry is the NPC, not a count.
    EXPECT_EQ(m_wiki.GetCubeNpcLists()[0], (CPythonWiki::TWikiList{{500, 20018}}));
    EXPECT_EQ(m_wiki.GetCubeNpcLists()[1], (CPythonWiki::TWikiList{{600, 20017}}));
    EXPECT_TRUE(m_wiki.GetCubeNpcLists()[2].empty());
}

TEST_F(PythonWikiTest, WikiTablesLines)
{
    // The load succeeds although some lines are short or carry an unknown keyword. The chest line
    // for 50013 lacks its last column and adds nothing to list 1, and the bare eventboss line adds
    // no boss.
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
    // The costume key is kept in 8 bits, so 257 is filed under 257 - 256 = 1.
    EXPECT_EQ(m_wiki.GetCostumeMap().at(1), (std::vector<uint32_t>{41001}));
    EXPECT_EQ(m_wiki.GetCubeNpcLists()[8], (CPythonWiki::TWikiList{{500, 20018}}));
    EXPECT_EQ(m_wiki.GetMonsterLists()[2], (CPythonWiki::TWikiList{{2591, 130}}));
    EXPECT_TRUE(m_wiki.IsShownItem(11299));
    EXPECT_FALSE(m_wiki.IsShownItem(11298));
    EXPECT_TRUE(m_wiki.GetShowMobSet().contains(101));
}

TEST_F(PythonWikiTest, MobTableReaderFillsTheMonsterBands)
{
    CPythonNonPlayer nonPlayer;
    // Levels 5 and 50 belong to band 0, 100 and 120 to band 1, and 121 to band 2. Type and rank
    // choose the list: BOSS and KING go to the bosses, while S_KNIGHT stays with the plain
    // monsters. Mob 7 has another type and mob 8 has level 0, so neither is listed.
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
    // The test never hands m_wiki to the reader, yet this load fills its lists, so the wiki has to
    // exist before the mob table is read.
    ASSERT_TRUE(nonPlayer.LoadNonPlayerData(path.c_str()));

    EXPECT_EQ(Vnums(m_wiki.GetMonsterLists()[0]), (std::vector<uint32_t>{2, 1, 3})) << "by level, stable";
    EXPECT_TRUE(m_wiki.GetMonsterLists()[1].empty());
    EXPECT_EQ(Vnums(m_wiki.GetBossLists()[1]), (std::vector<uint32_t>{4}));
    EXPECT_EQ(Vnums(m_wiki.GetBossLists()[2]), (std::vector<uint32_t>{5}));
    EXPECT_EQ(Vnums(m_wiki.GetStoneLists()[1]), (std::vector<uint32_t>{6})) << "a level-120 stone is in band 1";
    EXPECT_EQ(nonPlayer.GetTableCount(), 9u) << "every record is stored whatever the encyclopedia takes";

    // Only one mob load fills the lists.
    nonPlayer.Clear();
    ASSERT_TRUE(nonPlayer.LoadNonPlayerData(path.c_str()));
    // A second fill would have doubled the band to six entries.
    EXPECT_EQ(m_wiki.GetMonsterLists()[0].size(), 3u);
}

TEST_F(PythonWikiTest, ShowMobSetLimitsTheMonsters)
{
    // The set is loaded before any monster is added. In the test above no set was loaded and
    // monsters were not limited; here mob 2 is the only one named, so mob 1 is turned away.
    ASSERT_TRUE(m_wiki.LoadWikiTables(File("wiki_tables.txt", "showmob\t2\n").c_str()));
    m_wiki.AddMonster(MakeMob(1, "One", TMobTable::TYPE_MONSTER, 0, 10));
    m_wiki.AddMonster(MakeMob(2, "Two", TMobTable::TYPE_MONSTER, 0, 10));
    EXPECT_EQ(Vnums(m_wiki.GetMonsterLists()[0]), (std::vector<uint32_t>{2}));
}

TEST_F(PythonWikiTest, LoadTablesRunsOnceAndReportsTheRefineTable)
{
    // Neither table exists in the test's working folder. Both paths in the log begin with
    // general/, so the locale folder passed here does not move them.
    std::string log = CaptureErrors([&] { m_wiki.LoadTables("locale/en"); });
    EXPECT_NE(log.find("CPythonWiki::LoadRefineTable(general/wikipedia/refine_table.txt) basarisiz"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("CPythonWiki: dosya yok: general/wikipedia/wiki_tables.txt"), std::string::npos) << log;
    // Missing files do not keep the wiki from counting as loaded.
    EXPECT_TRUE(m_wiki.IsLoaded());
    log = CaptureErrors([&] { m_wiki.LoadTables("locale/en"); });
    EXPECT_EQ(log, "");
    // Category 4 and list 11 are each one past the last valid index and give null, while the pair
    // 3 and 10 still gives a list.
    EXPECT_EQ(m_wiki.GetWikiCategoryList(4, 0), nullptr);
    EXPECT_EQ(m_wiki.GetWikiCategoryList(0, 11), nullptr);
    ASSERT_NE(m_wiki.GetWikiCategoryList(3, 10), nullptr);
}
} // namespace
