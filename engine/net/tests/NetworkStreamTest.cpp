/*
 * Checks the client's buffered TCP stream in two stages. The early tests fill and drain the send
 * and receive buffers with no connection at all; the later ones connect to a peer on the local
 * machine or to hosts that cannot be reached. A connection makes progress only while Process() is
 * called, so those tests pump the stream, and the peer where it has to act, until a condition
 * holds or a time limit ends the wait. How a connect ended is read from a subclass that counts the
 * stream's callbacks.
 */
#include "net/NetworkStream.h"

#include "ProtocolPeer.h"
#include "PumpUntil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using protocolpeer::PeerRole;
using protocolpeer::ProtocolPeer;

namespace
{
// Counts the callbacks instead of setting flags, so that a test can tell one call from a repeated
// one.
class RecordingStream : public CNetworkStream
{
public:
    int successes = 0;
    int failures = 0;
    int remoteCloses = 0;

protected:
    void OnConnectSuccess() override { ++successes; }
    void OnConnectFailure() override { ++failures; }
    void OnRemoteDisconnect() override { ++remoteCloses; }
};
} // namespace

TEST(NetworkStream, SendKeepsOneByteOfTheBufferFree)
{
    CNetworkStream stream;
    // Of 8 bytes only 7 can be pending: 3 are taken, 5 more would make 8 and are refused whole, 4
    // more make exactly 7.
    stream.SetSendBufferSize(8);
    const char bytes[8] = "abcdefg";
    ASSERT_TRUE(stream.Send(3, bytes));
    EXPECT_FALSE(stream.Send(5, bytes));
    EXPECT_EQ(stream.GetSendPendingSize(), 3);
    EXPECT_TRUE(stream.Send(4, bytes));
    EXPECT_EQ(stream.GetSendPendingSize(), 7);
}

TEST(NetworkStream, PeekRecvAndSkipRespectTheBufferedBytes)
{
    CNetworkStream stream;
    stream.SetRecvBufferSize(16);
    ASSERT_TRUE(stream.PushRecvBytes("hello", 5));
    char out[8] = {};
    // Asking for more than is buffered fails and consumes nothing, so all 5 bytes are still there.
    EXPECT_FALSE(stream.Peek(6, out));
    EXPECT_EQ(stream.GetRecvBufferSize(), 5);
    ASSERT_TRUE(stream.Peek(2, out));
    EXPECT_EQ(std::string(out, 2), "he");
    // The peek left "he" in place: skipping one byte drops only the "h", and "ello" follows.
    ASSERT_TRUE(stream.SkipRecv(1));
    ASSERT_TRUE(stream.Recv(4, out));
    EXPECT_EQ(std::string(out, 4), "ello");
    EXPECT_EQ(stream.GetRecvBufferSize(), 0);
    EXPECT_FALSE(stream.PushRecvBytes("0123456789abcdefg", 17));
}

TEST(NetworkStream, SmallerBufferSizeKeepsTheCurrentBuffer)
{
    CNetworkStream stream;
    stream.SetRecvBufferSize(64);
    stream.SetRecvBufferSize(16);
    EXPECT_EQ(stream.GetRecvBufferCapacity(), 64);
}

TEST(NetworkStream, GrowingTheBuffersKeepsTheBytesTheyHold)
{
    CNetworkStream stream;
    stream.SetRecvBufferSize(8);
    stream.SetSendBufferSize(8);
    ASSERT_TRUE(stream.PushRecvBytes("abcdefg", 7));
    // Moves the read position off the start of the buffer, so growing has to carry over the unread
    // "cdefg"; with "hij" behind it the read below gets its 8 bytes.
    ASSERT_TRUE(stream.SkipRecv(2));
    ASSERT_TRUE(stream.Send(5, "12345"));
    stream.SetRecvBufferSize(4096);
    stream.SetSendBufferSize(4096);
    EXPECT_EQ(stream.GetRecvBufferCapacity(), 4096);
    ASSERT_TRUE(stream.PushRecvBytes("hij", 3));
    char out[8] = {};
    ASSERT_TRUE(stream.Recv(8, out));
    EXPECT_EQ(std::string(out, 8), "cdefghij");
    ASSERT_EQ(stream.GetSendPendingSize(), 5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream.GetSendPendingData()), 5), "12345");
}

