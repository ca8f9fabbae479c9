/*
 * Runs a fixed set of client connections over one listener and one shared session. Each pump
 * visits the slots in turn: it resets a slot that has accepted a new client, settles what the
 * connection is for, and serves it. Game records leave through Send, which also keeps the phase
 * that decides whether field events may go to that connection. Listen has to come first, then Pump
 * again and again with a millisecond clock, since greetings, pings and closing advance only there.
 */
#include "GamePort.h"

#include "SideServers.h"

namespace protocolpeer
{
namespace
{
constexpr uint8_t kStateQueryHeader = 206;
constexpr uint8_t kMarkLoginHeader = 100;
constexpr uint8_t kPhaseHeader = 253;
constexpr uint8_t kWarpHeader = 65;
constexpr uint8_t kPhaseLoading = 4, kPhaseGame = 5;
} // namespace

GamePort::GamePort(PlayableSession& session, uint8_t channel) : m_session(session), m_channel(channel) {}

bool GamePort::Listen(uint16_t port)
{
    // Slot 0 opens the listener, so it has to succeed before the other slots can share it; on
    // failure the session learns no port.
    if (!m_connections[0].peer.Listen(port))
        return false;
    for (std::size_t i = 1; i < m_connections.size(); ++i)
        m_connections[i].peer.ShareListenerOf(m_connections[0].peer);
    m_session.SetChannelPort(m_channel, Port());
    return true;
}

void GamePort::Pump(uint32_t now)
{
    for (Connection& connection : m_connections)
    {
        connection.peer.Pump();
        // A changed count means a new client took this slot, so what the previous one left (kind,
        // phase, mark state) is reset before anything is served.
        if (connection.peer.AcceptedCount() != connection.acceptedCount)
        {
            connection.acceptedCount = connection.peer.AcceptedCount();
            connection.acceptedAt = now;
            connection.lastPing = now;
            connection.peer.SetRole(PeerRole::Game);
            connection.kind = Kind::Waiting;
            connection.phase = 0;
            connection.mark.reset();
        }
        if (!connection.peer.IsConnected())
            continue;
        Serve(connection, now);
        connection.peer.Pump();
    }
}

void GamePort::Serve(Connection& connection, uint32_t now)
{
    Identify(connection, now);
    switch (connection.kind)
    {
    // Output may need several pumps to drain, so closing is tried again on each.
    case Kind::StateQuery:
        // The answer goes out, then the connection is done.
        if (!connection.peer.HasPendingOutput())
            connection.peer.CloseClient();
        break;
    case Kind::Mark: ServeMark(connection); break;
    case Kind::Game: ServeGame(connection, now); break;
    default: break;
    }
}

void GamePort::Identify(Connection& connection, uint32_t now)
{
    uint8_t first = 0;
    const bool hasInput = connection.peer.PeekUnframedByte(&first);
    if (connection.kind == Kind::Waiting)
    {
        if (hasInput && first == kStateQueryHeader)
        {
            connection.kind = Kind::StateQuery;
            connection.peer.Send(ChannelStateAnswer(m_session.ChannelPorts()));
            return;
        }
        // The unsigned difference stays right when the clock wraps: accepted at 0xFFFFFF00 and now
        // 0x40 gives 320 ms, which passes the 300 ms wait.
        if (now - connection.acceptedAt < kGreetingDelayMs)
            return;
        for (const auto& record : m_session.Greeting(now))
            connection.peer.Send(record);
        connection.kind = Kind::Greeted;
    }
    // A connection greeted just above goes on from here in the same call, so input that came early
    // is judged at once.
    if (connection.kind != Kind::Greeted)
        return;
    if (hasInput && first == kMarkLoginHeader)
    {
        // The role is switched before ServeMark takes the first record, and this test comes before
        // HasRecord so that a mark login does not become a game connection.
        connection.peer.SetRole(PeerRole::Mark);
        connection.kind = Kind::Mark;
        connection.mark.emplace(m_session.Marks());
        return;
    }
    if (connection.peer.HasRecord())
    {
        connection.kind = Kind::Game;
        // The session is shared, so the latest connection to become a game connection sets its
        // channel.
        m_session.SetChannel(m_channel);
    }
}

// The loading phase takes the entry that waited for its gate; the game phase the field.
bool GamePort::TakesTheField(const Connection& connection)
{
    return connection.phase == kPhaseLoading || connection.phase == kPhaseGame;
}

void GamePort::ServeGame(Connection& connection, uint32_t now)
{
    // The field is brought up to now before the client's requests are answered. The phase is
    // checked once, ahead of the whole batch.
    if (TakesTheField(connection))
        for (const auto& happened : m_session.Tick(now))
            Send(connection, happened);
    std::vector<uint8_t> record;
    while (connection.peer.TakeRecord(&record))
    {
        WriteRecord(m_log, record);
        bool close = false;
        // Answers are sent before close is looked at, so the last ones still go to the peer;
        // records after the closing one are not taken.
        for (const auto& answer : m_session.Answer(record, &close))
            Send(connection, answer);
        if (close)
        {
            connection.peer.CloseClient();
            return;
        }
    }
    // The comparison is strict: 5000 ms after the last ping nothing is sent, at 5001 ms a ping is.
    if (now - connection.lastPing > kPingIntervalMs)
    {
        Send(connection, records::Ping());
        connection.lastPing = now;
    }
}

void GamePort::ServeMark(Connection& connection)
{
    std::vector<uint8_t> record;
    while (connection.peer.TakeRecord(&record))
    {
        bool close = false;
        for (const auto& answer : connection.mark->Answer(record, &close))
            connection.peer.Send(answer);
        if (close)
        {
            connection.peer.CloseClient();
            return;
        }
    }
}

void GamePort::Send(Connection& connection, const std::vector<uint8_t>& record) const
{
    // The phase is learned from the outgoing record itself, so a phase record sent past this
    // method would leave TakesTheField with an old value.
    if (record.size() >= 2 && record[0] == kPhaseHeader)
        connection.phase = record[1];
    // The client leaves this connection for the warp's: the next field records are for that one.
    if (!record.empty() && record[0] == kWarpHeader && connection.phase == kPhaseGame)
        connection.phase = 0;
    WriteRecord(m_sentLog, record);
    connection.peer.Send(record);
}

// Each line is flushed at once: a test reads the file while the peer runs.
void GamePort::WriteRecord(std::FILE* log, const std::vector<uint8_t>& record)
{
    if (log == nullptr)
        return;
    for (const uint8_t byte : record)
        std::fprintf(log, "%02x", byte);
    std::fputc('\n', log);
    static_cast<void>(std::fflush(log));
}
} // namespace protocolpeer
