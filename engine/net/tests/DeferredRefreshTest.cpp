// The game phase's window refreshes: the receivers only mark windows; the end of a pass runs the
// marked refreshes once each, in a fixed order, and then waits its interval before the next.
#include "RecordFeedFixture.h"

#include "GameRecordsItem.h"
#include "GameRecordsPoints.h"
#include "platform/time/Clock.h"

namespace rec = protocolpeer::records;

namespace
{
// The clock is set far from where other tests leave it; going back by much more than a pass can
// take keeps the interval running, whatever the speed of the machine.
constexpr uint32_t kClockBase = 50'000'000;
constexpr uint32_t kFarBack = 1'000'000;
constexpr uint32_t kStart = kClockBase + kFarBack;

class DeferredRefresh : public RecordFeedFixture
{
protected:
    void SetUp() override
    {
        platform::SetMillisecondClockOffset(kClockBase);
        RecordFeedFixture::SetUp();
        m_own = MakePlayer(7);
        SetMain(m_own);
        m_pythonPlayer.SetMainCharacterIndex(7);
        // The phase switch's own refresh has run; the interval after it has passed.
        platform::SetMillisecondClockOffset(kStart);
        m_game.Forget();
    }

    void TearDown() override
    {
        RecordFeedFixture::TearDown();
        platform::SetMillisecondClockOffset(0);
    }

    // The refresh calls the game window received, in order.
    std::string Refreshes() const
    {
        std::string all = m_game.Calls();
        std::string refreshes;
        for (std::size_t at = all.find("('Refresh"); at != std::string::npos; at = all.find("('Refresh", at + 1))
            refreshes += all.substr(at + 2, all.find('\'', at + 2) - at - 2) + " ";
        return refreshes;
    }

    CInstanceBase* m_own = nullptr;
};
} // namespace

TEST_F(DeferredRefresh, OnePassRefreshesEachMarkedWindowOnceInTheFixedOrder)
{
    // Two status changes around an inventory change.
    ASSERT_TRUE(
        Feed(JoinRecords({rec::PointChange(7, 3, 25, 1025), rec::QuickSlotDel(1), rec::PointChange(7, 3, 25, 1050)})));
    EXPECT_EQ(Refreshes(), "RefreshInventory RefreshStatus ");
}

TEST_F(DeferredRefresh, AWindowMarkedWithinTheIntervalWaitsForIt)
{
    ASSERT_TRUE(Feed(rec::QuickSlotDel(1)));
    ASSERT_EQ(Refreshes(), "RefreshInventory ");
    m_game.Forget();

    platform::SetMillisecondClockOffset(kStart - kFarBack);
    ASSERT_TRUE(Feed(rec::PointChange(7, 3, 25, 1025)));
    m_stream.RunPhaseProcess();
    EXPECT_EQ(Refreshes(), "") << "the interval after the last refresh has not passed";
    EXPECT_TRUE(m_stream.IsRefreshRequested(CPythonNetworkStream::REFRESH_STATUS));

    platform::SetMillisecondClockOffset(kStart + 300);
    m_stream.RunPhaseProcess();
    EXPECT_EQ(Refreshes(), "RefreshStatus ");
    EXPECT_FALSE(m_stream.IsRefreshRequested(CPythonNetworkStream::REFRESH_STATUS));
}

TEST_F(DeferredRefresh, ASecondStreamWaitsForTheIntervalTheFirstOneStarted)
{
    // The fixture's stream has just refreshed: the interval runs until kStart + 300 for every
    // stream of the process.
    ASSERT_TRUE(Feed(rec::QuickSlotDel(1)));
    ASSERT_EQ(Refreshes(), "RefreshInventory ");

    ScriptRecorder window;
    platform::SetMillisecondClockOffset(kStart - kFarBack);
    {
        CPythonNetworkStream second;
        second.SetPhaseWindow(kGame, window.Object());
        second.SetGamePhase(); // marks the status window
        second.RunPhaseProcess();
        EXPECT_EQ(window.Calls().find("('RefreshStatus',)"), std::string::npos) << window.Calls();

        platform::SetMillisecondClockOffset(kStart + 300);
        second.RunPhaseProcess();
        second.ReleaseScriptObjects();
    }
    EXPECT_NE(window.Calls().find("('RefreshStatus',)"), std::string::npos) << window.Calls();
}
