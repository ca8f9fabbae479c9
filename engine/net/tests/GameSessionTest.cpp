// A whole session against the game-server peer: handshake, login, select, loading, game.
#include "SessionFixture.h"

#include "Scenario.h"
#include "base/Timer.h"
#include "config/LocaleService.h"

using namespace protocolpeer;
namespace rec = protocolpeer::records;

namespace
{
// Lays the given records end to end in one buffer, so a single Send carries several of them and
// the client has to find each boundary itself. The order of the list is the order on the wire, and
// an empty list gives an empty buffer.
std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Builds the character that the tests put in slot 0. The four stats differ from one another (4, 5,
// 6, 7), so a reader that mixed up two of them would fail the slot checks.
rec::Character Hero()
{
    rec::Character hero;
    hero.id = 501;
    hero.name = "Hero";
    hero.race = 2;
    hero.level = 33;
    hero.playMinutes = 600;
    hero.st = 4;
    hero.ht = 5;
    hero.dx = 6;
    hero.iq = 7;
    hero.mainPart = 11200;
    hero.hairPart = 3;
    // The bytes in memory on a little-endian machine are 7f 00 00 01, which the slot data shows as
    // 127.0.0.1.
    hero.addressNetOrder = 0x0100007f;
    hero.port = 13000;
    return hero;
}

using GameSession = SessionFixture;
} // namespace

// One connection is carried through all the phases, so each step relies on the state the previous
// one left. NextRecord hands over the client's records in the order they were sent: a record left
// unread would be taken for the answer to a later step.
TEST_F(GameSession, WalksFromHandshakeToTheGame)
{
    CTimer timer;
    stream.SetLoginInfo("hero", "secret", "t3", "t4");
    ConnectGame();
    // Connecting alone does not move the phase; it stays OffLine until the peer's first phase
    // record has been processed.
    EXPECT_EQ(stream.GetPhaseName(), "OffLine");

    // HandShake: the clock answer is the record with time + 2 x delta and delta 0.
    game.Send(Join({rec::Phase(1), rec::Handshake(7, 1000, 50)}), Delivery::ByteByByte);
    // With time 1000 and delta 50 the answer is 1000 + 2 x 50 = 1100.
    EXPECT_EQ(NextRecord(), ByteWriter().U8(255).U32(7).U32(1100).I32(0).Bytes());
    EXPECT_EQ(stream.GetPhaseName(), "HandShake");
    EXPECT_TRUE(Window(CPythonNetworkStream::PHASE_WINDOW_LOGIN).Received("('OnHandShake',)"));

    // Login by password; the password is gone once the record is queued.
    game.Send(rec::Phase(2));
    EXPECT_EQ(NextRecord(), ByteWriter().U8(1).Text("hero", 31).Text("secret", 17).Bytes());
    EXPECT_FALSE(stream.HasPassword());
    EXPECT_TRUE(Window(CPythonNetworkStream::PHASE_WINDOW_LOGIN).Received("('OnLoginStart',)"));

    // The character list and the switch to Select.
    game.Send(Join({rec::Empire(2), rec::LoginSuccess({Hero()}, true, {77}, {"Guild"}, 9, 10), rec::Phase(3)}));
    // The client sends nothing back for these records, so the wait is on the script call. The
    // tests that expect SetSelectEmpirePhase send no empire record; here empire 2 arrives first
    // and character selection opens instead.
    ASSERT_TRUE(PumpUntilTrue([&] { return handler.Received("SetSelectCharacterPhase"); }));
    EXPECT_TRUE(Window(CPythonNetworkStream::PHASE_WINDOW_SELECT).Received("('Refresh',)"));
    EXPECT_EQ(stream.GetEmpireID(), 2u);
    EXPECT_EQ(stream.GetAccountCharacterSlotDataString(0, CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_NAME), "Hero");
    EXPECT_EQ(stream.GetAccountCharacterSlotDataString(0, CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_ADDR),
              "127.0.0.1");
    EXPECT_EQ(stream.GetAccountCharacterSlotDataString(0, CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_GUILD_NAME),
              "Guild");
    EXPECT_EQ(stream.GetAccountCharacterSlotDataInteger(0, CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_LEVEL), 33);
    EXPECT_EQ(stream.GetAccountCharacterSlotDataInteger(0, CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_DEX), 6);
    EXPECT_EQ(stream.GetAccountCharacterSlotDataInteger(0, CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_GUILD_ID), 77);
    EXPECT_EQ(stream.GetHandle(), 9u);

    // Create, delete and rename.
    ASSERT_TRUE(stream.SendCreateCharacterPacket(1, "NewOne", 3, 1, 4, 5, 6, 7));
    // The first 1 after the header is the slot. The race value 3 takes two bytes, while the values
    // after the name field's race are one byte each, in the order of the call's arguments.
    EXPECT_EQ(NextRecord(), ByteWriter().U8(4).U8(1).Text("NewOne", 25).U16(3).U8(1).U8(4).U8(5).U8(6).U8(7).Bytes());
    // The reply fills slot 1 and leaves slot 0 to the hero, who is still needed for the rename and
    // the selection below.
    rec::Character created = Hero();
    created.id = 502;
    created.name = "NewOne";
    game.Send(rec::PlayerCreateSuccess(1, created));
    ASSERT_TRUE(PumpUntilTrue(
        [&] { return Window(CPythonNetworkStream::PHASE_WINDOW_CREATE).Received("('OnCreateSuccess',)"); }));
    EXPECT_EQ(stream.GetAccountCharacterSlotDataString(1, CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_NAME), "NewOne");

    ASSERT_TRUE(stream.SendDestroyCharacterPacket(1, "1234567890"));
    // Ten characters are passed in, but only the first seven go out, in a field of eight bytes.
    EXPECT_EQ(NextRecord(), ByteWriter().U8(5).U8(1).Text("1234567", 8).Bytes());
    game.Send(rec::DeleteSuccess(1));
    ASSERT_TRUE(PumpUntilTrue(
        [&] { return Window(CPythonNetworkStream::PHASE_WINDOW_SELECT).Received("('OnDeleteSuccess', 1)"); }));
    EXPECT_EQ(stream.GetAccountCharacterSlotDataString(1, CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_NAME), "");

    ASSERT_TRUE(stream.SendChangeNamePacket(0, "Renamed"));
    EXPECT_EQ(NextRecord(), ByteWriter().U8(106).U8(0).Text("Renamed", 25).Bytes());
    // The reply names the character by id, not by slot: 501 belongs to the hero, so the script is
    // told slot 0.
    game.Send(rec::ChangeName(501, "Renamed"));
    ASSERT_TRUE(PumpUntilTrue(
        [&] { return Window(CPythonNetworkStream::PHASE_WINDOW_SELECT).Received("('OnChangeName', 0, 'Renamed')"); }));

    // Time sync in Select: header 252 back.
    game.Send(rec::Handshake(8, 2000, 10));
    // 2000 + 2 x 10 = 2020. The sum is the same as in the HandShake phase; only the header
    // differs, 252 instead of 255.
    EXPECT_EQ(NextRecord(), ByteWriter().U8(252).U32(8).U32(2020).I32(0).Bytes());

    // Select the character; Loading brings the main character and the points.
    ASSERT_TRUE(stream.SendSelectCharacterPacket(0));
    EXPECT_EQ(NextRecord(), ByteWriter().U8(6).U8(0).Bytes());
    // Indexes run from 0 to 254. The last one gets a negative value, which checks both the end of
    // the table and the sign.
    std::vector<int64_t> points(255, 0);
    points[1] = 33;
    points[254] = -5;
    game.Send(Join({rec::Phase(4), rec::MainCharacter4(9000, 2, "Renamed", "field.mp3", 0.5f, 1200, 3400, 0, 2, 1),
                    rec::Points(points)}),
              Delivery::ByteByByte);
    std::vector<uint8_t> report = NextRecord();
    // Stops the test on a wrong size, so that report[0] is not read from an empty vector. Taking
    // this record here also keeps it from being mistaken for the enter-game record later.
    ASSERT_EQ(report.size(), 67u);
    EXPECT_EQ(report[0], 241);
    // The points follow the main character on the wire, so once the last point is in, the main
    // character has been processed too and the checks below need no waiting.
    ASSERT_TRUE(PumpUntilTrue([&] { return player.GetStatus(254) == -5; }));
    EXPECT_EQ(stream.GetPhaseName(), "Loading");
    EXPECT_TRUE(Window(CPythonNetworkStream::PHASE_WINDOW_LOAD).Received("('LoadData', 1200, 3400)"));
    EXPECT_EQ(stream.GetMainActorVID(), 9000u);
    EXPECT_EQ(stream.GetMainActorEmpire(), 2u);
    EXPECT_EQ(stream.GetMainActorSkillGroup(), 1u);
    EXPECT_STREQ(player.GetName(), "Renamed");
    EXPECT_EQ(player.GetStatus(1), 33);
    EXPECT_EQ(stream.GetFieldMusicFileName(), "field.mp3");
    EXPECT_FLOAT_EQ(stream.GetFieldMusicVolume(), 0.5f);

    // Enter the game.
    ASSERT_TRUE(stream.SendEnterGamePacket());
    EXPECT_EQ(NextRecord(), std::vector<uint8_t>{10});
    game.Send(rec::Phase(5));
    ASSERT_TRUE(PumpUntilTrue([&] { return stream.GetPhaseName() == "Game"; }));
    EXPECT_EQ(player.GetMainCharacterIndex(), 9000u);
    // The phase name is already Game from the phase record alone; the script's SetGamePhase is
    // awaited only after this call.
    stream.StartGame();
    ASSERT_TRUE(PumpUntilTrue([&] { return handler.Received("('SetGamePhase',)"); }));

    // Pings are answered; phase 0 sends the player back to the login screen.
    game.Send(rec::Ping());
    EXPECT_EQ(NextRecord(), std::vector<uint8_t>{254});
    // Clears the recorded calls, so that only a SetLoginPhase caused by phase 0 can end the wait
    // below.
    handler.Forget();
    game.Send(rec::Phase(0));
    ASSERT_TRUE(PumpUntilTrue([&] { return handler.Received("('SetLoginPhase',)"); }));
}

// With a login key set before the login phase, the client sends record 236 instead of record 1.
// The password given to SetLoginInfo is not part of it and is dropped all the same.
TEST_F(GameSession, LoginKeyHeldSendsTheKeyRecordAndNoPassword)
{
    const uint32_t clientKey[4] = {0x11111111, 0x22222222, 0x33333333, 0x44444444};
    stream.SetClientKey(clientKey);
    stream.SetLoginKey(0xABCDEF01);
    stream.SetLoginInfo("a-very-long-login-id-of-forty-characters", "secret", "", "");
    ConnectGame();
    game.Send(rec::Phase(2));
    // The forty-character id has to fit a field of 31 bytes. The four client key words follow the
    // login key in array order, and the last byte is computed from the current locale, so the test
    // holds whichever locale is set.
    const std::vector<uint8_t> expected = ByteWriter()
                                              .U8(236)
                                              .Text("a-very-long-login-id-of-forty-characters", 31)
                                              .U32(0xABCDEF01)
                                              .U32(0x11111111)
                                              .U32(0x22222222)
                                              .U32(0x33333333)
                                              .U32(0x44444444)
                                              .U8(CPythonNetworkStream::LanguageCode(LocaleService_GetName()))
                                              .Bytes();
    EXPECT_EQ(NextRecord(), expected);
    EXPECT_FALSE(stream.HasPassword());
}

// The status text of a refused login reaches the script unchanged. A close by the peer shows only
// as the stream is pumped, and it takes the player back to the login phase.
TEST_F(GameSession, LoginFailureAndRemoteCloseReachTheScripts)
{
    ConnectGame();
    game.Send(Join({rec::Phase(2), rec::LoginFailure("WRONGPWD")}));
    ASSERT_TRUE(PumpUntilTrue(
        [&] { return Window(CPythonNetworkStream::PHASE_WINDOW_LOGIN).Received("('OnLoginFailure', 'WRONGPWD')"); }));
    game.CloseClient();
    ASSERT_TRUE(PumpUntilTrue([&] { return !stream.IsOpen(); }));
    EXPECT_TRUE(handler.Received("('SetLoginPhase',)"));
}

TEST_F(GameSession, ConnectFailureGoesToTheLoginWindow)
{
    // A port nobody listens on: the failure is noticed after the 3-second limit.
    const uint16_t closedPort = [] {
        // The probe listens just to be given a port number, and is destroyed when the lambda
        // returns.
        ProtocolPeer probe(PeerRole::Game);
        probe.Listen();
        return probe.Port();
    }();
    // Connect still returns true here, as the failure is reported later through the script. The
    // wait of 6000 ms leaves room beyond the 3-second limit.
    ASSERT_TRUE(stream.Connect("127.0.0.1", closedPort));
    ASSERT_TRUE(PumpUntilTrue(
        [&] { return Window(CPythonNetworkStream::PHASE_WINDOW_LOGIN).Received("('OnConnectFailure',)"); }, 6000));
}

TEST_F(GameSession, ScenarioOfTheLoginPhases)
{
    stream.SetLoginInfo("player", "pw", "", "");
    // A negative delta moves the answer back: 5000 + 2 x (-10) = 4980. The ping is sent during the
    // login phase, so its answer shows that pings are handled before the game starts.
    ScenarioRunner runner(game, Scenario()
                                    .Send(Join({rec::Phase(1), rec::Handshake(2, 5000, -10)}), Delivery::ByteByByte)
                                    .Expect(ByteWriter().U8(255).U32(2).U32(4980).I32(0).Bytes())
                                    .Send(rec::Phase(2))
                                    .Expect(ByteWriter().U8(1).Text("player", 31).Text("pw", 17).Bytes())
                                    .Send(Join({rec::Ping(), rec::LoginSuccess({Hero()}, false), rec::Phase(3)}))
                                    .Expect({254}));
    ASSERT_TRUE(stream.Connect("127.0.0.1", game.Port()));
    // Client and peer script advance in turn in the same loop. A failed step ends the loop as
    // well, so a mismatch is reported at once instead of running into the time limit.
    ASSERT_TRUE(PumpUntil(
        [&] {
            stream.Process();
            runner.Step();
        },
        [&] { return runner.Done() || runner.Failed(); }));
    EXPECT_FALSE(runner.Failed()) << runner.Failure();
    // The script is done as soon as the pong arrives, yet the login success and the phase record
    // come after the ping, so the client may still have to process them.
    ASSERT_TRUE(PumpUntilTrue([&] { return stream.GetPhaseName() == "Select"; }));
    EXPECT_TRUE(handler.Received("('SetSelectEmpirePhase',)"));
}

TEST_F(GameSession, DirectEnterConnectsToTheSlotAndGoesStraightToLoading)
{
    ConnectGame();
    rec::Character hero = Hero();
    // Points the slot back at this same peer, which lets one listener serve both connections.
    hero.port = game.Port();
    game.Send(Join({rec::Phase(2), rec::LoginSuccess({hero}, true), rec::Phase(3)}));
    ASSERT_TRUE(PumpUntilTrue([&] { return handler.Received("('SetSelectEmpirePhase',)"); }));
    EXPECT_EQ(NextRecord()[0], 1); // the login of the first connection

    // The slot's server (the same peer) takes a second connection; the login screens are
    // skipped and Select hands over to Loading at once.
    EXPECT_FALSE(stream.DirectEnter(5));
    ASSERT_TRUE(stream.DirectEnter(0));
    game.CloseClient();
    // Both conditions matter: the count shows that the peer took the second connection, and
    // IsOnline that the client has finished connecting.
    ASSERT_TRUE(PumpUntilTrue([&] { return game.AcceptedCount() == 2 && stream.IsOnline(); }));
    // Forgets what the first login recorded, so the empty call list checked below speaks for the
    // second connection alone.
    Window(CPythonNetworkStream::PHASE_WINDOW_LOGIN).Forget();
    handler.Forget();
    game.Send(Join({rec::Phase(1), rec::Handshake(1, 10, 0)}));
    EXPECT_EQ(NextRecord()[0], 255);
    game.Send(rec::Phase(2));
    EXPECT_EQ(NextRecord()[0], 1);
    game.Send(rec::Phase(3));
    ASSERT_TRUE(PumpUntilTrue([&] { return handler.Received("('SetLoadingPhase',)"); }));
    // The handshake and login records were exchanged again, yet the login window heard nothing,
    // where an ordinary login calls OnHandShake and OnLoginStart.
    EXPECT_EQ(Window(CPythonNetworkStream::PHASE_WINDOW_LOGIN).Calls(), "[]");
    game.Send(rec::Phase(4));
    ASSERT_TRUE(PumpUntilTrue([&] { return stream.GetPhaseName() == "Loading"; }));
    // The mode ends once Loading is reached.
    EXPECT_FALSE(stream.IsDirectEnter());
}

// Upper and lower case give the same code. An unknown name and a null pointer both give 0, so
// callers cannot tell the two apart by the result.
TEST(LanguageCode, FollowsTheLocaleNameWithoutCase)
{
    EXPECT_EQ(CPythonNetworkStream::LanguageCode("DE"), 3);
    EXPECT_EQ(CPythonNetworkStream::LanguageCode("pt"), 12);
    EXPECT_EQ(CPythonNetworkStream::LanguageCode("xx"), 0);
    EXPECT_EQ(CPythonNetworkStream::LanguageCode(nullptr), 0);
}
