/*
 * Checks the wikipedia script module against encyclopedia tables small enough to follow by hand.
 * Each test calls LoadFiles, which writes the text files and has the CPythonWiki object read them,
 * then compares the text of Python results with what the rows should give. Lookups that find
 * nothing mostly answer with zeros or an empty list, and wrong arguments give a TypeError or None
 * depending on the call.
 */
#include "ScriptModuleTest.h"

#include "tables/PythonWiki.h"

#include <string>

namespace
{
// The wikipedia module's calls, run in the embedded host over tables read from the fixture's
// files (the working folder is the test folder).
class WikiModuleTest : public CScriptModuleTest
{
protected:
    void SetUp() override
    {
        CScriptModuleTest::SetUp();
        ImportModule("wikipedia");
    }

    // Writes the five encyclopedia files and loads them.
    void LoadFiles()
    {
        // The row holds the id 7, five pairs of numbers, then 500, two numbers the script does not
        // get back, and 70. Two of the five pairs are filled, the first and the third.
        WriteText("general/wikipedia/refine_table.txt", "7\t10\t1\t0\t0\t20\t2\t0\t0\t0\t0\t500\t0\t0\t70\n");
        WriteText("general/wikipedia/special_item_group.txt",
                  "Vnum\t50011\n1\t11200\t1\n1\t27001\t5\nVnum\t50012\n1\t11205\t1\n");
        WriteText("general/wikipedia/mob_drop_item.txt", "Mob\t101\n1\t27001\t3\n");
        // Both sections reward 500, which lets the tests see how recipes for one item are told
        // apart; the second leaves out gold, gem and percent, which then read as 0.
        WriteText("general/wikipedia/cube.txt", "section\nnpc\t20018\nitem\t1\t2\nitem\t3\t4\nreward\t500\t1\n"
                                                "gold\t5000000000\ngem\t3\npercent\t40\nend\n"
                                                "section\nnpc\t20017\nitem\t5\t6\nitem\t7\t8\nitem\t9\t10\n"
                                                "reward\t500\t2\nend\n");
        WriteText("general/wikipedia/wiki_tables.txt", "eventboss\t6091\neventboss\t6092\ncostume\t1\t41001\n"
                                                       "chest\t3\t50011\t101\ndungeonmob\t0\t2591\t50\n");
        // The files lie under general/wikipedia and not under the locale folder passed here.
        m_wiki.LoadTables("locale/en");
        m_wiki.FinishMonsterLoad();
    }

