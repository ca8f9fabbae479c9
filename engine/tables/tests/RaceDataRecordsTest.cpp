/*
 * Checks the readers and writers for attaching, collision, attack and motion attack records.
 * LoadText turns a text into a loader placed on a chosen group, a Load function fills a record
 * from it, and a Save function writes a record through WrittenText. The cases cover required and
 * optional keys, where the loader's cursor stands after a failure, and the fixed text layout. The
 * last test joins both directions by reading back what was written. Collision data and the text
 * loader system are shared by the tests and released once at the end.
 */
#include "tables/RaceDataRecords.h"

#include "base/tests/RecordText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// GoogleTest calls this after the tests have run, not after each one, so collision data made in a
// test stays allocated until then.
void CRecordPools::TearDown()
{
    DeleteAllCollisionData();
    CTextFileLoader::DestroySystem();
}

namespace
{
// Registration happens while the program's globals are initialised, before the tests start.
// GoogleTest takes ownership of the environment, so this pointer must not be deleted.
const auto* const g_pools = ::testing::AddGlobalTestEnvironment(new CRecordPools);

using namespace NRaceData;

// One group for each of the types 1, 2 and 3, each with its own kind of payload, and one of type
// 5, which has none. The last group still carries an ObjectScriptName, so a reader that goes by
// the key and not by the type would be caught.
const char kAttachingText[] = R"(
Group AttachingData
{
    AttachingDataCount 4
    Group AttachingData00
    {
        AttachingDataType 1
        isAttaching 1
        AttachingModelIndex 2
        AttachingBoneName "Bip01 Head"
        CollisionType 3
        SphereDataCount 2
        Group SphereData00
        {
            Radius 10.5
            Position 1 2 3
        }
        Group SphereData01
        {
            Radius 20
            Position -4 -5 -6
        }
    }
    Group AttachingData01
    {
        AttachingDataType 2
        isAttaching 0
        AttachingModelIndex 0
        AttachingBoneName "Bip01"
        EffectScriptName "d:/effect/glow.mse"
        EffectPosition 1 2 3
    }
    Group AttachingData02
    {
        AttachingDataType 3
        isAttaching 1
        AttachingModelIndex 1
        AttachingBoneName "hand"
        ObjectScriptName "object/shield.msm"
    }
    Group AttachingData03
    {
        AttachingDataType 5
        isAttaching 1
        AttachingModelIndex 4
        AttachingBoneName "tail"
        ObjectScriptName "ignored.msm"
    }
}
)";

TEST(RaceDataRecords, AttachingDataOfEveryType)
{
    // Group names are looked up in lower case although the text writes them in mixed case.
    auto loader = LoadText(kAttachingText, {"attachingdata"});
    std::vector<SAttachingData> records;
    ASSERT_TRUE(LoadAttachingData(*loader, records));
    ASSERT_EQ(records.size(), 4u);

    EXPECT_EQ(records[0].dwType, ATTACHING_DATA_TYPE_COLLISION_DATA);
    EXPECT_EQ(records[0].isAttaching, 1);
    EXPECT_EQ(records[0].dwAttachingModelIndex, 2u);
    EXPECT_EQ(records[0].strAttachingBoneName, "Bip01 Head");
    ASSERT_NE(records[0].pCollisionData, nullptr);
    EXPECT_EQ(records[0].pCollisionData->iCollisionType, 3);
    ASSERT_EQ(records[0].pCollisionData->SphereDataVector.size(), 2u);
    EXPECT_EQ(records[0].pCollisionData->SphereDataVector[0].GetData().radius, 10.5f);
    // The second sphere has its own radius and position, so reading the first group twice would
    // fail here.
    EXPECT_EQ(records[0].pCollisionData->SphereDataVector[1].GetData().center, glm::vec3(-4, -5, -6));
    // The type decides which payload pointer is set; the others stay null and have to be checked
    // before use.
    EXPECT_EQ(records[0].pEffectData, nullptr);

    ASSERT_NE(records[1].pEffectData, nullptr);
    EXPECT_EQ(records[1].pEffectData->strFileName, "d:/effect/glow.mse");
    EXPECT_EQ(records[1].pEffectData->v3Position, D3DXVECTOR3(1, 2, 3));
    // The rotation is optional.
    EXPECT_EQ(records[1].pEffectData->v3Rotation, D3DXVECTOR3(0, 0, 0));

    ASSERT_NE(records[2].pObjectData, nullptr);
    EXPECT_EQ(records[2].pObjectData->strFileName, "object/shield.msm");

    // An unknown type reads its four keys and nothing else.
    EXPECT_EQ(records[3].dwType, 5u);
    EXPECT_EQ(records[3].strAttachingBoneName, "tail");
    EXPECT_EQ(records[3].pCollisionData, nullptr);
    EXPECT_EQ(records[3].pEffectData, nullptr);
    EXPECT_EQ(records[3].pObjectData, nullptr);
}

