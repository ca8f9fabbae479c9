// The item, safebox, shop, quick-slot, guild, friend-list, party, quest, ranking and
// treasure-hunt requests as the game-server peer receives them, with their gates and limits.
#include "MainCharacterPeerFixture.h"

#include "base/Timer.h"
#include "gamedata/PythonExchange.h"
#include "gamedata/PythonGuild.h"
#include "gamedata/PythonShop.h"
#include "net/PythonNetworkStream.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace protocolpeer;

namespace
{
// Calls the stream's request senders and compares what the test peer receives, byte for byte, with
// records written out by hand. Tables of cases pair a call with its bytes, so the same item
// requests serve both the layout test and the test where the gate must hold them back. A test
// reads one record per request with NextRecord, or proves silence with ExpectOnlyTheMarkerArrives.
// Others use a second stream with a tiny send buffer to look at the queue itself, or go through
// the Python net module to check how it fills in arguments.
class RequestSenders : public MainCharacterPeerFixture
{
protected:
    // Creating the instance is not enough: the player state must point to it as well. Tests that
    // leave this call out run without a main character, which the first round of the gate test
    // depends on.
    CInstanceBase* EnterMain()
    {
        CInstanceBase* main = CreateMainInstance();
        m_player.main = main;
        return main;
    }
};

// One request and the bytes it should produce. The tests with a tiny buffer leave the bytes empty,
// because they look only at the result and the queue.
struct SSenderCase
{
    const char* name;
    // Takes the stream as an argument, so a case can run on the connected stream or on a small one
    // made inside a test.
    std::function<bool(CPythonNetworkStream&)> send;
    std::vector<uint8_t> expected;
};

// Writes a position as three bytes, one for the window and two for the cell. It returns the writer
// so that calls nest, with the inner position written first: Pos(Pos(w.U8(13), 1, 5), 1, 9) gives
// 13, then window 1 cell 5, then window 1 cell 9.
ByteWriter& Pos(ByteWriter& writer, uint8_t window, uint16_t cell)
{
    return writer.U8(window).U16(cell);
}

// Gives the build function a named writer that lives until the bytes are taken, which lets the
// free function Pos take part in the chain.
std::vector<uint8_t> Record(const std::function<void(ByteWriter&)>& build)
{
    ByteWriter writer;
    build(writer);
    return writer.Bytes();
}

// The requests behind the gate: items, quick slots and the NPC shop.
std::vector<SSenderCase> GatedItemCases()
{
    // The layouts are spelled out instead of being taken from the sender's own structs, so a
    // changed field size shows as a difference. The item move, for example, is 1 + 3 + 3 + 4 = 11
    // bytes: the head, two positions and a 32-bit count.
    return {
        {"item move",
         [](auto& s) {
             return s.SendItemMovePacket(TItemPos{1, 5}, TItemPos{1, 9}, 3);
         },
         Record([](ByteWriter& w) { Pos(Pos(w.U8(13), 1, 5), 1, 9).U32(3); })},
        {"item use",
         [](auto& s) {
             // Cell 300 does not fit one byte, so this case also proves that the cell travels as
             // 16 bits.
             return s.SendItemUsePacket(TItemPos{2, 300});
         },
         Record([](ByteWriter& w) { Pos(w.U8(11), 2, 300); })},
        {"item use to item",
         [](auto& s) {
             return s.SendItemUseToItemPacket(TItemPos{1, 1}, TItemPos{1, 2});
         },
         Record([](ByteWriter& w) { Pos(Pos(w.U8(60), 1, 1), 1, 2); })},
        {"instant chest",
         [](auto& s) {
             return s.SendInstantChestOpenPacket(TItemPos{1, 44});
         },
         Record([](ByteWriter& w) { Pos(w.U8(219), 1, 44); })},
        {"item destroy",
         [](auto& s) {
             // The record holds a 0 between its head and the position which the caller does not
             // pass. The sell request below has the same extra byte.
             return s.SendItemDestroyPacket(TItemPos{1, 7});
         },
         Record([](ByteWriter& w) { Pos(w.U8(21).U8(0), 1, 7); })},
        {"item sell",
         [](auto& s) {
             return s.SendItemSellPacket(TItemPos{3, 8});
         },
         Record([](ByteWriter& w) { Pos(w.U8(22).U8(0), 3, 8); })},
        {"pick up", [](auto& s) { return s.SendItemPickUpPacket(0x01020304); },
         ByteWriter().U8(15).U32(0x01020304).Bytes()},
        {"quick slot add", [](auto& s) { return s.SendQuickSlotAddPacket(4, 1, 12); },
         ByteWriter().U8(16).U8(4).U8(1).U8(12).Bytes()},
        {"quick slot delete", [](auto& s) { return s.SendQuickSlotDelPacket(4); }, ByteWriter().U8(17).U8(4).Bytes()},
        {"quick slot swap", [](auto& s) { return s.SendQuickSlotSwapPacket(4, 6); },
         ByteWriter().U8(18).U8(4).U8(6).Bytes()},
        {"shop end", [](auto& s) { return s.SendShopEndPacket(); }, ByteWriter().U8(50).U8(0).Bytes()},
        {"shop buy", [](auto& s) { return s.SendShopBuyPacket(7); }, ByteWriter().U8(50).U8(1).U8(1).U8(7).Bytes()},
        {"shop sell", [](auto& s) { return s.SendShopSellPacket(9); }, ByteWriter().U8(50).U8(2).U8(9).Bytes()},
        {"shop sell (new form)", [](auto& s) { return s.SendShopSellPacketNew(9, 2, 1); },
         ByteWriter().U8(50).U8(3).U8(9).U8(2).U32(1).Bytes()},
    };
}

// Requests that need no main character: safebox, mall, guild, friend list, party, quest and
// ranking.
std::vector<SSenderCase> UngatedCases()
{
    // Longer than the friend list's name field: 23 letters and a closing zero go out, 24 bytes in
    // all. The case below captures the string by value because the table outlives this function.
    const std::string name30(30, 'n');
    // Texts follow two patterns. Names fill a field of fixed size, so the guild name is cut to fit
    // 13 bytes, while the guild comment is sent with a length byte that counts its closing zero, 6
    // for hello. Guild money and skill points take 64 bits with a sign, which the values
    // 5000000000 and -5 exercise. A default TItemPos goes out as window 1, cell 65535.
    return {
        {"safebox check-in",
         [](auto& s) {
             // The order changes between call and record: the safebox cell 4 is the second
             // argument but is written before the item's position.
             return s.SendSafeboxCheckinPacket(TItemPos{1, 12}, 4, 0);
         },
         Record([](ByteWriter& w) { Pos(w.U8(70).U8(4), 1, 12).U8(0); })},
        {"safebox check-out", [](auto& s) { return s.SendSafeboxCheckoutPacket(4, TItemPos{}, 1); },
         Record([](ByteWriter& w) { Pos(w.U8(71).U8(4), 1, 65535).U8(1); })},
        {"mall check-out",
         [](auto& s) {
             return s.SendMallCheckoutPacket(2, TItemPos{1, 30}, 0);
         },
         Record([](ByteWriter& w) { Pos(w.U8(69).U8(2), 1, 30).U8(0); })},
        {"safebox move", [](auto& s) { return s.SendSafeboxItemMovePacket(3, 9, 1); },
         Record([](ByteWriter& w) { Pos(Pos(w.U8(77), 1, 3), 1, 9).U32(1); })},
        {"make guild", [](auto& s) { return s.SendAnswerMakeGuildPacket("a-guild-name-too-long"); },
         ByteWriter().U8(81).Text("a-guild-name-too-long", 13).Bytes()},
        {"guild invite", [](auto& s) { return s.SendGuildAddMemberPacket(500); },
         ByteWriter().U8(80).U8(0).U32(500).Bytes()},
        {"guild remove", [](auto& s) { return s.SendGuildRemoveMemberPacket(501); },
         ByteWriter().U8(80).U8(1).U32(501).Bytes()},
        {"guild grade name", [](auto& s) { return s.SendGuildChangeGradeNamePacket(2, "captains!"); },
         ByteWriter().U8(80).U8(2).U8(2).Text("captains!", 9).Bytes()},
        {"guild grade rights", [](auto& s) { return s.SendGuildChangeGradeAuthorityPacket(2, 0x0F); },
         ByteWriter().U8(80).U8(3).U8(2).U8(0x0F).Bytes()},
        {"guild offer", [](auto& s) { return s.SendGuildOfferPacket(1000); },
         ByteWriter().U8(80).U8(4).U32(1000).Bytes()},
        {"guild comment", [](auto& s) { return s.SendGuildPostCommentPacket("hello"); },
         ByteWriter().U8(80).U8(5).U8(6).Raw("hello").U8(0).Bytes()},
        {"guild delete comment", [](auto& s) { return s.SendGuildDeleteCommentPacket(12); },
         ByteWriter().U8(80).U8(6).U32(12).Bytes()},
        {"guild member grade", [](auto& s) { return s.SendGuildChangeMemberGradePacket(501, 3); },
         ByteWriter().U8(80).U8(8).U32(501).U8(3).Bytes()},
        {"guild skill", [](auto& s) { return s.SendGuildUseSkillPacket(152, 77); },
         ByteWriter().U8(80).U8(9).U32(152).U32(77).Bytes()},
        {"guild general", [](auto& s) { return s.SendGuildChangeMemberGeneralPacket(501, 1); },
         ByteWriter().U8(80).U8(10).U32(501).U8(1).Bytes()},
        {"guild invitation answer", [](auto& s) { return s.SendGuildInviteAnswerPacket(40, 1); },
         ByteWriter().U8(80).U8(11).U32(40).U8(1).Bytes()},
        {"guild skill points", [](auto& s) { return s.SendGuildChargeGSPPacket(-5); },
         ByteWriter().U8(80).U8(12).I64(-5).Bytes()},
        {"guild deposit", [](auto& s) { return s.SendGuildDepositMoneyPacket(5000000000ll); },
         ByteWriter().U8(80).U8(13).I64(5000000000ll).Bytes()},
        {"guild withdraw", [](auto& s) { return s.SendGuildWithdrawMoneyPacket(7); },
         ByteWriter().U8(80).U8(14).I64(7).Bytes()},
        {"friend by vid", [](auto& s) { return s.SendMessengerAddByVIDPacket(88); },
         ByteWriter().U8(67).U8(0).U32(88).Bytes()},
        {"friend by long name", [=](auto& s) { return s.SendMessengerAddByNamePacket(name30.c_str()); },
         ByteWriter().U8(67).U8(1).Raw(std::string(23, 'n')).U8(0).Bytes()},
        {"block by vid", [](auto& s) { return s.SendMessengerAddBlockByVIDPacket(89); },
         ByteWriter().U8(67).U8(3).U32(89).Bytes()},
        {"block by name", [](auto& s) { return s.SendMessengerAddBlockByNamePacket("Bad"); },
         ByteWriter().U8(67).U8(4).Text("Bad", 24).Bytes()},
        {"party invite", [](auto& s) { return s.SendPartyInvitePacket(90); }, ByteWriter().U8(72).U32(90).Bytes()},
        {"party answer", [](auto& s) { return s.SendPartyInviteAnswerPacket(91, 1); },
         ByteWriter().U8(73).U32(91).U8(1).Bytes()},
        {"party remove", [](auto& s) { return s.SendPartyRemovePacket(600); }, ByteWriter().U8(74).U32(600).Bytes()},
        {"party state", [](auto& s) { return s.SendPartySetStatePacket(600, 2, 1); },
         ByteWriter().U8(75).U32(600).U8(2).U8(1).Bytes()},
        {"party skill", [](auto& s) { return s.SendPartyUseSkillPacket(3, 92); },
         ByteWriter().U8(76).U8(3).U32(92).Bytes()},
        {"party parameter", [](auto& s) { return s.SendPartyParameterPacket(1); }, ByteWriter().U8(78).U8(1).Bytes()},
        {"script answer", [](auto& s) { return s.SendScriptAnswerPacket(2); }, ByteWriter().U8(29).U8(2).Bytes()},
        {"quest input", [](auto& s) { return s.SendQuestInputStringPacket("answer"); },
         ByteWriter().U8(30).Text("answer", 65).Bytes()},
        {"quest confirm", [](auto& s) { return s.SendQuestConfirmPacket(1, 700); },
         ByteWriter().U8(31).U8(1).U32(700).Bytes()},
        {"script button", [](auto& s) { return s.SendScriptButtonPacket(33); }, ByteWriter().U8(66).U32(33).Bytes()},
        {"ranking", [](auto& s) { return s.SendLoadRankingPacket(4); },
         ByteWriter().U8(217).U16(5).U8(0).U8(4).Bytes()},
        {"ranking reward", [](auto& s) { return s.SendRankingRewardPacket(4); },
         ByteWriter().U8(217).U16(5).U8(1).U8(4).Bytes()},
    };
}
} // namespace

