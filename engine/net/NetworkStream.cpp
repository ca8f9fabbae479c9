/*
 * Runs one TCP connection in small non-blocking steps. Connect starts an attempt; Process later
 * confirms it or, past the deadline, goes on to the next host of a '|' list. Once connected, a
 * Process call flushes queued bytes, fills the receive buffer and then lets OnProcess consume it.
 * Both buffers are flat arrays with a start and an end position, and leftover bytes are moved to
 * the front to regain room. Buffer sizes must be set before data can flow.
 */
#include "net/NetworkStream.h"

#include "base/LogFile.h"
#include "platform/net/Socket.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace
{
constexpr int kConnectLimitSeconds = 3;
}

CNetworkStream::CNetworkStream() = default;

CNetworkStream::~CNetworkStream()
{
    Clear();
}

bool CNetworkStream::IsOpen() const
{
    return m_socket != platform::net::kInvalidSocket;
}

// True means only that an attempt has started; OnConnectSuccess comes later, from Process. When no
// host of a list can be started, OnConnectFailure runs inside this call, whereas a single host
// reports that through the return value alone.
bool CNetworkStream::Connect(const char* host, int port)
{
    if (!host)
        return false;
    if (std::strchr(host, '|'))
    {
        m_hostAlternatives.clear();
        const std::string text(host);
        std::size_t start = 0;
        while (true)
        {
            // Empty pieces are stored too: "a||b" gives "a", "" and "b", and ConnectNext skips the
            // blank one.
            const std::size_t end = text.find('|', start);
            m_hostAlternatives.push_back(
                text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        m_nextAlternative = 0;
        m_port = port;
        m_limitSeconds = kConnectLimitSeconds;
        if (ConnectNext())
            return true;
        OnConnectFailure();
        return false;
    }
    CNetworkAddress address;
    address.Set(host, port);
    return ConnectAddress(address);
}

bool CNetworkStream::Connect(uint32_t address, int port)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%d.%d.%d.%d", address & 0xff, (address >> 8) & 0xff, (address >> 16) & 0xff,
                  (address >> 24) & 0xff);
    return Connect(text, port);
}

bool CNetworkStream::ConnectAddress(const CNetworkAddress& address)
{
    // Drops the list of an earlier Connect; otherwise a timeout of this attempt would move on to
    // those hosts.
    m_hostAlternatives.clear();
    return BeginConnect(address, kConnectLimitSeconds);
}

bool CNetworkStream::ConnectNext()
{
    while (m_nextAlternative < m_hostAlternatives.size())
    {
        // The index advances before the attempt, so a host that fails or times out is not tried
        // again.
        const std::string host = m_hostAlternatives[m_nextAlternative++];
        if (host.empty())
            continue;
        CNetworkAddress address;
        if (address.Set(host.c_str(), m_port) && BeginConnect(address, m_limitSeconds))
            return true;
    }
    m_hostAlternatives.clear();
    return false;
}

bool CNetworkStream::BeginConnect(const CNetworkAddress& address, int limitSeconds)
{
    // Closing an open socket also drops its queued bytes. With no socket open Clear does nothing,
    // so bytes queued beforehand survive.
    Clear();
    m_address = address;
    m_socket = platform::net::CreateTcpSocket();
    if (m_socket == platform::net::kInvalidSocket)
    {
        Clear();
        return false;
    }
    const auto status =
        platform::net::ConnectSocket(m_socket, address.GetNetworkOrderIP(), address.GetNetworkOrderPort());
    if (status == platform::net::ConnectStatus::Failed)
    {
        Tracen("error != WSAEWOULDBLOCK");
        Clear();
        return false;
    }
    // Counted in whole seconds: an attempt begun at second 100 with a limit of 3 gets deadline
    // 103, and Process gives up at 104.
    m_connectDeadline = std::time(nullptr) + limitSeconds;
    return true;
}

void CNetworkStream::Disconnect()
{
    if (IsOpen())
        Clear();
}

void CNetworkStream::Clear()
{
    if (!IsOpen())
        return;
    platform::net::CloseSocket(m_socket);
    m_socket = platform::net::kInvalidSocket;
    m_connected = false;
    m_connectDeadline = 0;
    // Only the positions are reset. The bytes stay in the buffers, which is what lets Process
    // restore the send queue after a timeout.
    m_recvWritePos = m_recvReadPos = 0;
    m_sendWritePos = m_sendSentPos = 0;
}

void CNetworkStream::CloseByRemote()
{
    // The callback runs while the stream is still open; a connection started inside it would be
    // closed by the Clear that follows.
    OnRemoteDisconnect();
    Clear();
}

