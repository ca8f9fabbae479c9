/*
 * Checks the mob tables: the enciphered prototype file with its key, the scale and specular text
 * files, and the parts worn by NPCs. The prototype tests build a byte image, mostly with
 * MobProtoWriter, pass it through Load() and query m_nonPlayer; the malformed ones also look for a
 * piece of the error log. The cipher key is process-wide state used by both the writing and the
 * loading side, so it has to be the same at both moments. The text tables are loaded straight from
 * files in the test folder and differ in how they treat repeated numbers and absent files.
 */
#include "tables/PythonNonPlayer.h"

#include "tables/MobProtoKey.h"

#include "ProtoWriter.h"
#include "tables/tests/GameDataTestSupport.h"
#include "tables/tests/MobProtoWriter.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
using MobProtoWriter::MakeMob;

// The key is put back on both sides of a test, since a key file loaded by one test would otherwise
// decide whether the next can read its tables.
class PythonNonPlayerTest : public GameDataTestBase
{
protected:
    void SetUp() override
    {
        GameDataTestBase::SetUp();
        CMobProtoKey::ResetToDefault();
    }
    void TearDown() override
    {
        CMobProtoKey::ResetToDefault();
        GameDataTestBase::TearDown();
    }

    // Loads a file written into the test folder; the error log lines go to *log.
    bool Load(const std::vector<uint8_t>& file, std::string* log = nullptr)
    {
        // Records already in m_nonPlayer are not cleared here, so a test that loads twice calls
        // Clear() itself when it needs an empty start.
        const std::string path = WriteFile("mob_proto", file);
        bool ok = false;
        const std::string errors = CaptureErrors([&] { ok = m_nonPlayer.LoadNonPlayerData(path.c_str()); });
        if (log)
            *log = errors;
        return ok;
    }

    static TMobTable Wolf()
    {
        // Neighbouring stats carry different values so that a getter returning the wrong one
        // fails. The HP of 5000000000 does not fit in 32 bits, whose limit is 4294967295, and so
        // catches a narrowed return type.
        TMobTable mob = MakeMob(101, "Wild Dog", TMobTable::TYPE_MONSTER, TMobTable::RANK_S_PAWN, 12);
        // MakeMob() copies one text into both names; overwriting one of them lets the test see
        // which of the two a getter returns.
        std::strcpy(mob.name, "wild_dog");
        mob.exp = 90;
        mob.maxHP = 5000000000ULL;
        mob.st = 7;
        mob.dx = 9;
        mob.regenCycle = 5;
        mob.regenPercent = 10;
        mob.goldMin = 3;
        mob.goldMax = 8;
        mob.damageMin = 11;
        mob.damageMax = 17;
        mob.damageMultiply = 1.5f;
        mob.color = 0xFF102030;
        mob.aiFlags = TMobTable::AIFLAG_AGGRESSIVE;
        mob.onClickType = 1;
        mob.resists[0] = -20;
        mob.resists[10] = 35;
        return mob;
    }

    CPythonNonPlayer m_nonPlayer;
};

