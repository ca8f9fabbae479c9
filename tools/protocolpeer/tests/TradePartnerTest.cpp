// The peer's trading partner: the trade records it answers the player's trade requests with, and
// what a finished or cancelled trade does to the player's inventory.
#include "TradePartner.h"

#include "ByteWriter.h"
#include "GameRecordsPoints.h"
#include "GameRecordsTrade.h"
#include "PlayableSession.h"
#include "SessionRequests.h"

#include <gtest/gtest.h>

#include <map>

using namespace protocolpeer;

namespace
{
using Record = TradePartner::Record;

// The player's request: header, sub-header, argument, place, window, cell, any-place flag.
Record Request(uint8_t subheader, uint64_t argument = 0, uint8_t place = 0, uint8_t window = 1, uint16_t cell = 0xFFFF,
               bool anyPlace = false)
{
    // The record is 15 bytes long: 1 + 1 + 8 + 1 + 1 + 2 + 1. The defaults let a request that
    // needs only a sub-header or an argument leave out the item fields.
    return ByteWriter().U8(27).U8(subheader).U64(argument).U8(place).U8(window).U16(cell).U8(anyPlace ? 1 : 0).Bytes();
}

// Leaves the other fields at their defaults, so a record built from this item matches only if the
// partner adds nothing beyond cell, vnum and count.
records::Item Held(uint16_t cell, uint32_t vnum, uint32_t count)
{
    records::Item item;
    item.cell = cell;
    item.vnum = vnum;
    item.count = count;
    return item;
}

// An inventory of a few cells that writes down what the trade empties and fills.
struct FakeInventory
{
    // Cell 1 is left empty on purpose; a test offers it to see the offer refused.
    std::map<uint16_t, records::Item> cells{{0, Held(0, 19, 1)}, {2, Held(2, 27001, 50)}};
    // Taking and placing are only logged and cells stays as it is, so an item already traded away
    // can still be looked up in a later trade.
    std::vector<uint16_t> taken;
    std::vector<records::Item> placed;

    // The three functions keep a pointer to this object, so it must stay in place for as long as a
    // partner holds the view.
    InventoryView View()
    {
        return {[this](uint8_t window, uint16_t cell) -> std::optional<records::Item> {
                    const auto found = cells.find(cell);
                    // The map knows cells only by number, so the window is checked here: cell 0 of
                    // window 2 finds an entry but still counts as empty.
                    if (window != 1 || found == cells.end())
                        return std::nullopt;
                    return found->second;
                },
                [this](uint32_t vnum, uint32_t count) {
                    // Received items land in cell 7 whatever they are, which is the cell the
                    // accept test expects.
                    placed.push_back(Held(7, vnum, count));
                    return placed.back();
                },
                [this](uint8_t window, uint16_t cell) {
                    taken.push_back(cell);
                    return records::ItemSetNew(Held(cell, 0, 0));
                }};
    }
};

// The cell field carries the place in the trade window here, and the vnum stays 0 because Exchange
// gets it as an argument of its own.
records::Item AtPlace(uint8_t place, uint32_t count)
{
    return Held(place, 0, count);
}

class TradePartnerTest : public ::testing::Test
{
protected:
    // Members are built in the order they are declared. The partner comes last because its
    // constructor needs the inventory's view and the purse.
    FakeInventory m_inventory;
    Purse m_purse{PlayableSession::kHeroVid};
    TradePartner m_partner{m_inventory.View(), m_purse};

    // Opening is a request with sub-header 0 and the partner's vid as its argument. A successful
    // one returns two records, which several tests count to tell whether a trade started.
    std::vector<Record> Open() { return m_partner.Answer(Request(0, TradePartner::kVid)); }
};
} // namespace

TEST_F(TradePartnerTest, ARequestNamingThePartnerOpensTheTradeWithItsOffer)
{
    records::Item offer = AtPlace(0, TradePartner::kOfferCount);
    EXPECT_EQ(Open(), (std::vector<Record>{records::Exchange(0, false, TradePartner::kVid),
                                           records::Exchange(1, false, TradePartner::kOfferVnum, offer)}));
    // A second request while the trade is open is refused.
    EXPECT_TRUE(Open().empty());
}

