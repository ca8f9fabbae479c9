// Accounts and characters as the session keeps them: a new account's empire choice, creation
// with its refusals, deletion with the private code, selection of what was created, the way
// back to the selection, the end of the game and the change of channel, byte for byte.
#include "GameRecordsMap.h"
#include "PlayableSession.h"
#include "SessionRequests.h"
#include "SideServers.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace protocolpeer;

namespace
{
using namespace protocolpeer::testing;

Record Create(uint8_t slot, const std::string& name, uint16_t race = 1)
{
    return ByteWriter().U8(4).U8(slot).Text(name, 25).U16(race).U8(0).U8(0).U8(0).U8(0).U8(0).Bytes();
}

Record Delete(uint8_t slot, const std::string& code)
{
    return ByteWriter().U8(5).U8(slot).Text(code, 8).Bytes();
}

records::Character Listed(uint32_t id, const std::string& name, uint8_t race, uint16_t port)
{
    records::Character character;
    character.id = id;
    character.name = name;
    character.race = race;
    character.level = 1;
    // The class's start stats: warrior, assassin, sura, shaman (vitality, intelligence,
    // strength, dexterity).
    constexpr uint8_t kStats[4][4] = {{4, 3, 6, 3}, {3, 3, 4, 6}, {3, 5, 5, 3}, {4, 6, 3, 3}};
    character.ht = kStats[race % 4][0];
    character.iq = kStats[race % 4][1];
    character.st = kStats[race % 4][2];
    character.dx = kStats[race % 4][3];
    character.addressNetOrder = 0x0100007f;
    character.port = port;
    return character;
}

constexpr uint16_t kPort = 13000;

// The character list as the session sends it, with the handle and random key of its login.
Record LoginSuccess(const PlayableSession& session, const std::vector<records::Character>& list)
{
    const auto [handle, randomKey] = session.LoginValues();
    return records::LoginSuccess(list, true, {}, {}, handle, randomKey);
}
} // namespace

TEST(AccountSession, ANewAccountChoosesAnEmpireAndPlaysTheCharacterItCreated)
{
    PlayableSession session(100, 200, kPort);
    // No empire yet (the client goes to the empire choice) and no character.
    const std::vector<Record> first = Answer(session, Login("newbie"));
    EXPECT_EQ(first,
              (std::vector<Record>{LoginSuccess(session, std::vector<records::Character>(4)), records::Phase(3)}));
    const std::pair<uint32_t, uint32_t> firstValues = session.LoginValues();
    EXPECT_TRUE(Answer(session, ByteWriter().U8(90).U8(4).Bytes()).empty()); // no such empire
    EXPECT_EQ(Answer(session, ByteWriter().U8(90).U8(2).Bytes()), std::vector<Record>{records::Empire(2)});

    // The sample account's Hero is player 1; the new character is player 2.
    EXPECT_EQ(Answer(session, Create(1, "Kara", 1)),
              std::vector<Record>{records::PlayerCreateSuccess(1, Listed(2, "Kara", 1, kPort))});
    // Logging in again shows the empire and the character in its slot.
    std::vector<records::Character> list(4);
    list[1] = Listed(2, "Kara", 1, kPort);
    const std::vector<Record> again = Answer(session, Login("newbie"));
    EXPECT_EQ(again, (std::vector<Record>{records::Empire(2), LoginSuccess(session, list), records::Phase(3)}));
    EXPECT_NE(session.LoginValues(), firstValues) << "each login has a handle and random key of its own";
    EXPECT_TRUE(session.Marks().IsLogin(firstValues.first, firstValues.second));
    EXPECT_TRUE(Answer(session, ByteWriter().U8(6).U8(0).Bytes()).empty());
    const std::vector<Record> select = Answer(session, ByteWriter().U8(6).U8(1).Bytes());
    ASSERT_EQ(select.size(), 3u);
    EXPECT_EQ(select[1], records::MainCharacter4(1000, 1, "Kara", "", 1.0f, 100, 200, 0, 2, 0));
    // The world shows Kara and Kara's chat.
    const std::vector<Record> world = Answer(session, ByteWriter().U8(10).Bytes());
    const Record info = HeroInfo(world);
    ASSERT_EQ(info.size(), 118u);
    EXPECT_EQ(Record(info.begin() + 5, info.begin() + 9), ByteWriter().Raw("Kara").Bytes());
    EXPECT_EQ(Answer(session, ChatCommand("hi")), std::vector<Record>{records::Chat(0, 1000, "Kara : hi")});
}

