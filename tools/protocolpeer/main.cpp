// The protocol peer as a program: a local account server, game server, channel-state server
// and guild-mark server that a client can log in to by hand.
//
//   protocolpeer [--account PORT] [--game PORT] [--channel PORT] [--mark PORT]
//
// The account server accepts every login and hands out a login key; the game server offers
// one character, leads the client through handshake, login, select and loading into the game
// and pings it every few seconds; the channel server reports every channel as state 1; the
// mark server knows no marks, sends no blocks and takes every upload.
#include "ProtocolPeer.h"
#include "ServerRecords.h"

#include "platform/time/Clock.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
using namespace protocolpeer;

uint16_t PortArgument(int argc, char** argv, const char* name, uint16_t fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return static_cast<uint16_t>(std::atoi(argv[i + 1]));
    return fallback;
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

void ServeGame(ProtocolPeer& peer, bool& greeted, uint32_t& lastPing)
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
        switch (record[0])
        {
        case 255:
            peer.Send(records::Phase(2));
            break;
        case 1:
        case 236: {
            records::Character hero;
            hero.id = 1;
            hero.name = "Hero";
            hero.level = 1;
            hero.addressNetOrder = 0x0100007f;
            hero.port = peer.Port();
            peer.Send(records::Empire(1));
            peer.Send(records::LoginSuccess({hero}, true));
            peer.Send(records::Phase(3));
            break;
        }
        case 6:
            peer.Send(records::Phase(4));
            peer.Send(records::MainCharacter4(1000, 0, "Hero", "", 1.0f, 0, 0, 0, 1, 0));
            peer.Send(records::Points({0, 1}));
            break;
        case 10:
            peer.Send(records::Phase(5));
            break;
        case 3: // chat: "/quit" and "/logout" end the session
            if (record.size() > 5 && (std::string(record.begin() + 4, record.end() - 1) == "/quit" ||
                                      std::string(record.begin() + 4, record.end() - 1) == "/logout"))
                peer.CloseClient();
            break;
        default:
            break;
        }
    }
    const uint32_t now = platform::MillisecondClock();
    if (now - lastPing > 5000)
    {
        peer.Send(records::Ping());
        lastPing = now;
    }
}

void ServeChannel(ProtocolPeer& peer, uint16_t gamePort)
{
    std::vector<uint8_t> record;
    while (peer.TakeRecord(&record))
        if (record[0] == 206)
            peer.Send(records::ChannelStatus({{gamePort, 1}}));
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
        switch (record[0])
        {
        case 100: // login
            peer.Send(records::Phase(2));
            break;
        case 104: // mark index
            peer.Send(records::MarkIndex({}));
            break;
        case 101: // block checksums: every block is current
            peer.Send(records::MarkBlocks(record[1], {}));
            break;
        case 102: // uploads are taken and the session ends
        case 112:
            peer.CloseClient();
            break;
        default:
            break;
        }
    }
}
} // namespace

int main(int argc, char** argv)
{
    ProtocolPeer account(PeerRole::Account);
    ProtocolPeer game(PeerRole::Game);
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
    std::printf("protocolpeer: account %u, game %u, channel %u, mark %u on 127.0.0.1\n", account.Port(), game.Port(),
                channel.Port(), mark.Port());
    std::fflush(stdout);
    bool accountGreeted = false;
    bool gameGreeted = false;
    bool markGreeted = false;
    uint32_t lastPing = platform::MillisecondClock();
    while (true)
    {
        account.Pump();
        game.Pump();
        channel.Pump();
        mark.Pump();
        ServeAccount(account, accountGreeted);
        ServeGame(game, gameGreeted, lastPing);
        ServeChannel(channel, game.Port());
        ServeMark(mark, markGreeted);
        if (channel.IsConnected() && !channel.HasPendingOutput() && channel.AcceptedCount() > 0)
            channel.CloseClient();
        account.Pump();
        game.Pump();
        channel.Pump();
        mark.Pump();
        platform::SleepMilliseconds(5);
    }
}