TEST_F(RequestSenders, GatedItemRequestsMatchTheirLayouts)
{
    ASSERT_NE(EnterMain(), nullptr);
    for (const SSenderCase& c : GatedItemCases())
    {
        EXPECT_TRUE(c.send(m_stream)) << c.name;
        // Read right after each send, so a wrong or missing record is reported under its own case
        // name.
        EXPECT_EQ(NextRecord(), c.expected) << c.name;
    }
    for (uint8_t sub = 0; sub <= 8; ++sub)
    {
        // Number 2 is limited in time and not held by the gate, so it has a test of its own
        // further down.
        if (sub == 2)
            continue;
        EXPECT_TRUE(m_stream.SendTreasureHuntPacket(sub));
        EXPECT_EQ(NextRecord(), ByteWriter().U8(233).U8(sub).Bytes()) << int(sub);
    }
}

TEST_F(RequestSenders, TheGateDropsItemRequestsWithoutAMainCharacterOrWhileItCannotAct)
{
    // The round without a main character must come first, because the character made in the second
    // round stays set in the player state.
    for (bool withMain : {false, true})
    {
        SCOPED_TRACE(withMain);
        // In this round the character exists but is stunned, so the gate must look at its state
        // and not only at its presence.
        if (withMain)
            EnterMain()->GetGraphicThingInstanceRef().SetStun(true);
        // A request dropped by the gate still returns true. The result tells callers nothing about
        // whether something was sent, so the proof is the silence at the peer.
        for (const SSenderCase& c : GatedItemCases())
            EXPECT_TRUE(c.send(m_stream)) << c.name;
        EXPECT_TRUE(m_stream.SendTreasureHuntPacket(5));
        // Checked once per round, after all fifteen requests: a single one slipping through would
        // arrive before the marker.
        ExpectOnlyTheMarkerArrives();
    }
}