// Each case breaks one thing. Type 7 is used where the payload should play no part, so the count
// or the missing key alone causes the failure. The huge count has no groups behind it, and the
// reader has to return false rather than build two billion records.
TEST(RaceDataRecords, AttachingDataFailures)
{
    struct Case
    {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"count above the groups",
         "AttachingDataCount 2\nGroup AttachingData00\n{\nAttachingDataType 7\nisAttaching 0\n"
         "AttachingModelIndex 0\nAttachingBoneName b\n}\n"},
        {"no count", "Group AttachingData00\n{\nAttachingDataType 7\n}\n"},
        {"negative count", "AttachingDataCount -1\n"},
        {"huge count", "AttachingDataCount 2000000000\n"},
        {"missing bone name", "AttachingDataCount 1\nGroup AttachingData00\n{\nAttachingDataType 7\nisAttaching 0\n"
                              "AttachingModelIndex 0\n}\n"},
        {"sphere position of two numbers",
         "AttachingDataCount 1\nGroup AttachingData00\n{\nAttachingDataType 1\nisAttaching 0\n"
         "AttachingModelIndex 0\nAttachingBoneName b\nCollisionType 0\nSphereDataCount 1\n"
         "Group SphereData00\n{\nRadius 1\nPosition 1 2\n}\n}\n"},
        {"effect without script", "AttachingDataCount 1\nGroup AttachingData00\n{\nAttachingDataType 2\nisAttaching 0\n"
                                  "AttachingModelIndex 0\nAttachingBoneName b\n}\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The wrapper puts Marker after the broken text, directly inside Outer. In the sphere case
        // the failure lies two groups further down, so the reader has to step out of SphereData00
        // and AttachingData00 before Marker can be found.
        const std::string text = std::string("Group Outer\n{\n") + c.text + "Marker 1\n}\n";
        auto loader = LoadText(text, {"outer"});
        std::vector<SAttachingData> records;
        EXPECT_FALSE(LoadAttachingData(*loader, records));
        // Whatever failed, the cursor is back on the group the reading started from.
        int32_t marker = 0;
        EXPECT_TRUE(loader->GetTokenInteger("marker", &marker));
    }
}

TEST(RaceDataRecords, CollisionDataWithoutSpheres)
{
    auto loader = LoadText("CollisionType 1\nSphereDataCount 0\n");
    SCollisionData data;
    // The vector starts with three spheres, so the check for an empty one shows that the reader
    // replaces old contents and does not add to them.
    data.SphereDataVector.resize(3);
    ASSERT_TRUE(LoadCollisionData(*loader, data));
    EXPECT_EQ(data.iCollisionType, 1);
    EXPECT_TRUE(data.SphereDataVector.empty());
}

