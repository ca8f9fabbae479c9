// The script and texture shares of a frame on a clock the test moves: nested scopes count once,
// texture creation inside a script call counts as texture time only, a take empties the sums,
// and nothing is counted while the sums are off or on another thread.
#include "base/FrameTimeShares.h"

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;

namespace
{
std::chrono::nanoseconds g_now{0};

std::chrono::nanoseconds TestClock()
{
    return g_now;
}

using Share = CFrameTimeShares::EShare;

class FrameTimeShares : public testing::Test
{
protected:
    void SetUp() override
    {
        g_now = 1s;
        CFrameTimeShares::SetEnabled(true, &TestClock);
    }
    void TearDown() override { CFrameTimeShares::SetEnabled(false); }
};

TEST_F(FrameTimeShares, ATextureMadeInsideAScriptCallCountsAsTextureTimeOnly)
{
    {
        const CFrameTimeShares::CScope script(Share::Script);
        g_now += 3ms;
        {
            const CFrameTimeShares::CScope texture(Share::Texture);
            g_now += 5ms;
        }
        g_now += 2ms;
    }
    const CFrameTimeShares::SShares shares = CFrameTimeShares::Take();
    EXPECT_EQ(shares.script, 5ms);
    EXPECT_EQ(shares.texture, 5ms);
}

TEST_F(FrameTimeShares, AScriptCallMadeInsideAnotherCountsOnce)
{
    {
        const CFrameTimeShares::CScope outer(Share::Script);
        g_now += 1ms;
        {
            const CFrameTimeShares::CScope inner(Share::Script);
            g_now += 4ms;
        }
    }
    EXPECT_EQ(CFrameTimeShares::Take().script, 5ms);
}

TEST_F(FrameTimeShares, ATakeEmptiesTheSums)
{
    {
        const CFrameTimeShares::CScope texture(Share::Texture);
        g_now += 7ms;
    }
    EXPECT_EQ(CFrameTimeShares::Take().texture, 7ms);
    const CFrameTimeShares::SShares next = CFrameTimeShares::Take();
    EXPECT_EQ(next.texture, 0ns);
    EXPECT_EQ(next.script, 0ns);
}

TEST_F(FrameTimeShares, NothingIsCountedWhileOffOrOnAnotherThread)
{
    std::thread([] {
        const CFrameTimeShares::CScope texture(Share::Texture);
        g_now += 9ms;
    }).join();
    CFrameTimeShares::SetEnabled(false);
    {
        const CFrameTimeShares::CScope script(Share::Script);
        g_now += 6ms;
    }
    CFrameTimeShares::SetEnabled(true, &TestClock);
    const CFrameTimeShares::SShares shares = CFrameTimeShares::Take();
    EXPECT_EQ(shares.script, 0ns);
    EXPECT_EQ(shares.texture, 0ns);
}

// A scope that began before the sums were switched on again adds nothing to the fresh sums,
// and one begun afterwards still counts.
TEST_F(FrameTimeShares, AScopeOpenAcrossASwitchAddsNothing)
{
    {
        const CFrameTimeShares::CScope script(Share::Script);
        g_now += 2ms;
        CFrameTimeShares::SetEnabled(true, &TestClock);
        g_now += 2ms;
    }
    EXPECT_EQ(CFrameTimeShares::Take().script, 0ns);
    {
        const CFrameTimeShares::CScope script(Share::Script);
        g_now += 3ms;
    }
    EXPECT_EQ(CFrameTimeShares::Take().script, 3ms);
}
} // namespace