TEST(AccountSession, ACreationIsRefusedForATakenOrInvalidNameOrSlot)
{
    PlayableSession session(0, 0, kPort);
    EXPECT_EQ(Answer(session, Create(0, "Kara")), std::vector<Record>{records::CreateFailure(0)}); // no login
    Answer(session, Login("newbie"));
    Answer(session, Create(0, "Kara"));
    const struct
    {
        Record request;
        uint8_t refusal;
    } cases[] = {
        {Create(1, "Hero"), 1},   // the sample account's
        {Create(1, "kARA"), 1},   // names are compared without regard to case
        {Create(1, "Trader"), 1}, // the trading partner's
        {Create(1, ""), 0},
        {Create(1, "K"), 0},
        {Create(1, "Thirteen0Lett"), 0}, // the creation window's field takes 12
        {Create(1, "Two Words"), 0},
        {Create(1, "Kara!"), 0},
        {Create(0, "Other"), 0}, // the slot is taken
        {Create(4, "Other"), 0}, // four slots only
        {Create(1, "Other", 8), 0},
        {ByteWriter().U8(4).U8(1).Text("Other", 25).Bytes(), 0}, // cut short
    };
    for (const auto& c : cases)
        EXPECT_EQ(Answer(session, c.request), std::vector<Record>{records::CreateFailure(c.refusal)});
    EXPECT_EQ(Answer(session, Create(3, "Twelve0Lette")),
              std::vector<Record>{records::PlayerCreateSuccess(3, Listed(3, "Twelve0Lette", 1, kPort))});
}

TEST(AccountSession, TheSelectionListsTheClassStatsAndTheWholeMinutesPlayedInTheWorld)
{
    PlayableSession session(0, 0, kPort);
    Answer(session, Login("newbie"));
    Answer(session, ByteWriter().U8(90).U8(1).Bytes());
    for (uint16_t race = 0; race < 4; ++race)
    {
        const std::string name = "Class" + std::to_string(race);
        EXPECT_EQ(
            Answer(session, Create(uint8_t(race), name, race)),
            std::vector<Record>{records::PlayerCreateSuccess(uint8_t(race), Listed(2 + race, name, race, kPort))});
    }
    // Two and a half minutes in the world with the sura count two; the time outside does not.
    session.Tick(1000);
    Answer(session, ByteWriter().U8(6).U8(2).Bytes());
    session.Tick(90000);
    Answer(session, ByteWriter().U8(10).Bytes());
    for (uint32_t t = 90000; t <= 240000; t += 10000)
        session.Tick(t);
    Answer(session, Login("newbie"));
    session.Tick(900000);
    const std::vector<Record> list = Answer(session, Login("newbie"));
    std::vector<records::Character> expected(4);
    for (uint16_t race = 0; race < 4; ++race)
        expected[race] = Listed(2 + race, "Class" + std::to_string(race), uint8_t(race), kPort);
    expected[2].playMinutes = 2;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1], LoginSuccess(session, expected));
}

TEST(AccountSession, ADeletionNeedsThePrivateCode)
{
    PlayableSession session(0, 0, kPort);
    session.SetPrivateCode("7654321");
    Answer(session, Login("hero"));
    for (const Record& refused :
         {Delete(0, "1234567"), Delete(1, "7654321"), Delete(9, "7654321"), ByteWriter().U8(5).U8(0).Bytes()})
        EXPECT_EQ(Answer(session, refused), std::vector<Record>{records::DeleteFailure()});
    EXPECT_EQ(Answer(session, Delete(0, "7654321")), std::vector<Record>{records::DeleteSuccess(0)});
    EXPECT_TRUE(Answer(session, ByteWriter().U8(6).U8(0).Bytes()).empty());
    // The name is free again.
    EXPECT_EQ(Answer(session, Create(2, "Hero", 0)),
              std::vector<Record>{records::PlayerCreateSuccess(2, Listed(2, "Hero", 0, kPort))});
}

TEST(AccountSession, ARenameFollowsTheNameRules)
{
    PlayableSession session(0, 0, kPort);
    Answer(session, Login("other"));
    Answer(session, Create(0, "Kara"));
    Answer(session, Login("hero"));
    const auto rename = [](uint8_t slot, const std::string& name) {
        return ByteWriter().U8(106).U8(slot).Text(name, 25).Bytes();
    };
    EXPECT_EQ(Answer(session, rename(0, "Kara")), std::vector<Record>{records::CreateFailure(1)});
    EXPECT_EQ(Answer(session, rename(0, "Da rio")), std::vector<Record>{records::CreateFailure(0)});
    EXPECT_EQ(Answer(session, rename(1, "Dario")), std::vector<Record>{records::CreateFailure(0)});
    EXPECT_EQ(Answer(session, rename(0, "Dario")), std::vector<Record>{records::ChangeName(1, "Dario")});
    const std::vector<Record> select = Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    ASSERT_EQ(select.size(), 3u);
    EXPECT_EQ(select[1], records::MainCharacter4(1000, 0, "Dario", "", 1.0f, 0, 0, 0, 1, 0));
}

