// The character records of the game phase: players and NPCs wait for their additional record,
// monsters appear at once, moves, position syncs, values, updates and removals reach the
// network actor manager, and the main character's records reach the player state.
#include "actor/tests/InstanceFixture.h"

#include "ScriptObjects.h"
#include "ServerRecords.h"
#include "actor/PythonCharacterManager.h"
#include "gamedata/PythonGuild.h"
#include "gamedata/PythonPlayer.h"
#include "net/PythonNetworkStream.h"

#include <gtest/gtest.h>

using namespace protocolpeer;
namespace rec = protocolpeer::records;

namespace
{
// Joins records in the given order, so that several can reach the stream in one push, as they may
// from a socket.
std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Feeds bytes straight into the stream's receive buffer, with no socket, and checks what the actor
// managers and the recorded game window calls show afterwards.
class CharacterReceivers : public CInstanceFixture
{
protected:
    void SetUp() override
    {
        CInstanceFixture::SetUp();
        // Both buffers need their size before the first Feed, which pushes into one and measures
        // the other.
        m_stream.SetRecvBufferSize(65536);
        m_stream.SetSendBufferSize(4096);
        m_stream.SetPhaseWindow(CPythonNetworkStream::PHASE_WINDOW_GAME, m_game.Object());
        m_stream.SetGamePhase();
    }

    void TearDown() override
    {
        // The stream is a member and outlives TearDown, so it lets go of the script objects here,
        // before the base fixture is taken down.
        m_stream.ReleaseScriptObjects();
        CInstanceFixture::TearDown();
    }

    // Feeds the records and a ping and runs the game phase; true when the ping was reached, so
    // every record before it was consumed whole.
    bool Feed(const std::vector<uint8_t>& bytes)
    {
        const std::vector<uint8_t> all = Join({bytes, rec::Ping()});
        // The answer to the ping is one byte, so the send buffer must grow by exactly that from
        // this size.
        const int before = m_stream.GetSendPendingSize();
        if (!m_stream.PushRecvBytes(all.data(), static_cast<int>(all.size())))
            return false;
        // One run of the phase may leave records in the buffer. The limit of ten keeps a record
        // that is never completed from looping forever.
        for (int pass = 0; pass < 10 && m_stream.GetRecvBufferSize() > 0; ++pass)
            m_stream.RunPhaseProcess();
        // An empty buffer alone proves little, since a receiver that reads too far would swallow
        // the ping too. A record that makes the stream send something of its own would also fail
        // this count.
        return m_stream.GetRecvBufferSize() == 0 && m_stream.GetSendPendingSize() == before + 1;
    }

    static rec::Actor Player(uint32_t vid, const char* name)
    {
        rec::Actor actor;
        actor.vid = vid;
        actor.name = name;
        actor.type = CInstanceBase::INSTANCE_TYPE_PLAYER;
        actor.race = kPlayerRace;
        actor.x = 100;
        actor.y = 200;
        return actor;
    }

    // Looks in the network actor manager, while HasInstance asks the character manager for the
    // instance. An actor missing from the first gives null.
    const SNetworkActorData* Record(uint32_t vid) { return m_stream.GetNetworkActorManager().FindActor(vid); }
    bool HasInstance(uint32_t vid) { return m_manager->GetInstancePtr(vid) != nullptr; }

    CPythonNetworkStream m_stream;
    ScriptRecorder m_game;
};
} // namespace