TEST_F(RequestSenders, UngatedRequestsMatchTheirLayouts)
{
    // No main character is made here on purpose. A request that came to depend on the gate would
    // be dropped and fail this test.
    for (const SSenderCase& c : UngatedCases())
    {
        EXPECT_TRUE(c.send(m_stream)) << c.name;
        EXPECT_EQ(NextRecord(), c.expected) << c.name;
    }
}

TEST_F(RequestSenders, EquippedItemsStayWhileATradeOrAShopIsOpen)
{
    ASSERT_NE(EnterMain(), nullptr);
    // Marks cell 185 as worn in the player state. The cells 4 and 200 used below are not in the
    // list, so only requests that start from 185 can be held back.
    m_player.equippedCells = {185};
    CPythonExchange exchange;
    exchange.Start();
    // An equipped item moved into the equipment while trading: a notice, nothing sent.
    EXPECT_TRUE(m_stream.SendItemMovePacket(TItemPos{1, 185}, TItemPos{1, 200}, 1));
    EXPECT_TRUE(m_gameWindow.Received("('BINARY_AppendNotifyMessage', 'CANNOT_EQUIP_EXCHANGE')"));
    // Using the item is held back like moving it, and this call too returns true with nothing
    // sent.
    EXPECT_TRUE(m_stream.SendItemUsePacket(TItemPos{1, 185}));
    ExpectOnlyTheMarkerArrives();

    // Items that are not equipped move as usual.
    EXPECT_TRUE(m_stream.SendItemMovePacket(TItemPos{1, 4}, TItemPos{1, 200}, 1));
    EXPECT_EQ(NextRecord(), Record([](ByteWriter& w) { Pos(Pos(w.U8(13), 1, 4), 1, 200).U32(1); }));

    exchange.End();
    // The trade's notices are dropped here, so the search below can only find what the shop
    // causes.
    m_gameWindow.Forget();
    CPythonShop shop;
    shop.Open(0, 0);
    EXPECT_TRUE(m_stream.SendItemUsePacket(TItemPos{1, 185}));
    // The shop has a message of its own, different from the one for a trade, so the two conditions
    // must stay apart in the sender.
    EXPECT_TRUE(m_gameWindow.Received("('BINARY_AppendNotifyMessage', 'CANNOT_EQUIP_SHOP')"));
    ExpectOnlyTheMarkerArrives();

    shop.Close();
    EXPECT_TRUE(m_stream.SendItemUsePacket(TItemPos{1, 185}));
    // The same use now goes out, which shows that neither the finished trade nor the closed shop
    // leaves a block behind.
    EXPECT_EQ(NextRecord(), Record([](ByteWriter& w) { Pos(w.U8(11), 1, 185); }));
}

