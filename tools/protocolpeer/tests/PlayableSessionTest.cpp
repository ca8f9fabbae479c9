// The by-hand game session: the world it builds on entering, the chat echo, the shop, the item
// shop's catalogue and coins and the quest letter, checked against the record layouts byte for
// byte.
#include "PlayableSession.h"

#include "GameRecordsPoints.h"
#include "GameRecordsTrade.h"

#include <gtest/gtest.h>

#include "base/tests/TestFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>

using namespace protocolpeer;

namespace
{
using Record = PlayableSession::Record;

std::vector<Record> Answer(PlayableSession& session, const Record& record, bool* close = nullptr)
{
    bool closed = false;
    std::vector<Record> out = session.Answer(record, &closed);
    if (close)
        *close = closed;
    return out;
}

std::size_t CountHeader(const std::vector<Record>& records, uint8_t header)
{
    std::size_t count = 0;
    for (const Record& record : records)
        count += !record.empty() && record[0] == header;
    return count;
}

Record ChatCommand(const std::string& text)
{
    return ByteWriter().U8(3).U16(static_cast<uint16_t>(5 + text.size())).U8(0).Raw(text).U8(0).Bytes();
}

Record ItemSet(uint16_t cell, uint32_t vnum, uint32_t count)
{
    // header, position, vnum, count, flags, anti flags, highlight, sockets, attributes, look.
    return ByteWriter()
        .U8(21)
        .U8(1)
        .U16(cell)
        .U32(vnum)
        .U32(count)
        .U32(0)
        .U32(0)
        .U8(0)
        .Zeros(16)
        .Zeros(21)
        .U32(0)
        .Bytes();
}
} // namespace

TEST(PlayableSession, LeadsTheClientIntoAPopulatedField)
{
    PlayableSession session(1000, 2000, 13000);
    EXPECT_EQ(Answer(session, ByteWriter().U8(255).Zeros(12).Bytes()),
              std::vector<Record>{ByteWriter().U8(253).U8(2).Bytes()});
    const std::vector<Record> login = Answer(session, ByteWriter().U8(1).Text("hero", 31).Zeros(17).Bytes());
    ASSERT_EQ(login.size(), 3u);
    EXPECT_EQ(login.back(), ByteWriter().U8(253).U8(3).Bytes());
    const std::vector<Record> select = Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    ASSERT_EQ(select.size(), 3u);
    EXPECT_EQ(select[1][0], 138);

    const std::vector<Record> world = Answer(session, ByteWriter().U8(10).Bytes());
    ASSERT_FALSE(world.empty());
    EXPECT_EQ(world[0], ByteWriter().U8(253).U8(5).Bytes());
    // The hero, the shopkeeper, the trading partner and three monsters; the client completes only
    // players and NPCs with the additional record, so a monster comes alone.
    EXPECT_EQ(CountHeader(world, 1), 6u);
    EXPECT_EQ(CountHeader(world, 136), 3u);
    for (std::size_t i = 0; i + 1 < world.size(); ++i)
        if (world[i][0] == 1 && world[i][21] == 0)
        {
            EXPECT_NE(world[i + 1][0], 136) << "after the monster of record " << i;
        }
    // The hero stands at the session's place; the shopkeeper 300 units east, an NPC.
    // The characters come after the guild's records.
    const std::size_t hero = std::size_t(
        std::find_if(world.begin(), world.end(), [](const Record& r) { return r[0] == 1; }) - world.begin());
    ASSERT_LT(hero + 4, world.size());
    EXPECT_EQ(world[hero], ByteWriter()
                               .U8(1)
                               .U32(1000)
                               .F32(0.0f)
                               .I32(1000)
                               .I32(2000)
                               .I32(0)
                               .U8(6)
                               .U32(0)
                               .U16(100)
                               .U16(100)
                               .U8(0)
                               .Zeros(12)
                               .U8(0)
                               .Bytes());
    EXPECT_EQ(world[hero + 2], ByteWriter()
                                   .U8(1)
                                   .U32(2000)
                                   .F32(0.0f)
                                   .I32(1300)
                                   .I32(2000)
                                   .I32(0)
                                   .U8(1)
                                   .U32(9001)
                                   .U16(100)
                                   .U16(100)
                                   .U8(0)
                                   .Zeros(12)
                                   .U8(0)
                                   .Bytes());
    // The trading partner, a player 300 units west.
    EXPECT_EQ(world[hero + 4], ByteWriter()
                                   .U8(1)
                                   .U32(3000)
                                   .F32(0.0f)
                                   .I32(700)
                                   .I32(2000)
                                   .I32(0)
                                   .U8(6)
                                   .U32(0)
                                   .U16(100)
                                   .U16(100)
                                   .U8(0)
                                   .Zeros(12)
                                   .U8(0)
                                   .Bytes());
    // Items in the first inventory cells.
    EXPECT_EQ(CountHeader(world, 21), 4u);
    EXPECT_NE(std::find(world.begin(), world.end(), ItemSet(2, 27001, 50)), world.end());
    // The quest letter: index 1, flags begin | title | icon, begin 1, title 31, icon 25; then the channel.
    EXPECT_EQ(world.back(), ByteWriter().U8(121).U8(1).Bytes());
    EXPECT_EQ(world[world.size() - 2], ByteWriter()
                                           .U8(81)
                                           .U16(63)
                                           .U16(1)
                                           .U8(0x43)
                                           .U8(1)
                                           .Text("A letter for Hero", 31)
                                           .Text("scroll_open.tga", 25)
                                           .Bytes());
}

