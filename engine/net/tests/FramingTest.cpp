// Framing and dispatch of recorded bytes (no socket): the stream is fed with PushRecvBytes.
#include "SessionFixture.h"

#include "base/Timer.h"
#include "net/PacketHeaderMap.h"
#include "pack/LumoPackManager.h"
#include "platform/time/Clock.h"
#include <cstring>

using namespace protocolpeer;
namespace rec = protocolpeer::records;

namespace
{
// Checks how a received byte stream is cut into records by the header map's sizes and how each
// phase takes, skips or refuses them. Most tests enter a phase first, since the phase decides what
// a record does, then append bytes with Feed and let the phase consume them through Drain or
// single RunPhaseProcess calls. What happened is read from the bytes left over, the phase name,
// the stored state, the queued answers, the log and the calls the Python windows and the handler
// received. Bytes left by one step stay in front of the next, so a test that goes on must consume
// or clear them.
class Framing : public SessionFixture
{
protected:
    // A failed assertion here returns from Feed alone, not from the calling test, which then runs
    // on with the bytes missing.
    void Feed(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(stream.PushRecvBytes(bytes.data(), static_cast<int>(bytes.size())));
    }
    // Runs the phase's process function until it stops consuming.
    void Drain()
    {
        // No buffer has size -1, so at least one pass runs. The loop ends on the first pass that
        // leaves the size unchanged, whether the buffer is empty or holds an incomplete record.
        // One pass is not enough in general: a phase record ends its pass, and the game phase
        // limits the records per pass.
        int before = -1;
        while (before != stream.GetRecvBufferSize())
        {
            before = stream.GetRecvBufferSize();
            stream.RunPhaseProcess();
        }
    }
};
} // namespace

TEST(PacketHeaderMap, HoldsTheServerHeadersWithTheirKinds)
{
    const CMainPacketHeaderMap& map = CMainPacketHeaderMap::Get();
    EXPECT_EQ(map.Size(), 131u);
    // Indexed directly by iSizeKind, so the array needs one element for each size kind; a new kind
    // means a larger array.
    int kinds[3] = {};
    for (int header = 0; header < 256; ++header)
    {
        TPacketHeaderInfo info;
        if (map.Get(header, &info))
            ++kinds[info.iSizeKind];
    }
    // The three counts add up to the map's size, 105 + 25 + 1 = 131, so each stored entry can be
    // reached through a header byte.
    EXPECT_EQ(kinds[0], 105);
    EXPECT_EQ(kinds[1], 25);
    EXPECT_EQ(kinds[2], 1);
    TPacketHeaderInfo info;
    EXPECT_FALSE(map.Get(12, &info));
    // The whisper carries its own 16-bit size after a 29-byte head: it is framed by that size.
    ASSERT_TRUE(map.Get(34, &info));
    EXPECT_EQ(info.iPacketSize, 29);
    EXPECT_EQ(info.iSizeKind, PACKET_SIZE_DYNAMIC16);
    ASSERT_TRUE(map.Get(214, &info));
    EXPECT_EQ(info.iSizeKind, PACKET_SIZE_DYNAMIC32);
}