TEST_F(RequestSenders, EquippedItemsStayWhileTheMainCharacterIsHeldInAnEmotion)
{
    constexpr uint16_t kClap = 306;
    CRaceData* race = nullptr;
    ASSERT_TRUE(m_races->GetRaceDataPointer(kPlayerRace, &race));
    // The race needs this motion before the character is told to play it, or there would be no
    // emotion to hold the character.
    AddMotion(race, kGeneral, kClap, 1.0f);
    CInstanceBase* main = EnterMain();
    ASSERT_NE(main, nullptr);
    m_player.equippedCells = {185};
    ASSERT_TRUE(main->GetGraphicThingInstanceRef().InterceptOnceMotion(kClap));
    // Makes sure the lock is really on. Without it the silence checked below would say nothing
    // about emotions.
    ASSERT_TRUE(main->IsSpecialMotionLocked());

    // Neither a move nor a use of the equipped item goes out, and no notice is shown.
    EXPECT_TRUE(m_stream.SendItemMovePacket(TItemPos{1, 185}, TItemPos{1, 4}, 1));
    EXPECT_TRUE(m_stream.SendItemUsePacket(TItemPos{1, 185}));
    ExpectOnlyTheMarkerArrives();
    // This is the difference from a trade or a shop, where the same two requests are refused with
    // a message.
    EXPECT_FALSE(m_gameWindow.Received("BINARY_AppendNotifyMessage"));

    // Items that are not equipped are used as usual.
    EXPECT_TRUE(m_stream.SendItemUsePacket(TItemPos{1, 4}));
    EXPECT_EQ(NextRecord(), Record([](ByteWriter& w) { Pos(w.U8(11), 1, 4); }));
}