TEST_F(PythonNonPlayerTest, RecordsAnswerEveryQueryByNumber)
{
    std::vector<TMobTable> mobs = {Wolf(), MakeMob(8001, "Stone of Metin", TMobTable::TYPE_STONE, 0, 25),
                                   MakeMob(20300, "Shop Keeper", 1)};
    mobs[2].onClickType = 2;
    ASSERT_TRUE(Load(MobProtoWriter::File(mobs)));
    EXPECT_EQ(m_nonPlayer.GetTableCount(), 3u);

    std::string name;
    ASSERT_TRUE(m_nonPlayer.GetName(101, name));
    EXPECT_EQ(name, "Wild Dog");
    EXPECT_EQ(m_nonPlayer.GetMonsterName(101), "Wild Dog");
    EXPECT_EQ(m_nonPlayer.GetTable(101)->GetName(), "wild_dog");
    uint8_t type = 99;
    ASSERT_TRUE(m_nonPlayer.GetInstanceType(20300, type));
    EXPECT_EQ(type, 1);
    EXPECT_EQ(m_nonPlayer.GetEventType(101), 1);
    EXPECT_EQ(m_nonPlayer.GetEventType(20300), 2);
    EXPECT_EQ(m_nonPlayer.GetMonsterLevel(101), 12u);
    EXPECT_EQ(m_nonPlayer.GetMonsterExp(101), 90u);
    EXPECT_EQ(m_nonPlayer.GetMonsterMaxHP(101), 5000000000ULL);
    EXPECT_EQ(m_nonPlayer.GetMonsterST(101), 7u);
    EXPECT_EQ(m_nonPlayer.GetMonsterDX(101), 9u);
    EXPECT_EQ(m_nonPlayer.GetMobRegenCycle(101), 5u);
    EXPECT_EQ(m_nonPlayer.GetMobRegenPercent(101), 10u);
    EXPECT_EQ(m_nonPlayer.GetMobGoldMin(101), 3u);
    EXPECT_EQ(m_nonPlayer.GetMobGoldMax(101), 8u);
    EXPECT_EQ(m_nonPlayer.GetMonsterDamageMin(101), 11u);
    EXPECT_EQ(m_nonPlayer.GetMonsterDamageMax(101), 17u);
    EXPECT_FLOAT_EQ(m_nonPlayer.GetMonsterDamageMultiply(101), 1.5f);
    EXPECT_EQ(m_nonPlayer.GetMonsterColor(101), 0xFF102030u);
    EXPECT_EQ(m_nonPlayer.GetResist(101, 0), -20);
    EXPECT_EQ(m_nonPlayer.GetMonsterResist(101, 10), 35);
    EXPECT_EQ(m_nonPlayer.GetResist(101, 11), 0);
    EXPECT_TRUE(m_nonPlayer.IsAggressive(101));
    EXPECT_FALSE(m_nonPlayer.IsAggressive(8001));
    EXPECT_TRUE(m_nonPlayer.IsMonsterStone(8001));
    EXPECT_FALSE(m_nonPlayer.IsMonsterStone(101));

    // An unknown number answers the neutral values.
    EXPECT_EQ(m_nonPlayer.GetTable(5), nullptr);
    EXPECT_FALSE(m_nonPlayer.GetName(5, name));
    EXPECT_FALSE(m_nonPlayer.GetInstanceType(5, type));
    EXPECT_EQ(m_nonPlayer.GetMonsterName(5), "");
    EXPECT_EQ(m_nonPlayer.GetMonsterLevel(5), 0u);
    EXPECT_EQ(m_nonPlayer.GetResist(5, 0), 0);
    EXPECT_FALSE(m_nonPlayer.IsMonsterStone(5));
}

TEST_F(PythonNonPlayerTest, FirstRecordOfANumberWins)
{
    TMobTable first = MakeMob(101, "First", 0, 0, 10);
    TMobTable second = MakeMob(101, "Second", 0, 0, 20);
    ASSERT_TRUE(Load(MobProtoWriter::File({first, second})));
    EXPECT_EQ(m_nonPlayer.GetTableCount(), 1u);
    EXPECT_EQ(m_nonPlayer.GetMonsterName(101), "First");
    EXPECT_EQ(m_nonPlayer.GetMonsterLevel(101), 10u);
}

TEST_F(PythonNonPlayerTest, NameWithoutTerminatorEndsAtItsField)
{
    TMobTable mob = MakeMob(7, "");
    // No null is left in the field, so the reader has to stop by length; 49 characters come back
    // and nothing from the fields behind it.
    std::memset(mob.localeName, 'A', sizeof(mob.localeName));
    ASSERT_TRUE(Load(MobProtoWriter::File({mob})));
    EXPECT_EQ(m_nonPlayer.GetMonsterName(7), std::string(49, 'A'));
}

TEST_F(PythonNonPlayerTest, BodyThatIsNotWholeRecordsRegistersNothing)
{
    std::vector<uint8_t> body = MobProtoWriter::Records({MakeMob(1, "a"), MakeMob(2, "b"), MakeMob(3, "c")});
    // Three records of 307 bytes and one stray byte make 922. The message divides that by the
    // claimed count: 922 / 3 is 307 with 1 left over, which gives structSize and structDiff.
    body.push_back(0);
    std::string log;
    EXPECT_FALSE(Load(MobProtoWriter::File(body, 3), &log));
    EXPECT_NE(log.find("CPythonNonPlayer::LoadNonPlayerData: invalid size 922 check data format. structSize 307, "
                       "structDiff 1"),
              std::string::npos)
        << log;
    EXPECT_EQ(m_nonPlayer.GetTableCount(), 0u);

    // With a count of 0 there is nothing to divide by, and both figures are reported as 0.
    EXPECT_FALSE(Load(MobProtoWriter::File(body, 0), &log));
    EXPECT_NE(log.find("invalid size 922 check data format. structSize 0, structDiff 0"), std::string::npos) << log;
}