TEST_F(TradePartnerTest, RequestsOutsideATradeOrNamingAnotherCharacterAreRefused)
{
    EXPECT_TRUE(m_partner.Answer(Request(0, 2000)).empty());
    // Covers offering an item, offering money, accepting and cancelling, all with no trade open.
    // The item fields name cell 2, which is filled, so the refusal cannot come from an empty cell.
    for (uint8_t subheader : {1, 3, 4, 5})
        EXPECT_TRUE(m_partner.Answer(Request(subheader, 100, 0, 1, 2)).empty()) << int(subheader);
    // Cut short: no request at all.
    EXPECT_TRUE(m_partner.Answer(ByteWriter().U8(27).U8(0).U32(TradePartner::kVid).Bytes()).empty());
    EXPECT_TRUE(m_inventory.taken.empty());
}

// One trade stays open through the whole table, so the cases cannot be reordered freely.
TEST_F(TradePartnerTest, ThePlayersItemsAndMoneyComeBackAsThePlayersSide)
{
    Open();
    struct Case
    {
        const char* what;
        Record request;
        std::vector<Record> answer;
    };
    // The first case puts cell 2 on place 5, which is why offering that cell again or using that
    // place again is refused. Cell 0 is refused twice before the any-place case, so it is still
    // free there. It goes to place 0, although the partner's own offer sits on its place 0: the
    // two sides count their places separately.
    const std::vector<Case> cases = {
        {"cell 2 on place 5", Request(1, 0, 5, 1, 2), {records::Exchange(1, true, 27001, AtPlace(5, 50))}},
        {"the same cell again", Request(1, 0, 6, 1, 2), {}},
        {"an empty cell", Request(1, 0, 6, 1, 1), {}},
        {"another window", Request(1, 0, 6, 2, 0), {}},
        {"a taken place", Request(1, 0, 5, 1, 0), {}},
        {"a place beyond the window", Request(1, 0, TradePartner::kPlaces, 1, 0), {}},
        {"any place: the first free one",
         Request(1, 0, 0xFF, 1, 0, true),
         {records::Exchange(1, true, 19, AtPlace(0, 1))}},
        {"money", Request(3, 5000), {records::Exchange(3, true, 5000)}},
        {"all the money", Request(3, Purse::kStartMoney), {records::Exchange(3, true, Purse::kStartMoney)}},
        {"money beyond the purse", Request(3, Purse::kStartMoney + 1), {}},
        {"money beyond any sum", Request(3, 7000000000000000000ull * 2), {}},
    };
    // The money cases test both sides of the limit: exactly kStartMoney is accepted and one more
    // is refused. The last sum, 14000000000000000000, fits an unsigned 64-bit number but would
    // turn negative in a signed one, so it must be refused before any such conversion matters.
    for (const Case& c : cases)
        EXPECT_EQ(m_partner.Answer(c.request), c.answer) << c.what;
}

TEST_F(TradePartnerTest, AcceptingFinishesTheTradeAndMovesTheItems)
{
    Open();
    m_partner.Answer(Request(1, 0, 3, 1, 2));
    const std::vector<Record> done = m_partner.Answer(Request(4));
    const records::Item received = Held(7, TradePartner::kOfferVnum, TradePartner::kOfferCount);
    // The order is fixed: both sides accept, the given cell is emptied, the received item is set,
    // and the closing record comes last.
    EXPECT_EQ(done, (std::vector<Record>{records::Exchange(4, true, 1), records::Exchange(4, false, 1),
                                         records::ItemSetNew(Held(2, 0, 0)), records::ItemSetNew(received),
                                         records::Exchange(5, false, 0)}));
    EXPECT_EQ(m_inventory.taken, std::vector<uint16_t>{2});
    // The trade is over: a further accept is refused and a new trade starts empty.
    EXPECT_TRUE(m_partner.Answer(Request(4)).empty());
    EXPECT_EQ(Open().size(), 2u);
    // Nothing was offered in this second trade. Had the first offer been kept, cell 2 would be
    // logged as taken a second time, since the fake inventory still holds it.
    m_partner.Answer(Request(4));
    EXPECT_EQ(m_inventory.taken, std::vector<uint16_t>{2});
}

