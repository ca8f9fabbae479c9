#include "tables/tests/MobProtoWriter.h"
#include "ScriptModuleTest.h"

#include "tables/MobProtoKey.h"
#include "tables/PythonNonPlayer.h"

#include <cstring>
#include <string>

namespace
{
using MobProtoWriter::MakeMob;

// The nonplayer module's calls, run in the embedded host over a mob table the test writes.
class NonPlayerModuleTest : public CScriptModuleTest
{
protected:
    void SetUp() override
    {
        CScriptModuleTest::SetUp();
        CMobProtoKey::ResetToDefault();
        ImportModule("nonplayer");

        TMobTable wolf = MakeMob(101, "Grey Wolf", TMobTable::TYPE_MONSTER, TMobTable::RANK_S_PAWN, 95);
        std::strcpy(wolf.name, "wolf_alpha");
        wolf.exp = 300;
        wolf.maxHP = 5000000000ULL;
        wolf.goldMin = 10;
        wolf.goldMax = 20;
        wolf.damageMin = 30;
        wolf.damageMax = 40;
        wolf.damageMultiply = 1.5f;
        wolf.st = 5;
        wolf.dx = 6;
        wolf.raceFlags = 0x1;
        wolf.resists[0] = -20;
        wolf.regenCycle = 7;
        wolf.regenPercent = 8;
        wolf.onClickType = 1;
        TMobTable stone = MakeMob(8001, "Metin of Sorrow", TMobTable::TYPE_STONE, 0, 40);
        TMobTable npc = MakeMob(20300, "Wolf Trainer", 1, 0, 1);
        WriteFile("mob_proto", MobProtoWriter::File({wolf, stone, npc}));
        Run("nonplayer.LoadNonPlayerData('mob_proto')");
    }

    void TearDown() override
    {
        CMobProtoKey::ResetToDefault();
        CScriptModuleTest::TearDown();
    }

    CPythonNonPlayer m_nonPlayer;
};

TEST_F(NonPlayerModuleTest, RecordFieldsByNumber)
{
    EXPECT_EQ(Repr("nonplayer.GetMonsterName(101), nonplayer.GetMonsterLevel(101), nonplayer.GetMonsterExp(101)"),
              "('Grey Wolf', 95, 300)");
    EXPECT_EQ(Repr("nonplayer.GetMonsterMaxHP(101)"), "5000000000");
    EXPECT_EQ(Repr("nonplayer.GetMonsterPrice(101), nonplayer.GetMobGoldMin(101), nonplayer.GetMobGoldMax(101)"),
              "((10, 20), 10, 20)");
    EXPECT_EQ(Repr("nonplayer.GetMonsterDamage(101), nonplayer.GetMonsterDamageMultiply(101)"), "((30, 40), 1.5)");
    EXPECT_EQ(Repr("nonplayer.GetMonsterST(101), nonplayer.GetMonsterDX(101), nonplayer.GetMonsterRaceFlag(101)"),
              "(5, 6, 1)");
    EXPECT_EQ(Repr("nonplayer.GetMonsterResist(101, 0), nonplayer.GetResist(101, 0), nonplayer.GetResist(101, 11)"),
              "(-20, -20, 0)");
    EXPECT_EQ(Repr("nonplayer.GetMonsterResist(101, 256)"), "-20") << "the index is a byte";
    EXPECT_EQ(Repr("nonplayer.GetMobRegenCycle(101), nonplayer.GetMobRegenPercent(101), nonplayer.GetEventType(101)"),
              "(7, 8, 1)");
    EXPECT_EQ(Repr("nonplayer.IsMonsterStone(8001), nonplayer.IsMonsterStone(101)"), "(1, 0)");
    EXPECT_EQ(Repr("nonplayer.GetMonsterName(5), nonplayer.GetMonsterRaceFlag(5), nonplayer.GetMonsterPrice(5)"),
              "('', 0, (0, 0))");
    EXPECT_EQ(Repr("nonplayer.ON_CLICK_EVENT_VEHICLE, nonplayer.KING, nonplayer.MOB_RESIST_MAX_NUM"), "(4, 5, 11)");
    EXPECT_EQ(Repr("nonplayer.AIFLAG_REVIVE, nonplayer.IMMUNE_REFLECT, nonplayer.RACE_FLAG_ATT_DARK"),
              "(2048, 64, 65536)");
}

TEST_F(NonPlayerModuleTest, NameSearch)
{
    EXPECT_EQ(Repr("nonplayer.GetMobsByName('WOLF')"), "[101]") << "NPCs are never listed";
    EXPECT_EQ(Repr("nonplayer.GetMobsByName('alpha')"), "[101]") << "the internal name counts";
    EXPECT_EQ(Repr("nonplayer.GetMobsByName('')"), "[101, 8001]");
    EXPECT_EQ(Repr("nonplayer.GetMobsByName('dragon')"), "[]");
}

TEST_F(NonPlayerModuleTest, BadArguments)
{
    EXPECT_EQ(Error("nonplayer.GetMobsByName(3)"), "'TypeError: bad argument type for built-in operation'");
    for (const char* call : {"nonplayer.GetMonsterLevel('a')", "nonplayer.GetMonsterName()",
                             "nonplayer.GetResist(101)", "nonplayer.LoadNonPlayerData(1)"})
        EXPECT_EQ(Repr(call), "None") << call;
}
} // namespace
