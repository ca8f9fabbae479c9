// The protocol peer as a program: a local account server, game server, channel-state server
// and guild-mark server that a client can log in to by hand.
//
//   protocolpeer [--account PORT] [--game PORT] [--channel PORT] [--mark PORT] [--x X] [--y Y]
//                [--records FILE]
//
// The account server accepts every login and hands out a login key; the game server offers
// one character, leads the client through handshake, login, select and loading into a small
// playable session at the global position (X, Y) (see PlayableSession) and pings it every few
// seconds; the channel server reports every channel as state 1; the
// mark server knows no marks, sends no blocks and takes every upload. The game port also answers
// the channel-state query and the mark download, as the client sends both there (see GamePort). With --records, every
// record the game server takes from the client is written to FILE as one line of hex digits,
// so that a test driving the client can check the client's records byte for byte.
#include "GamePort.h"
#include "PlayableSession.h"
#include "ProtocolPeer.h"
#include "ServerRecords.h"
#include "SideServers.h"

#include "platform/time/Clock.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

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

uint16_t PortArgument(int argc, char** argv, const char* name, uint16_t fallback)
{
    return static_cast<uint16_t>(IntegerArgument(argc, argv, name, fallback));
}

void ServeAccount(ProtocolPeer& peer, bool& greeted)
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
            peer.Send(records::AuthSuccess(0x1234567u, 1));
    }
}

void ServeChannel(ProtocolPeer& peer, uint16_t gamePort)
{
    std::vector<uint8_t> record;
    while (peer.TakeRecord(&record))
        if (record[0] == 206)
            peer.Send(ChannelStateAnswer(gamePort));
}

void ServeMark(ProtocolPeer& peer, bool& greeted)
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
        bool close = false;
        for (const auto& answer : AnswerMarkRecord(record, &close))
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
    GamePort game(session);
    ProtocolPeer channel(PeerRole::Channel);
    ProtocolPeer mark(PeerRole::Mark);
    if (!account.Listen(PortArgument(argc, argv, "--account", 11002)) ||
        !game.Listen(PortArgument(argc, argv, "--game", 13000)) ||
        !channel.Listen(PortArgument(argc, argv, "--channel", 13001)) ||
        !mark.Listen(PortArgument(argc, argv, "--mark", 13002)))
    {
        std::fprintf(stderr, "protocolpeer: cannot listen on the requested ports\n");
        return 1;
    }
    std::unique_ptr<std::FILE, decltype(&std::fclose)> recordLog(nullptr, &std::fclose);
    if (const char* recordFile = TextArgument(argc, argv, "--records"))
    {
        recordLog.reset(std::fopen(recordFile, "w"));
        if (!recordLog)
        {
            std::fprintf(stderr, "protocolpeer: cannot write the record file %s\n", recordFile);
            return 1;
        }
    }
    std::printf("protocolpeer: account %u, game %u, channel %u, mark %u on 127.0.0.1\n", account.Port(), game.Port(),
                channel.Port(), mark.Port());
    static_cast<void>(std::fflush(stdout));
    session.SetGamePort(game.Port());
    game.SetRecordLog(recordLog.get());
    bool accountGreeted = false;
    bool markGreeted = false;
    while (true)
    {
        account.Pump();
        channel.Pump();
        mark.Pump();
        game.Pump(platform::MillisecondClock());
        ServeAccount(account, accountGreeted);
        ServeChannel(channel, game.Port());
        ServeMark(mark, markGreeted);
        if (channel.IsConnected() && !channel.HasPendingOutput() && channel.AcceptedCount() > 0)
            channel.CloseClient();
        account.Pump();
        channel.Pump();
        mark.Pump();
        platform::SleepMilliseconds(5);
    }
}
