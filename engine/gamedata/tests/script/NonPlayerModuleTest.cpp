/*
 * Drives the nonplayer script module inside the embedded Python host and compares the printed form
 * of each answer with expected text. Set-up writes a small mob table to a file and loads it
 * through the module itself, so loading is exercised before any lookup. Records are then reached
 * by mob number, by a piece of a name, or by VID. The VID route first asks the seeded registry for
 * a mob number and then reads the record of that number, so it can fail at two points, which the
 * tests keep apart.
 */
#include "ScriptModuleTest.h"
#include "tables/tests/MobProtoWriter.h"

#include "interface/AbstractCharacterManager.h"
#include "tables/MobProtoKey.h"
#include "tables/PythonNonPlayer.h"

#include <cstring>
#include <map>
#include <string>

namespace
{
using MobProtoWriter::MakeMob;

// A character registry seeded with the mob number of each VID it knows.
class CSeededCharacters : public IAbstractCharacterManager
{
public:
    void Destroy() override { vnums.clear(); }
    // No instance is handed out here, so VID lookups have to work from GetVirtualNumber alone.
    CInstanceBase* GetInstancePtr(uint32_t) override { return nullptr; }
    bool GetVirtualNumber(uint32_t vid, uint32_t* vnum) override
    {
        const auto found = vnums.find(vid);
        // An unknown VID returns false and leaves *vnum untouched, so the output is meaningful
        // only after a true result.
        if (found == vnums.end())
            return false;
        *vnum = found->second;
        return true;
    }

    // Keyed by VID, with the mob number as value. A number without a record may be seeded on
    // purpose.
    std::map<uint32_t, uint32_t> vnums;
};

// The nonplayer module's calls, run in the embedded host over a mob table the test writes.
class NonPlayerModuleTest : public CScriptModuleTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because importing a module and running script need the host.
        CScriptModuleTest::SetUp();
        // The key goes back to its default before the table is written and loaded, so a key left
        // by another test cannot affect the load.
        CMobProtoKey::ResetToDefault();
        ImportModule("nonplayer");

        TMobTable wolf = MakeMob(101, "Grey Wolf", TMobTable::TYPE_MONSTER, TMobTable::RANK_S_PAWN, 95);
        // "alpha" occurs only in this internal name and not in the display name, which lets the
        // search test show that both are matched.
        std::strcpy(wolf.name, "wolf_alpha");
        wolf.exp = 300;
        // Larger than 4294967295, so a maximum HP cut to 32 bits on its way to Python would show
        // up.
        wolf.maxHP = 5000000000ULL;
        wolf.goldMin = 10;
        wolf.goldMax = 20;
        wolf.damageMin = 30;
        wolf.damageMax = 40;
        wolf.damageMultiply = 1.5f;
        wolf.st = 5;
        wolf.dx = 6;
        wolf.raceFlags = 0x1;
        // A negative resist shows that the sign survives the trip to script.
        wolf.resists[0] = -20;
        wolf.regenCycle = 7;
        wolf.regenPercent = 8;
        wolf.onClickType = 1;
        wolf.rank = TMobTable::RANK_S_PAWN;
        wolf.defence = 45;
        wolf.aiFlags = 0x81;
        wolf.immuneFlags = 0x40;
        wolf.ht = 7;
        wolf.iq = 8;
        TMobTable stone = MakeMob(8001, "Metin of Sorrow", TMobTable::TYPE_STONE, 0, 40);
        // The name contains "Wolf" so that a search for it would list this record if NPC types
        // were not filtered out.
        TMobTable npc = MakeMob(20300, "Wolf Trainer", 1, 0, 1);
        // The file has to exist before the load call on the next line reads it by the same name.
        WriteFile("mob_proto", MobProtoWriter::File({wolf, stone, npc}));
        Run("nonplayer.LoadNonPlayerData('mob_proto')");
    }

    void TearDown() override
    {
        CMobProtoKey::ResetToDefault();
        CScriptModuleTest::TearDown();
    }

    CPythonNonPlayer m_nonPlayer;
    CSeededCharacters m_characters;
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
    // Index 11 equals MOB_RESIST_MAX_NUM, one past the last resist, and reads as 0.
    EXPECT_EQ(Repr("nonplayer.GetMonsterResist(101, 0), nonplayer.GetResist(101, 0), nonplayer.GetResist(101, 11)"),
              "(-20, -20, 0)");
    // 256 narrowed to a byte is 0, so this reads the first resist again.
    EXPECT_EQ(Repr("nonplayer.GetMonsterResist(101, 256)"), "-20") << "the index is a byte";
    EXPECT_EQ(Repr("nonplayer.GetMobRegenCycle(101), nonplayer.GetMobRegenPercent(101), nonplayer.GetEventType(101)"),
              "(7, 8, 1)");
    EXPECT_EQ(Repr("nonplayer.IsMonsterStone(8001), nonplayer.IsMonsterStone(101)"), "(1, 0)");
    // No record has number 5. Each getter answers with the empty value of its own shape: empty
    // text, zero, or a pair of zeros.
    EXPECT_EQ(Repr("nonplayer.GetMonsterName(5), nonplayer.GetMonsterRaceFlag(5), nonplayer.GetMonsterPrice(5)"),
              "('', 0, (0, 0))");
    EXPECT_EQ(Repr("nonplayer.ON_CLICK_EVENT_VEHICLE, nonplayer.KING, nonplayer.MOB_RESIST_MAX_NUM"), "(4, 5, 11)");
    EXPECT_EQ(Repr("nonplayer.AIFLAG_REVIVE, nonplayer.IMMUNE_REFLECT, nonplayer.RACE_FLAG_ATT_DARK"),
              "(2048, 64, 65536)");
}

