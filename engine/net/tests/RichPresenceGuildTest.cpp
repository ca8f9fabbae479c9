// The full presence record names the guild of the own character when the guild state knows its
// name.
#include "SessionFixture.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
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

TEST_F(RichPresenceGuild, TheGuildNameIsThatOfTheOwnCharactersGuild)
{
    player.SetName("Ann");
    player.SetStatus(1, 75);
    stream.InitializeRichPresence(RichPresence::SSettings{"", "https://example.org"});
    CPythonCharacterManager characters;
    CInstanceBase* main = characters.RegisterInstance(7);
    ASSERT_NE(main, nullptr);
    player.SetMainCharacterIndex(7);
    guild.RegisterGuildName(42, "Wolves");
    // The guild window's own guild names another: the character's guild id decides.
    std::snprintf(guild.GetGuildInfoRef().szGuildName, sizeof(guild.GetGuildInfoRef().szGuildName), "Bears");
    guild.EnableGuild();

    struct SCase
    {
        uint32_t guildId;
        const char* details;
    };
    for (const SCase& check : {SCase{0, "Ann Lv. 75"}, SCase{42, "Ann Lv. 75 (Wolves)"}, SCase{43, "Ann Lv. 75"}})
    {
        main->ChangeGuild(check.guildId);
        stream.UpdateRichPresence(true);
        EXPECT_EQ(stream.GetLastRichPresence().details, check.details) << check.guildId;
    }

    // Entering the game makes the full update with the main character the stream has received,
    // none here: without the own character there is no guild.
    EnterGame();
    EXPECT_EQ(stream.GetLastRichPresence().details, "Ann Lv. 75");
}
