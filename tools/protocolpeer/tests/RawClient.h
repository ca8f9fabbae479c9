/*
 * Gives tests a bare byte stream to a local peer: the constructor connects, Send writes, and
 * Received does one read and returns everything gathered so far. Closed reports only what an
 * earlier Received saw, so a test waiting for the close has to keep calling Received.
 */
#pragma once

#include "platform/net/Socket.h"

#include <cstdint>
#include <vector>

namespace protocolpeer::testing
{
// A plain client socket connected to a peer on 127.0.0.1.
class RawClient
{
public:
    explicit RawClient(uint16_t port)
    {
        namespace pn = platform::net;
        m_socket = pn::CreateTcpSocket();
        pn::ConnectSocket(m_socket, pn::HostToNetwork32(0x7f000001), pn::HostToNetwork16(port));
    }
    ~RawClient() { platform::net::CloseSocket(m_socket); }
    // Copying is off because the destructor closes the socket; a copy would close the same handle
    // twice.
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    void Send(const std::vector<uint8_t>& bytes) { platform::net::SendSome(m_socket, bytes.data(), bytes.size()); }
    // Everything received so far.
    std::vector<uint8_t> Received()
    {
        namespace pn = platform::net;
        uint8_t buffer[256];
        // One call takes at most 256 bytes, so a longer answer needs repeated calls.
        const pn::IoResult result = pn::ReceiveSome(m_socket, buffer, sizeof(buffer));
        if (result.status == pn::IoStatus::Ok)
            m_received.insert(m_received.end(), buffer, buffer + result.bytes);
        else if (result.status == pn::IoStatus::Closed)
            m_closed = true;
        return m_received;
    }
    // True once the server closed the connection (seen by Received).
    bool Closed() const { return m_closed; }

private:
    int m_socket = -1;
    std::vector<uint8_t> m_received;
    bool m_closed = false;
};
} // namespace protocolpeer::testing