TEST(PacketHeaderMap, SetOverwritesAndOnlyHeaderBytesAreKept)
{
    CNetworkPacketHeaderMap map;
    EXPECT_EQ(map.Size(), 0u);
    TPacketHeaderInfo info;
    EXPECT_FALSE(map.Get(0, &info));

    map.Set(0, TPacketHeaderInfo{3, PACKET_SIZE_FIXED});
    map.Set(255, TPacketHeaderInfo{7, PACKET_SIZE_DYNAMIC16});
    // Setting 255 again replaces its entry instead of adding one, so the size counts headers, not
    // calls: 2 after three calls.
    map.Set(255, TPacketHeaderInfo{9, PACKET_SIZE_DYNAMIC32});
    EXPECT_EQ(map.Size(), 2u);
    ASSERT_TRUE(map.Get(255, &info));
    EXPECT_EQ(info.iPacketSize, 9);
    EXPECT_EQ(info.iSizeKind, PACKET_SIZE_DYNAMIC32);
    ASSERT_TRUE(map.Get(0, &info));
    EXPECT_EQ(info.iPacketSize, 3);

    // Numbers no header byte can carry are neither stored nor found, and leave the output alone.
    map.Set(256, TPacketHeaderInfo{1, PACKET_SIZE_FIXED});
    map.Set(-1, TPacketHeaderInfo{1, PACKET_SIZE_FIXED});
    EXPECT_EQ(map.Size(), 2u);
    // Cut down to a byte, these numbers would be 255, 0 and 0, which are both set above. A lookup
    // without a range check would therefore find them.
    for (int header : {-1, 256, 1 << 20})
        EXPECT_FALSE(map.Get(header, &info)) << header;
    // The last successful lookup, of header 0, stored 3, so a failed Get must not have written to
    // the output.
    EXPECT_EQ(info.iPacketSize, 3);
}

TEST_F(Framing, CheckPacketFindsWholeRecords)
{
    // Preset to a value other than 0, so that the next check shows the output is cleared even when
    // the buffer is empty.
    uint8_t header = 99;
    EXPECT_FALSE(stream.CheckPacket(&header));
    EXPECT_EQ(header, 0);

    // Zero bytes in front of a header are padding: the three are consumed and header 44 is found
    // behind them.
    Feed({0, 0, 0, 44});
    ASSERT_TRUE(stream.CheckPacket(&header));
    EXPECT_EQ(header, 44);
    // CheckPacket only looks at the record it finds. Its one byte stays in the buffer until the
    // caller skips or reads it.
    EXPECT_EQ(stream.GetRecvBufferSize(), 1);
    stream.SkipRecv(1);

    // With nothing but padding there is no record, yet the zeros are still consumed.
    Feed({0, 0});
    EXPECT_FALSE(stream.CheckPacket(&header));
    EXPECT_EQ(stream.GetRecvBufferSize(), 0);

    // A size-prefixed record of 100 bytes with 60 buffered: not yet, nothing consumed.
    std::vector<uint8_t> chat = ByteWriter().U8(4).U16(100).Zeros(97).Bytes();
    Feed(std::vector<uint8_t>(chat.begin(), chat.begin() + 60));
    EXPECT_FALSE(stream.CheckPacket(&header));
    EXPECT_EQ(stream.GetRecvBufferSize(), 60);
    Feed(std::vector<uint8_t>(chat.begin() + 60, chat.end()));
    ASSERT_TRUE(stream.CheckPacket(&header));
    EXPECT_EQ(header, 4);
    stream.SkipRecv(100);

    // Header 214 is framed by its 32-bit length.
    Feed(ByteWriter().U8(214).U32(9).Zeros(3).Bytes());
    // 1 + 4 + 3 = 8 bytes are buffered of the 9 declared.
    EXPECT_FALSE(stream.CheckPacket(&header));
    // This zero completes the record. It lies behind a header, so it is data and not padding.
    Feed({0});
    ASSERT_TRUE(stream.CheckPacket(&header));
    EXPECT_EQ(header, 214);
    stream.SkipRecv(9);

    // A fixed record one byte short.
    Feed(ByteWriter().U8(255).Zeros(11).Bytes());
    EXPECT_FALSE(stream.CheckPacket(&header));
    EXPECT_EQ(stream.GetRecvBufferSize(), 12);
}

