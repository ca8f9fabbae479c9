// The full presence record names the guild of a player who is in one.
#include "SessionFixture.h"

#include "gamedata/PythonGuild.h"
#include "net/RichPresence.h"

#include <cstdio>

namespace
{
class RichPresenceGuild : public SessionFixture
{
protected:
    void EnterGame()
    {
        const uint8_t bytes[] = {HEADER_GC_PHASE, 5};
        ASSERT_TRUE(stream.PushRecvBytes(bytes, sizeof(bytes)));
        stream.RunPhaseProcess();
    }

    CPythonGuild guild;
};
} // namespace

TEST_F(RichPresenceGuild, TheGuildNameFollowsTheLevel)
{
    player.SetName("Ann");
    player.SetStatus(1, 75);
    stream.InitializeRichPresence(RichPresence::SSettings{"", "https://example.org"});
    std::snprintf(guild.GetGuildInfoRef().szGuildName, sizeof(guild.GetGuildInfoRef().szGuildName), "Wolves");

    EnterGame();
    EXPECT_EQ(stream.GetLastRichPresence().details, "Ann Lv. 75") << "guild info not received yet";

    guild.EnableGuild();
    EnterGame();
    EXPECT_EQ(stream.GetLastRichPresence().details, "Ann Lv. 75 (Wolves)");
}