TEST_F(CharacterReceivers, APlayerWaitsForItsAdditionalRecord)
{
    const rec::Actor hero = Player(10, "Hero");
    ASSERT_TRUE(Feed(rec::CharacterAdd(hero)));
    // The add record alone creates no actor for a player, even though Feed has shown that it was
    // consumed whole.
    EXPECT_EQ(Record(10), nullptr);

    // A completion for another character is logged and dropped; the pending one stays.
    rec::Actor other = Player(11, "Other");
    ::testing::internal::CaptureStderr();
    // Feed still succeeds: the record is read to its end before it is dropped, so the ping behind
    // it is found.
    ASSERT_TRUE(Feed(rec::CharacterAdditionalInfo(other)));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(
                  "TPacketGCCharacterAdditionalInfo name=Other vid=11 race=2 Error"),
              std::string::npos);
    EXPECT_EQ(Record(11), nullptr);

    // Both forms of the completion add the actor with its name.
    for (bool longForm : {false, true})
    {
        SCOPED_TRACE(longForm);
        ASSERT_TRUE(Feed(rec::CharacterAdditionalInfo(hero, longForm)));
        ASSERT_NE(Record(10), nullptr);
        EXPECT_EQ(Record(10)->m_stName, "Hero");
        EXPECT_EQ(Record(10)->m_lCurX, 100);
        EXPECT_EQ(Record(10)->m_lCurY, 200);
    }
}

TEST_F(CharacterReceivers, MonstersAppearAtOnceAndTheNewAddRecordLogsItsLine)
{
    rec::Actor wolf;
    wolf.vid = 20;
    wolf.type = CInstanceBase::INSTANCE_TYPE_ENEMY;
    wolf.race = kMobRace;
    wolf.affects[0] = 1u << 7; // shown at any distance
    // No additional record follows, and the monster must still have both its actor record and its
    // instance.
    ASSERT_TRUE(Feed(rec::CharacterAdd(wolf)));
    ASSERT_NE(Record(20), nullptr);
    EXPECT_TRUE(Record(20)->m_kAffectFlags.IsSet(CInstanceBase::AFFECT_SHOW_ALWAYS));
    EXPECT_TRUE(HasInstance(20));

    rec::Actor newForm = Player(21, "New");
    newForm.level = 42;
    ::testing::internal::CaptureStderr();
    // Unlike the older add record, this one adds a player without waiting for a completion, and
    // its level comes along with it.
    ASSERT_TRUE(Feed(rec::CharacterAdd2(newForm)));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("TPacketGCCharacterAdd2 is packet that doesn't write."),
              std::string::npos);
    ASSERT_NE(Record(21), nullptr);
    EXPECT_EQ(Record(21)->m_dwLevel, 42u);

    // The special races are never added.
    newForm.vid = 22;
    // The record is otherwise the same as the one accepted above, with a new VID, so only the race
    // can be the reason it is not added.
    newForm.race = 20038;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(Feed(rec::CharacterAdd2(newForm)));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Record(22), nullptr);
}

TEST_F(CharacterReceivers, MovesSyncsValuesUpdatesAndRemovals)
{
    rec::Actor hero = Player(30, "Hero");
    ASSERT_TRUE(Feed(Join({rec::CharacterAdd(hero), rec::CharacterAdditionalInfo(hero)})));
    ASSERT_NE(Record(30), nullptr);

    ASSERT_TRUE(Feed(rec::CharacterMove(30, 1, 0, 36, 500, 600, 1000, 2000)));
    // The rotation travels in steps of 5 degrees: 36 * 5 = 180.
    EXPECT_FLOAT_EQ(Record(30)->m_fRot, 180.0f);
    // A move sets the destination and the duration, whereas the position sync below changes the
    // current place.
    EXPECT_EQ(Record(30)->m_lDstX, 500);
    EXPECT_EQ(Record(30)->m_lDstY, 600);
    EXPECT_EQ(Record(30)->m_dwDuration, 2000u);

    // Two elements in a record of 27 bytes; the unknown VID is ignored.
    ASSERT_TRUE(Feed(rec::MoveActors(27, {{30, 700, 800}, {99, 1, 1}})));
    EXPECT_EQ(Record(30)->m_lCurX, 700);
    EXPECT_EQ(Record(30)->m_lCurY, 800);

    ASSERT_TRUE(Feed(rec::ActorPosition(30, 1234)));
    EXPECT_EQ(Record(30)->m_dwActorValue, 1234u);

    hero.level = 50;
    hero.guild = 3;
    ASSERT_TRUE(Feed(rec::CharacterUpdate(hero)));
    EXPECT_EQ(Record(30)->m_dwLevel, 50u);
    EXPECT_EQ(Record(30)->m_dwGuildID, 3u);

    ASSERT_TRUE(Feed(rec::CharacterDelete(30)));
    EXPECT_EQ(Record(30), nullptr);
    // Removing an actor also tells the game window to take down the private shop shown for that
    // VID.
    EXPECT_TRUE(m_game.Received("('BINARY_PrivateShop_Disappear', 30)"));
}

