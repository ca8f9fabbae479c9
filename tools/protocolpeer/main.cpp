// The protocol peer as a program: a local account server, game server, channel-state server
// and guild-mark server that a client can log in to by hand.
//
//   protocolpeer [--account PORT] [--game PORT] [--game2 PORT] [--game3 PORT] [--game4 PORT]
//                [--channel PORT] [--mark PORT] [--x X] [--y Y] [--warp-x X] [--warp-y Y]
//                [--field-distance D] [--field-spacing D] [--private-code CODE] [--records FILE] [--sent FILE]
//                [--warp-on-entry PORT] [--hold-entry FILE] [--map FOLDER] [--still-monsters]
//
// The account server accepts every login and hands out a login key; the game server offers
// one character, leads the client through handshake, login, select and loading into a small
// playable session at the global position (X, Y) (see PlayableSession) and pings it every few
// seconds; the channel server reports every channel as state 1; the
// mark server knows no marks, sends no blocks and takes every upload. The game port also answers
// the channel-state query and the mark download, as the client sends both there (see GamePort). With --records, every
// record the game server takes from the client is written to FILE as one line of hex digits,
// so that a test driving the client can check the client's records byte for byte; with --sent,
// every record it sends the client, so that the test knows where the server put the monsters. With
// --warp-on-entry, the first entry into the world is followed two seconds later by a warp to
// that port on 127.0.0.1. With --map, the monsters keep out of the blocked cells of the map in
// FOLDER (its "Setting.txt" and its cells' "attr.atr" files, as the client's packs hold them).
// With --still-monsters, the field's monsters stay where they are added until they are hit,
// instead of wandering, so that a test can point at one.
#include "GamePort.h"
#include "MarkConnection.h"
#include "PlayableSession.h"
#include "ProtocolPeer.h"
#include "ServerRecords.h"
#include "SideServers.h"

#include "platform/time/Clock.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace
{
using namespace protocolpeer;

int IntegerArgument(int argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    return fallback;
}

const char* TextArgument(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return argv[i + 1];
    return nullptr;
}

bool FlagArgument(int argc, char** argv, const char* name)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return true;
    return false;
}

uint16_t PortArgument(int argc, char** argv, const char* name, uint16_t fallback)
{
    return static_cast<uint16_t>(IntegerArgument(argc, argv, name, fallback));
}

using LogFile = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// The record file the option names, if it names one; false (and why) when it cannot be written.
bool OpenLog(const char* file, LogFile& log)
{
    if (file == nullptr)
        return true;
    log.reset(std::fopen(file, "w"));
    if (!log)
        std::fprintf(stderr, "protocolpeer: cannot write the record file %s\n", file);
    return bool(log);
}

void ServeAccount(ProtocolPeer& peer, PlayableSession& session, bool& greeted)
{
    if (!peer.IsConnected())
    {
        greeted = false;
        return;
    }
    if (!greeted)
    {
        peer.Send(records::Phase(1));
        peer.Send(records::Handshake(1, platform::MillisecondClock(), 0));
        greeted = true;
    }
    std::vector<uint8_t> record;
    while (peer.TakeRecord(&record))
    {
        if (record[0] == 255)
            peer.Send(records::Phase(10));
        else if (record[0] == 111)
            peer.Send(records::AuthSuccess(session.IssueLoginKey(), 1));
    }
}

void ServeChannel(ProtocolPeer& peer, const PlayableSession& session)
{
    std::vector<uint8_t> record;
    while (peer.TakeRecord(&record))
        if (record[0] == 206)
            peer.Send(ChannelStateAnswer(session.ChannelPorts()));
}

// The mark port: one connection at a time, greeted as the game server greets, then served by
// the session's marks.
void ServeMark(ProtocolPeer& peer, std::optional<MarkConnection>& connection, GuildMarks& marks)
{
    if (!peer.IsConnected())
    {
        connection.reset();
        return;
    }
    if (!connection)
    {
        peer.Send(records::Phase(1));
        peer.Send(records::Handshake(1, platform::MillisecondClock(), 0));
        connection.emplace(marks);
    }
    std::vector<uint8_t> record;
    while (peer.TakeRecord(&record))
    {
        bool close = false;
        for (const auto& answer : connection->Answer(record, &close))
            peer.Send(answer);
        if (close)
        {
            peer.CloseClient();
            return;
        }
    }
}
} // namespace

