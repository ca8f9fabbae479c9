/*
 * These tests drive the rain through simulated time and check its drops, lightning flash, sounds
 * and darkening. A test registers the texture it needs, starts the rain, then alternates
 * PassSeconds with Advance, since the rain moves on only when advanced. Textures must be added
 * before StartRain, because its advance already tries to create the device objects. Sound requests
 * land in a list at file scope, which the fixture empties before each test.
 */
#include "world/RainEnvironment.h"

#include "base/Random.h"

#include "WeatherEffectFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace
{
// What the rain asked of the sound manager, as one line per call.
std::vector<std::string> g_soundCalls;
// The handle a looped start gives back. Tests set it before the advance that should start a sound,
// so a later "stop 4" can be matched to its start; -1 stands for a failed start.
int g_nextHandle = 0;

// The callbacks touch only file-scope variables, so they hold no reference to a fixture object
// that ends with its test.
const CRainEnvironment::SSoundPlayer kRecordingPlayer{
    [](const char* fileName) { g_soundCalls.push_back(std::string("2d ") + fileName); },
    [](float, float, float, const char* fileName, int loopCount) {
        g_soundCalls.push_back(std::string("3d ") + fileName + " loop " + std::to_string(loopCount));
        return g_nextHandle;
    },
    [](int handle) { g_soundCalls.push_back("stop " + std::to_string(handle)); },
};

class RainEnvironmentTest : public CWeatherEffectFixture
{
protected:
    void SetUp() override
    {
        CWeatherEffectFixture::SetUp();
        LookNorth();
        // Drops and thunder delays are random, so a fixed seed keeps every run the same.
        SetRandomSeed(99);
        g_soundCalls.clear();
        g_nextHandle = 0;
        CRainEnvironment::SetSoundPlayer(kRecordingPlayer);
    }

    // The rain lets go of its texture before the resource manager goes.
    void TearDown() override
    {
        m_rain.Clear();
        // The player is set on the class rather than on m_rain, so it would otherwise stay in
        // place after this test.
        CRainEnvironment::SetSoundPlayer({});
        CWeatherEffectFixture::TearDown();
    }

    void StartRain(int32_t level)
    {
        m_rain.SetLevel(level);
        m_rain.SetCentre(D3DXVECTOR3(0.0f, 0.0f, 0.0f));
        m_rain.Advance(); // the first advance has no time step yet
    }

    CRainEnvironment m_rain;
};

TEST_F(RainEnvironmentTest, LevelsOutsideTheRangeStopTheRain)
{
    // 4 and -1 lie just outside the range and are stored as 0. The valid levels after them show
    // that a rejected level does not block the next one.
    const std::pair<int32_t, int32_t> cases[] = {{2, 2}, {4, 0}, {-1, 0}, {3, 3}, {1, 1}};
    for (const auto& [given, stored] : cases)
    {
        m_rain.SetLevel(given);
        EXPECT_EQ(m_rain.GetLevel(), stored) << given;
    }
    // No advance has run, so the wait for thunder has not begun to count down.
    EXPECT_GE(m_rain.GetThunderTime(), 8.0f);
    EXPECT_LE(m_rain.GetThunderTime(), 20.0f);
}

TEST_F(RainEnvironmentTest, AMissingTextureLogsOnceAndStopsTheRainUntilCleared)
{
    m_rain.SetLevel(2);
    m_rain.Advance(); // no centre yet: nothing is made
    EXPECT_FALSE(m_rain.HasDeviceObjects());

    m_rain.SetCentre(D3DXVECTOR3(0.0f, 0.0f, 0.0f));
    ::testing::internal::CaptureStderr();
    // The second advance would repeat the message if the failure were not remembered.
    m_rain.Advance();
    m_rain.Advance();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, ::testing::HasSubstr("CRainEnvironment: doku yok d:/quor vuva/special/qel_yagmur.dds"));
    // First and last match at the same position mean a single message. Two failed searches would
    // also be equal, but the substring check above rules that out.
    EXPECT_EQ(log.find("doku yok"), log.rfind("doku yok"));
    EXPECT_TRUE(m_rain.HasCreationFailed());
    EXPECT_FALSE(m_rain.HasDeviceObjects());
    EXPECT_EQ(m_rain.GetDropCount(), 0u);

    m_rain.SetDarkening(0.5f);
    m_rain.SetLevel(0); // clears, but keeps the darkening
    EXPECT_FALSE(m_rain.HasCreationFailed());
    EXPECT_FLOAT_EQ(m_rain.GetDarkening(), 0.5f);
}

