// Fly scripts: the top-level launch and flight keys with their defaults, the attached effects
// read from "AttachData" groups, effect names taken relative to the script's folder, and the
// writer whose output reads back the same.
#include "actor/FlyingData.h"

#include "EffectScripts.h"
#include "RaceFileFixture.h"

#include "model/EffectManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace
{
// Fly scripts are written to disk, loaded into a CFlyingData and compared field by field; the
// saving test goes the other way and loads its own output into a second record. Effects named by a
// script are also looked up in a live effect manager, since loading one has to register them. The
// remaining tests edit the attachment list directly. Log output and saved files are captured as
// plain text, so that the tests can search them and count matches.
std::string Captured(const std::function<void()>& run)
{
    ::testing::internal::CaptureStderr();
    run();
    return ::testing::internal::GetCapturedStderr();
}

// Binary mode leaves line ends as they were written, so searches for text with a newline are
// exact. A file that cannot be opened gives an empty string.
std::string ReadWhole(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t CountOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    // The search moves on by one character after each match, so overlapping matches are counted as
    // well.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class FlyingDataTest : public CRaceFileFixture
{
protected:
    void TearDown() override
    {
        m_effects.reset();
        CEffectManager::DestroySystem();
        CRaceFileFixture::TearDown();
    }

    // The default name lies in the folder fx, so a relative effect name such as trail.mse is
    // expected to become fx/trail.mse.
    bool Load(const std::string& text, const std::string& name = "fx/arrow.msf")
    {
        WriteFile(name, text);
        return m_data.LoadScriptFile(name.c_str());
    }

    // The id is computed from the given name, so callers pass the full path that the loaded record
    // should hold, not the short name in the script.
    bool IsRegistered(const std::string& effectFile) const
    {
        CEffectData* found = nullptr;
        return m_effects->GetEffectData(CEffectManager::GetEffectID(effectFile.c_str()), &found);
    }

    // Built with the fixture object, so the manager is ready before a test loads anything.
    std::unique_ptr<CEffectManager> m_effects = std::make_unique<CEffectManager>();
    CFlyingData m_data;
};

TEST_F(FlyingDataTest, OnlyTheRequiredKeysGiveTheDefaults)
{
    WriteFile("fx/arrow.msf", "InitialVelocity 1500\nRange 2500\n");
    // The request uses capitals and a backslash; the record must keep the lower-case name with a
    // slash, because effect names are resolved against its folder.
    ASSERT_TRUE(m_data.LoadScriptFile("FX\\Arrow.MSF"));
    EXPECT_EQ(m_data.fileName, "fx/arrow.msf");
    EXPECT_FLOAT_EQ(m_data.initialVelocity, 1500.0f);
    EXPECT_FLOAT_EQ(m_data.range, 2500.0f);
    EXPECT_FALSE(m_data.homing);
    EXPECT_FLOAT_EQ(m_data.homingMaxAngle, 0.0f);
    // Of the defaults checked here, this is the only one that is not zero, false or empty.
    EXPECT_FLOAT_EQ(m_data.bombRange, 10.0f);
    EXPECT_TRUE(m_data.bombEffectName.empty());
    EXPECT_EQ(m_data.bombEffectId, 0u);
    EXPECT_EQ(m_data.GetAttachmentCount(), 0u);
    EXPECT_FALSE(m_data.spreading);
    EXPECT_EQ(m_data.pierceCount, 0);
}

TEST_F(FlyingDataTest, ReadsEveryTopLevelKeyInAnyCase)
{
    // The keys are spelled in mixed, upper and lower case on purpose, and the flag value 2 shows
    // that a flag need not be exactly 1 to count as set.
    ASSERT_TRUE(Load("spreadingflag 1\nMAINTAINPARALLELFLAG 2\nInitialVelocity 900\nConeAngle 15\nRollAngle 30\n"
                     "AngularVelocity 1 2 3\nGravity -98.5\nHitOnBackground 1\nHitOnAnotherMonster 1\nPierceCount 3\n"
                     "CollisionSphereRadius 40\nBombRange 25\nHomingFlag 1\nHomingStartTime 0.25\nHomingMaxAngle 190\n"
                     "Range 800\nAcceleration 4 5 6\n"));
    EXPECT_TRUE(m_data.spreading);
    EXPECT_TRUE(m_data.maintainParallel);
    EXPECT_FLOAT_EQ(m_data.coneAngle, 15.0f);
    EXPECT_FLOAT_EQ(m_data.rollAngle, 30.0f);
    EXPECT_FLOAT_EQ(m_data.angularVelocity.y, 2.0f);
    EXPECT_FLOAT_EQ(m_data.gravity, -98.5f);
    EXPECT_TRUE(m_data.hitOnBackground);
    EXPECT_TRUE(m_data.hitOnAnotherMonster);
    EXPECT_EQ(m_data.pierceCount, 3);
    // The script gives 40, yet the field stays 0: the loader does not take this key over. Saving
    // and reading back shows the same.
    EXPECT_FLOAT_EQ(m_data.collisionSphereRadius, 0.0f);
    EXPECT_FLOAT_EQ(m_data.bombRange, 25.0f);
    EXPECT_TRUE(m_data.homing);
    EXPECT_FLOAT_EQ(m_data.homingStartTime, 0.25f);
    // Angles above 180 are kept and not clamped.
    EXPECT_FLOAT_EQ(m_data.homingMaxAngle, 190.0f);
    EXPECT_FLOAT_EQ(m_data.acceleration.z, 6.0f);
}

TEST_F(FlyingDataTest, VectorsNeedExactlyThreeValues)
{
    // A vector with too few values is ignored as a whole, so x stays 0 and does not become 7. The
    // load itself still succeeds.
    ASSERT_TRUE(Load("InitialVelocity 100\nRange 100\nAngularVelocity 7 8\nAcceleration 1 2\n"));
    EXPECT_FLOAT_EQ(m_data.angularVelocity.x, 0.0f);
    EXPECT_FLOAT_EQ(m_data.angularVelocity.y, 0.0f);
    EXPECT_FLOAT_EQ(m_data.acceleration.x, 0.0f);
    EXPECT_FLOAT_EQ(m_data.acceleration.y, 0.0f);
}

TEST_F(FlyingDataTest, RefusesAFileWithoutVelocityOrRange)
{
    struct Case
    {
        const char* text;
        bool spreadingKept;
    };
    // The order of the cases matters because they share one record. A missing key fails the load
    // after the flag was read, so true stays. The last script sets no flag, but the record still
    // holds true from the case before, so false shows that it was cleared.
    const Case cases[] = {
        {"SpreadingFlag 1\nRange 100\n", true},
        {"SpreadingFlag 1\nInitialVelocity 100\n", true},
        {"Group AttachData\n{\n", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_FALSE(Load(c.text)) << c.text;
        EXPECT_EQ(m_data.spreading, c.spreadingKept) << c.text;
        EXPECT_EQ(m_data.GetAttachmentCount(), 0u) << c.text;
    }
    EXPECT_FALSE(m_data.LoadScriptFile("fx/missing.msf"));
    EXPECT_FALSE(m_data.spreading);
}

TEST_F(FlyingDataTest, ALoadReplacesThePreviousContent)
{
    // The record is filled with values the next script does not mention, so they can only return
    // to zero if the load clears them.
    m_data.AppendAttachment(1, "old.mse", 0.0f, 0.0f, 0.0f);
    m_data.homingMaxAngle = 45.0f;
    m_data.gravity = 5.0f;
    ASSERT_TRUE(Load("InitialVelocity 100\nRange 100\n"));
    EXPECT_EQ(m_data.GetAttachmentCount(), 0u);
    EXPECT_FLOAT_EQ(m_data.gravity, 0.0f);
    EXPECT_FLOAT_EQ(m_data.homingMaxAngle, 0.0f);
}

TEST_F(FlyingDataTest, ReadsAttachmentsAndSkipsOtherGroups)
{
    WriteFile("fx/trail.mse", kLightEffect);
    WriteFile("d:/effect/spark.mse", kLightEffect);
    const std::string text = "InitialVelocity 100\nRange 100\n"
                             "Group AttachData\n{\nType 1\nFlyType 3\nAttachFile \"trail.mse\"\nTailFlag 1\n"
                             "TailColor 4294901760\nTailLength 0.5\nTailSize 4\nTailShapeRect 1\nRoll 90\nDistance 2\n"
                             "Period 0.75\nAmplitude 12\n}\n"
                             "Group Extra\n{\nType 1\n}\n"
                             "Group AttachData\n{\nFlyType 1\nAttachFile \"trail.mse\"\n}\n"
                             "Group attachdata\n{\nType 1\nFlyType 2\nAttachFile \"d:/effect/spark.mse\"\nTailFlag 0\n"
                             "TailColor 255\nTailSize 99\nDistance 30\n}\n";
    bool loaded = false;
    // The log is captured because a refused group does not fail the load; the warning is the only
    // outward sign of it.
    const std::string log = Captured([&] { loaded = Load(text); });
    ASSERT_TRUE(loaded);
    EXPECT_EQ(CountOf(log, "CFlyingData::LoadScriptFile Wrong Data : fx/arrow.msf"), 1u) << log;

    // The group Extra and the AttachData group without a Type add nothing. The last group counts
    // although its name is in lower case, which makes two attachments out of four groups.
    ASSERT_EQ(m_data.GetAttachmentCount(), 2u);
    const SFlyAttachment& first = *m_data.GetAttachment(0);
    EXPECT_EQ(first.flyType, 3);
    EXPECT_EQ(first.fileName, "fx/trail.mse");
    EXPECT_TRUE(first.hasTail);
    // 4294901760 is too large for a signed 32-bit number, so the colour has to be read as unsigned
    // to give 0xFFFF0000.
    EXPECT_EQ(first.tailColor, 0xFFFF0000u);
    EXPECT_FLOAT_EQ(first.tailLength, 0.5f);
    EXPECT_FLOAT_EQ(first.tailSize, 4.0f);
    EXPECT_TRUE(first.tailRectShape);
    EXPECT_FLOAT_EQ(first.roll, 90.0f);
    EXPECT_FLOAT_EQ(first.period, 0.75f);
    EXPECT_FLOAT_EQ(first.amplitude, 12.0f);

    // Tail settings count only with the tail flag; a name with a drive is kept as written.
    const SFlyAttachment& second = *m_data.GetAttachment(1);
    EXPECT_EQ(second.fileName, "d:/effect/spark.mse");
    EXPECT_FALSE(second.hasTail);
    // The group asks for colour 255 and size 99, but its tail flag is 0, so opaque white and 10
    // stay.
    EXPECT_EQ(second.tailColor, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(second.tailSize, 10.0f);
    EXPECT_FLOAT_EQ(second.distance, 30.0f);

    // Both effects are found under the names stored in the attachments, the first with the
    // script's folder put in front.
    EXPECT_TRUE(IsRegistered("fx/trail.mse"));
    EXPECT_TRUE(IsRegistered("d:/effect/spark.mse"));
}

TEST_F(FlyingDataTest, BombEffectIsRelativeToTheScriptFolderAndKeyed)
{
    WriteFile("fx/boom.mse", kLightEffect);
    ASSERT_TRUE(Load("InitialVelocity 100\nRange 100\nBombEffect \"boom.mse\"\n"));
    // The script names boom.mse alone; the folder fx comes from the script's own path.
    EXPECT_EQ(m_data.bombEffectName, "fx/boom.mse");
    EXPECT_EQ(m_data.bombEffectId, CEffectManager::GetEffectID("fx/boom.mse"));
    EXPECT_TRUE(IsRegistered("fx/boom.mse"));

    ASSERT_TRUE(Load("InitialVelocity 100\nRange 100\nBombEffect \"\"\n"));
    // The name stays empty and does not become the bare folder, and the effect of the first load
    // is gone. Id 0 means that there is no bomb effect.
    EXPECT_TRUE(m_data.bombEffectName.empty());
    EXPECT_EQ(m_data.bombEffectId, 0u);
}

TEST_F(FlyingDataTest, SetBombEffectNormalisesRegistersAndKeys)
{
    WriteFile("fx/boom.mse", kLightEffect);
    // The setter turns the name into lower case with slashes, as loading does, so both ways lead
    // to the same id. It adds no folder, so the caller gives the full path.
    m_data.SetBombEffect("FX\\Boom.MSE");
    EXPECT_EQ(m_data.bombEffectName, "fx/boom.mse");
    EXPECT_EQ(m_data.bombEffectId, CEffectManager::GetEffectID("fx/boom.mse"));
    EXPECT_TRUE(IsRegistered("fx/boom.mse"));

    m_data.SetBombEffect("");
    EXPECT_EQ(m_data.bombEffectId, 0u);
    // An effect is set again so that Clear has a name and an id to drop.
    m_data.SetBombEffect("fx/boom.mse");
    m_data.Clear();
    EXPECT_TRUE(m_data.bombEffectName.empty());
    EXPECT_EQ(m_data.bombEffectId, 0u);
}

TEST_F(FlyingDataTest, SavedScriptReadsBackTheSame)
{
    WriteFile("fx/trail.mse", kLightEffect);
    WriteFile("fx/boom.mse", kLightEffect);
    m_data.spreading = true;
    m_data.initialVelocity = 1200.0f;
    m_data.coneAngle = 12.5f;
    m_data.angularVelocity = D3DXVECTOR3(1.0f, -2.0f, 3.0f);
    m_data.gravity = -50.0f;
    // A negative count checks that the sign survives writing and reading.
    m_data.pierceCount = -1;
    m_data.collisionSphereRadius = 33.0f;
    m_data.homing = true;
    m_data.homingMaxAngle = 200.0f;
    m_data.range = 3000.0f;
    m_data.acceleration = D3DXVECTOR3(0.0f, 10.0f, 0.0f);
    m_data.SetBombEffect("fx/boom.mse");
    // Fly type 3 takes the last two arguments as period 0.5 and amplitude 8. Type 2, used further
    // down, takes the first of them as its distance of 16 and has no use for the other.
    m_data.AppendAttachment(3, "fx/trail.mse", 45.0f, 0.5f, 8.0f);
    m_data.GetAttachment(0)->hasTail = true;
    m_data.GetAttachment(0)->tailRectShape = true;
    m_data.AppendAttachment(2, "d:/other/spark.mse", 90.0f, 16.0f, 0.0f);
    // This attachment has no tail, so its size of 77 is not written and reads back as the default
    // of 10.
    m_data.GetAttachment(1)->tailSize = 77.0f;

    // The copy goes into the same folder as the effects. Names under fx are written without the
    // folder and get it back on loading; a name outside it is written in full.
    ASSERT_TRUE(m_data.SaveScriptFile("fx/copy.msf"));
    const std::string text = ReadWhole("fx/copy.msf");
    EXPECT_NE(text.find("BombEffect              \"boom.mse\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Group AttachData\n{\n    Type          1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    AttachFile    \"trail.mse\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    AttachFile    \"d:/other/spark.mse\"\n"), std::string::npos) << text;
    // The colour is written as an unsigned decimal followed by the letter d, and loading must
    // still give 0xFFFFFFFF.
    EXPECT_NE(text.find("    TailColor     4294967295d\n"), std::string::npos) << text;
    // Two attachments are written, but only the one with a tail has tail lines.
    EXPECT_EQ(CountOf(text, "TailSize"), 1u) << text;

    // A fresh record is used, so whatever it holds afterwards was read from the file.
    CFlyingData copy;
    ASSERT_TRUE(copy.LoadScriptFile("fx/copy.msf"));
    EXPECT_TRUE(copy.spreading);
    EXPECT_FLOAT_EQ(copy.initialVelocity, 1200.0f);
    EXPECT_FLOAT_EQ(copy.coneAngle, 12.5f);
    EXPECT_FLOAT_EQ(copy.angularVelocity.y, -2.0f);
    EXPECT_FLOAT_EQ(copy.gravity, -50.0f);
    EXPECT_EQ(copy.pierceCount, -1);
    EXPECT_FLOAT_EQ(copy.collisionSphereRadius, 0.0f);
    EXPECT_TRUE(copy.homing);
    EXPECT_FLOAT_EQ(copy.homingMaxAngle, 200.0f);
    EXPECT_FLOAT_EQ(copy.range, 3000.0f);
    EXPECT_FLOAT_EQ(copy.acceleration.y, 10.0f);
    EXPECT_EQ(copy.bombEffectName, "fx/boom.mse");
    // The id is not stored in the script; it is worked out again from the name, so equal ids show
    // that the shortened name was restored exactly.
    EXPECT_EQ(copy.bombEffectId, m_data.bombEffectId);
    ASSERT_EQ(copy.GetAttachmentCount(), 2u);
    const SFlyAttachment& tail = *copy.GetAttachment(0);
    EXPECT_EQ(tail.fileName, "fx/trail.mse");
    EXPECT_EQ(tail.flyType, 3);
    EXPECT_TRUE(tail.hasTail);
    EXPECT_EQ(tail.tailColor, 0xFFFFFFFFu);
    EXPECT_TRUE(tail.tailRectShape);
    EXPECT_FLOAT_EQ(tail.roll, 45.0f);
    EXPECT_FLOAT_EQ(tail.period, 0.5f);
    EXPECT_FLOAT_EQ(tail.amplitude, 8.0f);
    const SFlyAttachment& offset = *copy.GetAttachment(1);
    EXPECT_EQ(offset.fileName, "d:/other/spark.mse");
    EXPECT_FLOAT_EQ(offset.distance, 16.0f);
    EXPECT_FLOAT_EQ(offset.tailSize, 10.0f);
}

TEST_F(FlyingDataTest, SaveFailsWhenTheFileCannotBeCreatedOrWritten)
{
    // The writer does not create missing folders; it reports failure.
    EXPECT_FALSE(m_data.SaveScriptFile("no/such/folder/x.msf"));
    // A record that was never filled can still be saved, although loading insists on a velocity
    // and a range.
    EXPECT_TRUE(m_data.SaveScriptFile("plain.msf"));
    // The writes are buffered and fail at the close on a device that is always full.
    EXPECT_FALSE(m_data.SaveScriptFile("/dev/full"));
}

TEST_F(FlyingDataTest, AppendedAttachmentTakesItsValuesByFlyType)
{
    struct Case
    {
        int32_t flyType;
        float distance;
        float period;
        float amplitude;
    };
    // Each call passes 5 and 6. Type 2 takes the 5 as distance, types 3 and 4 take 5 as period and
    // 6 as amplitude, and type 1 takes neither, which leaves the period at its default of 1.
    const Case cases[] = {{1, 0.0f, 1.0f, 0.0f}, {2, 5.0f, 1.0f, 0.0f}, {3, 0.0f, 5.0f, 6.0f}, {4, 0.0f, 5.0f, 6.0f}};
    for (const Case& c : cases)
    {
        CFlyingData data;
        // The result is the index of the new attachment, which is 0 because each case starts with
        // an empty record.
        EXPECT_EQ(data.AppendAttachment(c.flyType, "a.mse", 30.0f, 5.0f, 6.0f), 0u);
        const SFlyAttachment& record = *data.GetAttachment(0);
        EXPECT_EQ(record.type, 1);
        EXPECT_EQ(record.flyType, c.flyType);
        EXPECT_FLOAT_EQ(record.roll, 30.0f);
        EXPECT_FLOAT_EQ(record.distance, c.distance) << c.flyType;
        EXPECT_FLOAT_EQ(record.period, c.period) << c.flyType;
        EXPECT_FLOAT_EQ(record.amplitude, c.amplitude) << c.flyType;
        EXPECT_FALSE(record.hasTail);
        EXPECT_EQ(record.tailColor, 0xFFFFFFFFu);
        EXPECT_FLOAT_EQ(record.tailLength, 1.0f);
        EXPECT_FLOAT_EQ(record.tailSize, 10.0f);
    }
}

TEST_F(FlyingDataTest, EditingKeepsTheOrderOfTheRest)
{
    m_data.AppendAttachment(1, "a.mse", 0.0f, 0.0f, 0.0f);
    m_data.AppendAttachment(1, "b.mse", 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(m_data.AppendAttachment(1, "c.mse", 0.0f, 0.0f, 0.0f), 2u);
    // The duplicate goes to the end, giving a, b, c, a; removing index 1 then leaves a, c, a.
    m_data.DuplicateAttachment(0);
    m_data.RemoveAttachment(1);
    ASSERT_EQ(m_data.GetAttachmentCount(), 3u);
    EXPECT_EQ(m_data.GetAttachment(0)->fileName, "a.mse");
    EXPECT_EQ(m_data.GetAttachment(1)->fileName, "c.mse");
    EXPECT_EQ(m_data.GetAttachment(2)->fileName, "a.mse");
    // Index 9 is past the three entries, so both calls change nothing.
    m_data.RemoveAttachment(9);
    m_data.DuplicateAttachment(9);
    EXPECT_EQ(m_data.GetAttachmentCount(), 3u);
    m_data.RemoveAllAttachments();
    EXPECT_EQ(m_data.GetAttachmentCount(), 0u);
}
} // namespace