TEST(PlayableSession, SelectingAnEmptySlotEntersNoCharacter)
{
    PlayableSession session(0, 0, 13000);
    Answer(session, ByteWriter().U8(1).Text("hero", 31).Text("secret", 17).Bytes());
    for (uint8_t slot : {1, 3, 4, 200})
        EXPECT_TRUE(Answer(session, ByteWriter().U8(6).U8(slot).Bytes()).empty()) << int(slot);
    EXPECT_TRUE(Answer(session, ByteWriter().U8(6).Bytes()).empty()); // cut short
    const std::vector<Record> select = Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    ASSERT_EQ(select.size(), 3u);
    EXPECT_EQ(select[0], ByteWriter().U8(253).U8(4).Bytes());
}

TEST(PlayableSession, ALoginByKeyNeedsTheKeyTheAccountServerHandedOut)
{
    PlayableSession session(0, 0, 13000);
    const uint32_t key = session.IssueLoginKey();
    const auto byKey = [](uint32_t value) {
        return ByteWriter().U8(236).Text("hero", 31).U32(value).Zeros(16).U8(1).Bytes();
    };
    // A wrong key, and a record too short to hold one, are refused as a failed login.
    const Record refused = ByteWriter().U8(7).Text("BESAMEKEY", 9).Bytes();
    EXPECT_EQ(Answer(session, byKey(key + 1)), std::vector<Record>{refused});
    EXPECT_EQ(Answer(session, byKey(0)), std::vector<Record>{refused});
    EXPECT_EQ(Answer(session, ByteWriter().U8(236).Text("hero", 31).Bytes()), std::vector<Record>{refused});
    const std::vector<Record> accepted = Answer(session, byKey(key));
    ASSERT_EQ(accepted.size(), 3u);
    EXPECT_EQ(accepted.back(), ByteWriter().U8(253).U8(3).Bytes());
}

TEST(PlayableSession, EchoesChat)
{
    PlayableSession session(0, 0, 13000);
    const Record hello = ByteWriter().U8(3).U16(10).U8(0).Raw("hello").U8(0).Bytes();
    bool close = false;
    const std::vector<Record> echo = Answer(session, hello, &close);
    EXPECT_FALSE(close);
    ASSERT_EQ(echo.size(), 1u);
    EXPECT_EQ(echo[0], ByteWriter().U8(4).U16(21).U8(0).U32(1000).U8(0).Raw("Hero : hello").Bytes());

    EXPECT_TRUE(Answer(session, ByteWriter().U8(3).U16(11).U8(0).Raw("/stat").U8(0).Bytes(), &close).empty());
    EXPECT_FALSE(close);
    EXPECT_TRUE(Answer(session, ByteWriter().U8(3).U16(4).U8(0).Bytes(), &close).empty());
    EXPECT_FALSE(close);
}