TEST_F(RainEnvironmentTest, LongFrameGapsAdvanceAQuarterSecond)
{
    AddTextures({"d:/quor vuva/special/qel_yagmur.dds"});
    StartRain(1);
    EXPECT_TRUE(m_rain.HasDeviceObjects());
    EXPECT_EQ(m_rain.GetDropCount(), 0u);
    // The gap is far above the limit: uncapped, 3 seconds would make 900 drops instead of 75.
    PassSeconds(3.0f);
    m_rain.Advance();
    // 300 drops a second for 0.25 s.
    EXPECT_EQ(m_rain.GetDropCount(), 75u);
    for (const CRainEnvironment::TRainDrop& drop : m_rain.GetDrops())
    {
        // Drops start no lower than 1500 above the centre and fall at up to 3500 a second, so a
        // quarter second leaves them at 625 or higher.
        EXPECT_GE(drop.position.z, 1500.0f - 3500.0f * 0.25f);
        EXPECT_LT(drop.velocity.z, -2500.0f * 0.99f);
        EXPECT_FLOAT_EQ(drop.halfLength, drop.halfWidth * 1.4f);
    }
}

TEST_F(RainEnvironmentTest, DropsAreCappedWhileTheAccumulatorCountsDown)
{
    AddTextures({"d:/quor vuva/special/qel_yagmur.dds"});
    StartRain(3);
    // The player drops faster than the rain falls, so no drop is left behind.
    for (int i = 0; i < 8; ++i)
    {
        // 2000 down per quarter second is 8000 a second, well beyond the fall speed of the drops.
        m_rain.SetCentre(D3DXVECTOR3(0.0f, 0.0f, -2000.0f * float(i + 1)));
        PassSeconds(0.25f);
        m_rain.Advance();
        EXPECT_LE(m_rain.GetDropCount(), CRainEnvironment::kMaxDrops);
        // Less than one whole drop may stay owed even at the cap, so no backlog bursts out once
        // there is room again.
        EXPECT_LT(m_rain.GetSpawnAccumulator(), 1.0f);
    }
    EXPECT_EQ(m_rain.GetDropCount(), CRainEnvironment::kMaxDrops);
}

TEST_F(RainEnvironmentTest, StormsFlashAndTheFlashEnds)
{
    AddTextures({"d:/quor vuva/special/qel_yagmur.dds"});
    StartRain(3);
    bool flashed = false;
    // Gives up after 25 simulated seconds, and stops at the first flash so that the checks below
    // see the frame in which it began.
    for (int step = 0; step < 100 && !flashed; ++step)
    {
        PassSeconds(0.25f);
        m_rain.Advance();
        flashed = m_rain.GetFlashStrength() > 0.0f;
    }
    ASSERT_TRUE(flashed);
    EXPECT_GE(m_rain.GetFlashStrength(), 0.25f);
    EXPECT_LE(m_rain.GetFlashStrength(), 0.45f);
    // The next wait is at least 14 seconds; the margin allows for one step already taken off it.
    EXPECT_GE(m_rain.GetThunderTime(), 14.0f - 0.25f);
    // Two steps make half a second, past the 0.28 seconds after which a flash gives no light.
    PassSeconds(0.25f);
    m_rain.Advance();
    PassSeconds(0.25f);
    m_rain.Advance();
    EXPECT_FLOAT_EQ(m_rain.GetFlashStrength(), 0.0f);
}

TEST(RainFlash, ShinesTwiceAndEnds)
{
    // With strength 0.4 the first shine is full, then dark at 0.1. The second starts at 0.28,
    // which is 0.7 of the strength, and has halved to 0.14 at 0.22, midway to its end at 0.28
    // seconds.
    const std::pair<float, float> cases[] = {{0.0f, 0.4f},   {0.079f, 0.4f}, {0.1f, 0.0f}, {0.16f, 0.28f},
                                             {0.22f, 0.14f}, {0.28f, 0.0f},  {0.3f, 0.0f}};
    for (const auto& [time, factor] : cases)
        EXPECT_NEAR(CRainEnvironment::GetFlashAlphaFactor(0.4f, time), factor, 1e-5f) << time;
    EXPECT_FLOAT_EQ(CRainEnvironment::GetFlashAlphaFactor(0.0f, 0.0f), 0.0f);
}

