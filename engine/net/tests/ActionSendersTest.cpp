// The main character's requests as the game-server peer receives them: movement with its rate
// limit and duplicate rules, attacks, aimed shots, position syncs, trade requests and the
// battle-pass action, and the gate that drops them while the main character cannot act.
#include "MainCharacterPeerFixture.h"

#include "actor/PythonCharacterManager.h"
#include "net/PythonNetworkStream.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace protocolpeer;

namespace
{
class ActionSenders : public MainCharacterPeerFixture
{
protected:
    // Places the main character; the scene position follows at the transform, as every frame.
    static void Place(CInstanceBase& main, float x, float y)
    {
        main.SetPixelPosition(TPixelPosition{x, y, 0.0f});
        main.GetGraphicThingInstanceRef().TransformProcess();
    }

    CInstanceBase* EnterMain(float x, float y)
    {
        CInstanceBase* main = CreateMainInstance(x, y);
        m_player.main = main;
        return main;
    }

    static std::vector<uint8_t> Exchange(uint8_t subheader, uint64_t argument, uint8_t displayPos, uint8_t window,
                                         uint16_t cell, uint8_t autoPos)
    {
        return ByteWriter().U8(27).U8(subheader).U64(argument).U8(displayPos).U8(window).U16(cell).U8(autoPos).Bytes();
    }
};

struct SSenderCase
{
    const char* name;
    std::function<bool(CPythonNetworkStream&)> send;
    std::vector<uint8_t> expected;
};

std::vector<SSenderCase> GatedCases()
{
    return {
        {"attack", [](auto& s) { return s.SendAttackPacket(1, 0x01020304); },
         ByteWriter().U8(2).U8(1).U32(0x01020304).U16(0).Bytes()},
        {"trade start", [](auto& s) { return s.SendExchangeStartPacket(55); },
         ByteWriter().U8(27).U8(0).U64(55).U8(0).U8(1).U16(65535).U8(0).Bytes()},
        {"trade item",
         [](auto& s) {
             return s.SendExchangeItemAddPacket(TItemPos{1, 12}, 3);
         },
         ByteWriter().U8(27).U8(1).U64(0).U8(3).U8(1).U16(12).U8(0).Bytes()},
        {"trade item anywhere",
         [](auto& s) {
             return s.SendExchangeItemAddPacket(TItemPos{1, 12}, -1);
         },
         ByteWriter().U8(27).U8(1).U64(0).U8(255).U8(1).U16(12).U8(1).Bytes()},
        {"trade money", [](auto& s) { return s.SendExchangeElkAddPacket(1000000000000ull); },
         ByteWriter().U8(27).U8(3).U64(1000000000000ull).U8(0).U8(1).U16(65535).U8(0).Bytes()},
        {"trade accept", [](auto& s) { return s.SendExchangeAcceptPacket(); },
         ByteWriter().U8(27).U8(4).U64(0).U8(0).U8(1).U16(65535).U8(0).Bytes()},
        {"trade cancel", [](auto& s) { return s.SendExchangeExitPacket(); },
         ByteWriter().U8(27).U8(5).U64(0).U8(0).U8(1).U16(65535).U8(0).Bytes()},
        {"battle pass", [](auto& s) { return s.SendExtBattlePassAction(4); }, ByteWriter().U8(209).U8(4).Bytes()},
    };
}
} // namespace

TEST_F(ActionSenders, GatedRequestsMatchTheirLayouts)
{
    ASSERT_NE(EnterMain(100.0f, 200.0f), nullptr);
    for (const SSenderCase& c : GatedCases())
    {
        EXPECT_TRUE(c.send(m_stream)) << c.name;
        EXPECT_EQ(NextRecord(), c.expected) << c.name;
    }
    // The attack names its victim to the game window first.
    EXPECT_TRUE(m_gameWindow.Received("('RegisterStroke', 16909060)"));
}

TEST_F(ActionSenders, TheGateDropsRequestsWithoutAMainCharacterOrWhileItCannotAct)
{
    for (bool withMain : {false, true})
    {
        SCOPED_TRACE(withMain);
        if (withMain)
            EnterMain(0.0f, 0.0f)->GetGraphicThingInstanceRef().SetStun(true);
        EXPECT_FALSE(m_stream.CanActMainInstance());
        for (const SSenderCase& c : GatedCases())
            EXPECT_TRUE(c.send(m_stream)) << c.name;
        EXPECT_TRUE(m_stream.SendCharacterStatePacket(10.0f, 20.0f, 0.0f, 1, 0));
        ExpectOnlyTheMarkerArrives();
    }
    EXPECT_FALSE(m_gameWindow.Received("('RegisterStroke', 16909060)"));
}

