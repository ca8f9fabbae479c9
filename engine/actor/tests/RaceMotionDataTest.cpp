/*
 * These tests check how a motion script becomes motion data: its groups, its events with their
 * frame numbers, and the sound script found through the motion's own path. The fixture writes the
 * text to disk and loads it into a pooled object, which goes back to the pool at teardown. A fault
 * in the motion script fails the load, while a bad or missing sound script only leaves the sound
 * list empty. The last tests work without files, on name conversion, the type given by a motion
 * number, and the reuse of pooled objects.
 */
#include "actor/RaceMotionData.h"

#include "RaceFileFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Owns one pooled motion object per test. It is returned before the base teardown, while the
// resource and pack managers still exist.
class RaceMotionDataTest : public CRaceFileFixture
{
protected:
    void TearDown() override
    {
        CRaceMotionData::Delete(m_data);
        CRaceFileFixture::TearDown();
    }

    // Writes the motion file and reads it into a fresh pooled object.
    bool Load(const std::string& text, const char* name = "d:/quor vuva/pc/warrior/wait.msa")
    {
        // The name looks like a drive path but is relative here, so the file is created below the
        // temporary working folder.
        WriteFile(name, text);
        // The old pointer is overwritten, so a test that loads twice must first give its object
        // back to the pool.
        m_data = CRaceMotionData::New();
        return m_data->LoadMotionData(name);
    }

    CRaceMotionData* m_data = nullptr;
};

// The start times are deliberately out of order and one group is unknown. The loader has to step
// over that group and keep the events in file order.
const char kFullMotion[] = R"(ScriptType MotionData
MotionFileName "d:/quor vuva/pc/warrior/wait.gr2"
MotionDuration 1.5
Accumulation 0 -120.5 0
Group ComboInputData
{
    PreInputTime 0.1
    DirectInputTime 0.2
    InputLimitTime 0.9
}
Group LoopData
{
    MotionLoopCount 3
    LoopCancelEnable 1
    LoopStartTime 0.25
    LoopEndTime 1.25
}
Group UnknownData
{
    Anything 1
}
Group MotionEventData
{
    MotionEventDataCount 4
    Group Event00
    {
        MotionEventType 7
        StartingTime 1.0
    }
    Group Event01
    {
        MotionEventType 5
        StartingTime 0.5
        SoundFileName "sound/swing.wav"
    }
    Group Event02
    {
        MotionEventType 4
        StartingTime 0.1
    }
    Group Event03
    {
        MotionEventType 8
        StartingTime 0
    }
}
)";

TEST_F(RaceMotionDataTest, ReadsEveryGroup)
{
    ASSERT_TRUE(Load(kFullMotion));
    EXPECT_STREQ(m_data->GetMotionFileName(), "d:/quor vuva/pc/warrior/wait.gr2");
    EXPECT_FLOAT_EQ(m_data->GetMotionDuration(), 1.5f);
    EXPECT_TRUE(m_data->IsAccumulationMotion());
    EXPECT_FLOAT_EQ(m_data->GetAccumulationPosition().y, -120.5f);

    EXPECT_TRUE(m_data->IsComboInputEnable());
    EXPECT_FLOAT_EQ(m_data->GetPreInputTime(), 0.1f);
    EXPECT_FLOAT_EQ(m_data->GetDirectInputTime(), 0.2f);
    EXPECT_FLOAT_EQ(m_data->GetInputLimitTime(), 0.9f);

    EXPECT_TRUE(m_data->IsLoopMotion());
    EXPECT_EQ(m_data->GetLoopCount(), 3);
    EXPECT_TRUE(m_data->IsLoopCancelEnable());
    EXPECT_FLOAT_EQ(m_data->GetLoopStartTime(), 0.25f);
    EXPECT_FLOAT_EQ(m_data->GetLoopEndTime(), 1.25f);
    // This stays false although event 2 is an attack event, so it answers a different question
    // from HasAttackEvent below.
    EXPECT_FALSE(m_data->IsAttackingMotion());

    ASSERT_EQ(m_data->GetEventCount(), 4u);
    EXPECT_TRUE(m_data->HasAttackEvent());
    EXPECT_EQ(m_data->GetEventType(1), NMotionEvent::MOTION_EVENT_TYPE_SOUND);
    EXPECT_FLOAT_EQ(m_data->GetEventStartTime(1), 0.5f);
    // Only four events exist; an index past the end yields zero values instead of failing.
    EXPECT_EQ(m_data->GetEventType(9), 0);
    EXPECT_EQ(m_data->GetEventStartTime(9), 0.0f);

    const NMotionEvent::SMotionEventDataAttack* attack = nullptr;
    // The typed accessor checks the event type: event 2 has type 4 and is accepted, event 1 is a
    // sound and is refused.
    EXPECT_TRUE(m_data->GetAttackEventDataPointer(2, &attack));
    EXPECT_FALSE(m_data->GetAttackEventDataPointer(1, &attack));
}