// AttackType and HitLimitCount may be missing and are then 0. The second text lacks only
// ExternalForce, which is enough to make the load fail.
TEST(RaceDataRecords, AttackDataDefaultsAndRequiredKeys)
{
    SAttackData data;
    ASSERT_TRUE(
        LoadAttackData(*LoadText("HittingType 1\nStiffenTime 0.5\nInvisibleTime 0.25\nExternalForce 40\n"), data));
    EXPECT_EQ(data.iAttackType, 0);
    EXPECT_EQ(data.iHitLimitCount, 0);
    EXPECT_EQ(data.iHittingType, 1);
    EXPECT_EQ(data.fStiffenTime, 0.5f);
    EXPECT_EQ(data.fInvisibleTime, 0.25f);
    EXPECT_EQ(data.fExternalForce, 40.0f);

    // A false result does not mean an untouched record, so a caller must not go on using the old
    // values after a failure.
    SAttackData partial;
    EXPECT_FALSE(
        LoadAttackData(*LoadText("AttackType 3\nHittingType 1\nStiffenTime 0.5\nInvisibleTime 0.25\n"), partial));
    // Keys read before the failure stay.
    EXPECT_EQ(partial.iAttackType, 3);
    EXPECT_EQ(partial.fInvisibleTime, 0.25f);
}

// Holds just the four required attack keys, so the motion tests can add or leave out the remaining
// ones.
const char kAttackKeys[] = "HittingType 2\nStiffenTime 0.1\nInvisibleTime 0.2\nExternalForce 0.3\n";

// Hit windows come in two forms. Without HitDataCount the group itself describes a single hit;
// with it, that many child groups are read, one hit each.
TEST(RaceDataRecords, MotionAttackDataForms)
{
    // The old key for the motion type, and one hit window described by the group itself.
    SMotionAttackData single;
    ASSERT_TRUE(LoadMotionAttackData(*LoadText(std::string(kAttackKeys) + "AttackingType 2\nAttackingStartTime 0.5\n"
                                                                          "AttackingEndTime 0.75\nWeaponLength 120\n"),
                                     single));
    // The text has AttackingType and no MotionType, so the old key alone is enough.
    EXPECT_EQ(single.iMotionType, 2);
    EXPECT_EQ(single.iHittingType, 2);
    ASSERT_EQ(single.HitDataContainer.size(), 1u);
    EXPECT_EQ(single.HitDataContainer[0].fAttackStartTime, 0.5f);
    EXPECT_EQ(single.HitDataContainer[0].fWeaponLength, 120.0f);
    // The bone name is optional and stays empty when the key is missing.
    EXPECT_EQ(single.HitDataContainer[0].strBoneName, "");

    // Hit data groups are taken by position, whatever their names.
    SMotionAttackData counted;
    ASSERT_TRUE(LoadMotionAttackData(*LoadText(std::string(kAttackKeys) +
                                               "MotionType 1\nMotionType 9\nHitDataCount 2\n"
                                               "Group First\n{\nAttackingStartTime 1\nAttackingEndTime 2\n"
                                               "AttackingBone sword\n}\n"
                                               "Group Whatever\n{\nAttackingStartTime 3\nAttackingEndTime 4\n}\n"),
                                     counted));
    // MotionType appears twice, as 1 and then 9, and the first one counts.
    EXPECT_EQ(counted.iMotionType, 1);
    ASSERT_EQ(counted.HitDataContainer.size(), 2u);
    EXPECT_EQ(counted.HitDataContainer[0].strBoneName, "sword");
    EXPECT_EQ(counted.HitDataContainer[1].fAttackEndTime, 4.0f);

    struct Case
    {
        const char* name;
        std::string text;
    };
    // Each text leaves out one required part. The third promises two hits but has one group, so a
    // short list is an error and is not accepted as it is.
    const Case failures[] = {
        {"no motion type", std::string(kAttackKeys) + "AttackingStartTime 0\nAttackingEndTime 1\n"},
        {"no attack keys", "MotionType 1\nAttackingStartTime 0\nAttackingEndTime 1\n"},
        {"fewer groups than counted", std::string(kAttackKeys) +
                                          "MotionType 1\nHitDataCount 2\n"
                                          "Group A\n{\nAttackingStartTime 1\nAttackingEndTime 2\n}\n"},
        {"single hit without end time", std::string(kAttackKeys) + "MotionType 1\nAttackingStartTime 0\n"},
    };
    for (const Case& c : failures)
    {
        SCOPED_TRACE(c.name);
        SMotionAttackData data;
        EXPECT_FALSE(LoadMotionAttackData(*LoadText(c.text), data));
    }
}