TEST_F(ActionSenders, MovementSendsTheActorsPlaceRotationAndServerTime)
{
    CInstanceBase* main = EnterMain(1000.0f, 2000.0f);
    ASSERT_NE(main, nullptr);
    struct SCase
    {
        float rotation;
        uint8_t sent;
    };
    uint32_t func = 1;
    for (const SCase& c : {SCase{90.0f, 18}, SCase{-90.0f, 54}, SCase{725.0f, 1}})
    {
        SCOPED_TRACE(c.rotation);
        // A new place each time, so that no request repeats the last one.
        Place(*main, 1000.0f + float(func), 2000.0f);
        ASSERT_TRUE(m_stream.SendCharacterStatePacket(5.0f, 6.0f, c.rotation, func, 2));
        const std::vector<uint8_t> record = NextRecord();
        ASSERT_EQ(record.size(), 16u);
        const uint32_t serverTime = TimerGetServerMSec();
        EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.begin() + 12),
                  ByteWriter().U8(7).U8(func).U8(2).U8(c.sent).I32(1000 + int32_t(func)).I32(2000).Bytes());
        uint32_t commandTime = 0;
        std::memcpy(&commandTime, record.data() + 12, 4);
        EXPECT_LE(serverTime - commandTime, 1000u);
        ++func;
    }

    // An actor not placed yet (exactly at the origin) sends the destination it was given.
    Place(*main, 0.0f, 0.0f);
    ASSERT_TRUE(m_stream.SendCharacterStatePacket(5.0f, 6.0f, 0.0f, 4, 0));
    const std::vector<uint8_t> record = NextRecord();
    EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.begin() + 12),
              ByteWriter().U8(7).U8(4).U8(0).U8(0).I32(5).I32(6).Bytes());

    // A combo step past argument 21 is not sent.
    EXPECT_TRUE(m_stream.SendCharacterStatePacket(5.0f, 6.0f, 0.0f, 3, 22));
    ExpectOnlyTheMarkerArrives();
}

TEST_F(ActionSenders, MovementRateLimitAndRepeatRules)
{
    CInstanceBase* main = EnterMain(100.0f, 100.0f);
    ASSERT_NE(main, nullptr);
    auto moveTo = [&](float x, uint32_t func) {
        Place(*main, x, 100.0f);
        return m_stream.SendCharacterStatePacket(x, 100.0f, 0.0f, func, 0);
    };
    // Only the test's own steps move the clock the limits read, however slow the machine.
    struct ClockHold
    {
        ClockHold() { platform::HoldMillisecondClock(true); }
        ~ClockHold() { platform::HoldMillisecondClock(false); }
    } hold;
    // Nine requests within 500 ms: eight go.
    int sent = 0;
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(moveTo(200.0f + float(i), 1));
    ASSERT_TRUE(m_stream.SendOnClickPacket(1));
    for (std::vector<uint8_t> record = NextRecord(); !record.empty() && record[0] != 26; record = NextRecord())
        ++sent;
    EXPECT_EQ(sent, 8);

    // A new window opens more than 500 ms after the last began.
    AdvanceClock(501);
    EXPECT_TRUE(moveTo(300.0f, 1));
    EXPECT_EQ(NextRecord()[0], 7);

    // The same place and function below 3 within a second is a repeat; function 3 is not.
    AdvanceClock(600);
    EXPECT_TRUE(moveTo(300.0f, 1));
    ExpectOnlyTheMarkerArrives();
    EXPECT_TRUE(moveTo(300.0f, 3));
    EXPECT_EQ(NextRecord()[0], 7);

    // Two waits 5 ms apart: the second is dropped; 10 ms later one goes again.
    AdvanceClock(600);
    EXPECT_TRUE(moveTo(400.0f, 0));
    EXPECT_EQ(NextRecord()[0], 7);
    AdvanceClock(5);
    EXPECT_TRUE(moveTo(401.0f, 0));
    ExpectOnlyTheMarkerArrives();
    AdvanceClock(10);
    EXPECT_TRUE(moveTo(402.0f, 0));
    EXPECT_EQ(NextRecord()[0], 7);
}

TEST_F(ActionSenders, TheMovementWindowIsSharedByEveryConnection)
{
    CInstanceBase* main = EnterMain(100.0f, 100.0f);
    ASSERT_NE(main, nullptr);
    struct ClockHold
    {
        ClockHold() { platform::HoldMillisecondClock(true); }
        ~ClockHold() { platform::HoldMillisecondClock(false); }
    } hold;
    // Eight moves on another stream fill the window; this stream's first move is the ninth.
    {
        CPythonNetworkStream other;
        other.SetSendBufferSize(4096);
        for (int i = 0; i < 8; ++i)
        {
            Place(*main, 200.0f + float(i), 100.0f);
            EXPECT_TRUE(other.SendCharacterStatePacket(200.0f + float(i), 100.0f, 0.0f, 1, 0));
        }
    }
    Place(*main, 300.0f, 100.0f);
    EXPECT_TRUE(m_stream.SendCharacterStatePacket(300.0f, 100.0f, 0.0f, 1, 0));
    ExpectOnlyTheMarkerArrives();
}

TEST_F(ActionSenders, AimedShotsAndSyncElementsNeedNoGate)
{
    ASSERT_TRUE(m_stream.SendFlyTargetingPacket(9, TPixelPosition{123.7f, 456.2f, 0.0f}));
    EXPECT_EQ(NextRecord(), ByteWriter().U8(51).U32(9).I32(123).I32(456).Bytes());

    // The main character's code writes the head; each element follows it.
    const std::vector<uint8_t> head = ByteWriter().U8(8).U16(3 + 12).Bytes();
    ASSERT_TRUE(m_stream.Send(static_cast<int>(head.size()), head.data()));
    ASSERT_TRUE(m_stream.SendSyncPositionElementPacket(4, 10.9f, 20.1f));
    EXPECT_EQ(NextRecord(), ByteWriter().U8(8).U16(15).U32(4).I32(10).I32(20).Bytes());
}