// Waiting for more bytes cannot help with these inputs, so CheckPacket must drop the buffer and
// close, unlike with a record that is merely incomplete.
TEST_F(Framing, UnframableInputClosesThroughTheRemoteClosePath)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* line;
    };
    // The declared length counts the header and the length field itself, so the least possible is
    // 3 for the 16-bit form and 5 for the 32-bit form; 2 and 4 fall just below. The oversized
    // cases push nothing but the head, so the refusal has to come from the length alone. Later
    // cases expect "phase Login" too, so a close must leave the stream in that phase.
    const std::vector<Case> cases = {
        {"16-bit length below its head", ByteWriter().U8(4).U16(2).Zeros(8).Bytes(),
         "protocol error: record length outside the frame (header 4, value 2, phase Login)"},
        {"16-bit length above the receive buffer", ByteWriter().U8(4).U16(65535).Bytes(),
         "protocol error: record length outside the frame (header 4, value 65535, phase Login)"},
        {"32-bit length below its head", ByteWriter().U8(214).U32(4).Zeros(8).Bytes(),
         "protocol error: record length outside the frame (header 214, value 4, phase Login)"},
        {"32-bit length above the receive buffer", ByteWriter().U8(214).U32(0x7fffffff).Bytes(),
         "protocol error: record length outside the frame (header 214, value 2147483647, phase Login)"},
        {"header no table knows", ByteWriter().U8(12).Zeros(8).Bytes(), "Unknown packet header: 12, last: 0 0"},
    };
    // A stream of its own with a small buffer, so that even a 16-bit length can exceed it: 65535
    // against 1024.
    CPythonNetworkStream small;
    small.SetRecvBufferSize(1024);
    small.SetHandler(handler.Object());
    small.SetLoginPhase();
    for (const Case& c : cases)
    {
        // Without this, the call recorded for an earlier case would satisfy the handler check of
        // this one.
        handler.Forget();
        ASSERT_TRUE(small.PushRecvBytes(c.bytes.data(), static_cast<int>(c.bytes.size())));
        uint8_t header = 0;
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(small.CheckPacket(&header)) << c.what;
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.line), std::string::npos) << c.what << log;
        // Bytes left here would be read as the start of the next case's record.
        EXPECT_EQ(small.GetRecvBufferSize(), 0) << c.what;
        EXPECT_TRUE(handler.Received("('SetLoginPhase',)")) << c.what;
    }
}

TEST_F(Framing, RecordsAPhaseDoesNotTakeAreSkippedWhole)
{
    stream.SetLoginPhase();
    // 8 (create success) belongs to Select; the empire record behind it must still be read.
    Feed(rec::PlayerCreateSuccess(0, {}));
    Feed(rec::Empire(3));
    Drain();
    // The empire record is read correctly only if the one before it was skipped by its exact size.
    EXPECT_EQ(stream.GetEmpireID(), 3u);
    EXPECT_EQ(stream.GetRecvBufferSize(), 0);
}

TEST_F(Framing, EveryPhaseTakesThePingAndPhaseRecordsAndOnlyItsOwnOthers)
{
    struct SCase
    {
        void (CPythonNetworkStream::*enter)();
        const char* name;
        bool takesEmpire;
    };
    const SCase cases[] = {
        {&CPythonNetworkStream::SetHandShakePhase, "HandShake", false},
        {&CPythonNetworkStream::SetLoginPhase, "Login", true},
        {&CPythonNetworkStream::SetSelectPhase, "Select", true},
        {&CPythonNetworkStream::SetLoadingPhase, "Loading", false},
    };
    for (const SCase& c : cases)
    {
        // Each case ends in HandShake, so the stream goes back to OffLine to give all of them the
        // same starting point.
        stream.SetOffLinePhase();
        (stream.*c.enter)();
        ASSERT_EQ(stream.GetPhaseName(), c.name);
        const uint32_t empireBefore = stream.GetEmpireID();
        Feed(rec::Ping());
        // The stream keeps its empire from case to case, so the value sent must differ from the
        // current one. With a fixed 2, Select would show no change after Login had already stored
        // 2; it is sent 3 instead.
        Feed(rec::Empire(empireBefore == 2 ? 3 : 2));
        Feed(rec::Phase(1));
        Drain();
        EXPECT_EQ(stream.GetEmpireID() != empireBefore, c.takesEmpire) << c.name;
        EXPECT_EQ(stream.GetPhaseName(), "HandShake") << c.name;
        EXPECT_EQ(stream.GetRecvBufferSize(), 0) << c.name;
    }
}