TEST(PlayableSession, AnswersAWhisperFromItsPartner)
{
    PlayableSession session(0, 0, 13000);
    bool close = false;
    const std::vector<Record> answer =
        Answer(session, ByteWriter().U8(19).U16(31).Text("Kara", 25).Raw("hi").U8(0).Bytes(), &close);
    EXPECT_FALSE(close);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0], ByteWriter().U8(34).U16(31).U8(0).Text("Kara", 25).Raw("hi").Bytes());
    // No partner, no words, or a record too short for its partner: nothing comes back.
    for (const Record& record :
         {ByteWriter().U8(19).U16(31).Text("", 25).Raw("hi").U8(0).Bytes(),
          ByteWriter().U8(19).U16(29).Text("Kara", 25).U8(0).Bytes(), ByteWriter().U8(19).U16(10).Raw("Kara").Bytes()})
        EXPECT_TRUE(Answer(session, record, &close).empty());
}

TEST(PlayableSession, TheShopkeepersShopOpensSellsBuysBackAndCloses)
{
    PlayableSession session(0, 0, 13000);
    Answer(session, ByteWriter().U8(10).Bytes());
    EXPECT_TRUE(Answer(session, ByteWriter().U8(26).U32(2001).Bytes()).empty()); // a monster
    const std::vector<Record> shop = Answer(session, ByteWriter().U8(26).U32(2000).Bytes());
    ASSERT_EQ(shop.size(), 1u);
    ASSERT_EQ(shop[0].size(), 4u + 4u + 40u * 137u);
    EXPECT_EQ(Record(shop[0].begin(), shop[0].begin() + 8), ByteWriter().U8(38).U16(5488).U8(0).U32(2000).Bytes());
    // The first slot: vnum, count, price.
    EXPECT_EQ(Record(shop[0].begin() + 8, shop[0].begin() + 24), ByteWriter().U32(27001).U32(1).I64(50).Bytes());

    // Buying slot 1 pays its price and fills the first free inventory cell after the four
    // start items.
    const auto money = [](int64_t change, int64_t sum) {
        return records::PointChange(PlayableSession::kHeroVid, Purse::kMoneyPoint, change, sum);
    };
    int64_t sum = Purse::kStartMoney - 100;
    EXPECT_EQ(Answer(session, ByteWriter().U8(50).U8(1).U8(1).U8(1).Bytes()),
              (std::vector<Record>{money(-100, sum), ItemSet(4, 27004, 1)}));
    EXPECT_TRUE(Answer(session, ByteWriter().U8(50).U8(1).U8(1).U8(40).Bytes()).empty());
    // Selling empties the cell (both sale records) and pays a fifth of the shop's price for
    // each piece: 50 red potions of 50, one blue potion of 100. The next purchase fills it again.
    sum += 500;
    EXPECT_EQ(Answer(session, ByteWriter().U8(50).U8(3).U8(1).U8(2).U32(50).Bytes()),
              (std::vector<Record>{ItemSet(2, 0, 0), money(500, sum)}));
    sum += 20;
    EXPECT_EQ(Answer(session, ByteWriter().U8(50).U8(2).U8(4).Bytes()),
              (std::vector<Record>{ItemSet(4, 0, 0), money(20, sum)}));
    // What the shop does not sell brings nothing; an empty cell is no sale.
    EXPECT_EQ(Answer(session, ByteWriter().U8(50).U8(2).U8(1).Bytes()), std::vector<Record>{ItemSet(1, 0, 0)});
    EXPECT_TRUE(Answer(session, ByteWriter().U8(50).U8(2).U8(1).Bytes()).empty());
    EXPECT_TRUE(Answer(session, ByteWriter().U8(50).U8(3).U8(1).Bytes()).empty()); // cut short
    sum -= 50;
    EXPECT_EQ(Answer(session, ByteWriter().U8(50).U8(1).U8(1).U8(0).Bytes()),
              (std::vector<Record>{money(-50, sum), ItemSet(1, 27001, 1)}));
    // Buying beyond the purse is refused with the shop's "not enough money".
    while (sum >= 1000)
    {
        Answer(session, ByteWriter().U8(50).U8(1).U8(1).U8(2).Bytes());
        sum -= 1000;
    }
    EXPECT_EQ(Answer(session, ByteWriter().U8(50).U8(1).U8(1).U8(2).Bytes()),
              std::vector<Record>{ByteWriter().U8(38).U16(4).U8(5).Bytes()});
    EXPECT_EQ(Answer(session, ByteWriter().U8(50).U8(0).Bytes()),
              std::vector<Record>{ByteWriter().U8(38).U16(4).U8(1).Bytes()});
}

