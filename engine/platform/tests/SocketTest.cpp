// Loopback sockets of the test servers: a listening one takes a connection, a bound one that
// never listens refuses every connection while it is open.
#include "platform/net/Socket.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <thread>

namespace net = platform::net;

namespace
{
// Connects to the loopback port and waits for the outcome: 0 when connected, else the error.
int ConnectOutcome(uint16_t port)
{
    const net::SocketHandle socket = net::CreateTcpSocket();
    if (socket == net::kInvalidSocket)
        return -1;
    const net::ConnectStatus status =
        net::ConnectSocket(socket, net::HostToNetwork32(0x7f000001), net::HostToNetwork16(port));
    int outcome = status == net::ConnectStatus::Connected ? 0 : ECONNREFUSED;
    if (status == net::ConnectStatus::InProgress)
    {
        net::Readiness ready;
        while (!(ready = net::PollSocket(socket)).writable && !ready.hungUp)
            std::this_thread::yield();
        outcome = net::PendingSocketError(socket);
    }
    net::CloseSocket(socket);
    return outcome;
}
} // namespace

TEST(LoopbackSocket, ABoundSocketThatNeverListensRefusesAndAListeningOneAccepts)
{
    const net::SocketHandle bound = net::BindLoopback(0);
    ASSERT_NE(bound, net::kInvalidSocket);
    const uint16_t refusing = net::LocalPort(bound);
    ASSERT_NE(refusing, 0);
    EXPECT_EQ(ConnectOutcome(refusing), ECONNREFUSED);

    const net::SocketHandle listening = net::ListenLoopback(0);
    ASSERT_NE(listening, net::kInvalidSocket);
    EXPECT_EQ(ConnectOutcome(net::LocalPort(listening)), 0);
    net::CloseSocket(listening);
    net::CloseSocket(bound);
}
