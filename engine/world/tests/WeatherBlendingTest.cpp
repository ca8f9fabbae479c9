/*
 * Drives CWeatherBlending through simulated time and checks what it does to the map's sky box
 * mode, the rain darkening and the wetness of the ground. Each step advances a millisecond clock
 * held by the fixture and passes it in with a rain level, so no test waits for real time. The map
 * manager makes a recording map, whose call list shows how often an environment was really set.
 * Wet ground is process-wide state, so the fixture resets it before each test.
 */
#include "world/WeatherBlending.h"

#include "world/MapManager.h"
#include "world/RainEnvironment.h"
#include "world/WetGround.h"

#include "RecordingMap.h"
#include "WorldFileFixture.h"

namespace
{
// Makes the manager allocate a recording map. The downcast in Map() relies on that override, so
// the two must name the same type.
class CWeatherMapManager : public CMapManager
{
public:
    CRecordingMap* Map() const { return static_cast<CRecordingMap*>(GetMapOutdoorPtr()); }

protected:
    std::unique_ptr<CMapBase> AllocMap() override { return std::make_unique<CRecordingMap>(); }
};

class WeatherBlendingTest : public CWorldFileFixture
{
protected:
    void SetUp() override
    {
        CWorldFileFixture::SetUp();
        UpdateWetGround(0, false, false, 0); // the ground is process-wide: start dry
        AddPack({{"env/map.msenv", ""}});
        m_map.Initialize();
        ASSERT_TRUE(m_map.RegisterEnvironmentData(0, "env/map.msenv"));
        m_map.SelectEnvironmentData(0, false);
        m_map.Map()->SetReady();
        // The settings and the manager must start with the same mode: 4 is what the tests expect
        // back once the rain lets go of the sky box.
        m_settings.skyBoxMode = 4;
        m_map.SetSkyBoxMode(4);
    }

    // One update after the given seconds.
    void Step(int32_t level, float seconds, bool isDungeonMap = false)
    {
        // Adding 0.5 rounds to the nearest millisecond, so a step such as 0.1 s cannot lose one to
        // float error.
        m_now += static_cast<uint32_t>(seconds * 1000.0f + 0.5f);
        m_weather.UpdateWeather(m_map, m_rain, level, isDungeonMap, m_settings, m_now);
    }

    void Run(int32_t level, float seconds, float stepSeconds = 0.1f)
    {
        // The small tolerance keeps a float sum that ends just short of the target from causing
        // one step too many.
        for (float passed = 0.0f; passed < seconds - 1e-4f; passed += stepSeconds)
            Step(level, stepSeconds);
    }