TEST_F(Framing, HandshakeOnlyRecordsInTheHandShakePhase)
{
    stream.SetHandShakePhase();
    Feed(rec::Empire(3));
    Feed(rec::Phase(2));
    Drain();
    EXPECT_EQ(stream.GetEmpireID(), 0u); // not taken in HandShake, skipped whole
    EXPECT_EQ(stream.GetPhaseName(), "Login");
}

TEST_F(Framing, HandshakeTimesWrapAroundThe32BitClock)
{
    stream.SetHandShakePhase();
    Feed(rec::Handshake(1, 0x6b6b6b6b, 0x6b6b6b6b));
    Drain();
    // The answer is 13 bytes: the header and three 4-byte fields. The time is the second field, at
    // offset 1 + 4 = 5, which is unaligned and therefore copied out with memcpy.
    ASSERT_EQ(stream.GetSendPendingSize(), 13);
    uint32_t time = 0;
    std::memcpy(&time, stream.GetSendPendingData() + 5, sizeof(time));
    // Three times the value is 0x142424241, of which 32 bits keep 0x42424241. The unsigned product
    // wraps in the same way as the expected answer.
    EXPECT_EQ(time, 0x6b6b6b6bu * 3u);
}

// Records of a pass share one clock reading; the next pass reads the clock again, so the
// time between a handshake and its answer's acknowledgement is measured across passes.
TEST_F(Framing, HandshakeRoundTripIsTimedAcrossPasses)
{
    struct ClockHold
    {
        ClockHold() { platform::HoldMillisecondClock(true); }
        // The destructor also runs when an assertion leaves the test early, so later tests do not
        // inherit a held or shifted clock.
        ~ClockHold()
        {
            platform::SetMillisecondClockOffset(0);
            platform::HoldMillisecondClock(false);
        }
    } hold;
    stream.SetGamePhase();
    Feed(rec::Handshake(1, 1000, 50));
    // The handshake has to be consumed before the clock moves; fed together with the
    // acknowledgement, both would see the same reading.
    Drain();
    platform::SetMillisecondClockOffset(300);
    Feed({252});
    Drain();
    // The handshake's time and delta give 1000 + 50 = 1050, and the 300 ms between the passes are
    // added. The held clock keeps real elapsed time out of the sum.
    EXPECT_EQ(TimerGetServerMSec(), 1050u + 300u);
}

TEST_F(Framing, PackKeyRecordOfSevenBytesPassesAnEmptyKeyBuffer)
{
    CLumoPackManager packs;
    stream.SetHandShakePhase();
    Feed(rec::HybridCrypt(152, {}));
    Feed(rec::Phase(2));
    Drain();
    // Reaching Login shows that the record with the empty key was consumed to its exact end, since
    // the phase record lies directly behind it.
    EXPECT_EQ(stream.GetPhaseName(), "Login");
}

TEST_F(Framing, SelectPhaseEdgeRecords)
{
    stream.SetSelectPhase();
    auto& select = Window(CPythonNetworkStream::PHASE_WINDOW_SELECT);
    auto& create = Window(CPythonNetworkStream::PHASE_WINDOW_CREATE);
    Feed(rec::PlayerCreateSuccess(7, {}));
    Feed(ByteWriter().U8(17).Zeros(24).Bytes());
    Feed(rec::ChangeName(4242, "Nobody"));
    Feed(rec::CreateFailure(3));
    Feed(rec::DeleteFailure());
    Drain();
    EXPECT_EQ(stream.GetRecvBufferSize(), 0);
    EXPECT_FALSE(create.Received("OnCreateSuccess"));
    EXPECT_TRUE(select.Received("('OnCreateFailure', 100)"));
    // The whole call list is compared, so the failure with code 100 went to the select window
    // alone, while code 3 reached both windows.
    EXPECT_EQ(create.Calls(), "[('OnCreateFailure', 3)]");
    EXPECT_TRUE(select.Received("('OnCreateFailure', 3)"));
    EXPECT_TRUE(select.Received("('OnDeleteFailure',)"));
}