TEST_F(RaceMotionDataTest, EventFramesUseTheSinglePrecisionFrameTime)
{
    ASSERT_TRUE(Load(kFullMotion));
    const struct
    {
        uint8_t index;
        uint32_t frame;
    } cases[] = {{0, 59}, {1, 29}, {2, 6}, {3, 0}};
    for (const auto& c : cases)
    {
        const NMotionEvent::SMotionEventData* event = nullptr;
        ASSERT_TRUE(m_data->GetEventDataPointer(c.index, &event));
        EXPECT_EQ(event->dwFrame, c.frame) << int(c.index);
    }
}

TEST_F(RaceMotionDataTest, EventIndexWrapsAtTwoHundredFiftySix)
{
    ASSERT_TRUE(Load("MotionFileName \"a.gr2\"\nMotionDuration 1\nGroup MotionEventData\n{\nMotionEventDataCount 1\n"
                     "Group Event00\n{\nMotionEventType 7\nStartingTime 0.2\n}\n}\n"));
    const NMotionEvent::SMotionEventData* event = nullptr;
    // The index is a uint8_t, so 256 becomes 0 and reaches the only event.
    ASSERT_TRUE(m_data->GetEventDataPointer(static_cast<uint8_t>(256), &event));
    EXPECT_EQ(event->iType, NMotionEvent::MOTION_EVENT_TYPE_CHARACTER_SHOW);
    EXPECT_FALSE(m_data->GetEventDataPointer(1, &event));
}

// The loop count and the cancel flag are optional, unlike the two loop times: a group without its
// end time is refused in the next test.
TEST_F(RaceMotionDataTest, LoopCountDefaultsToMinusOne)
{
    ASSERT_TRUE(
        Load("MotionFileName \"a.gr2\"\nMotionDuration 1\nGroup LoopData\n{\nLoopStartTime 0\nLoopEndTime 1\n}\n"));
    EXPECT_EQ(m_data->GetLoopCount(), -1);
    EXPECT_FALSE(m_data->IsLoopCancelEnable());
}

