// The deadlines of the steps a connection waits on the server for, alone and on a login
// connection to a server that never answers.
#include "SessionFixture.h"

#include "net/ConnectionStepDeadline.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using EStep = CConnectionStepDeadline::EStep;

TEST(ConnectionStepDeadline, AnAwaitedStepExpiresOnceAfterItsLimit)
{
    const struct
    {
        EStep step;
        uint32_t limitMs;
    } cases[] = {{EStep::Greeting, 10000}, {EStep::LoginAnswer, 30000}, {EStep::EnteringGame, 30000}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CConnectionStepDeadline::Describe(c.step));
        // Near the end of the clock's range: the wait is measured across its wrap.
        const uint32_t start = 0xFFFFFFFFu - 100u;
        CConnectionStepDeadline deadline;
        deadline.Await(c.step, start);
        EXPECT_EQ(deadline.TakeExpired(start + c.limitMs), EStep::None);
        EXPECT_EQ(deadline.Awaited(), c.step);
        EXPECT_EQ(deadline.TakeExpired(start + c.limitMs + 1), c.step);
        EXPECT_EQ(deadline.Awaited(), EStep::None);
        EXPECT_EQ(deadline.TakeExpired(start + 10 * c.limitMs), EStep::None);
    }
}

TEST(ConnectionStepDeadline, NothingExpiresWhileNoStepIsAwaited)
{
    CConnectionStepDeadline deadline;
    EXPECT_EQ(deadline.TakeExpired(100000000u), EStep::None);

    deadline.Await(EStep::Greeting, 0);
    deadline.Done(EStep::Greeting);
    EXPECT_EQ(deadline.TakeExpired(100000000u), EStep::None);
}

TEST(ConnectionStepDeadline, OnlyTheAwaitedStepIsDoneAndANewWaitStartsAfresh)
{
    CConnectionStepDeadline deadline;
    deadline.Await(EStep::LoginAnswer, 0);
    deadline.Done(EStep::Greeting);
    EXPECT_EQ(deadline.Awaited(), EStep::LoginAnswer);

    deadline.Await(EStep::EnteringGame, 25000);
    EXPECT_EQ(deadline.TakeExpired(31000), EStep::None) << "the entry is awaited from its own start";
    EXPECT_EQ(deadline.TakeExpired(55001), EStep::EnteringGame);
}

// --- On a login connection to a server that takes the connection and then stays silent ---

namespace
{
// The step a test waits in, reached as the client reaches it.
struct SSilentStep
{
    const char* name;
    EStep step;
    uint32_t limitMs;
    const char* logged; // what the server did not send
    const char* backTo; // the call that takes the player back
};

void PrintTo(const SSilentStep& value, std::ostream* out)
{
    *out << value.name;
}

class SilentServer : public SessionFixture, public ::testing::WithParamInterface<SSilentStep>
{
protected:
    void TearDown() override
    {
        platform::HoldMillisecondClock(false);
        platform::SetMillisecondClockOffset(0);
        stream.Disconnect();
        stream.ReleaseScriptObjects();
    }

    // Connects as the login window does and goes on to the step; the clock is held from then.
    void ReachStep(EStep step)
    {
        platform::SetMillisecondClockOffset(0);
        platform::HoldMillisecondClock(true);
        ASSERT_TRUE(stream.ConnectToServer("127.0.0.1", game.Port()));
        ASSERT_TRUE(PumpUntilTrue([&] { return stream.IsOnline() && game.IsConnected(); }));
        if (step == EStep::Greeting)
            return;
        stream.SetLoginPhase();
        if (step == EStep::LoginAnswer)
            return;
        stream.SetSelectPhase();
        stream.SetLoadingPhase();
        ASSERT_TRUE(stream.SendEnterGamePacket());
    }

    void AdvanceTo(uint32_t ms)
    {
        platform::SetMillisecondClockOffset(ms);
        stream.Process();
    }
};
} // namespace

TEST_P(SilentServer, EachAwaitedStepEndsAtItsDeadlineWithALogLine)
{
    const SSilentStep& c = GetParam();
    ReachStep(c.step);
    AdvanceTo(c.limitMs);
    EXPECT_TRUE(stream.IsOnline()) << "still within the time";

    testing::internal::CaptureStderr();
    AdvanceTo(c.limitMs + 1);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(stream.IsOnline());
    EXPECT_NE(log.find("CPythonNetworkStream - the server at 127.0.0.1:" + std::to_string(game.Port()) + " sent no " +
                       c.logged + " within " + std::to_string(c.limitMs / 1000) + " seconds; back to the login window"),
              std::string::npos)
        << log;
    const std::string calls = handler.Calls() + Window(CPythonNetworkStream::PHASE_WINDOW_LOGIN).Calls();
    EXPECT_NE(calls.find(c.backTo), std::string::npos) << calls;
}

INSTANTIATE_TEST_SUITE_P(Steps, SilentServer,
                         testing::Values(SSilentStep{"Greeting", EStep::Greeting, 10000, "greeting",
                                                     "('OnConnectFailure',)"},
                                         SSilentStep{"LoginAnswer", EStep::LoginAnswer, 30000, "answer to the login",
                                                     "('OnConnectFailure',)"},
                                         SSilentStep{"EnteringGame", EStep::EnteringGame, 30000, "entry into the game",
                                                     "('SetLoginPhase',)"}),
                         [](const testing::TestParamInfo<SSilentStep>& info) { return std::string(info.param.name); });

// Once the server has taken the client into the game nothing is awaited: a quiet server is no
// fault, however long it stays quiet.
TEST_F(SilentServer, NothingIsAwaitedInTheGame)
{
    ReachStep(EStep::EnteringGame);
    stream.SetGamePhase();
    AdvanceTo(100000000u);
    EXPECT_TRUE(stream.IsOnline());
    EXPECT_FALSE(handler.Received("('SetLoginPhase',)")) << handler.Calls();
}

// A connection the login did not make (a test's, a tool's) has no deadline at all.
TEST_F(SilentServer, AConnectionOfItsOwnWaitsForNothing)
{
    platform::HoldMillisecondClock(true);
    ASSERT_TRUE(stream.Connect("127.0.0.1", game.Port()));
    ASSERT_TRUE(PumpUntilTrue([&] { return stream.IsOnline() && game.IsConnected(); }));
    AdvanceTo(100000000u);
    EXPECT_TRUE(stream.IsOnline());
}