TEST_F(Framing, LoginSuccessWithThreeSlotsKeepsSlotsThreeAndFour)
{
    stream.SetLoginPhase();
    rec::Character a;
    a.name = "Four";
    std::vector<rec::Character> five(5);
    five[3].name = "Four";
    five[0].name = "Old";
    Feed(rec::LoginSuccess(five, true));
    rec::Character fresh;
    fresh.name = "New";
    // The short form carries three slots. It replaces slot 0, but slots 3 and 4 must keep what the
    // long form stored.
    Feed(rec::LoginSuccess({fresh}, false));
    Drain();
    EXPECT_EQ(stream.GetAccountCharacterSlotDataString(0, CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_NAME), "New");
    EXPECT_EQ(stream.GetAccountCharacterSlotDataString(3, CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_NAME), "Four");
}

TEST_F(Framing, UnterminatedTextFieldsAreReadWithinTheirBounds)
{
    stream.SetLoginPhase();
    std::vector<uint8_t> record = rec::LoginSuccess({}, true);
    std::fill(record.begin() + 5, record.begin() + 5 + 25, 'N'); // slot 0 name, no zero byte
    Feed(record);
    Feed(ByteWriter().U8(7).Raw("ABCDEFGHI").Bytes()); // login failure status of 9 letters
    Drain();
    // All 25 bytes of the field, offsets 5 to 29, belong to the name; none is given up for a
    // terminating zero.
    EXPECT_EQ(stream.GetAccountCharacterSlotDataString(0, CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_NAME),
              std::string(25, 'N'));
    EXPECT_TRUE(Window(CPythonNetworkStream::PHASE_WINDOW_LOGIN).Received("('OnLoginFailure', 'ABCDEFGHI')"));
}

TEST_F(Framing, LoadingFormsOfTheMainCharacter)
{
    stream.SetLoadingPhase();
    // Old music, main actor and actor record are put in place first, so that the checks can tell
    // what the main character record replaces and what it leaves alone.
    stream.SetFieldMusic("before.mp3", 0.25f);
    stream.GetNetworkActorManager().SetMainActor(99);
    stream.GetNetworkActorManager().AppendActor(SNetworkActorData{});
    Feed(rec::MainCharacter(5, 1, "Plain", 10, 20, 0, 2));
    Drain();
    EXPECT_EQ(stream.GetMainActorEmpire(), 0u);
    // The actor manager follows the new main character and forgets the old records.
    EXPECT_TRUE(stream.GetNetworkActorManager().IsMainActor(5));
    EXPECT_EQ(stream.GetNetworkActorManager().GetActorCount(), 0u);
    EXPECT_EQ(stream.GetFieldMusicFileName(), "before.mp3");
    EXPECT_TRUE(Window(CPythonNetworkStream::PHASE_WINDOW_LOAD).Received("('LoadData', 10, 20)"));
}

TEST(NetworkStreamState, ASecondStreamStartsWithoutTheFieldMusicOfTheFirst)
{
    {
        // The inner block destroys this stream before the second is built, so music kept outside
        // the object would show up in the second.
        CPythonNetworkStream first;
        first.SetFieldMusic("field.mp3", 0.5f);
    }
    CPythonNetworkStream second;
    EXPECT_EQ(second.GetFieldMusicFileName(), "");
    EXPECT_FLOAT_EQ(second.GetFieldMusicVolume(), 1.0f);
}

TEST_F(Framing, GamePhaseTakesSevenRecordsPerPassUnlessABacklogWaits)
{
    stream.SetGamePhase();
    for (int i = 0; i < 20; ++i)
        Feed(rec::Ping());
    stream.RunPhaseProcess();
    // A ping is one byte and so is its answer: 20 - 7 = 13 remain and 7 are queued.
    EXPECT_EQ(stream.GetRecvBufferSize(), 13);
    EXPECT_EQ(stream.GetSendPendingSize(), 7);

    // 9000 bytes waiting: the pass goes on past seven until fewer than 8192 remain.
    stream.ClearRecvBuffer();
    // Room for the answers of the long pass below, which takes 9000 - 8191 = 809 pings.
    stream.SetSendBufferSize(16384);
    for (int i = 0; i < 9000; ++i)
        Feed(rec::Ping());
    stream.RunPhaseProcess();
    EXPECT_EQ(stream.GetRecvBufferSize(), 8191);

    // A phase record ends the pass at once.
    stream.ClearRecvBuffer();
    Feed(rec::Phase(5));
    Feed(rec::Ping());
    stream.RunPhaseProcess();
    EXPECT_EQ(stream.GetRecvBufferSize(), 1);
}

