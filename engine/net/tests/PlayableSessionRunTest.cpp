// The client against the protocol peer's playable session: login, select, loading, the world,
// the shop and a chat line, all framed and answered without the connection breaking.
#include "SessionFixture.h"

#include "PlayableSession.h"
#include "base/Timer.h"
#include "platform/time/Clock.h"

using namespace protocolpeer;

namespace
{
class PlayableSessionRun : public SessionFixture
{
protected:
    PlayableSessionRun() : session(0, 0, 0) {}

    // The peer answers every record as the by-hand program does, and remembers what it took.
    void Pump() override
    {
        SessionFixture::Pump();
        std::vector<uint8_t> record;
        while (game.TakeRecord(&record))
        {
            taken.push_back(record[0]);
            bool close = false;
            for (const auto& answer : session.Answer(record, &close))
                game.Send(answer);
        }
    }

    bool Took(uint8_t header) const { return std::find(taken.begin(), taken.end(), header) != taken.end(); }

    PlayableSession session;
    std::vector<uint8_t> taken;
};
} // namespace

TEST_F(PlayableSessionRun, TheClientPlaysThroughTheSession)
{
    CTimer timer;
    stream.SetLoginInfo("hero", "secret", "", "");
    ConnectGame();
    for (const auto& record : session.Greeting(platform::MillisecondClock()))
        game.Send(record);
    ASSERT_TRUE(PumpUntilTrue([&] { return stream.GetPhaseName() == "Select"; }));
    ASSERT_TRUE(stream.SendSelectCharacterPacket(0));
    ASSERT_TRUE(PumpUntilTrue([&] { return stream.GetPhaseName() == "Loading"; }));
    ASSERT_TRUE(stream.SendEnterGamePacket());
    ASSERT_TRUE(PumpUntilTrue([&] { return stream.GetPhaseName() == "Game"; }));
    EXPECT_EQ(stream.GetMainActorVID(), PlayableSession::kHeroVid);

    // The shopkeeper's shop, a purchase, the end of the shop and a chat line: each request is
    // framed by the peer and the answers leave the connection whole.
    ASSERT_TRUE(stream.SendOnClickPacket(PlayableSession::kShopkeeperVid));
    ASSERT_TRUE(stream.SendChatPacket("hello"));
    ASSERT_TRUE(stream.SendGuildRefreshCommentsPacket(0));
    ASSERT_TRUE(PumpUntilTrue([&] { return Took(3) && Took(80); }));
    EXPECT_TRUE(Took(26));
    EXPECT_FALSE(game.HasUnframedInput());
    for (int i = 0; i < 20; ++i)
        Pump();
    EXPECT_TRUE(stream.IsOnline());
    EXPECT_EQ(stream.GetPhaseName(), "Game");
}
