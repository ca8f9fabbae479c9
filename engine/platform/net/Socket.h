#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Non-blocking IPv4 TCP sockets for the network streams. Main thread only. Handles are plain
// descriptors; kInvalidSocket (-1) means none. Addresses and ports are in network byte order,
// as the engine stores them.
namespace platform::net
{
using SocketHandle = int;
constexpr SocketHandle kInvalidSocket = -1;

enum class IoStatus
{
    Ok,         // bytes moved (count in the result)
    WouldBlock, // no progress possible now
    Closed,     // the peer closed the connection in order (receive only)
    Error,      // any other failure
};

struct IoResult
{
    IoStatus status = IoStatus::Error;
    std::size_t bytes = 0;
};

struct Readiness
{
    bool ok = false; // false when the poll itself failed
    bool readable = false;
    bool writable = false;
    bool hungUp = false; // the connection is gone (a failed connect included)
};

// A TCP socket, switched to non-blocking mode; kInvalidSocket on failure.
SocketHandle CreateTcpSocket();
void CloseSocket(SocketHandle socket);

enum class ConnectStatus
{
    Connected,  // connected at once
    InProgress, // completes later; poll for writability
    Failed,
};
ConnectStatus ConnectSocket(SocketHandle socket, uint32_t addressNetOrder, uint16_t portNetOrder);

// Zero-timeout readiness of one socket. Hang-up and error conditions count as readable (the
// following receive reports them) and, while connecting, as writable.
Readiness PollSocket(SocketHandle socket);

// The pending error of a socket (SO_ERROR): 0 when a connect that became writable succeeded.
int PendingSocketError(SocketHandle socket);

IoResult ReceiveSome(SocketHandle socket, void* buffer, std::size_t size);
// Never raises SIGPIPE on a closed peer (MSG_NOSIGNAL).
IoResult SendSome(SocketHandle socket, const void* data, std::size_t size);

// inet_addr of a dotted text: INADDR_NONE (all bits set) when it is no address.
uint32_t ParseDottedAddress(const char* text);
// First IPv4 address of a host name; false when it cannot be resolved.
bool ResolveHostName(const char* host, uint32_t* addressNetOrder);
bool LocalHostName(char* buffer, std::size_t size);

uint32_t HostToNetwork32(uint32_t value);
uint16_t HostToNetwork16(uint16_t value);
uint32_t NetworkToHost32(uint32_t value);
uint16_t NetworkToHost16(uint16_t value);

// Server side, for our own test peer: a listening socket on 127.0.0.1 (port 0 picks a free
// one), non-blocking; kInvalidSocket on failure.
SocketHandle ListenLoopback(uint16_t port);
// A socket bound to 127.0.0.1 (port 0 picks a free one) that never listens: while it stays
// open, every connection to its port is refused. kInvalidSocket on failure.
SocketHandle BindLoopback(uint16_t port);
uint16_t LocalPort(SocketHandle socket);
// A pending connection (non-blocking, TCP_NODELAY), or kInvalidSocket when none waits.
SocketHandle AcceptConnection(SocketHandle listener);
} // namespace platform::net