TEST_F(PythonNonPlayerTest, ElementCountAndRecordsPresentBoundEachOther)
{
    const std::vector<uint8_t> body = MobProtoWriter::Records({MakeMob(1, "a"), MakeMob(2, "b"), MakeMob(3, "c")});
    // The smaller number wins: a count of 2 over three records registers two, and a count of 1000
    // registers the three that exist.
    ASSERT_TRUE(Load(MobProtoWriter::File(body, 2)));
    EXPECT_EQ(m_nonPlayer.GetTableCount(), 2u);
    EXPECT_EQ(m_nonPlayer.GetTable(3), nullptr);

    // Without this the records of the first load would still be there and blur what the second one
    // added.
    m_nonPlayer.Clear();
    ASSERT_TRUE(Load(MobProtoWriter::File(body, 1000)));
    EXPECT_EQ(m_nonPlayer.GetTableCount(), 3u);
}

TEST_F(PythonNonPlayerTest, MalformedFilesAreRefusedWithTheirLine)
{
    // The header is 12 bytes: type at 0, element count at 4, packed size at 8, then the compressed
    // object. Setting byte 11 changes the top byte of the packed size, which makes it at least
    // 0x7F000000, and byte 12 is the first one of the object.
    const std::vector<uint8_t> good = MobProtoWriter::File({MakeMob(1, "a")});
    std::vector<uint8_t> wrongType = good;
    wrongType[0] = 'X';
    std::vector<uint8_t> cutPayload = good;
    cutPayload.erase(cutPayload.end() - 5, cutPayload.end());
    std::vector<uint8_t> hugePackedSize = good;
    hugePackedSize[11] = 0x7F;
    std::vector<uint8_t> corruptPayload = good;
    corruptPayload[12] ^= 0xFF;

    const struct
    {
        const char* name;
        std::vector<uint8_t> file;
        const char* line;
    } cases[] = {
        {"wrong type", wrongType, "invalid Mob proto type"},
        {"type only", {'M', 'M'}, "invalid Mob proto type"},
        {"header cut", {'M', 'M', 'P', 'T', 1, 0, 0}, "has no complete header"},
        {"payload cut", cutPayload, "declares"},
        {"packed size beyond the file", hugePackedSize, "declares"},
        {"payload not a compressed object", corruptPayload, "LZObject"},
        {"other key", MobProtoWriter::File(MobProtoWriter::Records({MakeMob(1, "a")}), {}, {1, 2, 3, 4}),
         "LZObject: key incorrect"},
    };
    for (const auto& c : cases)
    {
        std::string log;
        EXPECT_FALSE(Load(c.file, &log)) << c.name;
        EXPECT_NE(log.find(c.line), std::string::npos) << c.name << ": " << log;
        // The cases share one table without a Clear() between them, so records left behind by a
        // refused file would show here.
        EXPECT_EQ(m_nonPlayer.GetTableCount(), 0u) << c.name;
    }
}

