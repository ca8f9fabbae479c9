/*
 * These tests drive the race manager from a race number to a loaded race. Most of them write small
 * shape, motion list and motion scripts into the temporary working folder, register a name for a
 * number and then request the race, because the request is what starts the folder search and the
 * load. Motion list parsing is tested apart from the search, on race objects taken from the pool
 * and given back by hand. Failures are recognised by a false result together with the captured
 * error log, whose wording is therefore part of what is checked.
 */
#include "actor/RaceManager.h"

#include "actor/RaceData.h"
#include "actor/RaceMotionData.h"

#include "RaceFileFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The smallest shape script that loads. No test writes base.gr2, so a race has to load with the
// model known by name only.
const char kShape[] = "BaseModelFileName \"base.gr2\"\n";

// Both lines are needed, since the motion loader refuses a script that lacks the file name or the
// duration.
std::string MotionScript(const char* model)
{
    return std::string("MotionFileName \"") + model + "\"\nMotionDuration 1\n";
}

// Runs the callable with stderr redirected and returns what it wrote. Google Test allows one
// stderr capture at a time, so the callable must not start another.
std::string Captured(const std::function<void()>& run)
{
    ::testing::internal::CaptureStderr();
    run();
    return ::testing::internal::GetCapturedStderr();
}

class RaceManagerTest : public CRaceFileFixture
{
protected:
    void SetUp() override
    {
        // The base comes first: it switches to the temporary folder and creates the pack and
        // resource managers before the race manager exists.
        CRaceFileFixture::SetUp();
        m_manager = std::make_unique<CRaceManager>();
    }
    void TearDown() override
    {
        // Released ahead of the base teardown, so that nothing the race manager holds outlives the
        // resource and pack managers.
        m_manager.reset();
        CRaceFileFixture::TearDown();
    }

    std::unique_ptr<CRaceManager> m_manager;
};

// The race number only changes the order of the folders, not the set: each row lists the same
// seven, so a race filed in an unexpected folder is still found.
TEST(RaceManagerFolders, CandidateFoldersFollowTheRaceNumber)
{
    const std::string G = "d:/quor vuva/guild/", N = "d:/quor vuva/npc/", N2 = "d:/quor vuva/npc2/",
                      NP = "d:/quor vuva/npc_pet/", NM = "d:/quor vuva/npc_mount/", M = "d:/quor vuva/monster/",
                      M2 = "d:/quor vuva/monster2/";
    // The numbers sit on the edges of the ranges. For example 20232 starts with npc, 20233 to
    // 20299 start with npc_mount and 20300 is back to npc; 34028 to 34099 prefer npc_pet, while
    // 34100 prefers npc2. Single exceptions count too: 8507 and 8510 start with monster2, but 8508
    // starts with monster.
    const struct
    {
        uint32_t race;
        std::vector<std::string> order;
    } cases[] = {
        {14000, {G, N, N2, NP, NM, M, M2}}, {14999, {G, N, N2, NP, NM, M, M2}}, {20043, {G, N, N2, NP, NM, M, M2}},
        {9001, {N, NM, N2, NP, M, M2, G}},  {20232, {N, NM, N2, NP, M, M2, G}}, {20300, {N, NM, N2, NP, M, M2, G}},
        {29999, {N, NM, N2, NP, M, M2, G}}, {20233, {NM, N, N2, NP, M, M2, G}}, {20299, {NM, N, N2, NP, M, M2, G}},
        {30000, {N2, NP, N, NM, M, M2, G}}, {34100, {N2, NP, N, NM, M, M2, G}}, {34028, {NP, N2, N, NM, M, M2, G}},
        {34099, {NP, N2, N, NM, M, M2, G}}, {8507, {M2, M, N, N2, NP, NM, G}},  {8510, {M2, M, N, N2, NP, NM, G}},
        {2001, {M2, M, N, N2, NP, NM, G}},  {8000, {M2, M, N, N2, NP, NM, G}},  {1400, {M2, M, N, N2, NP, NM, G}},
        {1700, {M2, M, N, N2, NP, NM, G}},  {101, {M, M2, N, N2, NP, NM, G}},   {1701, {M, M2, N, N2, NP, NM, G}},
        {8508, {M, M2, N, N2, NP, NM, G}},  {9000, {M, M2, N, N2, NP, NM, G}},
    };
    for (const auto& c : cases)
    {
        // The four season folders close the list for each race number, so they are appended here
        // instead of being repeated in the rows.
        std::vector<std::string> expected = c.order;
        for (const char* season : {"#season1/npc/", "#season2/npc/", "#season1/monster/", "#season2/monster/"})
            expected.emplace_back(season);
        EXPECT_EQ(CRaceManager::GetCandidateFolders(c.race), expected) << c.race;
    }
}

