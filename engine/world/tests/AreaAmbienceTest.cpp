/*
 * Checks when ambient sounds start, change volume and stop, without playing any. A recording sound
 * player is installed before each test and appends every call to a shared list. Most tests build
 * one ambience, tick it with a listener position and compare the recorded calls; the last one goes
 * through a loaded area instead.
 */
#include "AreaFixture.h"

#include "base/Timer.h"
#include "world/Area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct SSoundCall
{
    std::string what;
    std::string file;
    int index;
    int loopCount;
    float volume;
};

// Shared by the player's lambdas, which capture nothing, and by the tests; SetUp resets all three
// variables because they outlive a single test.
std::vector<SSoundCall> s_calls;
int s_nextIndex = 0;
bool s_refusePlay = false;

const CArea::SSoundPlayer kRecordingPlayer{
    [](float, float, float, const char* file, int loopCount) {
        // A refused play returns -1 and leaves no record, so the tests see an empty call list.
        if (s_refusePlay)
            return -1;
        s_calls.push_back({"play", file, s_nextIndex, loopCount, 0.0f});
        return s_nextIndex++;
    },
    [](int index, float volume) {
        s_calls.push_back({"volume", "", index, 0, volume});
    },
    [](int index) {
        s_calls.push_back({"stop", "", index, 0, 0.0f});
    },
};

class AreaAmbienceTest : public CAreaFixture
{
protected:
    void SetUp() override
    {
        CAreaFixture::SetUp();
        s_calls.clear();
        s_nextIndex = 0;
        s_refusePlay = false;
        // Installed after the base fixture's SetUp, for every test anew.
        CArea::SetSoundPlayer(kRecordingPlayer);
    }

    // An ambience at the origin with the given play rule, range and ratio.
    static CArea::SAmbienceInstance Ambience(const std::string& playType, uint32_t range, float ratio = 0.0f,
                                             float interval = 0.0f,
                                             std::vector<std::string> sounds = {"sound/first.wav", "sound/second.wav"})
    {
        CArea::SAmbienceInstance ambience;
        ambience.Clear();
        ambience.AmbienceData.strPlayType = playType;
        ambience.AmbienceData.fPlayInterval = interval;
        ambience.AmbienceData.AmbienceSoundVector = std::move(sounds);
        ambience.dwRange = range;
        ambience.fMaxVolumeAreaPercentage = ratio;
        // Takes no arguments, so the play type has to be filled in before this call.
        ambience.SelectPlayRoutine();
        return ambience;
    }

    // Empties the record as it reads it, so each expectation covers just the calls since the
    // previous one.
    static std::vector<std::string> Calls()
    {
        std::vector<std::string> calls;
        for (const SSoundCall& call : s_calls)
            calls.push_back(call.what + (call.file.empty() ? "" : " " + call.file));
        s_calls.clear();
        return calls;
    }
};