TEST_F(NonPlayerModuleTest, NameSearch)
{
    // Matching ignores case. The trainer, 20300, also has "Wolf" in its name and is left out.
    EXPECT_EQ(Repr("nonplayer.GetMobsByName('WOLF')"), "[101]") << "NPCs are never listed";
    EXPECT_EQ(Repr("nonplayer.GetMobsByName('alpha')"), "[101]") << "the internal name counts";
    // Empty text matches every name, so the result is the whole searchable set: the monster and
    // the stone, but not the NPC.
    EXPECT_EQ(Repr("nonplayer.GetMobsByName('')"), "[101, 8001]");
    EXPECT_EQ(Repr("nonplayer.GetMobsByName('dragon')"), "[]");
}

TEST_F(NonPlayerModuleTest, RecordFieldsByCharacter)
{
    // VID 7 is the wolf, 8 the trainer, and 9 has a mob number that the table does not contain.
    m_characters.vnums = {{7, 101}, {8, 20300}, {9, 555}};
    EXPECT_EQ(Repr("nonplayer.GetVnumByVID(7), nonplayer.GetRaceNumByVID(7), nonplayer.GetLevelByVID(7), "
                   "nonplayer.GetGradeByVID(7), nonplayer.GetExpByVID(7)"),
              "(101, 101, 95, 1, 300)");
    EXPECT_EQ(Repr("nonplayer.GetGoldMinByVID(7), nonplayer.GetGoldMaxByVID(7), nonplayer.GetMaxHPByVID(7), "
                   "nonplayer.GetDefByVID(7)"),
              "(10, 20, 5000000000, 45)");
    // Flags come back in decimal: 0x81 is 129 and 0x40 is 64.
    EXPECT_EQ(Repr("nonplayer.GetAIFlagByVID(7), nonplayer.GetRaceFlagByVID(7), nonplayer.GetImmuneFlagByVID(7)"),
              "(129, 1, 64)");
    EXPECT_EQ(Repr("nonplayer.GetStrByVID(7), nonplayer.GetDexByVID(7), nonplayer.GetConByVID(7), "
                   "nonplayer.GetIntByVID(7)"),
              "(5, 6, 7, 8)");
    EXPECT_EQ(Repr("nonplayer.GetDamageRangeMinByVID(7), nonplayer.GetDamageRangeMaxByVID(7), "
                   "nonplayer.GetEventTypeByVID(7)"),
              "(30, 40, 1)");
    EXPECT_EQ(Repr("nonplayer.GetLevelByVID(8), nonplayer.GetEventTypeByVID(8)"), "(1, 0)") << "an NPC's record";

    // A character whose number has no record, and a VID nobody carries.
    EXPECT_EQ(Repr("nonplayer.GetVnumByVID(9), nonplayer.GetRaceNumByVID(9), nonplayer.GetMaxHPByVID(9)"),
              "(555, -1, -1)");
    // With no character the number, flags and stats answer -1, but the event type answers 0, so a
    // caller cannot tell a missing character from event type 0.
    EXPECT_EQ(Repr("nonplayer.GetVnumByVID(4), nonplayer.GetRaceFlagByVID(4), nonplayer.GetDexByVID(4), "
                   "nonplayer.GetEventTypeByVID(4)"),
              "(-1, -1, -1, 0)");
    EXPECT_EQ(m_nonPlayer.GetEventTypeByVID(7), 1);
    EXPECT_EQ(m_nonPlayer.GetEventTypeByVID(4), 0);
}

TEST_F(NonPlayerModuleTest, BadArguments)
{
    // The name search raises on a wrong argument type, while the calls in the loop below answer
    // None.
    EXPECT_EQ(Error("nonplayer.GetMobsByName(3)"), "'TypeError: bad argument type for built-in operation'");
    for (const char* call : {"nonplayer.GetMonsterLevel('a')", "nonplayer.GetMonsterName()", "nonplayer.GetResist(101)",
                             "nonplayer.LoadNonPlayerData(1)", "nonplayer.GetLevelByVID('a')",
                             "nonplayer.GetVnumByVID()", "nonplayer.GetEventTypeByVID(None)"})
        EXPECT_EQ(Repr(call), "None") << call;
}
} // namespace
