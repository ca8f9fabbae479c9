/*
 * Serves one client at a time over a non-blocking socket, with all socket work for a connected
 * client driven by Pump. Received bytes gather in the inbox, where Frame cuts them into records
 * that wait for TakeRecord. Send only queues bytes, each with its delivery mode, and Write passes
 * them on in later Pumps. Bytes that fit no record stop the framing until SetRole names another
 * role or a new client is accepted.
 */
#include "ProtocolPeer.h"

#include "platform/net/Socket.h"

#include <cstdio>

namespace protocolpeer
{
namespace pn = platform::net;

ProtocolPeer::~ProtocolPeer()
{
    CloseClient();
    // A shared listener belongs to the peer that opened it and must stay open for the others.
    if (m_ownsListener)
        pn::CloseSocket(m_listener);
}

bool ProtocolPeer::Listen(uint16_t port)
{
    m_listener = pn::ListenLoopback(port);
    if (m_listener == pn::kInvalidSocket)
        return false;
    m_port = pn::LocalPort(m_listener);
    return true;
}

void ProtocolPeer::ShareListenerOf(const ProtocolPeer& owner)
{
    if (m_ownsListener)
        pn::CloseSocket(m_listener);
    // The handle is copied as it is now, so the owner has to be listening already; a later Listen
    // on it would not reach this peer.
    m_listener = owner.m_listener;
    m_port = owner.m_port;
    m_ownsListener = false;
}

void ProtocolPeer::SetRole(PeerRole role)
{
    m_role = role;
    // Frame skips its loop while this flag is set, so it must be cleared before the kept bytes can
    // be tried under the new role.
    m_unframed = false;
    Frame();
}

bool ProtocolPeer::PeekUnframedByte(uint8_t* byte) const
{
    if (m_inbox.empty())
        return false;
    *byte = m_inbox.front();
    return true;
}

void ProtocolPeer::Pump()
{
    Accept();
    if (m_client < 0)
        return;
    // Writing comes first, so an answer to a record read in this Pump leaves in the next one at
    // the earliest.
    Write();
    Read();
}

void ProtocolPeer::Accept()
{
    if (m_client >= 0 || m_listener < 0)
        return;
    const int client = pn::AcceptConnection(m_listener);
    if (client == pn::kInvalidSocket)
        return;
    m_client = client;
    m_clientClosed = false;
    m_unframed = false;
    // Only the input is cleared: bytes queued before a client connected stay in the outbox and go
    // to this one.
    m_inbox.clear();
    ++m_acceptedCount;
}

void ProtocolPeer::Read()
{
    uint8_t buffer[4096];
    while (m_client >= 0)
    {
        const pn::IoResult result = pn::ReceiveSome(m_client, buffer, sizeof(buffer));
        if (result.status == pn::IoStatus::Ok)
        {
            // Framing as the bytes come keeps the inbox within one record.
            m_inbox.insert(m_inbox.end(), buffer, buffer + result.bytes);
            // Frame may close the client, which the loop condition then notices.
            Frame();
            continue;
        }
        if (result.status != pn::IoStatus::WouldBlock)
        {
            // What was queued for this client is dropped, as when the peer closes it: the next
            // client of the port must not receive it.
            CloseClient();
        }
        break;
    }
    Frame();
}

void ProtocolPeer::Frame()
{
    // Bytes no record of this server frames are kept for the owner to look at (the first ones
    // tell which server a game port's connection wants), but not without end.
    if (m_unframed && m_inbox.size() > kMaxClientRecordSize)
    {
        std::fprintf(stderr, "protocolpeer: %zu bytes from the client frame no record (first byte %u); closing\n",
                     m_inbox.size(), m_inbox.front());
        CloseClient();
        return;
    }
    while (!m_unframed && !m_inbox.empty())
    {
        std::size_t size = 0;
        const FrameResult result = FrameClientRecord(m_role, m_inbox.data(), m_inbox.size(), &size);
        // The start of a record stays in the inbox until later bytes complete it.
        if (result == FrameResult::Partial)
            return;
        if (result == FrameResult::Unknown)
        {
            m_unframed = true;
            return;
        }
        if (result == FrameResult::Oversized)
        {
            std::fprintf(stderr,
                         "protocolpeer: a record of header %u states %zu bytes, more than any such record; closing\n",
                         m_inbox.front(), size);
            CloseClient();
            return;
        }
        // One read can bring several records: 10 bytes holding records of 4 and 6 give two
        // entries, in order.
        m_records.emplace_back(m_inbox.begin(), m_inbox.begin() + static_cast<std::ptrdiff_t>(size));
        m_inbox.erase(m_inbox.begin(), m_inbox.begin() + static_cast<std::ptrdiff_t>(size));
    }
}

void ProtocolPeer::Write()
{
    if (m_outbox.empty())
        return;
    // A byte-by-byte byte goes alone; whole bytes go together up to the next byte-by-byte one.
    std::vector<uint8_t> chunk;
    // With two whole bytes, one byte-by-byte and one whole queued, three Pumps send 2, 1 and 1
    // bytes, if the socket takes each chunk.
    if (m_outboxDelivery.front() == Delivery::ByteByByte)
    {
        chunk.push_back(m_outbox.front());
    }
    else
    {
        for (std::size_t i = 0; i < m_outbox.size() && m_outboxDelivery[i] == Delivery::Whole; ++i)
            chunk.push_back(m_outbox[i]);
    }
    const pn::IoResult result = pn::SendSome(m_client, chunk.data(), chunk.size());
    if (result.status != pn::IoStatus::Ok)
        return;
    // Only what the socket took leaves the queues, so the rest of a partial send is tried again.
    // Both queues shrink together because they are matched by index.
    for (std::size_t i = 0; i < result.bytes; ++i)
    {
        m_outbox.pop_front();
        m_outboxDelivery.pop_front();
    }
}

void ProtocolPeer::Send(const std::vector<uint8_t>& bytes, Delivery delivery)
{
    for (const uint8_t byte : bytes)
    {
        m_outbox.push_back(byte);
        m_outboxDelivery.push_back(delivery);
    }
}

bool ProtocolPeer::TakeRecord(std::vector<uint8_t>* record)
{
    if (m_records.empty())
        return false;
    *record = std::move(m_records.front());
    m_records.pop_front();
    return true;
}

void ProtocolPeer::CloseClient()
{
    if (m_client < 0)
        return;
    pn::CloseSocket(m_client);
    m_client = -1;
    m_clientClosed = true;
    // Records already framed are kept, so the owner can still take them after the close.
    m_inbox.clear();
    m_outbox.clear();
    m_outboxDelivery.clear();
}
} // namespace protocolpeer
