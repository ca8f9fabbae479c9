// The settings the game options and the task bar ask the server for: each command comes back
// as the records the client takes for it (the fight mode in the character's update record, the
// block mask and the experience lock as server commands, the automatic pickup as its affect),
// byte for byte; values the client never sends are ignored, and nothing is answered outside
// the world.
#include "GameRecordsChat.h"
#include "GameRecordsPoints.h"
#include "PlayableSession.h"
#include "SessionRequests.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace protocolpeer;
using namespace protocolpeer::testing;

namespace
{
Record HeroUpdate(uint8_t pkMode)
{
    records::Actor hero;
    hero.vid = PlayableSession::kHeroVid;
    hero.name = "Hero";
    hero.type = 6;
    hero.guild = SocialCircle::kGuildId;
    hero.level = 1;
    hero.pkMode = pkMode;
    return records::CharacterUpdate(hero);
}

Record Pickup(uint32_t type)
{
    records::Affect affect;
    affect.type = type;
    return records::AffectAdd(affect);
}

struct SSettingCase
{
    const char* command;
    std::vector<Record> answer;
};
} // namespace

TEST(PlayerSettingsTest, EachCommandOfTheOptionsAndTheTaskBarComesBackAsItsRecords)
{
    PlayableSession session{0, 0, 13000};
    EnterAsHero(session);
    const SSettingCase cases[] = {
        // The game options' fight mode buttons.
        {"/pkmode 1", {HeroUpdate(1)}},
        {"/pkmode 2", {HeroUpdate(2)}},
        {"/pkmode 4", {HeroUpdate(4)}},
        {"/pkmode 0", {HeroUpdate(0)}},
        // Protected is the server's own mode; no button asks for it.
        {"/pkmode 3", {}},
        {"/pkmode x", {}},
        // The block buttons flip one bit of the mask each.
        {"/setblockmode 1", {records::Chat(5, 0, "setblockmode 1")}},
        {"/setblockmode 33", {records::Chat(5, 0, "setblockmode 33")}},
        {"/setblockmode 64", {}},
        {"/setblockmode ", {}},
        {"/setblockmode 1000", {}},
        // The task bar's experience lock switches over.
        {"/anti_exp", {records::Chat(5, 0, "AntiExp 1")}},
        {"/anti_exp", {records::Chat(5, 0, "AntiExp 0")}},
        // The automatic pickup: on first, then off, then on; the old state's affect ends.
        {"/a9pdxfoql2qs", {Pickup(707)}},
        {"/a9pdxfoql2qs", {records::AffectRemove(707, 0), Pickup(708)}},
        {"/a9pdxfoql2qs", {records::AffectRemove(708, 0), Pickup(707)}},
    };
    for (const SSettingCase& c : cases)
        EXPECT_EQ(Answer(session, ChatCommand(c.command)), c.answer) << c.command;
}

TEST(PlayerSettingsTest, TheFightModeStaysInTheCharactersRecordsUntilAnotherIsSelected)
{
    PlayableSession session{0, 0, 13000};
    EnterAsHero(session);
    Answer(session, ChatCommand("/pkmode 2"));
    // A look change keeps the mode; entering the world again shows it in the additional record.
    const std::vector<Record> worn = Answer(session, ByteWriter().U8(11).U8(1).U16(0).Bytes());
    ASSERT_FALSE(worn.empty());
    const auto update = std::find_if(worn.begin(), worn.end(), [](const Record& r) { return r[0] == 19; });
    ASSERT_NE(update, worn.end());
    EXPECT_EQ((*update)[58], 2);
    EXPECT_EQ(HeroInfo(Answer(session, ByteWriter().U8(10).Bytes()))[95], 2);
    // Selecting the character again starts its settings anew.
    Answer(session, ChatCommand("/phase_select"));
    Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    EXPECT_EQ(HeroInfo(Answer(session, ByteWriter().U8(10).Bytes()))[95], 0);
}

TEST(PlayerSettingsTest, OutsideTheWorldNoSettingIsAnswered)
{
    PlayableSession session{0, 0, 13000};
    Answer(session, Login("hero"));
    for (const char* command : {"/pkmode 1", "/setblockmode 1", "/anti_exp", "/a9pdxfoql2qs"})
        EXPECT_TRUE(Answer(session, ChatCommand(command)).empty()) << command;
}