    CPythonWiki m_wiki;
};

TEST_F(WikiModuleTest, ListsAndTheirEmptyAnswers)
{
    LoadFiles();
    EXPECT_EQ(Repr("wikipedia.GetBossSize(3)"), "2") << "kind 3 counts the event bosses";
    EXPECT_EQ(Repr("wikipedia.GetBossData(3, 1)"), "6092");
    EXPECT_EQ(Repr("wikipedia.GetBossSize(4), wikipedia.GetBossSize(-1), wikipedia.GetBossData(0, 0)"), "(0, 0, 0)");
    EXPECT_EQ(Repr("wikipedia.GetCategorySize(4, 0), wikipedia.GetCategorySize(0, 11)"), "(0, 0)");
    EXPECT_EQ(Repr("wikipedia.GetCategoryData(0, 0, 0), wikipedia.GetCategorySize(-1, 0)"), "(0, 0)");
    // 257 cut to 8 bits is 1, so costume kind 1 of the file answers.
    EXPECT_EQ(Repr("wikipedia.GetCostumeSize(257), wikipedia.GetCostumeData(257, 0)"), "(1, 41001)");
    EXPECT_EQ(Repr("wikipedia.GetCostumeData(1, 1), wikipedia.GetCostumeData(1, -1)"), "(0, 0)");
    EXPECT_EQ(Repr("wikipedia.GetMonsterSize(0), wikipedia.GetMonsterData(0, 0), wikipedia.GetMonsterSize(3)"),
              "(1, 2591, 0)");
    EXPECT_EQ(Repr("wikipedia.GetStoneSize(0), wikipedia.GetStoneData(2, 5)"), "(0, 0)");
    EXPECT_EQ(Repr("wikipedia.GetChestSize(3), wikipedia.GetChestData(3, 0), wikipedia.GetChestData(4, 0)"),
              "(1, (50011, 101), (0, 0))");
    EXPECT_EQ(Repr("wikipedia.GetSpecialInfoSize(50011), wikipedia.GetSpecialInfoData(50011, 1)"), "(2, (27001, 5))");
    EXPECT_EQ(Repr("wikipedia.GetSpecialInfoData(50011, 2), wikipedia.GetSpecialInfoSize(1)"), "((0, 0), 0)");
    EXPECT_EQ(Repr("wikipedia.GetMobInfoSize(101), wikipedia.GetMobInfoData(101, 0)"), "(1, (27001, 3))");
    EXPECT_EQ(Repr("wikipedia.IsBlackList(11200, 0, 0)"), "1");
}

TEST_F(WikiModuleTest, RefineRecordsAndDropSources)
{
    LoadFiles();
    // The closing 3 has no column in the row; the third of the five pairs is the last one filled.
    EXPECT_EQ(Repr("wikipedia.GetRefineItems(7)"), "(7, 10, 1, 0, 0, 20, 2, 0, 0, 0, 0, 500, 70, 3)");
    EXPECT_EQ(Repr("wikipedia.GetRefineItems(8)"), "0") << "an unknown id gives the integer 0";
    // With True a nearby lower vnum in the chest counts as well: 11203 is matched by the listed
    // 11200 but not by 11205, and 11205 by both. With False 11203 itself would have to be listed.
    // Sorting keeps the order of the chests out of the check.
    EXPECT_EQ(Repr("sorted(wikipedia.GetItemDropFromChest(11203, True))"), "[50011]");
    EXPECT_EQ(Repr("sorted(wikipedia.GetItemDropFromChest(11205, True))"), "[50011, 50012]");
    EXPECT_EQ(Repr("wikipedia.GetItemDropFromChest(11203, False)"), "[]");
    EXPECT_EQ(Repr("wikipedia.GetItemDropFromMonster(27001, False)"), "[101]");
    EXPECT_EQ(Repr("wikipedia.GetRefineMaxLevel(123456)"), "9");
}

TEST_F(WikiModuleTest, CubeRecipes)
{
    LoadFiles();
    EXPECT_EQ(Repr("wikipedia.GetItemInfosCube(0)[0]"),
              "{'vnum_reward': 500, 'count_reward': 1, 'upgradeVec': [{'upgradeVnum': 1, 'upgradeCount': 2}, "
              "{'upgradeVnum': 3, 'upgradeCount': 4}], 'npcVnum': 20018}");
    EXPECT_EQ(Repr("len(wikipedia.GetItemInfosCube(0))"), "2");
    EXPECT_EQ(Repr("wikipedia.GetCubeSize(0), wikipedia.GetCubeSize(1), wikipedia.GetCubeSize(9)"), "(1, 1, 0)");
    // The gold is above the 32-bit range and comes back whole; the reward count is not part of
    // this tuple.
    EXPECT_EQ(Repr("wikipedia.GetCubeData(0, 0)"), "(500, 20018, 5000000000, 3, 40)");
    EXPECT_EQ(Repr("wikipedia.GetCubeData(1, 0)"), "(500, 20017, 0, 0, 0)");
    EXPECT_EQ(Repr("wikipedia.GetCubeData(0, 1)"), "(0, 0, 0, 0, 0)");
    EXPECT_EQ(Repr("wikipedia.GetCubeInfoSize(500), wikipedia.GetCubeInfoSize(1)"), "(2, 0)");
    // Both recipes have a material at index 1, (3, 4) and (7, 8); the first in the file wins.
    EXPECT_EQ(Repr("wikipedia.GetCubeInfoData(500, 1)"), "(3, 4)");
    EXPECT_EQ(Repr("wikipedia.GetCubeInfoData(500, 2)"), "(9, 10)") << "the first recipe with three materials";
    EXPECT_EQ(Repr("wikipedia.GetCubeInfoData(500, 3), wikipedia.GetCubeInfoData(500, -1)"), "((0, 0), (0, 0))");
}

TEST_F(WikiModuleTest, BadArguments)
{
    LoadFiles();
    const char* badArgument = "'TypeError: bad argument type for built-in operation'";
    // The module has two ways to refuse bad arguments: these calls raise, while those in the
    // second list return None.
    for (const char* call :
         {"wikipedia.GetBossSize('a')", "wikipedia.GetRefineItems()", "wikipedia.GetItemDropFromChest(1)",
          "wikipedia.IsBlackList(1, 2)", "wikipedia.GetItemInfosCube()"})
        EXPECT_EQ(Error(call), badArgument) << call;
    for (const char* call :
         {"wikipedia.GetChestSize('a')", "wikipedia.GetChestData(1)", "wikipedia.GetSpecialInfoSize()",
          "wikipedia.GetMobInfoData(1)", "wikipedia.GetRefineMaxLevel('x')", "wikipedia.GetCubeData()",
          "wikipedia.GetCubeSize(None)", "wikipedia.GetCubeInfoSize('a')", "wikipedia.GetCubeInfoData(1)"})
        EXPECT_EQ(Repr(call), "None") << call;
}
} // namespace
