#pragma once

#include "ClientRecordTable.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace protocolpeer
{
enum class Delivery
{
    Whole,      // every queued byte in one segment
    ByteByByte, // one byte per Pump
};

// The server side of one connection on loopback: accepts a client, frames its records by
// the client record table, and sends what it is given. Non-blocking; the owner calls Pump()
// in lock-step with the client's own frame step.
class ProtocolPeer
{
public:
    explicit ProtocolPeer(PeerRole role) : m_role(role) {}
    ~ProtocolPeer();
    ProtocolPeer(const ProtocolPeer&) = delete;
    ProtocolPeer& operator=(const ProtocolPeer&) = delete;

    // Listens on 127.0.0.1 (port 0: a free one).
    bool Listen(uint16_t port = 0);
    // Takes its clients from the listener of another peer, which keeps it open: several peers
    // sharing one port each serve one of its connections.
    void ShareListenerOf(const ProtocolPeer& owner);
    uint16_t Port() const { return m_port; }
    // A connection whose first record tells which server it wants is framed by that server's
    // records from then on; what was not framed yet is framed again.
    void SetRole(PeerRole role);

    // Accepts a waiting client, reads what arrived, writes what is queued.
    void Pump();
    bool IsConnected() const { return m_client >= 0; }
    int AcceptedCount() const { return m_acceptedCount; }
    // True once the client closed its side (or the peer closed it).
    bool ClientClosed() const { return m_clientClosed; }

    void Send(const std::vector<uint8_t>& bytes, Delivery delivery = Delivery::Whole);
    bool HasPendingOutput() const { return !m_outbox.empty(); }

    // The next whole record the client sent, in order.
    bool TakeRecord(std::vector<uint8_t>* record);
    bool HasRecord() const { return !m_records.empty(); }
    // Bytes the table cannot frame (a record of a header this server does not know).
    bool HasUnframedInput() const { return m_unframed; }
    // The first byte received and not framed yet; false when there is none.
    bool PeekUnframedByte(uint8_t* byte) const;

    // Closes the client connection (the listener stays).
    void CloseClient();

private:
    void Accept();
    void Read();
    void Write();
    void Frame();

    PeerRole m_role;
    int m_listener = -1;
    bool m_ownsListener = true;
    int m_client = -1;
    uint16_t m_port = 0;
    int m_acceptedCount = 0;
    bool m_clientClosed = false;
    bool m_unframed = false;
    std::vector<uint8_t> m_inbox;
    std::deque<std::vector<uint8_t>> m_records;
    std::deque<uint8_t> m_outbox;
    std::deque<Delivery> m_outboxDelivery;
};
} // namespace protocolpeer
