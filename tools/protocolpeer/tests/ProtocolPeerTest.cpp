#include "ProtocolPeer.h"
#include "ByteWriter.h"
#include "RawClient.h"

#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <functional>

using namespace protocolpeer;
using protocolpeer::testing::RawClient;

namespace
{
bool PumpUntil(ProtocolPeer& peer, const std::function<bool()>& done)
{
    const uint32_t start = platform::MillisecondClock();
    while (!done())
    {
        if (platform::MillisecondClock() - start > 10000)
            return false;
        peer.Pump();
        platform::SleepMilliseconds(1);
    }
    return true;
}
} // namespace

// A client that states a record longer than any of its kind, or sends bytes that frame nothing
// without end, is cut off with a line that says why; the peer holds no more than one record's
// worth of its bytes meanwhile.
TEST(ProtocolPeerLimits, ARecordLongerThanAnyOfItsKindOrEndlessUnframedBytesCloseTheClient)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* line;
    };
    const Case cases[] = {
        {"a switchbot record of four gigabytes", ByteWriter().U8(120).U32(0xFFFFFFF0).Bytes(),
         "a record of header 120 states 4294967280 bytes"},
        {"bytes of no record", std::vector<uint8_t>(kMaxClientRecordSize + 4096, 99),
         "frame no record (first byte 99)"},
    };
    for (const Case& c : cases)
    {
        ProtocolPeer peer(PeerRole::Game);
        ASSERT_TRUE(peer.Listen());
        RawClient client(peer.Port());
        ASSERT_TRUE(PumpUntil(peer, [&] { return peer.IsConnected(); })) << c.what;
        ::testing::internal::CaptureStderr();
        std::size_t sent = 0;
        // The unframed bytes go in pieces: the socket takes what fits.
        while (sent < c.bytes.size() && peer.IsConnected())
        {
            const std::size_t piece = std::min<std::size_t>(4096, c.bytes.size() - sent);
            client.Send(std::vector<uint8_t>(c.bytes.begin() + std::ptrdiff_t(sent),
                                             c.bytes.begin() + std::ptrdiff_t(sent + piece)));
            sent += piece;
            peer.Pump();
        }
        EXPECT_TRUE(PumpUntil(peer, [&] { return peer.ClientClosed(); })) << c.what;
        EXPECT_NE(::testing::internal::GetCapturedStderr().find(c.line), std::string::npos) << c.what;
        EXPECT_FALSE(peer.HasRecord()) << c.what;
        EXPECT_TRUE(PumpUntil(peer, [&] { return client.Received(), client.Closed(); })) << c.what;
    }
}

// Records that come whole after a long one are framed as ever: the limit is per record.
TEST(ProtocolPeerLimits, TheLongestRecordsOfTheClientAreStillTaken)
{
    ProtocolPeer peer(PeerRole::Game);
    ASSERT_TRUE(peer.Listen());
    RawClient client(peer.Port());
    ASSERT_TRUE(PumpUntil(peer, [&] { return peer.IsConnected(); }));
    const std::vector<uint8_t> chat =
        ByteWriter().U8(3).U16(uint16_t(kMaxClientRecordSize)).U8(0).Zeros(kMaxClientRecordSize - 4).Bytes();
    const std::vector<uint8_t> switchbot = ByteWriter().U8(120).U32(37).U8(0).U8(1).Zeros(30).Bytes();
    std::vector<uint8_t> both = chat;
    both.insert(both.end(), switchbot.begin(), switchbot.end());
    for (std::size_t sent = 0; sent < both.size(); sent += 4096)
    {
        client.Send(std::vector<uint8_t>(both.begin() + std::ptrdiff_t(sent),
                                         both.begin() + std::ptrdiff_t(std::min(both.size(), sent + 4096))));
        peer.Pump();
    }
    std::vector<uint8_t> record;
    ASSERT_TRUE(PumpUntil(peer, [&] { return peer.HasRecord(); }));
    ASSERT_TRUE(peer.TakeRecord(&record));
    EXPECT_EQ(record, chat);
    ASSERT_TRUE(PumpUntil(peer, [&] { return peer.HasRecord(); }));
    ASSERT_TRUE(peer.TakeRecord(&record));
    EXPECT_EQ(record, switchbot);
    EXPECT_TRUE(peer.IsConnected());
}