    CWeatherMapManager m_map;
    CRainEnvironment m_rain;
    CWeatherBlending m_weather;
    CWeatherBlending::SSettings m_settings;
    uint32_t m_now = 1000;
};

TEST_F(WeatherBlendingTest, HeavyRainAppliesTheRainEnvironmentAtOnceAndDarkensGradually)
{
    // Drops the calls made during SetUp, so the list holds only what the weather causes.
    m_map.Map()->calls.clear();
    m_settings.rainLevel = 2;
    Step(2, 0.0f);
    EXPECT_TRUE(m_weather.IsRainEnvironmentApplied());
    EXPECT_EQ(m_weather.GetAppliedRainEnvironment(), 11);
    EXPECT_EQ(m_map.GetSkyBoxMode(), 11);
    EXPECT_EQ(m_map.Map()->calls, std::vector<std::string>{"set"});
    EXPECT_FLOAT_EQ(m_weather.GetRainBlend(), 0.0f);

    Run(2, 1.0f);
    // The blend moves by 0.25 a second, so one second gives 0.25.
    EXPECT_NEAR(m_weather.GetRainBlend(), 0.25f, 1e-4f);
    EXPECT_NEAR(m_rain.GetDarkening(), 0.25f, 1e-4f);
    Run(2, 2.0f);
    // Three seconds would reach 0.75, but the blend stops at 0.65, the target for level 2.
    EXPECT_FLOAT_EQ(m_weather.GetRainBlend(), 0.65f);
    // Nothing changed under it: the environment is not selected again.
    EXPECT_EQ(m_map.Map()->calls, std::vector<std::string>{"set"});

    // Someone else changed the sky box mode: the weather takes it back.
    m_map.SetSkyBoxMode(2);
    Step(2, 0.1f);
    EXPECT_EQ(m_map.GetSkyBoxMode(), 11);
}

TEST_F(WeatherBlendingTest, LightRainGivesTheSkyBoxBackAtOnce)
{
    Step(2, 0.0f);
    Run(2, 1.0f);
    // The blend is still about 0.25 here, yet the sky box goes back in this one step: level 1 has
    // no sky box mode of its own, so nothing waits for a fade.
    Step(1, 0.1f);
    EXPECT_FALSE(m_weather.IsRainEnvironmentApplied());
    EXPECT_EQ(m_map.GetSkyBoxMode(), 4);
    EXPECT_EQ(m_weather.GetAppliedRainEnvironment(), -1);
}

TEST_F(WeatherBlendingTest, DryWeatherGivesTheSkyBoxBackOnceTheDarkeningHasFaded)
{
    Step(3, 0.0f);
    Run(3, 5.0f);
    ASSERT_FLOAT_EQ(m_weather.GetRainBlend(), 1.0f);
    // Sixteen steps of 0.2 s take 0.8 off the full blend. At 0.2 the rain environment still holds;
    // 0.4 s later, at about 0.1, it has been released, so the release comes before the blend
    // reaches zero.
    Run(0, 3.2f, 0.2f);
    EXPECT_NEAR(m_weather.GetRainBlend(), 0.2f, 1e-4f);
    EXPECT_EQ(m_map.GetSkyBoxMode(), 11);
    EXPECT_TRUE(m_weather.IsRainEnvironmentApplied());
    Run(0, 0.4f, 0.2f);
    EXPECT_FALSE(m_weather.IsRainEnvironmentApplied());
    EXPECT_EQ(m_map.GetSkyBoxMode(), 4);

    // Once dry the steps stop counting time.
    Run(0, 1.0f);
    EXPECT_FLOAT_EQ(m_weather.GetRainBlend(), 0.0f);
}

TEST_F(WeatherBlendingTest, LongFrameGapsCountAsHalfASecond)
{
    m_settings.wetGround = true;
    // The first update only gives the clock its starting point; without it the long gap below
    // would not count at all.
    Step(3, 0.0f);
    Step(3, 5.0f);
    // Five seconds count as 0.5, so the blend gains 0.5 * 0.25 = 0.125 and the ground 0.5 / 75.
    EXPECT_FLOAT_EQ(m_weather.GetRainBlend(), 0.125f);
    EXPECT_FLOAT_EQ(GetWetGroundLevel(), 0.5f / 75.0f);
}

TEST_F(WeatherBlendingTest, TheUsersSkyBoxPickHoldsUntilTheRainLevelChanges)
{
    m_settings.rainLevel = 3;
    Step(3, 0.0f);
    ASSERT_EQ(m_map.GetSkyBoxMode(), 11);

    // The user picks mode 3 (the setting stores it).
    m_settings.skyBoxMode = 3;
    // The weather notes the rain level at the time of the pick and leaves the sky box alone while
    // that level lasts. A snapshot of -1 means that no pick is being held.
    m_weather.OnSkyBoxModeChanged(m_map, 3, true, m_settings);
    EXPECT_EQ(m_map.GetSkyBoxMode(), 3);
    EXPECT_EQ(m_weather.GetRainLevelSnapshot(), 3);
    Run(3, 2.0f);
    EXPECT_EQ(m_map.GetSkyBoxMode(), 3);

    m_settings.rainLevel = 2;
    Step(2, 0.1f);
    EXPECT_EQ(m_weather.GetRainLevelSnapshot(), -1);
    EXPECT_EQ(m_map.GetSkyBoxMode(), 11);

    m_settings.rainLevel = 1;
    Step(1, 0.1f);
    // The mode given back is the stored pick, 3, and not the 4 that was set when the rain began.
    EXPECT_EQ(m_map.GetSkyBoxMode(), 3);
}

TEST_F(WeatherBlendingTest, LightRainAfterTheUsersPickRestoresIt)
{
    m_settings.rainLevel = 3;
    Step(3, 0.0f);
    m_settings.skyBoxMode = 3;
    m_weather.OnSkyBoxModeChanged(m_map, 3, false, m_settings); // held by the weather: treated as changed
    EXPECT_EQ(m_map.GetSkyBoxMode(), 3);
    m_settings.rainLevel = 1;
    Step(1, 0.1f);
    EXPECT_FALSE(m_weather.IsRainEnvironmentApplied());
    EXPECT_EQ(m_map.GetSkyBoxMode(), 3);

    // Without the weather holding the sky box, an unchanged pick does nothing.
    m_map.SetSkyBoxMode(7);
    // The settings still say 3, but with no hold and no change flagged the mode stays at 7.
    m_weather.OnSkyBoxModeChanged(m_map, 3, false, m_settings);
    EXPECT_EQ(m_map.GetSkyBoxMode(), 7);
}

TEST_F(WeatherBlendingTest, WetGroundRisesInSeventyFiveSecondsAndDriesInFourMinutes)
{
    m_settings.wetGround = true;
    Step(3, 0.0f);
    // Steps of 0.5 s are the longest that count in full; longer ones would be cut and the totals
    // below would be wrong.
    Run(3, 74.0f, 0.5f);
    EXPECT_LT(GetWetGroundLevel(), 1.0f);
    EXPECT_NEAR(GetWetGroundLevel(), 74.0f / 75.0f, 1e-3f);
    Run(3, 1.5f, 0.5f);
    EXPECT_FLOAT_EQ(GetWetGroundLevel(), 1.0f);

    // Drying takes 240 s from full, so after 230 s about 10 / 240 = 0.04 is left, and 11 s more
    // passes the end and stops at 0.
    Run(0, 230.0f, 0.5f);
    EXPECT_GT(GetWetGroundLevel(), 0.0f);
    Run(0, 11.0f, 0.5f);
    EXPECT_FLOAT_EQ(GetWetGroundLevel(), 0.0f);
}

TEST_F(WeatherBlendingTest, DungeonsAndTheSwitchKeepTheGroundDry)
{
    m_settings.wetGround = true;
    Step(3, 0.0f);
    Run(3, 10.0f, 0.5f);
    ASSERT_GT(GetWetGroundLevel(), 0.1f);
    const float blend = m_weather.GetRainBlend();
    // A dungeon dries the ground within this single step, where normal drying would take off only
    // 0.5 / 240. The rain blend ignores the dungeon and fades at its usual rate, 0.125 in half a
    // second.
    Step(0, 0.5f, true);
    EXPECT_FLOAT_EQ(GetWetGroundLevel(), 0.0f);
    EXPECT_NEAR(m_weather.GetRainBlend(), blend - 0.125f, 1e-5f);

    m_settings.wetGround = false;
    for (const int32_t level : {1, 2, 3})
    {
        Run(level, 2.0f, 0.5f);
        EXPECT_FLOAT_EQ(GetWetGroundLevel(), 0.0f) << level;
    }
}

TEST_F(WeatherBlendingTest, DestroyEndsTheHoldAndTheBlend)
{
    Step(3, 0.0f);
    Run(3, 1.0f);
    m_weather.Destroy(m_map, m_settings);
    EXPECT_FALSE(m_weather.IsRainEnvironmentApplied());
    EXPECT_EQ(m_map.GetSkyBoxMode(), 4);
    EXPECT_FLOAT_EQ(m_weather.GetRainBlend(), 0.0f);
    // The next step starts the blend afresh: no time has passed for it.
    Step(3, 3.0f);
    // A gap of 3 s would otherwise count as 0.5 s and give 0.125, so 0 shows that Destroy also
    // forgot the last update time. The environment itself is still applied in this first step.
    EXPECT_FLOAT_EQ(m_weather.GetRainBlend(), 0.0f);
    EXPECT_EQ(m_map.GetSkyBoxMode(), 11);
}

TEST(WeatherLevels, TargetsAndModesClampTheLevel)
{
    // Levels below 0 act as 0 and levels above 3 as 3. Level 1 darkens and wets the ground but has
    // mode -1, meaning it leaves the sky box alone.
    const struct
    {
        int32_t level;
        float blend;
        int32_t mode;
        float wet;
    } cases[] = {{-2, 0.0f, -1, 0.0f}, {0, 0.0f, -1, 0.0f}, {1, 0.35f, -1, 0.35f},
                 {2, 0.65f, 11, 0.7f}, {3, 1.0f, 11, 1.0f}, {9, 1.0f, 11, 1.0f}};
    for (const auto& c : cases)
    {
        EXPECT_FLOAT_EQ(CWeatherBlending::GetTargetBlend(c.level), c.blend) << c.level;
        EXPECT_EQ(CWeatherBlending::GetRainSkyBoxMode(c.level), c.mode) << c.level;
        EXPECT_FLOAT_EQ(GetWetGroundTarget(c.level), c.wet) << c.level;
    }
}
} // namespace