// The list is read as a flat run of numbers, seven per entry: a time and two positions. Line
// breaks mean nothing, so the entry at 0.25 may span two lines. The text holds 24 numbers, which
// makes three entries and a tail of three.
TEST(RaceDataRecords, HitPositionsAreTakenSevenAtATime)
{
    SHitData hit;
    ASSERT_TRUE(hit.LoadHitData(*LoadText("AttackingStartTime 0\nAttackingEndTime 1\nList HitPosition\n{\n"
                                          "0.5 1 2 3 4 5 6\n0.25 7 8 9\n10 11 12\n0.5 -1 -2 -3 -4 -5 -6\n"
                                          "0.75 1 1\n}\n")));
    // The two groups at 0.5 make one entry holding the later positions; the incomplete tail
    // is ignored.
    ASSERT_EQ(hit.mapHitPosition.size(), 2u);
    // The map is ordered by time, so 0.25 comes first although 0.5 stands before it in the text.
    auto first = hit.mapHitPosition.begin();
    EXPECT_EQ(first->first, 0.25f);
    // The three numbers right after the time go to v3SecondPosition and the last three to
    // v3FirstPosition. The order in the text is the reverse of what the field names suggest, and a
    // writer has to follow it too.
    EXPECT_EQ(first->second.v3SecondPosition, D3DXVECTOR3(7, 8, 9));
    EXPECT_EQ(first->second.v3FirstPosition, D3DXVECTOR3(10, 11, 12));
    // Times are looked up as exact floats; 0.5 and 0.25 have exact binary forms, so the search
    // cannot miss through rounding.
    const SHitTimePosition& later = hit.mapHitPosition.at(0.5f);
    EXPECT_EQ(later.v3SecondPosition, D3DXVECTOR3(-1, -2, -3));
    EXPECT_EQ(later.v3FirstPosition, D3DXVECTOR3(-4, -5, -6));
}

// The expected text is compared byte for byte, so any change of padding, key order or number
// format fails here. Keys are padded to 21 characters and floats have six decimals.
TEST(RaceDataRecords, WritersUseTheFixedLayout)
{
    SAttackData attack;
    attack.iAttackType = 1;
    attack.iHittingType = 2;
    attack.fStiffenTime = 0.5f;
    attack.fInvisibleTime = 0.25f;
    attack.fExternalForce = 30.0f;
    attack.iHitLimitCount = 5;
    // The second argument is the nesting depth: 1 puts four spaces before each line, and 0 below
    // puts none.
    EXPECT_EQ(WrittenText([&](FILE* f) { SaveAttackData(f, 1, attack); }), "    AttackType           1\n"
                                                                           "    HittingType          2\n"
                                                                           "    StiffenTime          0.500000\n"
                                                                           "    InvisibleTime        0.250000\n"
                                                                           "    ExternalForce        30.000000\n"
                                                                           "    HitLimitCount        5\n");

    SCollisionData collision;
    collision.iCollisionType = 1;
    collision.SphereDataVector.resize(1);
    collision.SphereDataVector[0].GetData().radius = 2;
    collision.SphereDataVector[0].GetData().center = {1, 2, 3};
    // Inside a sphere group the keys are padded to 17 characters after the four-space indent, so
    // their values start in the same column as those of the outer keys, since 4 + 17 = 21.
    EXPECT_EQ(WrittenText([&](FILE* f) { SaveCollisionData(f, 0, collision); }),
              "CollisionType        1\n"
              "\n"
              "SphereDataCount      1\n"
              "Group SphereData00\n"
              "{\n"
              "    Radius           2.000000\n"
              "    Position         1.000000 2.000000 3.000000\n"
              "}\n");
}