TEST(PlayableSession, AnySellersOfflineShopOpensWithOneSwordThatCanBeBought)
{
    PlayableSession session(0, 0, 13000);
    // Opening seller 7's shop: header 214, 32-bit size, sub-header 0, the shop head (76 bytes) and
    // one priced item (88 bytes).
    const std::vector<Record> shop = Answer(session, ByteWriter().U8(119).U16(8).U8(3).U32(7).Bytes());
    ASSERT_EQ(shop.size(), 1u);
    ASSERT_EQ(shop[0].size(), 6u + 76u + 88u);
    EXPECT_EQ(Record(shop[0].begin(), shop[0].begin() + 14),
              ByteWriter().U8(214).U32(170).U8(0).U32(7).U32(60).Bytes());
    // The item: id 41, window 1, cell 0, count 1, vnum 19; its price follows the 72-byte item.
    const std::size_t item = 6 + 76;
    EXPECT_EQ(Record(shop[0].begin() + item, shop[0].begin() + item + 15),
              ByteWriter().U32(41).U8(1).U16(0).U32(1).U32(19).Bytes());
    EXPECT_EQ(Record(shop[0].begin() + item + 72, shop[0].end()), ByteWriter().I64(15000).I64(0).Bytes());

    // Buying it: OfflineshopMarketTest. Other requests and short records get no answer.
    EXPECT_TRUE(Answer(session, ByteWriter().U8(119).U16(4).U8(21).Bytes()).empty());
    EXPECT_TRUE(Answer(session, ByteWriter().U8(119).U16(6).U8(5).U32(7).Bytes()).empty());
}

TEST(PlayableSession, SearchesFindTheSwordAndAuctionsTakeBids)
{
    PlayableSession session(0, 0, 13000);
    // A random fill: one result, the 88-byte priced sword, not an auction, seller "Seller", 90 minutes.
    const std::vector<Record> found = Answer(session, ByteWriter().U8(119).U16(4).U8(10).Bytes());
    ASSERT_EQ(found.size(), 1u);
    ASSERT_EQ(found[0].size(), 6u + 4u + 133u);
    EXPECT_EQ(Record(found[0].begin(), found[0].begin() + 10), ByteWriter().U8(214).U32(143).U8(9).U32(1).Bytes());
    EXPECT_EQ(Record(found[0].end() - 45, found[0].end()), ByteWriter().U8(0).Text("Seller", 40).I32(90).Bytes());

    // Seller 9's auction: the 121-byte auction, one offer, no average, then the 50-byte offer.
    const std::vector<Record> auction = Answer(session, ByteWriter().U8(119).U16(8).U8(20).U32(9).Bytes());
    ASSERT_EQ(auction.size(), 1u);
    ASSERT_EQ(auction[0].size(), 6u + 121u + 12u + 50u);
    EXPECT_EQ(auction[0][5], 16);
    EXPECT_EQ(Record(auction[0].begin() + 6 + 121, auction[0].begin() + 6 + 133), ByteWriter().U32(1).I64(0).Bytes());
    // A bid comes back as the second offer.
    const std::vector<Record> raised = Answer(session, ByteWriter().U8(119).U16(16).U8(25).U32(9).I64(7000).Bytes());
    ASSERT_EQ(raised.size(), 1u);
    ASSERT_EQ(raised[0].size(), 6u + 121u + 12u + 100u);
    EXPECT_EQ(Record(raised[0].begin() + 6 + 133 + 50, raised[0].begin() + 6 + 133 + 58),
              ByteWriter().I64(7000).Bytes());
}