int main(int argc, char** argv)
{
    ProtocolPeer account(PeerRole::Account);
    // The game port serves several connections at once, so the session is made before it listens.
    PlayableSession session(IntegerArgument(argc, argv, "--x", 0), IntegerArgument(argc, argv, "--y", 0), 0);
    session.SetWarpPosition(IntegerArgument(argc, argv, "--warp-x", IntegerArgument(argc, argv, "--x", 0)),
                            IntegerArgument(argc, argv, "--warp-y", IntegerArgument(argc, argv, "--y", 0)));
    session.SetFieldDistance(IntegerArgument(argc, argv, "--field-distance", 500));
    session.SetFieldSpacing(IntegerArgument(argc, argv, "--field-spacing", 300));
    session.SetEntryWarpPort(PortArgument(argc, argv, "--warp-on-entry", 0));
    session.SetStillMonsters(FlagArgument(argc, argv, "--still-monsters"));
    if (const char* code = TextArgument(argc, argv, "--private-code"))
        session.SetPrivateCode(code);
    if (const char* map = TextArgument(argc, argv, "--map"))
    {
        BlockedCells cells;
        std::string error;
        if (!cells.Load(map, &error))
        {
            std::fprintf(stderr, "protocolpeer: the map's blocked cells cannot be read: %s\n", error.c_str());
            return 2;
        }
        session.SetBlockedCells(std::move(cells));
    }
    // A test that looks at the loading window lets the client into the world once it has.
    if (const char* gate = TextArgument(argc, argv, "--hold-entry"))
        session.HoldEntryUntil(gate);
    // Channel 1 is the game port; channels 2 to 4 are served on ports of their own.
    std::array<GamePort, PlayableSession::kChannels> games{GamePort(session, 1), GamePort(session, 2),
                                                           GamePort(session, 3), GamePort(session, 4)};
    GamePort& game = games[0];
    ProtocolPeer channel(PeerRole::Channel);
    ProtocolPeer mark(PeerRole::Mark);
    // A channel's port defaults to 10 per channel above the game port, or to a free port.
    const uint16_t gamePort = PortArgument(argc, argv, "--game", 13000);
    const auto channelPort = [&](const char* name, int channel) {
        return PortArgument(argc, argv, name, gamePort == 0 ? 0 : uint16_t(gamePort + 10 * (channel - 1)));
    };
    if (!account.Listen(PortArgument(argc, argv, "--account", 11002)) || !game.Listen(gamePort) ||
        !games[1].Listen(channelPort("--game2", 2)) || !games[2].Listen(channelPort("--game3", 3)) ||
        !games[3].Listen(channelPort("--game4", 4)) || !channel.Listen(PortArgument(argc, argv, "--channel", 13001)) ||
        !mark.Listen(PortArgument(argc, argv, "--mark", 13002)))
    {
        std::fprintf(stderr, "protocolpeer: cannot listen on the requested ports\n");
        return 1;
    }
    LogFile recordLog(nullptr, &std::fclose);
    LogFile sentLog(nullptr, &std::fclose);
    if (!OpenLog(TextArgument(argc, argv, "--records"), recordLog) ||
        !OpenLog(TextArgument(argc, argv, "--sent"), sentLog))
        return 1;
    std::printf("protocolpeer: account %u, game %u, channel %u, mark %u on 127.0.0.1; channels 2-4 on %u %u %u\n",
                account.Port(), game.Port(), channel.Port(), mark.Port(), games[1].Port(), games[2].Port(),
                games[3].Port());
    static_cast<void>(std::fflush(stdout));
    for (GamePort& port : games)
    {
        port.SetRecordLog(recordLog.get());
        port.SetSentLog(sentLog.get());
    }
    bool accountGreeted = false;
    std::optional<MarkConnection> markConnection;
    while (true)
    {
        account.Pump();
        channel.Pump();
        mark.Pump();
        for (GamePort& port : games)
            port.Pump(platform::MillisecondClock());
        ServeAccount(account, session, accountGreeted);
        ServeChannel(channel, session);
        ServeMark(mark, markConnection, session.Marks());
        if (channel.IsConnected() && !channel.HasPendingOutput() && channel.AcceptedCount() > 0)
            channel.CloseClient();
        account.Pump();
        channel.Pump();
        mark.Pump();
        platform::SleepMilliseconds(5);
    }
}