TEST_F(RequestSenders, BoardRefreshesGoAtMostOncePerSecond)
{
    // Moves the clock far ahead first, so that the first refresh is not taken for one that follows
    // another too closely.
    AdvanceClock(100000);
    EXPECT_TRUE(m_stream.SendGuildRefreshCommentsPacket(1));
    AdvanceClock(300);
    // Only 300 ms after the first, so it is dropped, yet the call still returns true.
    EXPECT_TRUE(m_stream.SendGuildRefreshCommentsPacket(2));
    // The number passed to the sender does not appear in the record, which is just 80 and 7.
    EXPECT_EQ(NextRecord(), ByteWriter().U8(80).U8(7).Bytes());
    ExpectOnlyTheMarkerArrives();
    // Now 1100 ms have passed since the refresh that was sent, but only 800 since the dropped one.
    // The request goes out, so a dropped refresh must not restart the wait.
    AdvanceClock(800);
    EXPECT_TRUE(m_stream.SendGuildRefreshCommentsPacket(3));
    EXPECT_EQ(NextRecord(), ByteWriter().U8(80).U8(7).Bytes());
}

TEST_F(RequestSenders, GoblinArrivalsAreLimitedButNeedNoGate)
{
    CInstanceBase* main = EnterMain();
    ASSERT_NE(main, nullptr);
    // With the gate closed from the start, every arrival that still reaches the peer proves that
    // number 2 does not pass through it.
    main->GetGraphicThingInstanceRef().SetStun(true);
    AdvanceClock(100000);
    EXPECT_TRUE(m_stream.SendTreasureHuntPacket(2));
    EXPECT_EQ(NextRecord(), ByteWriter().U8(233).U8(2).Bytes());
    AdvanceClock(500);
    EXPECT_TRUE(m_stream.SendTreasureHuntPacket(2)); // within 800 ms
    EXPECT_TRUE(m_stream.SendTreasureHuntPacket(5)); // a claim while the character cannot act
    ExpectOnlyTheMarkerArrives();
    // 500 + 300 makes exactly 800 ms since the arrival that was sent, so the limit ends at 800 and
    // the dropped attempt in between does not extend it.
    AdvanceClock(300);
    EXPECT_TRUE(m_stream.SendTreasureHuntPacket(2));
    EXPECT_EQ(NextRecord(), ByteWriter().U8(233).U8(2).Bytes());

    // The characters' notice of an arrival goes through the same limit.
    IAbstractNetworkStream* notices = IAbstractNetworkStream::GetSingletonPtr();
    // The notice goes through the abstract interface. It can share the limit only if the
    // registered stream is the one under test, so this is made sure first.
    ASSERT_EQ(notices, &m_stream);
    notices->NotifyTreasureHuntGoblinArrived();
    // No time has passed since the arrival sent just above, so the notice is dropped. After
    // another 800 ms the next one passes.
    ExpectOnlyTheMarkerArrives();
    AdvanceClock(800);
    notices->NotifyTreasureHuntGoblinArrived();
    EXPECT_EQ(NextRecord(), ByteWriter().U8(233).U8(2).Bytes());
}

TEST_F(RequestSenders, FriendRemovalRefreshesTheTargetBoard)
{
    // The two names have different uses: the first goes to the server in a 24-byte field, the
    // second only to the game window, to refresh the target board.
    EXPECT_TRUE(m_stream.SendMessengerRemovePacket("Friend", "Shown"));
    EXPECT_EQ(NextRecord(), ByteWriter().U8(67).U8(2).Text("Friend", 24).Bytes());
    EXPECT_TRUE(m_gameWindow.Received("('RefreshTargetBoardByName', 'Shown')"));
    // Without this the first refresh would stay recorded while the removal of a block is checked.
    m_gameWindow.Forget();
    EXPECT_TRUE(m_stream.SendMessengerRemoveBlockPacket("Foe", "Other"));
    EXPECT_EQ(NextRecord(), ByteWriter().U8(67).U8(5).Text("Foe", 24).Bytes());
    EXPECT_TRUE(m_gameWindow.Received("('RefreshTargetBoardByName', 'Other')"));
}

TEST_F(RequestSenders, PartyLeaveAndRemoveByVidNeedAKnownMember)
{
    ASSERT_NE(EnterMain(), nullptr);
    // The player state knows no party members yet, so there is no number to send. Both calls
    // return true and stay silent.
    EXPECT_TRUE(m_stream.SendPartyExitPacket());
    EXPECT_TRUE(m_stream.SendPartyRemovePacketVID(5));
    ExpectOnlyTheMarkerArrives();

    // Maps the number of a character on screen to the member number that the record carries:
    // leaving looks up the main character and sends 1001, removing 5 sends 1005.
    m_player.partyPids = {{kMainVID, 1001}, {5, 1005}};
    EXPECT_TRUE(m_stream.SendPartyExitPacket());
    EXPECT_EQ(NextRecord(), ByteWriter().U8(74).U32(1001).Bytes());
    EXPECT_TRUE(m_stream.SendPartyRemovePacketVID(5));
    EXPECT_EQ(NextRecord(), ByteWriter().U8(74).U32(1005).Bytes());
}