TEST(NetworkStream, HostTextOfSeparatorsOnlyFailsAtOnce)
{
    RecordingStream stream;
    // No host is left between the separators, so the failure callback runs inside Connect itself,
    // without a Process().
    EXPECT_FALSE(stream.Connect("|", 1000));
    EXPECT_EQ(stream.failures, 1);
}

TEST(NetworkStream, UnresolvableHostFailsWithoutCallbacks)
{
    RecordingStream stream;
    // An unresolved name leaves 0.0.0.0, which the connect itself may or may not refuse at
    // once; either way no callback runs during the call.
    stream.Connect("no-such-host.invalid", 1000);
    EXPECT_EQ(stream.failures, 0);
    EXPECT_EQ(stream.successes, 0);
}

TEST(NetworkStream, ExchangesBytesWithThePeerAndNoticesItsClose)
{
    ProtocolPeer peer(PeerRole::Channel);
    ASSERT_TRUE(peer.Listen());
    RecordingStream stream;
    stream.SetRecvBufferSize(64);
    stream.SetSendBufferSize(64);
    ASSERT_TRUE(stream.Connect("127.0.0.1", peer.Port()));
    const uint8_t request = 206;
    ASSERT_TRUE(stream.Send(1, &request)); // queued before the connection exists
    std::vector<uint8_t> record;
    ASSERT_TRUE(PumpUntil(
        [&] {
            stream.Process();
            peer.Pump();
        },
        [&] { return peer.TakeRecord(&record); }));
    EXPECT_EQ(record, std::vector<uint8_t>{206});
    EXPECT_EQ(stream.successes, 1);
    EXPECT_TRUE(stream.IsOnline());

    // The bytes may come in over several rounds, so the wait is for all three and not for the
    // first arrival.
    peer.Send({1, 2, 3}, protocolpeer::Delivery::ByteByByte);
    ASSERT_TRUE(PumpUntil(
        [&] {
            stream.Process();
            peer.Pump();
        },
        [&] { return stream.GetRecvBufferSize() == 3; }));

    peer.CloseClient();
    ASSERT_TRUE(PumpUntil([&] { stream.Process(); }, [&] { return !stream.IsOpen(); }));
    EXPECT_EQ(stream.remoteCloses, 1);
    // Closing a stream the peer has already closed must not report the remote close a second time.
    stream.Disconnect();
    EXPECT_EQ(stream.remoteCloses, 1);
}

TEST(NetworkStream, MultiHostConnectMovesOnAfterTheDeadlineKeepingQueuedBytes)
{
    ProtocolPeer peer(PeerRole::Channel);
    ASSERT_TRUE(peer.Listen());
    RecordingStream stream;
    stream.SetRecvBufferSize(64);
    stream.SetSendBufferSize(64);
    // 192.0.2.1 (a documentation address) does not answer; the second host is the peer.
    const std::string hosts = "192.0.2.1|127.0.0.1";
    ASSERT_TRUE(stream.Connect(hosts.c_str(), peer.Port()));
    const uint8_t request = 206;
    ASSERT_TRUE(stream.Send(1, &request));
    std::vector<uint8_t> record;
    // The longer limit leaves room for the first host to use up its own deadline before the second
    // is tried.
    ASSERT_TRUE(PumpUntil(
        [&] {
            stream.Process();
            peer.Pump();
        },
        [&] { return peer.TakeRecord(&record); }, 9000));
    EXPECT_EQ(record, std::vector<uint8_t>{206});
    // Giving up one host of several is not reported; the callbacks tell only how the connect as a
    // whole ended.
    EXPECT_EQ(stream.failures, 0);
    EXPECT_EQ(stream.successes, 1);
}

TEST(NetworkStream, EveryHostTimingOutEndsWithOneFailure)
{
    // The probe lives only inside the lambda, which leaves a port number that it no longer listens
    // on.
    const uint16_t closedPort = [] {
        ProtocolPeer probe(PeerRole::Channel);
        probe.Listen();
        return probe.Port();
    }();
    RecordingStream stream;
    ASSERT_TRUE(stream.Connect("127.0.0.1|127.0.0.1", closedPort));
    ASSERT_TRUE(PumpUntil([&] { stream.Process(); }, [&] { return stream.failures > 0; }, 12000));
    // More rounds after the failure would bring out a repeated callback or a late retry.
    for (int i = 0; i < 20; ++i)
        stream.Process();
    EXPECT_EQ(stream.failures, 1);
    EXPECT_EQ(stream.successes, 0);
    EXPECT_FALSE(stream.IsOpen());
}