TEST_F(RainEnvironmentTest, DarkeningShadesTheWholeScreen)
{
    CScreen::SetClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    CScreen::Clear();
    CStateManager& states = CStateManager::Instance();
    // Fog is switched on only to show that Render leaves it as it found it.
    states.SetRenderState(D3DRS_FOGENABLE, 1);
    m_rain.SetDarkening(1.0f);
    m_rain.Render();
    EXPECT_EQ(states.GetRenderState(D3DRS_FOGENABLE), 1u);
    EXPECT_EQ(states.GetRenderState(D3DRS_DESTBLEND), uint32_t(D3DBLEND_INVSRCALPHA)); // the fixture's own
    states.SetRenderState(D3DRS_FOGENABLE, 0);
    Capture();
    // White under 0x161C24 at 0.42 x 255 = 107 of 255.
    const auto blend = [](uint32_t under, uint32_t over) { return (over * 107 + under * (255 - 107) + 127) / 255; };
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{kWidth - 1, kHeight - 1}, std::pair{kWidth / 2, kHeight / 2}})
    {
        // For red, 0x16 is 22: (22 * 107 + 255 * 148 + 127) / 255 gives 157. The tolerance of 2
        // absorbs rounding in the blend.
        const uint32_t pixel = At(x, y);
        EXPECT_NEAR(double((pixel >> 16) & 0xFF), double(blend(255, 0x16)), 2.0) << x;
        EXPECT_NEAR(double((pixel >> 8) & 0xFF), double(blend(255, 0x1C)), 2.0) << x;
        EXPECT_NEAR(double(pixel & 0xFF), double(blend(255, 0x24)), 2.0) << x;
    }

    // Below the threshold nothing is drawn.
    CScreen::Clear();
    m_rain.SetDarkening(0.004f);
    m_rain.Render();
    Capture();
    EXPECT_EQ(At(1, 1), 0xFFFFFFFFu);
}
TEST_F(RainEnvironmentTest, RainSoundFollowsTheLevelAndRetriesEveryTwoSeconds)
{
    AddTextures({"d:/quor vuva/special/qel_yagmur.dds"});
    g_nextHandle = -1; // the first start fails
    StartRain(1);
    EXPECT_EQ(m_rain.GetPlayingSoundKind(), 0);
    g_nextHandle = 4;
    PassSeconds(0.25f);
    m_rain.Advance();
    EXPECT_EQ(m_rain.GetPlayingSoundKind(), 0) << "no new try before two seconds";
    // Seven more quarters bring the time since the failed start to two seconds.
    for (int i = 0; i < 7; ++i)
    {
        PassSeconds(0.25f);
        m_rain.Advance();
    }
    EXPECT_EQ(m_rain.GetPlayingSoundKind(), 1);

    // Heavy rain stops the light sound at once and starts its own within two seconds.
    m_rain.SetLevel(2);
    PassSeconds(0.25f);
    m_rain.Advance();
    EXPECT_EQ(m_rain.GetPlayingSoundKind(), 0);
    g_nextHandle = 5;
    for (int i = 0; i < 8; ++i)
    {
        PassSeconds(0.25f);
        m_rain.Advance();
    }
    EXPECT_EQ(m_rain.GetPlayingSoundKind(), 2);
    // Level 0 stops the sound by itself, with no advance needed.
    m_rain.SetLevel(0);
    // The first two entries are the failed start and its retry; the failed one gets no stop call.
    EXPECT_THAT(g_soundCalls, testing::ElementsAre("3d sound/ambience/qel_yagmur_hafif.wav loop 0",
                                                   "3d sound/ambience/qel_yagmur_hafif.wav loop 0", "stop 4",
                                                   "3d sound/ambience/qel_yagmur.wav loop 0", "stop 5"));
}

TEST_F(RainEnvironmentTest, ThunderSoundsWithEveryStormFlash)
{
    AddTextures({"d:/quor vuva/special/qel_yagmur.dds"});
    g_nextHandle = 1;
    StartRain(3);
    for (int step = 0; step < 100 && m_rain.GetFlashStrength() == 0.0f; ++step)
    {
        PassSeconds(0.25f);
        m_rain.Advance();
    }
    ASSERT_GT(m_rain.GetFlashStrength(), 0.0f);
    // The looped rain sound may be in the list too, so only the presence of the thunder is
    // checked.
    EXPECT_THAT(g_soundCalls, testing::Contains("2d sound/ambience/qel_gok_gurultusu.wav"));
}
} // namespace