TEST_F(CharacterReceivers, AMoveActorsLengthOfPartElementsDropsTheOddBytes)
{
    rec::Actor hero = Player(40, "Hero");
    ASSERT_TRUE(Feed(Join({rec::CharacterAdd(hero), rec::CharacterAdditionalInfo(hero)})));

    // 3 + 12 + 5: one element, then five bytes that belong to no element.
    std::vector<uint8_t> record = rec::MoveActors(20, {{40, 900, 901}});
    // The record's length field already says 20, so these bytes belong to it. Were they left in
    // the buffer, the 1 would be read as the start of the next record and Feed would fail.
    record.insert(record.end(), {1, 2, 3, 4, 5});
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(Feed(record));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("RecvMoveActorsPacket - size 20 is not whole elements"),
              std::string::npos);
    EXPECT_EQ(Record(40)->m_lCurX, 900);
}

TEST_F(CharacterReceivers, TheMainCharactersUpdateTakesTheGuildAndAsksForRefreshes)
{
    // The account's slots from the login: the main character is the second one.
    m_stream.SetLoginPhase();
    // The login record fills the account's slots, which the guild update further down is expected
    // to change.
    std::vector<rec::Character> slots(2);
    slots[0].name = "Other";
    slots[1].name = "Me";
    const std::vector<uint8_t> login = rec::LoginSuccess(slots, true);
    ASSERT_TRUE(m_stream.PushRecvBytes(login.data(), static_cast<int>(login.size())));
    m_stream.RunPhaseProcess();
    // Back to the game phase, because the character records below are handled there and not in the
    // login phase.
    m_stream.SetGamePhase();
    CPythonGuild guilds;
    // The update carries only the guild's number, so the name has to be registered before it
    // arrives. The object is not handed to the stream, yet its name ends up in the slot, so it
    // must live through the feeds.
    guilds.RegisterGuildName(9, "Knights");

    CPythonPlayer player;
    player.SetName("Me");
    // The index equals the VID of the actor fed below, and the name equals that of the second
    // slot. Together they tie the actor, the player state and the slot to one character.
    player.SetMainCharacterIndex(50);
    rec::Actor me = Player(50, "Me");
    ASSERT_TRUE(Feed(Join({rec::CharacterAdd(me), rec::CharacterAdditionalInfo(me)})));
    EXPECT_TRUE(HasInstance(50));
    // The position is the 100, 200 that Player gives each actor; it is announced when the main
    // character appears.
    EXPECT_TRUE(m_game.Received("('ShowMapName', '', 100, 200)"));

    me.guild = 9;
    ASSERT_TRUE(Feed(rec::CharacterUpdate(me)));
    EXPECT_EQ(m_stream.GetGuildID(), 9u);
    EXPECT_EQ(m_stream.GetAccountCharacterSlotDataString(1, CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_GUILD_NAME),
              "Knights");
    EXPECT_EQ(m_stream.GetAccountCharacterSlotDataInteger(1, CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_GUILD_ID), 9);
    // The other slot must stay without a guild, which shows that the update went to the main
    // character's slot alone.
    EXPECT_EQ(m_stream.GetAccountCharacterSlotDataString(0, CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_GUILD_NAME),
              "");
    EXPECT_TRUE(m_game.Received("('RefreshAlignment',)"));
    // The refresh is first noted as a request and later passed to the window. Either state is
    // accepted, since it depends on how many passes Feed needed.
    EXPECT_TRUE(m_stream.IsRefreshRequested(CPythonNetworkStream::REFRESH_EQUIPMENT) ||
                m_game.Received("('RefreshEquipment',)"));
}