TEST_F(RequestSenders, AGuildCommentBeyondItsLengthByteIsRefused)
{
    // The length byte counts the closing zero, so 254 letters make 255, the largest value a byte
    // holds. One more letter would need 256.
    const std::string longest(254, 'c');
    // A comment that is too long is dropped as a whole and not cut, and the call still returns
    // true.
    EXPECT_TRUE(m_stream.SendGuildPostCommentPacket(std::string(255, 'c').c_str()));
    ExpectOnlyTheMarkerArrives();
    EXPECT_TRUE(m_stream.SendGuildPostCommentPacket(longest.c_str()));
    EXPECT_EQ(NextRecord(), ByteWriter().U8(80).U8(5).U8(255).Raw(longest).U8(0).Bytes());
}

// A record built from pieces is taken whole or not at all: its head queued alone would run into
// the next record on the wire.
TEST_F(RequestSenders, ARecordInPiecesThatDoesNotFitWholeQueuesNothing)
{
    const std::vector<SSenderCase> cases = {
        {"guild deposit", [](auto& s) { return s.SendGuildDepositMoneyPacket(1); }, {}},
        {"guild grade name", [](auto& s) { return s.SendGuildChangeGradeNamePacket(1, "Grade"); }, {}},
        {"guild comment", [](auto& s) { return s.SendGuildPostCommentPacket("Hello"); }, {}},
        {"friend by name", [](auto& s) { return s.SendMessengerAddByNamePacket("Friend"); }, {}},
        {"block by VID", [](auto& s) { return s.SendMessengerAddBlockByVIDPacket(5); }, {}},
        {"ranking", [](auto& s) { return s.SendLoadRankingPacket(4); }, {}},
    };
    for (const SSenderCase& c : cases)
    {
        // A new stream for each case, so the queue starts empty and nothing from the case before
        // can hide a leftover. The ranking request is the tightest one here: its 5 bytes (1 + 2 +
        // 1 + 1) miss the room by a single byte.
        CPythonNetworkStream small;
        // Room for the first four bytes (one byte always stays free), not for the whole record.
        small.SetSendBufferSize(5);
        // A full buffer is reported as false, unlike a request dropped by the gate or a time
        // limit, which returns true.
        EXPECT_FALSE(c.send(small)) << c.name;
        EXPECT_EQ(small.GetSendPendingSize(), 0) << c.name;
        // The next record starts the queue, as the server will read it.
        EXPECT_TRUE(small.SendGuildRefreshCommentsPacket(0)) << c.name;
        // The two bytes 80 and 7 must stand at the very start of the queue. Any head left from the
        // failed request would stand before them.
        EXPECT_EQ(std::vector<uint8_t>(small.GetSendPendingData(), small.GetSendPendingData() + 2),
                  (std::vector<uint8_t>{80, 7}))
            << c.name;
    }
}

TEST_F(RequestSenders, AnOfflineShopRecordThatDoesNotFitWholeQueuesNothing)
{
    CPythonNetworkStream small;
    // Room for the 4-byte head, not for the buy request's fields.
    small.SetSendBufferSize(8);
    // Only the queue is checked here: it must stay empty even though the head alone would have
    // fitted.
    small.SendOfflineshopBuyItem(1, 2, 0, 100);
    EXPECT_EQ(small.GetSendPendingSize(), 0);
    small.SendOfflineshopShopCreate();
    // This request is nothing but the 4-byte head, so it fits and shows that the failed one took
    // no room.
    EXPECT_EQ(small.GetSendPendingSize(), 4);
}

// The shop record is taken whole or not at all: a head queued alone would run into the next
// record on the wire.
TEST_F(RequestSenders, AShopRecordThatDoesNotFitWholeQueuesNothing)
{
    // The shop requests are gated. Without a main character they would be dropped with a result of
    // true, and the full buffer would never be reached.
    ASSERT_NE(EnterMain(), nullptr);
    const std::vector<SSenderCase> cases = {
        {"buy", [](auto& s) { return s.SendShopBuyPacket(7); }, {}},
        {"sell", [](auto& s) { return s.SendShopSellPacket(7); }, {}},
        {"sell (new form)", [](auto& s) { return s.SendShopSellPacketNew(9, 2, 1); }, {}},
    };
    for (const SSenderCase& c : cases)
    {
        // Two bytes of room hold the head of each request but not its fields: the sell request
        // needs 3 bytes, buying 4 and the new form 8.
        CPythonNetworkStream small;
        // Room for the two head bytes (one byte always stays free), not for the fields.
        small.SetSendBufferSize(3);
        EXPECT_FALSE(c.send(small)) << c.name;
        EXPECT_EQ(small.GetSendPendingSize(), 0) << c.name;
        // The next record starts the queue, as the server will read it.
        EXPECT_TRUE(small.SendShopEndPacket()) << c.name;
        // Ending the shop takes exactly the two bytes that are free, so even one leftover byte
        // would make it fail.
        EXPECT_EQ(std::vector<uint8_t>(small.GetSendPendingData(), small.GetSendPendingData() + 2),
                  (std::vector<uint8_t>{50, 0}))
            << c.name;
    }
}

