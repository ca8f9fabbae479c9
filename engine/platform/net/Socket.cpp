/*
 * Wraps Linux IPv4 TCP calls around non-blocking sockets and turns their results into small status
 * values. A client creates a socket, starts a connect, polls until it is writable, then reads the
 * pending error to learn whether the connect succeeded; a server listens on loopback and accepts.
 * No state is kept between calls, so the holder of a handle must close it. Name lookup, unlike the
 * socket calls, can block.
 */
#include "platform/net/Socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace platform::net
{
namespace
{
bool IsWouldBlock(int error)
{
    // EINTR counts too, so an interrupted call is retried later instead of ending the connection.
    return error == EWOULDBLOCK || error == EAGAIN || error == EINTR;
}

bool MakeNonBlocking(SocketHandle socket)
{
    const int flags = ::fcntl(socket, F_GETFL, 0);
    return flags >= 0 && ::fcntl(socket, F_SETFL, flags | O_NONBLOCK) == 0;
}
} // namespace

SocketHandle CreateTcpSocket()
{
    const SocketHandle socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return kInvalidSocket;
    if (!MakeNonBlocking(socket))
    {
        ::close(socket);
        return kInvalidSocket;
    }
    return socket;
}

void CloseSocket(SocketHandle socket)
{
    if (socket != kInvalidSocket)
        ::close(socket);
}

ConnectStatus ConnectSocket(SocketHandle socket, uint32_t addressNetOrder, uint16_t portNetOrder)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = portNetOrder;
    address.sin_addr.s_addr = addressNetOrder;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
        return ConnectStatus::Connected;
    // An interrupted connect carries on in the background just like EINPROGRESS, so both are
    // reported as pending.
    if (errno == EINPROGRESS || IsWouldBlock(errno))
        return ConnectStatus::InProgress;
    return ConnectStatus::Failed;
}

Readiness PollSocket(SocketHandle socket)
{
    pollfd entry{};
    entry.fd = socket;
    entry.events = POLLIN | POLLOUT;
    Readiness readiness;
    // The zero timeout makes this a snapshot that returns at once.
    const int result = ::poll(&entry, 1, 0);
    if (result < 0)
        return readiness;
    readiness.ok = true;
    if (result == 0)
        return readiness;
    // Hang-ups and errors also count as readable, so a caller that reacts by receiving meets the
    // close there. POLLHUP alone gives readable and hungUp but not writable.
    readiness.readable = (entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    readiness.writable = (entry.revents & (POLLOUT | POLLERR)) != 0;
    readiness.hungUp = (entry.revents & (POLLHUP | POLLERR)) != 0;
    return readiness;
}

int PendingSocketError(SocketHandle socket)
{
    int error = 0;
    socklen_t length = sizeof(error);
    // Reading SO_ERROR also clears it, so a second call may return 0.
    if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return errno;
    return error;
}

IoResult ReceiveSome(SocketHandle socket, void* buffer, std::size_t size)
{
    const ssize_t result = ::recv(socket, buffer, size, 0);
    if (result > 0)
        return {IoStatus::Ok, static_cast<std::size_t>(result)};
    // Zero means the peer has finished sending. Size must be above 0, because an empty request
    // would also look like Closed.
    if (result == 0)
        return {IoStatus::Closed, 0};
    return {IsWouldBlock(errno) ? IoStatus::WouldBlock : IoStatus::Error, 0};
}

IoResult SendSome(SocketHandle socket, const void* data, std::size_t size)
{
    // MSG_NOSIGNAL makes a send to a closed peer fail with an error instead of raising SIGPIPE.
    // The kernel may take only part: if 400 of 1000 bytes go, the caller must send the other 600.
    const ssize_t result = ::send(socket, data, size, MSG_NOSIGNAL);
    if (result >= 0)
        return {IoStatus::Ok, static_cast<std::size_t>(result)};
    return {IsWouldBlock(errno) ? IoStatus::WouldBlock : IoStatus::Error, 0};
}

uint32_t ParseDottedAddress(const char* text)
{
    // The result is already in network order, as ConnectSocket expects. Unparsable text gives
    // INADDR_NONE, the same value as 255.255.255.255.
    return ::inet_addr(text);
}

bool ResolveHostName(const char* host, uint32_t* addressNetOrder)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    if (::getaddrinfo(host, nullptr, &hints, &result) != 0 || !result)
        return false;
    // The AF_INET hint makes this cast valid. Only the first result is used, and it is copied
    // before the list is freed.
    const auto* address = reinterpret_cast<const sockaddr_in*>(result->ai_addr);
    *addressNetOrder = address->sin_addr.s_addr;
    ::freeaddrinfo(result);
    return true;
}

bool LocalHostName(char* buffer, std::size_t size)
{
    return ::gethostname(buffer, size) == 0;
}

uint32_t HostToNetwork32(uint32_t value)
{
    return htonl(value);
}
uint16_t HostToNetwork16(uint16_t value)
{
    return htons(value);
}
uint32_t NetworkToHost32(uint32_t value)
{
    return ntohl(value);
}
uint16_t NetworkToHost16(uint16_t value)
{
    return ntohs(value);
}

SocketHandle BindLoopback(uint16_t port)
{
    const SocketHandle socket = CreateTcpSocket();
    if (socket == kInvalidSocket)
        return kInvalidSocket;
    // Lets the port be bound again while connections from an earlier run linger in TIME_WAIT.
    const int reuse = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
    {
        ::close(socket);
        return kInvalidSocket;
    }
    return socket;
}

SocketHandle ListenLoopback(uint16_t port)
{
    const SocketHandle socket = BindLoopback(port);
    if (socket == kInvalidSocket || ::listen(socket, 8) == 0)
        return socket;
    ::close(socket);
    return kInvalidSocket;
}

// After binding to port 0, this tells which port the kernel chose. A return of 0 means the query
// failed.
uint16_t LocalPort(SocketHandle socket)
{
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    if (::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0;
    return ntohs(address.sin_port);
}

SocketHandle AcceptConnection(SocketHandle listener)
{
    // Accepted sockets do not inherit O_NONBLOCK from the listener on Linux, so it is set here.
    // With no connection waiting, the result is also kInvalidSocket.
    const SocketHandle socket = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0)
        return kInvalidSocket;
    // Small writes go out at once instead of being held back to be merged.
    const int noDelay = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
    return socket;
}
} // namespace platform::net