TEST(RaceDataRecords, WrittenTextReadsBackToTheSameRecords)
{
    auto source = LoadText(kAttachingText, {"attachingdata"});
    std::vector<SAttachingData> records;
    ASSERT_TRUE(LoadAttachingData(*source, records));
    // The records are written at depth 0 without an enclosing group, so the text is loaded again
    // with no group path.
    const std::string written = WrittenText([&](FILE* f) { SaveAttachingData(f, 0, records); });
    std::vector<SAttachingData> again;
    ASSERT_TRUE(LoadAttachingData(*LoadText(written), again));
    ASSERT_EQ(again.size(), records.size());
    // Compares the four keys that every type has. For the record of type 5 nothing more is kept,
    // so its ignored script name is not expected back; the payloads of the others are checked
    // after the loop.
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(again[i].dwType, records[i].dwType);
        EXPECT_EQ(again[i].isAttaching, records[i].isAttaching);
        EXPECT_EQ(again[i].dwAttachingModelIndex, records[i].dwAttachingModelIndex);
        EXPECT_EQ(again[i].strAttachingBoneName, records[i].strAttachingBoneName);
    }
    ASSERT_EQ(again[0].pCollisionData->SphereDataVector.size(), 2u);
    EXPECT_EQ(again[0].pCollisionData->SphereDataVector[0].GetData().radius, 10.5f);
    EXPECT_EQ(again[0].pCollisionData->SphereDataVector[1].GetData().center, glm::vec3(-4, -5, -6));
    EXPECT_EQ(again[1].pEffectData->v3Position, D3DXVECTOR3(1, 2, 3));
    EXPECT_EQ(again[2].pObjectData->strFileName, "object/shield.msm");

    SMotionAttackData motion;
    motion.iHittingType = 1;
    motion.fStiffenTime = 0.1f;
    motion.fInvisibleTime = 0.2f;
    motion.fExternalForce = 12.5f;
    motion.iMotionType = 3;
    motion.HitDataContainer.resize(2);
    // These times and the force of 12.5 need no more than six decimals and have exact binary
    // forms, so they survive the trip through text and can be compared without a tolerance.
    motion.HitDataContainer[0].fAttackStartTime = 0.125f;
    motion.HitDataContainer[0].fAttackEndTime = 0.5f;
    motion.HitDataContainer[0].strBoneName = "equip_right";
    motion.HitDataContainer[0].fWeaponLength = 100;
    // The first triple is v3FirstPosition and the second v3SecondPosition, as the checks below
    // show. Since the reader takes them from the text in reverse, a writer that put the first
    // position first would swap the two.
    motion.HitDataContainer[0].mapHitPosition[0.25f] = {{1, 2, 3}, {4, 5, 6}};
    motion.HitDataContainer[0].mapHitPosition[0.375f] = {{-1, -2, -3}, {-4, -5, -6}};
    // The second hit has no bone name and no positions, so it shows that an almost empty hit can
    // also be written and read back.
    motion.HitDataContainer[1].fAttackEndTime = 1;
    const std::string motionText = WrittenText([&](FILE* f) { SaveMotionAttackData(f, 1, motion); });
    SMotionAttackData read;
    ASSERT_TRUE(LoadMotionAttackData(*LoadText(motionText), read));
    EXPECT_EQ(read.iMotionType, 3);
    EXPECT_EQ(read.fExternalForce, 12.5f);
    ASSERT_EQ(read.HitDataContainer.size(), 2u);
    const SHitData& hit = read.HitDataContainer[0];
    EXPECT_EQ(hit.strBoneName, "equip_right");
    EXPECT_EQ(hit.fWeaponLength, 100.0f);
    ASSERT_EQ(hit.mapHitPosition.size(), 2u);
    EXPECT_EQ(hit.mapHitPosition.at(0.25f).v3FirstPosition, D3DXVECTOR3(1, 2, 3));
    EXPECT_EQ(hit.mapHitPosition.at(0.25f).v3SecondPosition, D3DXVECTOR3(4, 5, 6));
    EXPECT_EQ(hit.mapHitPosition.at(0.375f).v3SecondPosition, D3DXVECTOR3(-4, -5, -6));
    EXPECT_EQ(read.HitDataContainer[1].fAttackEndTime, 1.0f);
}
} // namespace