TEST_F(RaceMotionDataTest, MalformedFilesAreRefused)
{
    const char* const header = "MotionFileName \"a.gr2\"\nMotionDuration 1\n";
    // Each text breaks one rule: a missing duration or model name, a loop group without its end, a
    // combo group without its limit, a count larger than the groups present, event types 3 and 11,
    // and an event without its start time or type. The last count is far too large for the single
    // group that follows and must be refused as well.
    const std::string cases[] = {
        "MotionFileName \"a.gr2\"\n",
        "MotionDuration 1\n",
        std::string(header) + "Group LoopData\n{\nLoopStartTime 0\n}\n",
        std::string(header) + "Group ComboInputData\n{\nPreInputTime 0\nDirectInputTime 0\n}\n",
        std::string(header) + "Group MotionEventData\n{\nMotionEventDataCount 2\nGroup Event00\n{\nMotionEventType "
                              "7\nStartingTime 0\n}\n}\n",
        std::string(header) + "Group MotionEventData\n{\nMotionEventDataCount 1\nGroup Event00\n{\nMotionEventType "
                              "3\nStartingTime 0\n}\n}\n",
        std::string(header) + "Group MotionEventData\n{\nMotionEventDataCount 1\nGroup Event00\n{\nMotionEventType "
                              "11\nStartingTime 0\n}\n}\n",
        std::string(header) +
            "Group MotionEventData\n{\nMotionEventDataCount 1\nGroup Event00\n{\nMotionEventType 7\n}\n}\n",
        std::string(header) +
            "Group MotionEventData\n{\nMotionEventDataCount 1\nGroup Event00\n{\nStartingTime 0\n}\n}\n",
        std::string(header) + "Group MotionEventData\n{\nMotionEventDataCount 2000000000\nGroup "
                              "Event00\n{\nMotionEventType 7\nStartingTime 0\n}\n}\n",
    };
    for (const std::string& text : cases)
    {
        EXPECT_FALSE(Load(text)) << text;
        // A refused file's events stay valid until the object goes back to the pool.
        for (uint32_t i = 0; i < m_data->GetEventCount(); ++i)
            EXPECT_NE(m_data->GetEventType(i), 0);
        // Returned on each round, because Load takes a new object every time; the null keeps
        // teardown from returning it twice.
        CRaceMotionData::Delete(m_data);
        m_data = nullptr;
    }
    // Load would create the file first, so the missing file is tried on an object taken directly
    // from the pool.
    m_data = CRaceMotionData::New();
    EXPECT_FALSE(m_data->LoadMotionData("missing.msa"));
}

TEST_F(RaceMotionDataTest, AccumulationNeedsThreeNumbers)
{
    ::testing::internal::CaptureStderr();
    // Two numbers instead of three refuse the whole file, and the log reports how many were found.
    EXPECT_FALSE(Load("MotionFileName \"a.gr2\"\nMotionDuration 1\nAccumulation 1 2\n"));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("CRaceMotioNData::LoadMotionData : syntax error on accumulation, vector size 2"),
              std::string::npos)
        << log;
}

TEST_F(RaceMotionDataTest, EventGroupWithoutCountKeepsTheEvents)
{
    // The second event group has no count. It must neither fail the load nor clear the event read
    // by the first.
    ASSERT_TRUE(Load("MotionFileName \"a.gr2\"\nMotionDuration 1\nGroup MotionEventData\n{\nMotionEventDataCount 1\n"
                     "Group Event00\n{\nMotionEventType 9\nStartingTime 0\n}\n}\nGroup MotionEventData\n{\n}\n"));
    EXPECT_EQ(m_data->GetEventCount(), 1u);
}

TEST_F(RaceMotionDataTest, SoundScriptComesFromTheSoundFolder)
{
    // The motion script does not mention this file. Its place follows from the motion's path: the
    // leading d:/quor vuva/ gives way to sound/ and the extension becomes .mss.
    WriteFile("sound/pc/warrior/wait.mss",
              "ScriptType CharacterSoundInformation\nSoundDataCount 2\n"
              "SoundData00 0.5 \"sound/step1.wav\"\nSoundData01 1.0 \"sound/step2.wav\"\n");
    ASSERT_TRUE(Load("MotionFileName \"a.gr2\"\nMotionDuration 1\n"));
    EXPECT_STREQ(m_data->GetSoundScriptFileName(), "sound/pc/warrior/wait.mss");
    const auto& sounds = *m_data->GetSoundInstanceVector();
    ASSERT_EQ(sounds.size(), 2u);
    // Sound times turn into frames the same way as event times: 0.5 gives 29 and 1.0 gives 59.
    EXPECT_EQ(sounds[0].dwFrame, 29u);
    EXPECT_EQ(sounds[0].strSoundFileName, "sound/step1.wav");
    EXPECT_EQ(sounds[1].dwFrame, 59u);
}

