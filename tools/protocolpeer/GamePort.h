#pragma once

#include "MarkConnection.h"
#include "PlayableSession.h"
#include "ProtocolPeer.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

namespace protocolpeer
{
// The game server's port as a client uses it: several connections at once (the channel-state
// query of the login window, the game connection, the guild-mark download of the selection and
// the game connection of the start), each served by what its first record asks for. A
// connection that sends the state query (206) before it is greeted gets the channel states and
// is closed; every other one is greeted after a short wait, and its answer to the greeting
// makes it a mark connection (100) or a game connection (the playable session, pinged every 5
// seconds). What happens on the field goes only to a game connection in the loading or the game
// phase (the phase records it was sent tell which): a connection still in its handshake or login
// after a warp or a channel change would not take it, and one that was sent a warp is left.
class GamePort
{
public:
    static constexpr uint32_t kGreetingDelayMs = 300;
    static constexpr uint32_t kPingIntervalMs = 5000;

    // channel: the channel (1 to 4) this port serves; the session learns its port on Listen.
    explicit GamePort(PlayableSession& session, uint8_t channel = 1);

    bool Listen(uint16_t port);
    uint16_t Port() const { return m_connections[0].peer.Port(); }
    // Every record a game connection takes from the client is appended to the file as one line
    // of hex digits.
    void SetRecordLog(std::FILE* log) { m_log = log; }
    // Every record a game connection sends the client is appended to the file in the same way.
    void SetSentLog(std::FILE* log) { m_sentLog = log; }

    // Accepts, reads, answers and writes; now: the millisecond clock.
    void Pump(uint32_t now);

private:
    enum class Kind
    {
        Waiting, // not greeted yet
        Greeted, // greeted, its answer not in yet
        StateQuery,
        Mark,
        Game,
    };
    struct Connection
    {
        ProtocolPeer peer{PeerRole::Game};
        int acceptedCount = 0;
        uint32_t acceptedAt = 0;
        uint32_t lastPing = 0;
        Kind kind = Kind::Waiting;
        uint8_t phase = 0;                  // the last phase it was sent; 0 before the first and after a warp
        std::optional<MarkConnection> mark; // once it is a mark connection
    };
    // One for every connection a client holds at once, with room to spare.
    static constexpr std::size_t kConnections = 6;

    void Serve(Connection& connection, uint32_t now);
    void Identify(Connection& connection, uint32_t now);
    void ServeGame(Connection& connection, uint32_t now);
    void ServeMark(Connection& connection);
    void Send(Connection& connection, const std::vector<uint8_t>& record) const;
    static bool TakesTheField(const Connection& connection);
    static void WriteRecord(std::FILE* log, const std::vector<uint8_t>& record);

    PlayableSession& m_session;
    uint8_t m_channel;
    std::array<Connection, kConnections> m_connections;
    std::FILE* m_log = nullptr;
    std::FILE* m_sentLog = nullptr;
};
} // namespace protocolpeer