TEST(PlayableSession, TheItemShopSendsItsCatalogueUnlessCurrentAndTheCoins)
{
    PlayableSession session(0, 0, 13000);
    const std::vector<Record> catalogue = Answer(session, ChatCommand("/ishop data -1"));
    ASSERT_EQ(catalogue.size(), 1u);
    // header, length, sub-header 0, coins 1500, version 1, one category (1) of one sub-category
    // (0) with three entries of 50 bytes each.
    const Record head = ByteWriter()
                            .U8(235)
                            .U16(4 + 8 + 4 + 4 + 4 + 3 * 50)
                            .U8(0)
                            .I64(1500)
                            .U32(1)
                            .U32(1)
                            .U8(1)
                            .U8(1)
                            .U8(0)
                            .U8(3)
                            .Bytes();
    ASSERT_EQ(catalogue[0].size(), head.size() + 3 * 50);
    EXPECT_EQ(Record(catalogue[0].begin(), catalogue[0].begin() + head.size()), head);
    // The second entry: id, vnum, price, best-seller place -1, discount 20, times 0, sold 0, stock.
    const Record second = ByteWriter()
                              .U32(2)
                              .U32(27004)
                              .I64(25)
                              .U32(0xFFFFFFFF)
                              .U8(20)
                              .U32(0)
                              .U32(0)
                              .I64(0)
                              .Zeros(8)
                              .U32(5000)
                              .U8(0)
                              .Bytes();
    EXPECT_EQ(Record(catalogue[0].begin() + head.size() + 50, catalogue[0].begin() + head.size() + 100), second);
    EXPECT_EQ(catalogue[0].back(), 1); // the last entry is sold for dragon coins only

    EXPECT_EQ(Answer(session, ChatCommand("/ishop data 1")),
              std::vector<Record>{ByteWriter().U8(235).U16(20).U8(0).I64(1500).U32(1).U32(9999).Bytes()});
    EXPECT_EQ(Answer(session, ChatCommand("/do_refresh_coin")),
              std::vector<Record>{ByteWriter().U8(235).U16(21).U8(3).I64(1500).I64(300).U8(0).Bytes()});
    EXPECT_EQ(Answer(session, ChatCommand("/ishop log")),
              std::vector<Record>{ByteWriter().U8(235).U16(8).U8(1).U32(0).Bytes()});
}

TEST(PlayableSession, TheWheelOfFortuneAnswersWithItsServerCommands)
{
    PlayableSession session(0, 0, 13000);
    const auto command = [](const std::string& text) {
        return ByteWriter().U8(4).U16(static_cast<uint16_t>(9 + text.size())).U8(5).U32(0).U8(0).Raw(text).Bytes();
    };
    EXPECT_EQ(Answer(session, ChatCommand("/multi_wheel wheel open 3")),
              std::vector<Record>{command("MultiWheelData open#27001#1#19#1#27001#5#27004#3#11209#1#")});
    const std::vector<Record> spin = Answer(session, ChatCommand("/multi_wheel wheel start 3"));
    ASSERT_EQ(spin.size(), 2u);
    EXPECT_EQ(spin[1], command("MultiWheelData wheel#2"));
    const std::string items(spin[0].begin() + 9, spin[0].end());
    EXPECT_EQ(items.rfind("MultiWheelData data#19|1#27001|5#27004|3#", 0), 0u);
    EXPECT_EQ(std::count(items.begin(), items.end(), '|'), 10);
    EXPECT_EQ(Answer(session, ChatCommand("/multi_wheel wheel done")),
              std::vector<Record>{command("MultiWheelData gift#27004#3")});
    EXPECT_TRUE(Answer(session, ChatCommand("/multi_wheel wheel other")).empty());
}