TEST_F(RaceMotionDataTest, BadOrMissingSoundScriptLeavesTheListEmpty)
{
    // Two sounds are announced but one is given. The entry that could be read is not kept either,
    // and the motion itself still loads.
    WriteFile("sound/pc/warrior/wait.mss", "SoundDataCount 2\nSoundData00 0.5 \"a.wav\"\n");
    ASSERT_TRUE(Load("MotionFileName \"a.gr2\"\nMotionDuration 1\n"));
    EXPECT_TRUE(m_data->GetSoundInstanceVector()->empty());
    CRaceMotionData::Delete(m_data);
    m_data = nullptr;

    // This motion lies outside the d:/quor vuva/ tree, so no sound script name can be derived and
    // it stays empty.
    ASSERT_TRUE(Load("MotionFileName \"a.gr2\"\nMotionDuration 1\n", "a.msa"));
    EXPECT_STREQ(m_data->GetSoundScriptFileName(), "");
}

TEST(RaceMotionDataNames, SoundScriptNames)
{
    EXPECT_EQ(CRaceMotionData::MakeSoundScriptFileName("d:/quor vuva/pc/warrior/wait.msa"),
              "sound/pc/warrior/wait.mss");
    EXPECT_EQ(CRaceMotionData::MakeSoundScriptFileName("a.msa"), "");
    // A name without an extension gets .mss appended.
    EXPECT_EQ(CRaceMotionData::MakeSoundScriptFileName("d:/quor vuva/pc/noext"), "sound/pc/noext.mss");
}

TEST(RaceMotionDataNames, SetNameGivesTheType)
{
    CRaceMotionData data;
    data.SetName(13);
    EXPECT_EQ(data.GetType(), CRaceMotionData::MOTION_TYPE_ATTACK);
    EXPECT_TRUE(data.IsAttackTypeMotion());
    data.SetName(2);
    EXPECT_EQ(data.GetType(), CRaceMotionData::MOTION_TYPE_MOVE);
    EXPECT_FALSE(data.IsAttackTypeMotion());

    ::testing::internal::CaptureStderr();
    // An unknown number is logged and leaves the type as it was, here the move type set just
    // before, but the number itself is still stored.
    data.SetName(40);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("CRaceMotionData::SetName - UNKNOWN NAME 40"), std::string::npos) << log;
    EXPECT_EQ(data.GetType(), CRaceMotionData::MOTION_TYPE_MOVE);
    EXPECT_EQ(data.GetMotionNumber(), 40);

    // Pairs of a motion number and the numeric value of its type, with several numbers for most
    // types because they are not consecutive: 1, 22 and 32 share type 1, while 25 and 33 share
    // type 10.
    const struct
    {
        int32_t motion;
        int32_t type;
    } cases[] = {{0, 0},   {1, 1},   {22, 1},  {32, 1},   {3, 2},    {14, 4},   {21, 4},   {5, 5},   {8, 5},
                 {6, 6},   {9, 6},   {11, 7},  {12, 7},   {50, 8},   {305, 8},  {7, 9},    {10, 9},  {4, 10},
                 {25, 10}, {33, 10}, {38, 10}, {306, 10}, {331, 10}, {343, 10}, {351, 10}, {26, 11}, {31, 11}};
    for (const auto& c : cases)
    {
        // One object serves all rows, so an unknown number would keep the type of the row before
        // it and fail wherever the type changes.
        data.SetName(c.motion);
        EXPECT_EQ(data.GetType(), c.type) << c.motion;
    }
}

TEST(RaceMotionDataPool, DeleteResetsAndReuses)
{
    CRaceMotionData* data = CRaceMotionData::New();
    data->SetName(13);
    data->SetMotionDuration(2.0f);
    CRaceMotionData::Delete(data);
    CRaceMotionData* again = CRaceMotionData::New();
    // The object returned last is handed out first. The values set above must be gone by then,
    // since the next user gets the same memory.
    EXPECT_EQ(again, data);
    EXPECT_EQ(again->GetType(), CRaceMotionData::MOTION_TYPE_NONE);
    EXPECT_EQ(again->GetMotionDuration(), 0.0f);
    CRaceMotionData::Delete(again);
}
} // namespace
