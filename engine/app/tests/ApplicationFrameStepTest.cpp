// The frame step on a clock the test moves: fixed 16/17 ms steps, sleeping the rest of a
// step, skipping the drawing while late and jumping over long stalls.
#include "ApplicationTestSupport.h"
#include "base/tests/TestFolder.h"

#include "app/PythonApplication.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr uint32_t kWork = 3; // milliseconds each step's network part takes

class FrameStepTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app = std::make_unique<CPythonApplication>();
        m_app->SetFrameClock(&m_clock);
        m_app->SetUIEventTarget(&m_ui);
        m_pump.onProcess = [this] {
            m_clock.now += kWork + m_stall;
            m_stall = 0;
        };
        m_app->SetConnectionPump(&m_pump);
    }

    void TearDown() override
    {
        // The application outlives none of the doubles it points to.
        m_app.reset();
    }

    // Runs one step; the text the step printed.
    std::string Step()
    {
        ::testing::internal::CaptureStdout();
        m_app->Process();
        return ::testing::internal::GetCapturedStdout();
    }

    TestFolder m_folder;
    CFakeFrameClock m_clock;
    CRecordingUITarget m_ui;
    CTestConnectionPump m_pump;
    uint32_t m_stall = 0;
    std::unique_ptr<CPythonApplication> m_app;
};
} // namespace

TEST_F(FrameStepTest, SteadyStepsSleepTheRestOfTheirStep)
{
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Step(), "");
    // The game clock advances 17, 16, 17, ... ms a step; each step worked kWork of them.
    const std::vector<uint32_t> expected{17 - kWork, 16 - kWork, 17 - kWork, 16 - kWork, 17 - kWork, 16 - kWork};
    EXPECT_EQ(m_clock.sleeps, expected);
    EXPECT_EQ(m_app->GetRenderedFrameCount(), 6u);
    EXPECT_EQ(m_pump.calls, 6);
    EXPECT_EQ(CTimer::Instance().GetCurrentMillisecond(), 99u);
}

TEST_F(FrameStepTest, LateStepsSkipDrawingAndLongStallsAreJumpedOver)
{
    // lag: how far behind its target time the step ends.
    struct Case
    {
        int32_t lag;
        bool adjusted;
    };
    for (const Case c : {Case{499, false}, Case{500, true}, Case{1983, true}})
    {
        SCOPED_TRACE(c.lag);
        SetUp();
        for (int i = 0; i < 4; ++i)
            Step();
        const uint32_t frames = m_app->GetRenderedFrameCount();
        const std::size_t sleeps = m_clock.sleeps.size();
        const uint32_t gameTime = CTimer::Instance().GetCurrentMillisecond();

        // This step's game time is 17 ms; it runs kWork + stall of real time.
        m_stall = uint32_t(c.lag + 17) - kWork;
        const std::string printed = Step();
        const int32_t lag = c.lag;
        EXPECT_EQ(m_app->GetRenderedFrameCount(), frames) << "a late step draws nothing";
        EXPECT_EQ(m_clock.sleeps.size(), sleeps) << "a late step does not sleep";
        if (c.adjusted)
        {
            EXPECT_EQ(printed, "FrameSkip Adjusting... " + std::to_string(lag) + "\n");
            EXPECT_EQ(CTimer::Instance().GetCurrentMillisecond(), gameTime + 17 + uint32_t(lag));
        }
        else
        {
            EXPECT_EQ(printed, "");
            EXPECT_EQ(CTimer::Instance().GetCurrentMillisecond(), gameTime + 17);
        }

        // The step after the stall: adjusted, it is on time again; else it is still late.
        Step();
        EXPECT_EQ(m_app->GetRenderedFrameCount(), frames + (c.adjusted ? 1u : 0u));
    }
}

TEST_F(FrameStepTest, WithFrameSkipDisabledLateStepsStillDraw)
{
    m_app->SetFrameSkip(false);
    Step();
    m_stall = 200;
    Step();
    Step();
    EXPECT_EQ(m_app->GetRenderedFrameCount(), 3u);
}

TEST_F(FrameStepTest, StepsAcrossTheMillisecondWrapKeepTheirRhythm)
{
    m_clock.now = 0xFFFFFFFFu - 40;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Step(), "");
    const std::vector<uint32_t> expected{17 - kWork, 16 - kWork, 17 - kWork, 16 - kWork, 17 - kWork, 16 - kWork};
    EXPECT_EQ(m_clock.sleeps, expected);
    EXPECT_LT(m_clock.now, 100u);
    EXPECT_EQ(m_app->GetRenderedFrameCount(), 6u);
}

TEST_F(FrameStepTest, StatisticsArePublishedOncePerSecond)
{
    int steps = 0;
    while (m_app->GetUpdateFPS() == 0)
    {
        Step();
        ASSERT_LT(++steps, 200);
    }
    // A second of 16.5 ms steps, published by the first step after it.
    EXPECT_EQ(m_app->GetUpdateFPS(), 61);
    EXPECT_EQ(m_app->GetRenderFPS(), 61);
    EXPECT_EQ(m_app->GetLoad(), int(kWork) * 61) << "busy time leaves out the sleeps";
    EXPECT_EQ(m_app->GetUpdateTime(), int(kWork));
}

TEST_F(FrameStepTest, AMinimisedWindowDrawsNothingButUpdatesNetworkAndWindows)
{
    ASSERT_TRUE(m_app->IsMinimized());
    for (int i = 0; i < 5; ++i)
        Step();
    EXPECT_EQ(m_pump.calls, 5);
    EXPECT_EQ(m_ui.updates, 5);
    EXPECT_EQ(m_ui.renders, 0);
}

TEST_F(FrameStepTest, FarDistanceFollowsTheSightRangeInHeavyFrames)
{
    struct Case
    {
        int sightRange;
        uint32_t faces;
        float distance;
    };
    const Case cases[] = {
        {9000, 6000, 9000.0f},  // a fixed sight range in a frame with many faces
        {9000, 5000, 25600.0f}, // not more than 5000 faces: the full distance
        {-1, 100, 25600.0f},
    };
    for (const Case& c : cases)
    {
        m_app->SetSightRange(c.sightRange);
        m_app->UpdateLoadAndFarDistance(m_clock.now, 10, c.faces);
        EXPECT_EQ(m_app->GetViewDistance(), c.distance) << c.sightRange << " " << c.faces;
    }
}

TEST_F(FrameStepTest, AdaptiveFarDistanceShrinksWithSlowFramesDownToTheMinimumFog)
{
    CPythonApplication::SetMinFog(2400.0f);
    m_app->UpdateLoadAndFarDistance(m_clock.now, 16, 6000);
    const float fast = m_app->GetViewDistance();
    for (int i = 0; i < 2000; ++i)
        m_app->UpdateLoadAndFarDistance(m_clock.now, 200, 6000);
    const float slow = m_app->GetViewDistance();
    EXPECT_LT(slow, fast);
    EXPECT_GE(slow, 2400.0f);
    EXPECT_LE(fast, 25600.0f * 1.1f);
}

TEST_F(FrameStepTest, AFirstHeavyFrameOfNoMillisecondsPublishesNoFaceSpeed)
{
    m_app->UpdateLoadAndFarDistance(m_clock.now, 0, 6000);
    EXPECT_EQ(m_app->GetFaceSpeed(), 0.0f);
    m_app->UpdateLoadAndFarDistance(m_clock.now, 4, 6000);
    EXPECT_EQ(m_app->GetFaceSpeed(), 3000.0f); // 12000 faces in 4 ms
}