// The bag and the money belong to the character: what it bought is still there when it enters
// again (after a channel change, or the selection and the start again); another character
// starts with the start's four items and money.
TEST(PlayableSession, ACharactersBagAndMoneyOutlastItsEntries)
{
    PlayableSession session(0, 0, 13000);
    const auto itemSets = [](const std::vector<Record>& world) {
        std::vector<Record> sets;
        std::copy_if(world.begin(), world.end(), std::back_inserter(sets),
                     [](const Record& r) { return !r.empty() && r[0] == 21; });
        return sets;
    };
    const auto money = [](PlayableSession& s) { return s.Combat().HeroPoints()[Purse::kMoneyPoint]; };
    Answer(session, ByteWriter().U8(1).Text("hero", 31).Zeros(17).Bytes());
    Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    const std::vector<Record> started = itemSets(Answer(session, ByteWriter().U8(10).Bytes()));
    ASSERT_EQ(started.size(), 4u);
    Answer(session, ByteWriter().U8(26).U32(2000).Bytes());
    Answer(session, ByteWriter().U8(50).U8(1).U8(1).U8(0).Bytes());
    std::vector<Record> owned = started;
    owned.push_back(ItemSet(4, 27001, 1));
    // A channel change: the client logs in by key on the other port and enters directly.
    ASSERT_FALSE(Answer(session, ChatCommand("/change_channel 2")).empty());
    EXPECT_EQ(itemSets(Answer(session, ByteWriter().U8(10).Bytes())), owned);
    EXPECT_EQ(money(session), Purse::kStartMoney - 50);
    // Back to the selection and the same character again.
    Answer(session, ChatCommand("/phase_select"));
    Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    EXPECT_EQ(itemSets(Answer(session, ByteWriter().U8(10).Bytes())), owned);
    EXPECT_EQ(money(session), Purse::kStartMoney - 50);

    // Another account's new character starts anew.
    Answer(session, ByteWriter().U8(1).Text("walker", 31).Zeros(17).Bytes());
    Answer(session, ByteWriter().U8(90).U8(1).Bytes());
    Answer(session, ByteWriter().U8(4).U8(0).Text("Walker", 25).U16(0).U8(0).U8(0).U8(0).U8(0).U8(0).Bytes());
    Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    EXPECT_EQ(itemSets(Answer(session, ByteWriter().U8(10).Bytes())), started);
    EXPECT_EQ(money(session), Purse::kStartMoney);
}

TEST(PlayableSession, TheShopEndIsAnsweredOnlyDuringAVisit)
{
    PlayableSession session(0, 0, 13000);
    Answer(session, ByteWriter().U8(10).Bytes());
    const Record end = ByteWriter().U8(50).U8(0).Bytes();
    // The client ends a visit the server ended once more: that end is not answered again.
    EXPECT_TRUE(Answer(session, end).empty());
    EXPECT_TRUE(Answer(session, ByteWriter().U8(50).U8(1).U8(1).U8(0).Bytes()).empty());
    Answer(session, ByteWriter().U8(26).U32(PlayableSession::kShopkeeperVid).Bytes());
    EXPECT_EQ(Answer(session, end).size(), 1u);
    EXPECT_TRUE(Answer(session, end).empty());
}

TEST(PlayableSession, TheTradingPartnerTradesOverTheSessionsInventory)
{
    PlayableSession session(0, 0, 13000);
    Answer(session, ByteWriter().U8(10).Bytes());
    auto trade = [](uint8_t subheader, uint64_t argument, uint8_t place, uint16_t cell) {
        return ByteWriter().U8(27).U8(subheader).U64(argument).U8(place).U8(1).U16(cell).U8(0).Bytes();
    };
    EXPECT_EQ(Answer(session, trade(0, TradePartner::kVid, 0, 0xFFFF)).size(), 2u);
    // The player's red potions (cell 2) are shown with what the cell holds; an empty cell is refused.
    records::Item offered;
    offered.cell = 0;
    offered.vnum = 27001;
    offered.count = 50;
    EXPECT_EQ(Answer(session, trade(1, 0, 0, 2)), std::vector<Record>{records::Exchange(1, true, 27001, offered)});
    EXPECT_TRUE(Answer(session, trade(1, 0, 1, 9)).empty());
    // Done: cell 2 is emptied and takes the partner's potions, the first free cell.
    const std::vector<Record> done = Answer(session, trade(4, 0, 0, 0xFFFF));
    ASSERT_EQ(done.size(), 5u);
    EXPECT_EQ(done[2], ItemSet(2, 0, 0));
    EXPECT_EQ(done[3], ItemSet(2, TradePartner::kOfferVnum, TradePartner::kOfferCount));
    // The next purchase (paid for) goes into the cell after the start items.
    Answer(session, ByteWriter().U8(26).U32(PlayableSession::kShopkeeperVid).Bytes());
    EXPECT_EQ(Answer(session, ByteWriter().U8(50).U8(1).U8(1).U8(0).Bytes()),
              (std::vector<Record>{
                  records::PointChange(PlayableSession::kHeroVid, Purse::kMoneyPoint, -50, Purse::kStartMoney - 50),
                  ItemSet(4, 27001, 1)}));
}