namespace
{
// Runs script lines in the interpreter the tests share; false when they raised.
bool RunScript(const std::string& lines)
{
    // PyRun_SimpleString gives 0 on success and prints the error itself when the lines raise. True
    // therefore means only that the script ran; whether a record was sent has to be checked at the
    // peer.
    return PyRun_SimpleString(("import net\n" + lines).c_str()) == 0;
}
} // namespace

TEST_F(RequestSenders, TheNetModuleFillsInTheOmittedWindowAndPosition)
{
    ASSERT_NE(EnterMain(), nullptr);
    // Like the table type above, but the request is given as script text, so the argument handling
    // of the net module is tested together with the sender.
    struct SCase
    {
        const char* call;
        std::vector<uint8_t> expected;
    };
    // A lone cell gets window 1. With two numbers the window usually comes first, as in
    // SendItemUsePacket(2, 5), but SendItemSellPacket(7, 3) takes the cell first and the window
    // second. The safebox check-in ends with 1 when no safebox cell is given or when it is -1,
    // which goes out as 255, and with 0 when a cell is named. The check-out does the same for a
    // missing inventory cell, written as 65535.
    const std::vector<SCase> cases = {
        {"net.SendItemUsePacket(5)", Record([](ByteWriter& w) { Pos(w.U8(11), 1, 5); })},
        {"net.SendItemUsePacket(2, 5)", Record([](ByteWriter& w) { Pos(w.U8(11), 2, 5); })},
        {"net.SendInstantChestOpenPacket(3, 6)", Record([](ByteWriter& w) { Pos(w.U8(219), 3, 6); })},
        {"net.SendItemUseToItemPacket(1, 2)", Record([](ByteWriter& w) { Pos(Pos(w.U8(60), 1, 1), 1, 2); })},
        {"net.SendItemUseToItemPacket(2, 1, 3, 2)", Record([](ByteWriter& w) { Pos(Pos(w.U8(60), 2, 1), 3, 2); })},
        {"net.SendItemMovePacket(1, 2, 4)", Record([](ByteWriter& w) { Pos(Pos(w.U8(13), 1, 1), 1, 2).U32(4); })},
        {"net.SendItemMovePacket(2, 1, 1, 2, 4)", Record([](ByteWriter& w) { Pos(Pos(w.U8(13), 2, 1), 1, 2).U32(4); })},
        {"net.SendItemPickUpPacket(1234)", ByteWriter().U8(15).U32(1234).Bytes()},
        {"net.SendItemDestroyPacket(7)", Record([](ByteWriter& w) { Pos(w.U8(21).U8(0), 1, 7); })},
        {"net.SendItemSellPacket(7, 3)", Record([](ByteWriter& w) { Pos(w.U8(22).U8(0), 3, 7); })},
        {"net.SendShopBuyPacket(7)", ByteWriter().U8(50).U8(1).U8(1).U8(7).Bytes()},
        {"net.SendShopSellPacketNew(4, 2, 1)", ByteWriter().U8(50).U8(3).U8(4).U8(2).U32(1).Bytes()},
        {"net.SendSafeboxCheckinPacket(12)", Record([](ByteWriter& w) { Pos(w.U8(70).U8(0), 1, 12).U8(1); })},
        {"net.SendSafeboxCheckinPacket(12, 4)", Record([](ByteWriter& w) { Pos(w.U8(70).U8(4), 1, 12).U8(0); })},
        {"net.SendSafeboxCheckinPacket(2, 12, -1)", Record([](ByteWriter& w) { Pos(w.U8(70).U8(255), 2, 12).U8(1); })},
        {"net.SendSafeboxCheckinPacket(2, 12, 4)", Record([](ByteWriter& w) { Pos(w.U8(70).U8(4), 2, 12).U8(0); })},
        {"net.SendSafeboxCheckoutPacket(4)", Record([](ByteWriter& w) { Pos(w.U8(71).U8(4), 1, 65535).U8(1); })},
        {"net.SendSafeboxCheckoutPacket(4, 9)", Record([](ByteWriter& w) { Pos(w.U8(71).U8(4), 1, 9).U8(0); })},
        {"net.SendMallCheckoutPacket(4, 3, 9)", Record([](ByteWriter& w) { Pos(w.U8(69).U8(4), 3, 9).U8(0); })},
        {"net.SendSafeboxItemMovePacket(3, 9, 1)",
         Record([](ByteWriter& w) { Pos(Pos(w.U8(77), 1, 3), 1, 9).U32(1); })},
        {"net.SendGuildChargeGSPPacket(10 ** 10)", ByteWriter().U8(80).U8(12).I64(10000000000ll).Bytes()},
        {"net.SendGuildChangeGradeNamePacket(2, 'g')", ByteWriter().U8(80).U8(2).U8(2).Text("g", 9).Bytes()},
        {"net.SendMessengerAddByNamePacket('Friend')", ByteWriter().U8(67).U8(1).Text("Friend", 24).Bytes()},
        {"net.SendPartyRemovePacketPID(9)", ByteWriter().U8(74).U32(9).Bytes()},
        {"net.SendQuestConfirmPacket(1, 700)", ByteWriter().U8(31).U8(1).U32(700).Bytes()},
        {"net.SendRankingRewardPacket(3)", ByteWriter().U8(217).U16(5).U8(1).U8(3).Bytes()},
        {"net.SendTreasureHuntClaim()", ByteWriter().U8(233).U8(5).Bytes()},
        {"net.SendTreasureHuntRequestRanking()", ByteWriter().U8(233).U8(8).Bytes()},
    };
    for (const SCase& c : cases)
    {
        // Stops at the first script that raises, because no record of that case would be coming
        // for the next line to read.
        ASSERT_TRUE(RunScript(c.call)) << c.call;
        EXPECT_EQ(NextRecord(), c.expected) << c.call;
    }
    // Other numbers of arguments send nothing.
    ASSERT_TRUE(RunScript("net.SendItemUsePacket(1, 2, 3)\n"
                          "net.SendItemMovePacket(1, 2, 3, 4)\n"
                          "net.SendSafeboxCheckinPacket(1, 2, 3, 4)\n"
                          "net.SendMallCheckoutPacket()\n"));
    // None of these calls raises, so a wrong number of arguments goes unnoticed by the script and
    // shows only in the missing record.
    ExpectOnlyTheMarkerArrives();
}