// The race exists only in the last candidate folder, so the ten before it must fail without ending
// the search. The leading # of the season entries is not part of the path on disk.
TEST_F(RaceManagerTest, SearchReachesTheSeasonFolders)
{
    // In a season folder the shape file is called shape.msm, whereas the plain folders in the
    // tests below use the race name, as in wolf/wolf.msm.
    WriteFile("season2/monster/wolf/shape.msm", kShape);
    WriteFile("season2/monster/wolf/motlist.txt", "GENERAL WAIT wait.msa 100\n");
    WriteFile("season2/monster/wolf/wait.msa", MotionScript("wait.gr2"));
    m_manager->RegisterRaceName(101, "wolf");

    CRaceData* race = nullptr;
    ASSERT_TRUE(m_manager->GetRaceDataPointer(101, &race));
    EXPECT_EQ(race->GetRace(), 101u);
    EXPECT_STREQ(race->GetBaseModelFileName(), "base.gr2");
    const CRaceData::TMotionVector* waits = nullptr;
    // GENERAL is stored as mode 1 and WAIT as motion 1; the last column of the list line becomes
    // the percentage.
    ASSERT_TRUE(race->GetMotionVector(1, 1, &waits));
    EXPECT_EQ((*waits)[0].byPercentage, 100);

    // The second request is served from the map.
    CRaceData* again = nullptr;
    ASSERT_TRUE(m_manager->GetRaceDataPointer(101, &again));
    EXPECT_EQ(again, race);
}

TEST_F(RaceManagerTest, SourceNameChoosesTheFolder)
{
    // The source name replaces only the folder: the file inside wolf_src still carries the race
    // name.
    WriteFile("d:/quor vuva/monster2/wolf_src/wolf.msm", kShape);
    m_manager->RegisterRaceName(101, "wolf");
    m_manager->RegisterRaceSrcName("wolf", "wolf_src");
    // The first source name registered for a race stays. Had this one replaced it, the search
    // would look in a folder that does not exist and the request below would fail.
    m_manager->RegisterRaceSrcName("wolf", "ignored");
    CRaceData* race = nullptr;
    ASSERT_TRUE(m_manager->GetRaceDataPointer(101, &race));
    // The motion list is missing: the race loads without motions.
    CRaceData::TMotionModeDataIterator it;
    EXPECT_FALSE(race->CreateMotionModeIterator(it));
}

// Race 101 tries monster before monster2, so the broken file is read first and the good one
// second, into the same request.
TEST_F(RaceManagerTest, FailedCandidateLeavesNothingBehind)
{
    // The first candidate's file reads its model and then fails; the second must not keep it.
    WriteFile("d:/quor vuva/monster/wolf/wolf.msm", "TreeFileName \"t.spt\"\nSmokeFileName 0\n");
    WriteFile("d:/quor vuva/monster2/wolf/wolf.msm", kShape);
    m_manager->RegisterRaceName(101, "wolf");
    CRaceData* race = nullptr;
    ASSERT_TRUE(m_manager->GetRaceDataPointer(101, &race));
    // A tree name left over from the first file would make this true, although the second file
    // names only a base model.
    EXPECT_FALSE(race->IsTree());
    // The race number has to survive the clean-up between two candidates.
    EXPECT_EQ(race->GetRace(), 101u);
}