// With range 1000 and ratio 0.5 the volume is full up to 500 and then falls over the remaining
// 500: at 750 it is 250 / 500 = 0.5, at 900 it is 100 / 500 = 0.2. Ratio 0 means no fall at all,
// not a fall from the centre.
TEST_F(AreaAmbienceTest, VolumeFallsLinearlyBeyondTheFullVolumeArea)
{
    const struct
    {
        float ratio;
        int distance;
        float volume;
    } cases[] = {
        {0.5f, 0, 1.0f},    {0.5f, 500, 1.0f}, {0.5f, 750, 0.5f}, {0.5f, 900, 0.2f},
        {0.5f, 1000, 0.0f}, {0.0f, 0, 1.0f},   {0.0f, 999, 1.0f}, {1.0f, 999, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Ambience("LOOP", 1000, c.ratio).VolumeAt(c.distance), c.volume, 1e-5f)
            << c.ratio << " at " << c.distance;
}

TEST_F(AreaAmbienceTest, LoopPlaysTheFirstFileEndlesslyWithItsVolumeAndStopsOutOfRange)
{
    CArea::SAmbienceInstance ambience = Ambience("LOOP", 1000, 0.5f);
    ambience.Tick(750, 0, 0);
    ASSERT_EQ(s_calls.size(), 2u);
    EXPECT_EQ(s_calls[0].what, "play");
    EXPECT_EQ(s_calls[0].file, "sound/first.wav");
    EXPECT_EQ(s_calls[0].loopCount, 0);
    EXPECT_EQ(s_calls[1].what, "volume");
    EXPECT_NEAR(s_calls[1].volume, 0.5f, 1e-5f);
    s_calls.clear();

    // Still playing: only the volume follows the listener (the distance is truncated).
    ambience.Tick(0, 300, 400.9f);
    ASSERT_EQ(s_calls.size(), 1u);
    EXPECT_EQ(s_calls[0].what, "volume");
    EXPECT_FLOAT_EQ(s_calls[0].volume, 1.0f);
    s_calls.clear();

    // A distance equal to the range already counts as outside.
    ambience.Tick(1000, 0, 0);
    EXPECT_EQ(Calls(), std::vector<std::string>{"stop"});
    EXPECT_EQ(ambience.iPlaySoundIndex, -1);
    // Already stopped, so staying outside must not send a second stop.
    ambience.Tick(2000, 0, 0);
    EXPECT_TRUE(Calls().empty());

    // A sound that cannot start sets no volume and is tried again next time.
    s_refusePlay = true;
    ambience.Tick(0, 0, 0);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(ambience.iPlaySoundIndex, -1);
}

// The second tick inside the range must stay silent; only leaving and returning starts the sound
// again.
TEST_F(AreaAmbienceTest, OncePlaysOnEveryEntryIntoRange)
{
    CArea::SAmbienceInstance ambience = Ambience("ONCE", 1000);
    ambience.Tick(10, 0, 0);
    ambience.Tick(20, 0, 0);
    EXPECT_EQ(Calls(), std::vector<std::string>{"play sound/first.wav"});
    // Leaving forgets the sound without stopping it; coming back plays it again.
    ambience.Tick(5000, 0, 0);
    EXPECT_TRUE(Calls().empty());
    ambience.Tick(0, 0, 0);
    EXPECT_EQ(Calls(), std::vector<std::string>{"play sound/first.wav"});
}

TEST_F(AreaAmbienceTest, StepPlaysEveryIntervalOfGameTimeAndAtOnceOnReentry)
{
    CTimer timer;
    timer.UseFixedStep();
    // Advances in whole timer steps until at least the given time has passed, so it may overshoot
    // by part of a step.
    const auto advanceSeconds = [&timer](float seconds) {
        const float until = timer.GetCurrentSecond() + seconds;
        while (timer.GetCurrentSecond() < until)
            timer.Advance();
    };
    timer.Advance();

    CArea::SAmbienceInstance ambience = Ambience("STEP", 1000, 0.0f, 5.0f);
    ambience.Tick(0, 0, 0);
    EXPECT_EQ(Calls().size(), 1u);
    // 4.9 seconds stay just short of the 5 second interval, and the 0.2 added below bring the
    // total past it. The margins absorb the overshoot of the stepping.
    advanceSeconds(4.9f);
    ambience.Tick(0, 0, 0);
    EXPECT_TRUE(Calls().empty());
    advanceSeconds(0.2f);
    ambience.Tick(0, 0, 0);
    EXPECT_EQ(Calls(), std::vector<std::string>{"play sound/first.wav"});

    ambience.Tick(3000, 0, 0);
    // Leaving the range clears the schedule. That is why the tick 0.1 seconds later plays at once
    // instead of waiting out the interval.
    EXPECT_EQ(ambience.fNextPlayTime, 0.0f);
    advanceSeconds(0.1f);
    ambience.Tick(0, 0, 0);
    EXPECT_EQ(Calls(), std::vector<std::string>{"play sound/first.wav"});
}

// The lower-case "loop" shows that play types are matched by exact case.
TEST_F(AreaAmbienceTest, NeverPlaysWithoutRoutineRangeOrSound)
{
    const struct
    {
        const char* label;
        CArea::SAmbienceInstance ambience;
    } cases[] = {
        {"unknown play type", Ambience("loop", 1000)},
        {"empty play type", Ambience("", 1000)},
        {"range 0", Ambience("LOOP", 0)},
        {"no sound file", Ambience("ONCE", 1000, 0.0f, 0.0f, {})},
    };
    // Each case is copied because Tick changes the ambience and the table is const.
    for (auto c : cases)
    {
        c.ambience.Tick(0, 0, 0);
        EXPECT_TRUE(Calls().empty()) << c.label;
    }
}

TEST_F(AreaAmbienceTest, TheAreaTicksItsLiveAmbiences)
{
    // The cell's ambience line places property 10 at 100 0 50, the same point the listener is
    // given below, so the distance is 0.
    AddProperties({{10, AmbienceKeys("LOOP", 0.0f, 0.0f, "\"sound/wind.wav\" \"sound/other.wav\"")}});
    AddCell("", AmbienceFile({"100 0 50 10 1000 0.5"}));
    CArea area;
    area.Load(kCell);
    // Before the first Update the area has no live ambience to tick, so this call must stay
    // silent.
    area.PlayAmbienceAround(100, 0, 50);
    EXPECT_TRUE(Calls().empty());
    area.Update(D3DXVECTOR3(0, 0, 0));
    area.PlayAmbienceAround(100, 0, 50);
    // Of the two files only the first is played, and the volume follows in the same tick.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"play sound/wind.wav", "volume"}));
}
} // namespace