TEST(AccountSession, TheGameGoesBackToTheSelectionEndsAndLogsOut)
{
    PlayableSession session(0, 0, kPort);
    Answer(session, Login("hero"));
    std::vector<records::Character> list(4);
    list[0] = Listed(1, "Hero", 0, kPort);
    bool close = true;
    const std::vector<Record> selection = Answer(session, ChatCommand("/phase_select"), &close);
    EXPECT_EQ(selection, (std::vector<Record>{records::Phase(3), LoginSuccess(session, list)}));
    EXPECT_FALSE(close);
    // The server has the client quit; the client closes the connection itself.
    EXPECT_EQ(Answer(session, ChatCommand("/quit"), &close), std::vector<Record>{records::Chat(5, 0, "quit")});
    EXPECT_FALSE(close);
    EXPECT_TRUE(Answer(session, ChatCommand("/logout"), &close).empty());
    EXPECT_TRUE(close);
}

// The logout ends the game connection: its world stays behind, so the next connection, still
// in its handshake, hears nothing of the field the first one left.
TEST(AccountSession, ALogoutLeavesTheWorldBehindTheClosedConnection)
{
    PlayableSession session(100, 200, kPort);
    session.Tick(1000);
    Answer(session, Login("hero"));
    Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    Answer(session, ByteWriter().U8(10).Bytes());
    const auto heard = [&](uint32_t from) {
        std::size_t count = 0;
        for (uint32_t t = from; t <= from + 60000; t += 250)
            count += session.Tick(t).size();
        return count;
    };
    ASSERT_GT(heard(1000), 0u) << "the field around the hero stirs while it is in the world";
    bool close = false;
    EXPECT_TRUE(Answer(session, ChatCommand("/logout"), &close).empty());
    ASSERT_TRUE(close);
    EXPECT_EQ(heard(70000), 0u);
    // The next login enters the world as the first did.
    Answer(session, Login("hero"));
    Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    Answer(session, ByteWriter().U8(10).Bytes());
    EXPECT_GT(heard(140000), 0u);
}

TEST(AccountSession, AChannelChangeWarpsToTheOtherChannelsPort)
{
    PlayableSession session(100, 200, kPort);
    for (uint8_t channel = 2; channel <= 4; ++channel)
        session.SetChannelPort(channel, uint16_t(kPort + 10 * channel));
    // Only a character in the world changes channel.
    Answer(session, Login("hero"));
    EXPECT_TRUE(Answer(session, ChatCommand("/change_channel 3")).empty());
    Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    Answer(session, ByteWriter().U8(10).Bytes());
    EXPECT_EQ(Answer(session, ChatCommand("/change_channel 3")),
              std::vector<Record>{records::Warp(100, 200, 0x0100007f, 13030)});
    for (const char* ignored : {"/change_channel 1", "/change_channel 5", "/change_channel 0", "/change_channel x",
                                "/change_channel 22", "/change_channel "})
        EXPECT_TRUE(Answer(session, ChatCommand(ignored)).empty()) << ignored;

    // On channel 3 the list names its port and the world its number.
    session.SetChannel(3);
    Answer(session, Login("hero"));
    const std::vector<Record> list = Answer(session, ChatCommand("/phase_select"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(Record(list[1].begin() + 1 + 72, list[1].begin() + 1 + 74), ByteWriter().U16(13030).Bytes());
    EXPECT_EQ(Answer(session, ByteWriter().U8(10).Bytes()).back(), records::CurrentChannel(3));
    EXPECT_EQ(Answer(session, ChatCommand("/change_channel 1")),
              std::vector<Record>{records::Warp(100, 200, 0x0100007f, kPort)});
}

// The entry warp comes once, on the field's clock, after the first entry only.
TEST(AccountSession, TheFirstEntryIsFollowedByTheEntryWarpOnce)
{
    PlayableSession session(100, 200, kPort);
    session.SetEntryWarpPort(40000);
    session.Tick(1000);
    Answer(session, Login("hero"));
    Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    Answer(session, ByteWriter().U8(10).Bytes());
    const auto warps = [](const std::vector<Record>& records) {
        return std::count(records.begin(), records.end(), records::Warp(100, 200, 0x0100007f, 40000));
    };
    EXPECT_EQ(warps(session.Tick(1000 + PlayableSession::kEntryWarpDelayMs - 1)), 0);
    EXPECT_EQ(warps(session.Tick(1000 + PlayableSession::kEntryWarpDelayMs)), 1);
    // The client comes back and enters again: no second warp.
    Answer(session, Login("hero"));
    Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    Answer(session, ByteWriter().U8(10).Bytes());
    EXPECT_EQ(warps(session.Tick(1000 + 10 * PlayableSession::kEntryWarpDelayMs)), 0);
}

TEST(AccountSession, TheChannelStatesListEveryChannelsPortOnce)
{
    EXPECT_EQ(ChannelStateAnswer({13000, 13010, 13020, 13030}),
              records::ChannelStatus({{13000, 1}, {13010, 1}, {13020, 1}, {13030, 1}}));
    EXPECT_EQ(ChannelStateAnswer({13000, 13000, 13000, 13000}), records::ChannelStatus({{13000, 1}}));
    PlayableSession session(0, 0, kPort);
    session.SetChannelPort(4, 13040);
    EXPECT_EQ(session.ChannelPorts(), (std::vector<uint16_t>{kPort, kPort, kPort, 13040}));
}