TEST_F(Framing, APongThatCannotBeSentIsLoggedAsSuchAndTheRecordsGoOn)
{
    stream.SetGamePhase();
    // The send buffer full but for the one byte that always stays free.
    const uint8_t filler = 0;
    // Sending single bytes until one is refused fills the buffer exactly, whatever its size.
    while (stream.Send(1, &filler))
    {
    }
    const int pending = stream.GetSendPendingSize();
    // Four pings stay below the limit of seven, so a single pass can take them all.
    for (int i = 0; i < 4; ++i)
        Feed(rec::Ping());
    ::testing::internal::CaptureStderr();
    stream.RunPhaseProcess();
    const std::string log = ::testing::internal::GetCapturedStderr();
    // A ping whose answer could not be queued still counts as taken; otherwise it would hold up
    // the records behind it.
    EXPECT_EQ(stream.GetRecvBufferSize(), 0);
    EXPECT_EQ(stream.GetSendPendingSize(), pending);
    EXPECT_NE(log.find("the answer to a ping cannot be sent: the send buffer is full"), std::string::npos) << log;
    EXPECT_EQ(log.find("does not handle this header"), std::string::npos) << log;
}

TEST_F(Framing, LeavingTheGamePhaseTwiceIntoGameRunsSetUpAgain)
{
    stream.SetGamePhase();
    Feed(rec::Phase(5));
    Feed(rec::Phase(9));
    // Each phase record ends its pass, so the second is read in a later pass, by the phase the
    // first one entered.
    Drain();
    EXPECT_EQ(stream.GetPhaseName(), "Game");
}

TEST_F(Framing, TwoPhaseRecordsInOneReceiveTakeTwoFrames)
{
    stream.SetOffLinePhase();
    Feed(rec::Phase(1));
    Feed(rec::Phase(2));
    // The second record must wait for the process function of the phase just entered, not be read
    // by the one still running.
    stream.RunPhaseProcess();
    EXPECT_EQ(stream.GetPhaseName(), "HandShake");
    stream.RunPhaseProcess();
    EXPECT_EQ(stream.GetPhaseName(), "Login");
}

TEST_F(Framing, LoadingKeepsFieldMusicOfForm137AndReadsGameRecordsByTheirSize)
{
    stream.SetLoadingPhase();
    Feed(ByteWriter()
             .U8(137)
             .U32(5)
             .U32(1)
             .Text("Hero", 25)
             .Text("first.mp3", 25)
             .I32(1)
             .I32(2)
             .I32(3)
             .U8(1)
             .U8(0)
             .Bytes());
    // This form has no music field, so the name from form 137 must survive, while the empire goes
    // from 1 to 3 and the position to 7, 8.
    Feed(ByteWriter().U8(113).U32(5).U32(1).Text("Hero", 25).I32(7).I32(8).I32(9).U8(3).U8(0).Bytes());
    // 62 bytes that Loading has no use for; the map's size for header 21 is what lets them be
    // skipped whole.
    Feed(ByteWriter().U8(21).Zeros(61).Bytes()); // an item record of the game phase
    Drain();
    EXPECT_EQ(stream.GetRecvBufferSize(), 0);
    EXPECT_EQ(stream.GetFieldMusicFileName(), "first.mp3");
    EXPECT_EQ(stream.GetMainActorEmpire(), 3u);
    EXPECT_TRUE(Window(CPythonNetworkStream::PHASE_WINDOW_LOAD).Received("('LoadData', 7, 8)"));
}
