#pragma once

#include "net/NetworkAddress.h"
#include "platform/memory/ZeroedBuffer.h"

#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

// One non-blocking IPv4 TCP client connection with a fixed receive buffer and a fixed send
// buffer, pumped once per frame by Process(). Derived streams read records out of the receive
// buffer with Peek/Recv and queue records with Send. Main thread only.
class CNetworkStream
{
public:
    CNetworkStream();
    virtual ~CNetworkStream();
    CNetworkStream(const CNetworkStream&) = delete;
    CNetworkStream& operator=(const CNetworkStream&) = delete;

    // host: a dotted address, a name, or several joined by '|' (tried in order, 3 s each).
    bool Connect(const char* host, int port);
    // A network-order address as stored in records: formatted from its low byte upward.
    bool Connect(uint32_t address, int port);
    bool ConnectAddress(const CNetworkAddress& address);
    // Closes without any callback.
    void Disconnect();

    void Process();

    bool IsOnline() const { return m_connected; }
    bool IsOpen() const;

    bool Peek(int size, void* destination = nullptr) const;
    bool Recv(int size, void* destination = nullptr);
    bool SkipRecv(int size);
    bool HasRecvBytes(int size) const;
    int GetRecvBufferSize() const { return m_recvWritePos - m_recvReadPos; }
    int GetRecvBufferCapacity() const { return m_recvCapacity; }
    void ClearRecvBuffer();

    // Appends bytes as if they had been received (recorded streams, fuzzing, tests). False,
    // with nothing appended, when they do not fit behind the unread bytes.
    bool PushRecvBytes(const void* data, int size);

    // Queues size bytes; false and nothing queued when size + 1 exceeds the free space.
    bool Send(int size, const void* source);
    // Whether Send would take size bytes now.
    bool CanSend(int size) const { return size >= 0 && size < m_sendCapacity - m_sendWritePos; }
    bool SendFlush(int size, const void* source);
    int GetSendPendingSize() const { return m_sendWritePos - m_sendSentPos; }
    // The queued bytes not yet handed to the socket.
    const uint8_t* GetSendPendingData() const { return m_sendBuffer.data() + m_sendSentPos; }

    void SetRecvBufferSize(int size);
    void SetSendBufferSize(int size);

    bool IsSecurityMode() const { return false; }
    bool SendSequence() { return true; }
    void SetPacketSequenceMode(bool) {}

protected:
    virtual void OnConnectSuccess();
    virtual void OnConnectFailure();
    virtual void OnRemoteDisconnect() {}
    virtual void OnDisconnect() {}
    virtual bool OnProcess() { return true; }

    bool FlushSendBuffer();
    // The address last connected to or tried.
    const CNetworkAddress& GetConnectAddress() const { return m_address; }
    // The remote-close path: OnRemoteDisconnect, then the stream is closed.
    void CloseByRemote();

private:
    bool ConnectNext();
    bool BeginConnect(const CNetworkAddress& address, int limitSeconds);
    bool FillRecvBuffer();
    void Clear();

    std::time_t m_connectDeadline = 0;
    // Made at their full size when the stream is; a connection that never comes (or carries
    // little) leaves most of their pages unbacked.
    platform::ZeroedBuffer<uint8_t> m_recvBuffer;
    int32_t m_recvCapacity = 0;
    int32_t m_recvWritePos = 0;
    int32_t m_recvReadPos = 0;
    platform::ZeroedBuffer<uint8_t> m_sendBuffer;
    int32_t m_sendCapacity = 0;
    int32_t m_sendWritePos = 0;
    int32_t m_sendSentPos = 0;
    bool m_connected = false;
    int m_socket = -1;
    CNetworkAddress m_address;
    std::vector<std::string> m_hostAlternatives;
    uint32_t m_nextAlternative = 0;
    int32_t m_port = 0;
    int32_t m_limitSeconds = 3;
};

// Framing and every receiver call these per record: they stay inline.

inline bool CNetworkStream::Peek(int size, void* destination) const
{
    if (size < 0 || size > GetRecvBufferSize())
        return false;
    if (destination && size > 0)
        std::memcpy(destination, m_recvBuffer.data() + m_recvReadPos, size);
    return true;
}

inline bool CNetworkStream::Recv(int size, void* destination)
{
    if (!Peek(size, destination))
        return false;
    m_recvReadPos += size;
    return true;
}

inline bool CNetworkStream::SkipRecv(int size)
{
    return Recv(size, nullptr);
}

inline bool CNetworkStream::HasRecvBytes(int size) const
{
    return size <= GetRecvBufferSize();
}

inline bool CNetworkStream::Send(int size, const void* source)
{
    // size + 1 must fit into the free space: one byte always stays free.
    if (!CanSend(size))
        return false;
    if (size > 0)
        std::memcpy(m_sendBuffer.data() + m_sendWritePos, source, size);
    m_sendWritePos += size;
    return true;
}