TEST_F(RaceManagerTest, MissingRaceIsLoggedAndRetried)
{
    m_manager->RegisterRaceName(101, "wolf");
    CRaceData* race = nullptr;
    std::string log = Captured([&] { EXPECT_FALSE(m_manager->GetRaceDataPointer(101, &race)); });
    // The logged path is that of the last candidate tried, which shows that the search went
    // through to the end.
    EXPECT_NE(log.find("CRaceManager::RegisterRacePath : RACE[101] LOAD MSMFILE[season2/monster/wolf/shape.msm] ERROR"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("CRaceManager::GetRaceDataPointer: cannot load data by dwRaceIndex 101"), std::string::npos)
        << log;

    // No name is registered for 102, so there is no path to report and only the final message is
    // checked.
    log = Captured([&] { EXPECT_FALSE(m_manager->GetRaceDataPointer(102, &race)); });
    EXPECT_NE(log.find("cannot load data by dwRaceIndex 102"), std::string::npos) << log;

    // A failure is not remembered: once the file appears in npc, the third candidate for race 101,
    // the same request succeeds.
    WriteFile("d:/quor vuva/npc/wolf/wolf.msm", kShape);
    EXPECT_TRUE(m_manager->GetRaceDataPointer(101, &race));
}

TEST_F(RaceManagerTest, DirectPathIsNeverSearched)
{
    WriteFile("d:/quor vuva/pc/warrior/shape.msm", kShape);
    WriteFile("d:/quor vuva/pc/warrior/motlist.txt", "GENERAL WAIT wait.msa 100\n");
    WriteFile("d:/quor vuva/pc/warrior/wait.msa", MotionScript("wait.gr2"));
    // A registered name that starts with # is taken as a folder path. The file names are appended
    // directly, so the path needs its closing slash.
    m_manager->RegisterRaceName(0, "#d:/quor vuva/pc/warrior/");
    m_manager->RegisterRaceName(1, "#d:/quor vuva/pc/missing/");
    CRaceData* race = nullptr;
    ASSERT_TRUE(m_manager->GetRaceDataPointer(0, &race));
    const CRaceData::TMotionVector* waits = nullptr;
    EXPECT_TRUE(race->GetMotionVector(1, 1, &waits));

    const std::string log = Captured([&] { EXPECT_FALSE(m_manager->GetRaceDataPointer(1, &race)); });
    EXPECT_NE(log.find("CRaceManager::RegisterRacePath(race=1).LoadRaceData(d:/quor vuva/pc/missing/shape.msm)"),
              std::string::npos)
        << log;
    // This text belongs to the folder search, so its absence proves that a failed direct path does
    // not fall back to searching.
    EXPECT_EQ(log.find("LOAD MSMFILE"), std::string::npos) << log;
}

TEST_F(RaceManagerTest, MotionListNamesWeightsAndSpawn)
{
    // Trailing digits are dropped from WAIT3, RUN12 and FRONT_DAMAGE1, so both damage lines become
    // variants of motion 5. The RUN12 line has no weight and takes over the 30 of the line before
    // it. The blank line and the unknown motion are passed over without failing the load.
    WriteFile("m/motlist.txt", "GENERAL WAIT3 wait3.msa 30\n"
                               "GENERAL RUN12 run.msa\n"
                               "GENERAL FRONT_DAMAGE damage1.msa 10\n"
                               "GENERAL FRONT_DAMAGE1 damage2.msa 20\n"
                               "\n"
                               "GENERAL UNKNOWN_MOTION x.msa 5\n"
                               "GENERAL SKILL3 skill.msa 50\n");
    // Each script names itself as its model, which lets the checks below tell which file ended up
    // in which motion.
    for (const char* name : {"m/wait3.msa", "m/run.msa", "m/damage1.msa", "m/damage2.msa", "m/skill.msa"})
        WriteFile(name, MotionScript(name));
    // This race does not belong to the manager, so the test must give it back to the pool itself.
    CRaceData* race = CRaceData::New();
    ASSERT_TRUE(CRaceManager::LoadMotionList(race, "m/", "m/motlist.txt"));

    const struct
    {
        uint16_t motion;
        std::size_t variants;
        uint8_t weight;
        const char* model;
    } cases[] = {
        {1, 1, 30, "m/wait3.msa"},
        {3, 1, 30, "m/run.msa"},
        {5, 2, 10, "m/damage1.msa"},
        {173, 1, 50, "m/skill.msa"},
        // No spawn line: the last damage file, with the last weight read.
        {25, 1, 50, "m/damage2.msa"},
    };
    for (const auto& c : cases)
    {
        const CRaceData::TMotionVector* variants = nullptr;
        ASSERT_TRUE(race->GetMotionVector(1, c.motion, &variants)) << c.motion;
        ASSERT_EQ(variants->size(), c.variants) << c.motion;
        // Variants keep the order of the list: motion 5 has weights 10 and 20, and the first one
        // is 10.
        EXPECT_EQ((*variants)[0].byPercentage, c.weight) << c.motion;
        EXPECT_STREQ((*variants)[0].pMotionData->GetMotionFileName(), c.model) << c.motion;
    }
    // No line of the list names an attack, yet mode 1 has motion 13 as its normal attack after the
    // load.
    uint16_t normalAttack = 0;
    ASSERT_TRUE(race->GetNormalAttackIndex(1, &normalAttack));
    EXPECT_EQ(normalAttack, 13);

    // Only a list that cannot be read makes the load fail; a bad line inside a list does not.
    EXPECT_FALSE(CRaceManager::LoadMotionList(race, "m/", "m/none.txt"));
    CRaceData::Delete(race);
}

TEST_F(RaceManagerTest, ShortAndOverLongLinesAreSkipped)
{
    const std::string longName(300, 'a');
    // The first line has no file name and the second has one of 304 characters. The valid third
    // line must still be read.
    WriteFile("m/motlist.txt", "GENERAL WAIT\nGENERAL WALK " + longName + ".msa 40\nGENERAL RUN run.msa 60\n");
    WriteFile("m/run.msa", MotionScript("run.gr2"));
    CRaceData* race = CRaceData::New();
    ASSERT_TRUE(CRaceManager::LoadMotionList(race, "m/", "m/motlist.txt"));
    const CRaceData::TMotionVector* variants = nullptr;
    // Motions 1, 2 and 3 are WAIT, WALK and RUN.
    EXPECT_FALSE(race->GetMotionVector(1, 1, &variants));
    EXPECT_FALSE(race->GetMotionVector(1, 2, &variants));
    ASSERT_TRUE(race->GetMotionVector(1, 3, &variants));
    EXPECT_EQ((*variants)[0].byPercentage, 60);
    CRaceData::Delete(race);
}

TEST_F(RaceManagerTest, SpawnLineSuppressesTheDamageCopy)
{
    // The damage line follows the spawn line, so a copy made at the end would show up as a second
    // variant of motion 25 or as a different model name.
    WriteFile("m/motlist.txt", "GENERAL SPAWN spawn.msa 100\nGENERAL FRONT_DAMAGE damage.msa 100\n");
    WriteFile("m/spawn.msa", MotionScript("spawn.gr2"));
    WriteFile("m/damage.msa", MotionScript("damage.gr2"));
    CRaceData* race = CRaceData::New();
    ASSERT_TRUE(CRaceManager::LoadMotionList(race, "m/", "m/motlist.txt"));
    const CRaceData::TMotionVector* spawns = nullptr;
    ASSERT_TRUE(race->GetMotionVector(1, 25, &spawns));
    ASSERT_EQ(spawns->size(), 1u);
    EXPECT_STREQ((*spawns)[0].pMotionData->GetMotionFileName(), "spawn.gr2");
    CRaceData::Delete(race);
}

TEST_F(RaceManagerTest, CreateSelectAndDestroy)
{
    m_manager->CreateRace(7);
    CRaceData* first = nullptr;
    ASSERT_TRUE(m_manager->GetRaceDataPointer(7, &first));
    EXPECT_EQ(first->GetRace(), 7u);
    // Creating a race twice is reported and keeps the first object, so pointers handed out earlier
    // stay valid.
    const std::string log = Captured([&] { m_manager->CreateRace(7); });
    EXPECT_NE(log.find("RaceManager::CreateRace : Race 7 already created"), std::string::npos) << log;
    CRaceData* second = nullptr;
    ASSERT_TRUE(m_manager->GetRaceDataPointer(7, &second));
    EXPECT_EQ(second, first);

    EXPECT_EQ(m_manager->GetSelectRaceDataPointer(), nullptr);
    m_manager->SelectRace(7);
    EXPECT_EQ(m_manager->GetSelectRaceDataPointer(), first);
    // Race 8 does not exist, and a failed selection leaves the previous one in place.
    m_manager->SelectRace(8);
    EXPECT_EQ(m_manager->GetSelectRaceDataPointer(), first);

    m_manager->SetRaceHeight(7, 180.0f);
    // The first height set for a race wins: 180 is still returned below.
    m_manager->SetRaceHeight(7, 90.0f);
    m_manager->SetPathName("d:/quor vuva/pc/");
    // Destroy drops the races and the selection that pointed at one of them, but keeps the heights
    // and the path name, as the last checks show.
    m_manager->Destroy();
    EXPECT_EQ(m_manager->GetSelectRaceDataPointer(), nullptr);
    CRaceData* none = nullptr;
    // The capture only keeps the expected error message out of the test output.
    Captured([&] { EXPECT_FALSE(m_manager->GetRaceDataPointer(7, &none)); });
    EXPECT_FLOAT_EQ(m_manager->GetRaceHeight(7), 180.0f);
    EXPECT_FLOAT_EQ(m_manager->GetRaceHeight(8), 0.0f);
    EXPECT_STREQ(m_manager->GetFullPathFileName("x.msa"), "d:/quor vuva/pc/x.msa");
}

TEST_F(RaceManagerTest, FullPathFileName)
{
    // A name that begins with ./ is returned unchanged, with or without a path name set; other
    // names get the path put in front as it is, so it must end in a slash.
    EXPECT_STREQ(m_manager->GetFullPathFileName("./x.msa"), "./x.msa");
    EXPECT_STREQ(m_manager->GetFullPathFileName("x.msa"), "x.msa");
    m_manager->SetPathName("d:/quor vuva/pc/");
    EXPECT_STREQ(m_manager->GetFullPathFileName("x.msa"), "d:/quor vuva/pc/x.msa");
    EXPECT_STREQ(m_manager->GetFullPathFileName("./x.msa"), "./x.msa");
}
} // namespace