void CNetworkStream::Process()
{
    if (!IsOpen())
        return;
    const platform::net::Readiness ready = platform::net::PollSocket(m_socket);
    if (!ready.ok)
        return;

    if (!m_connected)
    {
        // A refused connect also polls writable (with a hang-up); only a live socket without a
        // pending error is connected.
        if (ready.writable && !ready.hungUp && platform::net::PendingSocketError(m_socket) == 0)
        {
            m_connected = true;
            // Emptied before the callback, so that a Connect made inside it keeps its own list.
            m_hostAlternatives.clear();
            OnConnectSuccess();
            return;
        }
        // A refused attempt also waits here for the deadline before the next host gets its turn.
        if (std::time(nullptr) <= m_connectDeadline)
            return;
        // Clear zeroes these positions, so they are saved to hand the queue to the next host. With
        // no host left the queue is dropped.
        const int32_t sendWrite = m_sendWritePos;
        const int32_t sendSent = m_sendSentPos;
        Clear();
        if (ConnectNext())
        {
            m_sendWritePos = sendWrite;
            m_sendSentPos = sendSent;
        }
        else
        {
            OnConnectFailure();
        }
        return;
    }

    if (ready.writable && GetSendPendingSize() > 0 && !FlushSendBuffer())
    {
        CloseByRemote();
        return;
    }
    if (!IsOpen())
        return;
    if (ready.readable && !FillRecvBuffer())
    {
        CloseByRemote();
        return;
    }
    // OnProcess may have closed the stream itself; the IsOpen test then keeps OnRemoteDisconnect
    // from running.
    if (!OnProcess() && IsOpen())
        CloseByRemote();
}

bool CNetworkStream::FillRecvBuffer()
{
    // With capacity 100, read position 60 and write position 90, the 30 unread bytes move to the
    // front and 70 become free. The ranges can overlap, hence memmove.
    if (m_recvReadPos > 0)
    {
        std::memmove(m_recvBuffer.data(), m_recvBuffer.data() + m_recvReadPos, m_recvWritePos - m_recvReadPos);
        m_recvWritePos -= m_recvReadPos;
        m_recvReadPos = 0;
    }
    const int32_t free = m_recvCapacity - m_recvWritePos;
    // A full buffer is no error: nothing is read until the consumer makes room.
    if (free <= 0)
        return true;
    const platform::net::IoResult result =
        platform::net::ReceiveSome(m_socket, m_recvBuffer.data() + m_recvWritePos, static_cast<std::size_t>(free));
    switch (result.status)
    {
    case platform::net::IoStatus::Ok: m_recvWritePos += static_cast<int32_t>(result.bytes); return true;
    case platform::net::IoStatus::WouldBlock: return true;
    default: return false;
    }
}

bool CNetworkStream::FlushSendBuffer()
{
    const int32_t pending = GetSendPendingSize();
    if (pending <= 0)
        return true;
    if (!IsOpen())
        return true; // kept queued until a connection exists
    const platform::net::IoResult result =
        platform::net::SendSome(m_socket, m_sendBuffer.data() + m_sendSentPos, static_cast<std::size_t>(pending));
    if (result.status == platform::net::IoStatus::WouldBlock)
        return true;
    if (result.status != platform::net::IoStatus::Ok)
        return false;
    // A send may be partial: if 40 of 100 pending bytes go out, the other 60 move to the front for
    // the next call.
    m_sendSentPos += static_cast<int32_t>(result.bytes);
    if (m_sendSentPos > 0)
    {
        const int32_t unsent = m_sendWritePos - m_sendSentPos;
        std::memmove(m_sendBuffer.data(), m_sendBuffer.data() + m_sendSentPos, unsent);
        m_sendWritePos = unsent;
        m_sendSentPos = 0;
    }
    return true;
}

void CNetworkStream::ClearRecvBuffer()
{
    m_recvReadPos = 0;
    m_recvWritePos = 0;
}

bool CNetworkStream::PushRecvBytes(const void* data, int size)
{
    if (size < 0)
        return false;
    if (m_recvReadPos > 0)
    {
        std::memmove(m_recvBuffer.data(), m_recvBuffer.data() + m_recvReadPos, m_recvWritePos - m_recvReadPos);
        m_recvWritePos -= m_recvReadPos;
        m_recvReadPos = 0;
    }
    if (size > m_recvCapacity - m_recvWritePos)
        return false;
    if (size > 0)
        std::memcpy(m_recvBuffer.data() + m_recvWritePos, data, size);
    m_recvWritePos += size;
    return true;
}

// False does not tell whether the record was queued: either Send refused it, or it was queued and
// the flush then failed.
bool CNetworkStream::SendFlush(int size, const void* source)
{
    if (!Send(size, source))
        return false;
    return FlushSendBuffer();
}

namespace
{
// A larger buffer with the bytes of the old one at its start.
void GrowBuffer(platform::ZeroedBuffer<uint8_t>& buffer, int size)
{
    platform::ZeroedBuffer<uint8_t> grown(static_cast<std::size_t>(size));
    if (!buffer.empty())
        std::memcpy(grown.data(), buffer.data(), buffer.size());
    buffer = std::move(grown);
}
} // namespace

void CNetworkStream::SetRecvBufferSize(int size)
{
    // Buffers never shrink. Until a size is set the capacity is 0 and FillRecvBuffer reads
    // nothing.
    if (m_recvCapacity > size || size < 0)
        return;
    GrowBuffer(m_recvBuffer, size);
    m_recvCapacity = size;
}

void CNetworkStream::SetSendBufferSize(int size)
{
    // At capacity 0 Send refuses even an empty record, because size must be below the free space.
    if (m_sendCapacity > size || size < 0)
        return;
    GrowBuffer(m_sendBuffer, size);
    m_sendCapacity = size;
}

void CNetworkStream::OnConnectSuccess()
{
    Tracen("Succeed connecting.");
}

void CNetworkStream::OnConnectFailure()
{
    Tracen("Failed to connect.");
}
