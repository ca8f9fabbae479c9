// Buying in the item shop: the price, less the entry's discount, leaves the balance of the coin
// paid with, the item comes into the bag and the purchase is logged; each refusal is its server
// command.
#include "GameRecordsChat.h"
#include "SessionRequests.h"

#include <gtest/gtest.h>

using namespace protocolpeer;
using namespace protocolpeer::testing;

namespace
{
records::ItemShopLogEntry Purchase(uint32_t vnum, uint32_t count, int64_t price)
{
    return {"Hero", ItemShop::kPurchaseDate, "127.0.0.1", ItemShop::kPurchaseTime, vnum, count, price};
}

} // namespace

TEST(ItemShopTest, APurchaseTakesTheDiscountedPriceFromItsCoinAndIsLogged)
{
    PlayableSession session(0, 0, 13000);
    EnterAsHero(session);
    // Three blue potions (25, 20% off: 20 each) for mp coins: 300 - 60.
    const records::ItemShopLogEntry potions = Purchase(27004, 3, 60);
    EXPECT_EQ(Answer(session, ChatCommand("/ishop buy 2 3 2")),
              (std::vector<Record>{records::ItemSetNew(records::ItemAt(1, 4, 27004, 3)),
                                   records::ItemShopPurchase(1500, 240, potions)}));
    // The sword (500, dragon coins only) for dragon coins: two rows high, it passes the cells
    // under the sword and the armour in cells 0 and 1.
    const records::ItemShopLogEntry sword = Purchase(19, 1, 500);
    EXPECT_EQ(Answer(session, ChatCommand("/ishop buy 3 1 1")),
              (std::vector<Record>{records::ItemSetNew(records::ItemAt(1, 7, 19, 1)),
                                   records::ItemShopPurchase(1000, 240, sword)}));
    EXPECT_EQ(Answer(session, ChatCommand("/do_refresh_coin")), std::vector<Record>{records::ItemShopCoins(1000, 240)});
    EXPECT_EQ(Answer(session, ChatCommand("/ishop log")), std::vector<Record>{records::ItemShopLog({potions, sword})});
    // The 90-byte entry: id, buyer, date, time, address, vnum, count, price.
    const Record log = records::ItemShopLog({potions});
    ASSERT_EQ(log.size(), 8u + 90u);
    EXPECT_EQ(Record(log.begin() + 8 + 29, log.begin() + 8 + 48), ByteWriter().Raw("2023-11-14 22:13:20").Bytes());
    EXPECT_EQ(Record(log.begin() + 8 + 74, log.end()), ByteWriter().U32(27004).U32(3).I64(60).Bytes());

    // A new selection starts with the full balances and no purchases.
    Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    EXPECT_EQ(Answer(session, ChatCommand("/do_refresh_coin")), std::vector<Record>{records::ItemShopCoins(1500, 300)});
}

TEST(ItemShopTest, APurchaseBeyondTheBalanceOrOfTheWrongCoinOrOfNoEntryIsRefused)
{
    PlayableSession session(0, 0, 13000);
    EnterAsHero(session);
    const std::pair<const char*, const char*> cases[] = {
        {"/ishop buy 3 4 1", "ishop_buy_fail 0"},  // 2000 dragon coins of 1500
        {"/ishop buy 1 31 2", "ishop_buy_fail 1"}, // 310 mp coins of 300
        {"/ishop buy 3 1 2", "ishop_buy_fail 2"},  // dragon coins only
        {"/ishop buy 9 1 1", "ishop_buy_fail 9"},  // no such entry
        {"/ishop buy 1 0 1", "ishop_buy_fail 9"},   {"/ishop buy 1 201 1", "ishop_buy_fail 9"},
        {"/ishop buy 1 1 3", "ishop_buy_fail 9"},   {"/ishop buy 1 x 1", "ishop_buy_fail 9"},
        {"/ishop buy 1 1 1 1", "ishop_buy_fail 9"},
    };
    for (const auto& [command, refusal] : cases)
        EXPECT_EQ(Answer(session, ChatCommand(command)), std::vector<Record>{records::Chat(5, 0, refusal)}) << command;
    EXPECT_EQ(Answer(session, ChatCommand("/do_refresh_coin")), std::vector<Record>{records::ItemShopCoins(1500, 300)});
}