TEST_F(TradePartnerTest, TheOfferedMoneyLeavesThePurseWhenTheTradeIsDone)
{
    Open();
    m_partner.Answer(Request(3, 9000));
    // The last sum offered is the one paid.
    m_partner.Answer(Request(3, 1500));
    // A new sum replaces the old one. If the offers added up, the purse would lose 10500 instead
    // of 1500.
    const std::vector<Record> done = m_partner.Answer(Request(4));
    const Record paid =
        records::PointChange(PlayableSession::kHeroVid, Purse::kMoneyPoint, -1500, Purse::kStartMoney - 1500);
    // Guards the access to done[2] below. The money record stands between the two accept records
    // and the rest.
    ASSERT_EQ(done.size(), 5u);
    EXPECT_EQ(done[2], paid);
    EXPECT_EQ(m_purse.Money(), Purse::kStartMoney - 1500);
    // A cancelled trade pays nothing.
    Open();
    m_partner.Answer(Request(3, 100));
    m_partner.Answer(Request(5));
    EXPECT_EQ(m_purse.Money(), Purse::kStartMoney - 1500);
}

TEST_F(TradePartnerTest, CancellingEndsTheTradeWithNothingMoved)
{
    Open();
    m_partner.Answer(Request(1, 0, 0, 1, 0));
    EXPECT_EQ(m_partner.Answer(Request(5)), std::vector<Record>{records::Exchange(5, false, 0)});
    EXPECT_TRUE(m_inventory.taken.empty());
    // The partner's offer must not arrive either; a cancelled trade moves nothing in both
    // directions.
    EXPECT_TRUE(m_inventory.placed.empty());
    EXPECT_TRUE(m_partner.Answer(Request(5)).empty());
}

TEST_F(TradePartnerTest, ClosingEndsAnOpenTradeWithNothingMovedAndANewOneMayStart)
{
    // Close can be called at any time and sends nothing without a trade. With one open it gives
    // the same closing record as a cancel request.
    EXPECT_TRUE(m_partner.Close().empty()) << "no trade is open";
    Open();
    m_partner.Answer(Request(1, 0, 0, 1, 2));
    EXPECT_EQ(m_partner.Close(), std::vector<Record>{records::Exchange(5, false, 0)});
    EXPECT_FALSE(m_partner.IsOpen());
    EXPECT_TRUE(m_inventory.taken.empty());
    EXPECT_TRUE(m_inventory.placed.empty());
    EXPECT_EQ(Open().size(), 2u);
}

// A trade left open when the client went away (a restart of the client, or back to the
// selection) does not refuse the next one: a new entry into the world starts without it.
TEST(TradePartnerSessionTest, ANewEntryIntoTheWorldDropsATradeLeftOpen)
{
    PlayableSession session(0, 0, 13000);
    protocolpeer::testing::EnterAsHero(session);
    const Record start = Request(0, TradePartner::kVid);
    bool closed = false;
    ASSERT_EQ(session.Answer(start, &closed).size(), 2u);
    protocolpeer::testing::EnterAsHero(session);
    // A trade still open would refuse this request with an empty answer, so two records show that
    // the second entry dropped the old one.
    EXPECT_EQ(session.Answer(start, &closed).size(), 2u);
    const std::vector<Record> done = session.Answer(Request(4), &closed);
    // Must hold before front() is called, which has no meaning on an empty vector.
    ASSERT_FALSE(done.empty());
    EXPECT_EQ(done.front(), records::Exchange(4, true, 1));
}