TEST(PlayableSession, TheSafeboxKeepsWhatLeavesTheInventory)
{
    PlayableSession session(0, 0, 13000);
    Answer(session, ByteWriter().U8(10).Bytes());
    EXPECT_EQ(Answer(session, ChatCommand("/safebox_password 123456")),
              std::vector<Record>{ByteWriter().U8(88).U8(9).Bytes()});
    // The blue potions of cell 3 go into position 0 and come back into the first free cell, 3.
    const std::vector<Record> in = Answer(session, ByteWriter().U8(70).U8(0).U8(1).U16(3).U8(0).Bytes());
    ASSERT_EQ(in.size(), 2u);
    EXPECT_EQ(in[0], ItemSet(3, 0, 0));
    EXPECT_EQ(in[1][0], 85);
    const std::vector<Record> out = Answer(session, ByteWriter().U8(71).U8(0).U8(1).U16(0xFFFF).U8(1).Bytes());
    EXPECT_EQ(out, (std::vector<Record>{ByteWriter().U8(86).U8(0).Bytes(), ItemSet(3, 27004, 20)}));
}

TEST(PlayableSession, TheCraftingCubeAnswersWithItsRecipeCommands)
{
    PlayableSession session(0, 0, 13000);
    const auto command = [](const std::string& text) {
        return ByteWriter().U8(4).U16(static_cast<uint16_t>(9 + text.size())).U8(5).U32(0).U8(0).Raw(text).Bytes();
    };
    EXPECT_EQ(Answer(session, ChatCommand("/cube r_info")),
              std::vector<Record>{command("cube r_list 0 2 27004,1/11209,1")});
    EXPECT_EQ(Answer(session, ChatCommand("/cube r_info 0 2")),
              std::vector<Record>{command("cube m_info 0 2 27001,5&19,1|11209,1@27004,3")});
    EXPECT_TRUE(Answer(session, ChatCommand("/cube r_info 2 1")).empty());
}

TEST(PlayableSession, EnteringTheWorldWaitsForTheGateFile)
{
    const TestFolder folder;
    const std::filesystem::path gate = folder.path() / "enter";
    PlayableSession session(1000, 2000, 13000);
    session.HoldEntryUntil(gate.string());
    Answer(session, ByteWriter().U8(1).Text("hero", 31).Zeros(17).Bytes());
    Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    EXPECT_TRUE(Answer(session, ByteWriter().U8(10).Bytes()).empty());
    EXPECT_TRUE(session.Tick(100).empty()) << "the gate is still closed";
    std::ofstream(gate).put('\n');
    const std::vector<Record> world = session.Tick(200);
    ASSERT_FALSE(world.empty());
    EXPECT_EQ(world[0], ByteWriter().U8(253).U8(5).Bytes());
    EXPECT_EQ(CountHeader(world, 1), 6u);
    EXPECT_EQ(CountHeader(session.Tick(300), 253), 0u) << "the world is entered once";
    // Once open the gate lets a later entry (a warp, a channel change) in at once.
    EXPECT_FALSE(Answer(session, ByteWriter().U8(10).Bytes()).empty());
}