TEST_F(RequestSenders, AGuildMemberIsRemovedByName)
{
    // The script passes a name while the record needs the member's number, so the guild must know
    // the member before the call.
    CPythonGuild guild;
    CPythonGuild::SGuildMemberData member;
    member.dwPID = 4321;
    member.strName = "Member";
    guild.RegisterMember(member);
    ASSERT_TRUE(RunScript("net.SendGuildRemoveMemberPacket('Nobody')\n"
                          "net.SendGuildRemoveMemberPacket('Member')\n"));
    // The first record to arrive already belongs to Member. Nobody is unknown and must send
    // nothing, or its record would be read here instead.
    EXPECT_EQ(NextRecord(), ByteWriter().U8(80).U8(1).U32(4321).Bytes());
}

// The requests of the item dialogs, in the forms those dialogs call them: the upgrade with its
// boost and the cancel form, the scroll used on an item, the stone chosen or refused, and the
// item given to the upgrade NPC again.
TEST_F(RequestSenders, TheItemDialogRequestsReachThePeerAsTheDialogsSendThem)
{
    ASSERT_NE(EnterMain(), nullptr);
    struct SCase
    {
        const char* call;
        std::vector<uint8_t> expected;
    };
    // The upgrade request may leave out its third number, which then goes out as 0, as in the
    // cancel form with 255 twice. Refusing a stone is not silence: it sends the 0 as a full 32-bit
    // value. Giving an item takes 1 + 4 + 1 + 2 + 4 = 12 bytes, with the cell in 16 bits and the
    // count in 32.
    const std::vector<SCase> cases = {
        {"net.SendRefinePacket(4, 0, 100)", ByteWriter().U8(96).U8(4).U8(0).U8(100).Bytes()},
        {"net.SendRefinePacket(4, 3, 0)", ByteWriter().U8(96).U8(4).U8(3).U8(0).Bytes()},
        {"net.SendRefinePacket(255, 255)", ByteWriter().U8(96).U8(255).U8(255).U8(0).Bytes()},
        {"net.SendItemUseToItemPacket(2, 6)", Record([](ByteWriter& w) { Pos(Pos(w.U8(60), 1, 2), 1, 6); })},
        {"net.SendSelectItemPacket(11)", ByteWriter().U8(114).U32(11).Bytes()},
        {"net.SendSelectItemPacket(0)", ByteWriter().U8(114).U32(0).Bytes()},
        {"net.SendGiveItemPacket(77, 1, 4, 1)", ByteWriter().U8(83).U32(77).U8(1).U16(4).U32(1).Bytes()},
    };
    for (const SCase& c : cases)
    {
        ASSERT_TRUE(RunScript(c.call)) << c.call;
        EXPECT_EQ(NextRecord(), c.expected) << c.call;
    }
}