TEST_F(PythonNonPlayerTest, MissingFileIsFalseWithoutAnErrorLine)
{
    std::string log;
    bool ok = true;
    log = CaptureErrors([&] { ok = m_nonPlayer.LoadNonPlayerData(Path("absent/mob_proto").c_str()); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(log, "");
}

TEST_F(PythonNonPlayerTest, KeyComesFromTheKeyFile)
{
    // Comment lines and keys with other names are skipped. The 32 hex digits are 16 bytes in file
    // order, joined four at a time with the low byte first: 00112233 becomes 0x33221100.
    const std::string keyFile = WriteFile("keys.txt", "# the table tools' keys\n"
                                                      "item_proto_key = ffeeddccbbaa99887766554433221100\n"
                                                      "mob_proto_key = 00112233445566778899aabbccddeeff\n");
    ASSERT_TRUE(CMobProtoKey::LoadFromFile(keyFile.c_str()));
    EXPECT_EQ(CMobProtoKey::Get(), (CMobProtoKey::TKey{0x33221100u, 0x77665544u, 0xBBAA9988u, 0xFFEEDDCCu}));
    const std::vector<uint8_t> file = MobProtoWriter::File({MakeMob(1, "a")});
    ASSERT_TRUE(Load(file));

    CMobProtoKey::ResetToDefault();
    m_nonPlayer.Clear();
    EXPECT_FALSE(Load(file));

    // The expected line counts from 1, unlike in the item table messages, and is 0 when the text
    // has no mob_proto_key line at all. The cases are too few digits, characters outside hex
    // behind an empty first line, another key's name alone, and no equals sign.
    const struct
    {
        const char* text;
        int line;
    } bad[] = {
        {"mob_proto_key = 0011", 1},
        {"\nmob_proto_key = 00112233445566778899aabbccddeeZZ", 2},
        {"item_proto_key = 00112233445566778899aabbccddeeff", 0},
        {"mob_proto_key 00112233445566778899aabbccddeeff", 1},
    };
    for (const auto& b : bad)
    {
        int line = 0;
        EXPECT_FALSE(CMobProtoKey::LoadFromText(b.text, &line)) << b.text;
        EXPECT_EQ(line, b.line) << b.text;
        EXPECT_EQ(CMobProtoKey::Get()[0], 0x4D6F6250u) << "a refused file changes nothing";
    }
    std::string log = CaptureErrors([&] { EXPECT_FALSE(CMobProtoKey::LoadFromFile(Path("none.txt").c_str())); });
    EXPECT_NE(log.find("cannot read the key file"), std::string::npos);
    const std::string badFile = WriteFile("bad.txt", "mob_proto_key = 00112233445566778899aabbccddeeZZ\n");
    log = CaptureErrors([&] { EXPECT_FALSE(CMobProtoKey::LoadFromFile(badFile.c_str())); });
    EXPECT_NE(log.find("line 1"), std::string::npos);
    EXPECT_EQ(log.find("eeZZ"), std::string::npos) << "the value is never logged";
}

TEST_F(PythonNonPlayerTest, TablesOfTheProtoWriterToolAreRead)
{
    const std::vector<uint8_t> records = MobProtoWriter::Records({Wolf(), MakeMob(8001, "Stone", 2, 0, 25)});
    std::vector<uint8_t> file;
    // The 2 is a number of records, not of bytes. The loader must accept this second writer's
    // output as well as that of MobProtoWriter.
    ASSERT_TRUE(CProtoWriter::Write(CProtoWriter::FORMAT_MOB, records.data(), 2, CMobProtoKey::Get().data(), file));
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(m_nonPlayer.GetMonsterName(101), "Wild Dog");
    EXPECT_TRUE(m_nonPlayer.IsMonsterStone(8001));
}

TEST_F(PythonNonPlayerTest, ScaleTakesTheLastLineAndSpecularTheFirst)
{
    // Both loaders get the same text, so the two results for 101 differ by rule alone: scale keeps
    // the last line, 1.5, and specular the first, 1.2. The line for 102 has no value, which leaves
    // its scale at the default of 1.
    const std::string text = "101\t1.2\n"
                             "101\t1.5\n"
                             "102\n"
                             "\n"
                             "103\t\t2.0\n"
                             "104\t0.75\textra\r\n";
    const std::string scale = WriteFile("mob_scale.txt", text);
    const std::string specular = WriteFile("mob_specular.txt", text);
    ASSERT_TRUE(m_nonPlayer.LoadMobScale(scale.c_str()));
    ASSERT_TRUE(m_nonPlayer.LoadMobSpecular(specular.c_str()));

    EXPECT_FLOAT_EQ(m_nonPlayer.GetMobScale(101), 1.5f);
    EXPECT_FLOAT_EQ(m_nonPlayer.GetMobScale(104), 0.75f);
    EXPECT_FLOAT_EQ(m_nonPlayer.GetMobScale(102), 1.0f);
    // Tabs are not merged here: the two tabs after 103 enclose an empty field, which reads as 0,
    // and 2.0 lands in a field that is not used.
    EXPECT_FLOAT_EQ(m_nonPlayer.GetMobScale(103), 0.0f) << "an empty field is field 1";

    float value = -1;
    EXPECT_TRUE(m_nonPlayer.GetSpecularValue(101, value));
    EXPECT_FLOAT_EQ(value, 1.2f);
    // An unknown number also returns true, with 0; GetSpecularEntry() is the call that shows
    // whether an entry exists.
    EXPECT_TRUE(m_nonPlayer.GetSpecularValue(999, value));
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(m_nonPlayer.GetSpecularEntry(999), nullptr);
    ASSERT_NE(m_nonPlayer.GetSpecularEntry(104), nullptr);

    EXPECT_FALSE(m_nonPlayer.LoadMobScale(Path("none.txt").c_str()));
    EXPECT_FALSE(m_nonPlayer.LoadMobSpecular(Path("none.txt").c_str()));
    EXPECT_FLOAT_EQ(m_nonPlayer.GetMobScale(101), 1.5f) << "a missing file keeps the table";
}

TEST_F(PythonNonPlayerTest, NpcWearPrefersTheMapSectionThenAll)
{
    // A line is a number, a section and seven parts, nine fields in all. 20301 has eight and is
    // dropped, and 20302 is dropped whole because its first part is above 7.
    const std::string path = WriteFile("npc_wear.txt", "# vnum\tmap\tparts\n"
                                                       "20300\tmap_a\t1\t2\t3\t4\t5\t6\t7\n"
                                                       "20300\tall\t3\t20\t30\t40\t50\t60\t70\n"
                                                       "20300\tmap_a\t0\t0\t0\t0\t0\t0\t0\n"
                                                       "20301\tall\t1\t2\t3\t4\t5\t6\n"
                                                       "20302\tall\t8\t2\t3\t4\t5\t6\t7\n"
                                                       "20303\tall\t-1\t2\t3\t4\t5\t6\t7\n"
                                                       "#20304\tall\t1\t2\t3\t4\t5\t6\t7\n"
                                                       "20305\t\tall\t\t7\t2\t3\t4\t5\t6\t9\n");
    ASSERT_TRUE(m_nonPlayer.LoadNPCWear(path.c_str()));

    EXPECT_EQ(m_nonPlayer.GetNPCWear(20300, 0, "map_a"), 1) << "the first line of a section wins";
    EXPECT_EQ(m_nonPlayer.GetNPCWear(20300, 6, "map_a"), 7);
    EXPECT_EQ(m_nonPlayer.GetNPCWear(20300, 0, "map_b"), 3);
    EXPECT_EQ(m_nonPlayer.GetNPCWear(20300, 7, "map_a"), -1);
    EXPECT_EQ(m_nonPlayer.GetNPCWear(20301, 0, "map_b"), -1) << "8 fields";
    EXPECT_EQ(m_nonPlayer.GetNPCWear(20302, 1, "map_b"), -1) << "first value above 7";
    // -1 is also the answer for nothing found, so the next check reads part 1 to show that the
    // line was kept.
    EXPECT_EQ(m_nonPlayer.GetNPCWear(20303, 0, "map_b"), -1) << "-1 is a value";
    EXPECT_EQ(m_nonPlayer.GetNPCWear(20303, 1, "map_b"), 2);
    EXPECT_EQ(m_nonPlayer.GetNPCWear(20304, 0, "map_b"), -1);
    EXPECT_EQ(m_nonPlayer.GetNPCWear(20305, 6, "map_b"), 9) << "runs of tabs are one separator";

    // A new read starts from an empty table, even when the file is missing.
    const std::string other = WriteFile("npc_wear2.txt", "1\tall\t1\t1\t1\t1\t1\t1\t1\n");
    ASSERT_TRUE(m_nonPlayer.LoadNPCWear(other.c_str()));
    EXPECT_EQ(m_nonPlayer.GetNPCWear(20300, 0, "map_b"), -1);
    // Unlike scale and specular, a failed read here leaves the table empty.
    EXPECT_FALSE(m_nonPlayer.LoadNPCWear(Path("none.txt").c_str()));
    EXPECT_EQ(m_nonPlayer.GetNPCWear(1, 0, "map_b"), -1);
}

TEST_F(PythonNonPlayerTest, ClearEmptiesEveryTable)
{
    ASSERT_TRUE(Load(MobProtoWriter::File({Wolf()})));
    // The loaded 2 differs from the default of 1, so reading 1 after Clear() proves the entry is
    // gone.
    ASSERT_TRUE(m_nonPlayer.LoadMobScale(WriteFile("s.txt", "101\t2\n").c_str()));
    ASSERT_TRUE(m_nonPlayer.LoadMobSpecular(WriteFile("p.txt", "101\t2\n").c_str()));
    ASSERT_TRUE(m_nonPlayer.LoadNPCWear(WriteFile("w.txt", "101\tall\t1\t1\t1\t1\t1\t1\t1\n").c_str()));
    m_nonPlayer.Clear();
    EXPECT_EQ(m_nonPlayer.GetTableCount(), 0u);
    EXPECT_FLOAT_EQ(m_nonPlayer.GetMobScale(101), 1.0f);
    EXPECT_EQ(m_nonPlayer.GetSpecularEntry(101), nullptr);
    EXPECT_EQ(m_nonPlayer.GetNPCWear(101, 0, "x"), -1);
}
} // namespace
