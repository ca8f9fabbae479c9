// Buying from another player's offline shop: the purse pays, the sword comes into the bag, the
// shop loses it and its seller gains the price; every refusal is the shop's popup.
#include "GameRecordsOfflineshop.h"
#include "SessionRequests.h"

#include <gtest/gtest.h>

using namespace protocolpeer;
using namespace protocolpeer::testing;

namespace
{
constexpr uint32_t kSeller = 7;

// The length field counts the whole record: header 1, length 2, subheader 1, then the payload. A
// purchase carries 4 + 4 + 1 + 8 = 17 payload bytes, so its length is 21; a bare search has 4.
Record Request(uint8_t subheader, const std::vector<uint8_t>& payload = {})
{
    return ByteWriter().U8(119).U16(uint32_t(4 + payload.size())).U8(subheader).Raw(payload).Bytes();
}

// The buyer names the price it expects to pay, so a test can send one that differs from the
// shop's.
Record Buy(uint32_t seller, int64_t price, uint32_t item = OfflineshopMarket::kItemId)
{
    return Request(5, ByteWriter().U32(seller).U32(item).U8(0).I64(price).Bytes());
}

Record Popup(const char* message)
{
    return records::Offlineshop(17, ByteWriter().Text(message, 80).Bytes());
}

// The item count of a guest shop record (its shop head's +48, after the 6-byte head).
uint32_t ItemCount(const Record& shop)
{
    // Joins the two low bytes, low byte first, which is enough for counts below 65536. A record
    // too short for them makes at() throw.
    return uint32_t(shop.at(6 + 48)) | uint32_t(shop.at(6 + 49)) << 8;
}
} // namespace

TEST(OfflineshopMarketTest, APurchasePaysTheSellerAndEmptiesTheShop)
{
    PlayableSession session(0, 0, 13000);
    EnterAsHero(session);
    const std::vector<Record> shop = Answer(session, Request(3, ByteWriter().U32(kSeller).Bytes()));
    ASSERT_EQ(shop.size(), 1u);
    EXPECT_EQ(ItemCount(shop[0]), 1u);

    // A second purse, reset to the start money, makes the same payment to produce the expected
    // money record: 20000 - 15000 leaves 5000.
    Purse expected(PlayableSession::kHeroVid);
    expected.Reset();
    const records::Item sword = records::ItemAt(1, 4, 19, 1); // after the four start items
    // The comparison also fixes the order: payment, item, then the two shop records.
    EXPECT_EQ(Answer(session, Buy(kSeller, OfflineshopMarket::kItemPrice)),
              (std::vector<Record>{*expected.Pay(OfflineshopMarket::kItemPrice), records::ItemSetNew(sword),
                                   records::Offlineshop(5, ByteWriter().U32(OfflineshopMarket::kItemId).Bytes()),
                                   records::Offlineshop(23, ByteWriter().U32(OfflineshopMarket::kItemId).Bytes())}));
    EXPECT_EQ(session.Offlineshops().Earnings(kSeller), OfflineshopMarket::kItemPrice);
    EXPECT_EQ(session.Offlineshops().Earnings(kSeller + 1), 0);
    EXPECT_EQ(ItemCount(Answer(session, Request(3, ByteWriter().U32(kSeller).Bytes())).at(0)), 0u)
        << "the sold sword is gone from the shop";
}

TEST(OfflineshopMarketTest, APurchaseThePurseCannotPayOrAtAnotherPriceOrOfASoldItemIsRefused)
{
    PlayableSession session(0, 0, 13000);
    EnterAsHero(session);
    // The cases need this sale to succeed: it leaves 5000 in the purse and seller 7 without the
    // sword.
    ASSERT_EQ(Answer(session, Buy(kSeller, OfflineshopMarket::kItemPrice)).size(), 4u);
    struct Case
    {
        const char* what;
        Record request;
        Record answer;
    };
    // 20000 to start, 15000 paid: 5000 left.
    const Case cases[] = {
        {"the sold sword", Buy(kSeller, OfflineshopMarket::kItemPrice), Popup("This item is no longer for sale.")},
        {"an item the shop never held", Buy(kSeller + 1, OfflineshopMarket::kItemPrice, 42),
         Popup("This item is no longer for sale.")},
        {"another price", Buy(kSeller + 1, 1), Popup("The price of this item has changed.")},
        {"more than the purse holds", Buy(kSeller + 1, OfflineshopMarket::kItemPrice),
         Popup("You do not have enough money.")},
    };
    // The cases share one session. Seller 8 still has its sword, and a price of 1 is affordable,
    // so that refusal comes from the price alone.
    for (const Case& c : cases)
        EXPECT_EQ(Answer(session, c.request), std::vector<Record>{c.answer}) << c.what;
    EXPECT_EQ(session.Offlineshops().Earnings(kSeller + 1), 0);
}

TEST(OfflineshopMarketTest, TheSearchFindsTheSwordOnlyUntilItIsSold)
{
    PlayableSession session(0, 0, 13000);
    EnterAsHero(session);
    // Reads the low byte of the result count, after the 6-byte head. A byte ends at 255, so 999
    // can only mean there was not exactly one answer.
    const auto resultCount = [&session] {
        const std::vector<Record> results = Answer(session, Request(10));
        return results.size() == 1 ? uint32_t(results[0].at(6)) : 999u;
    };
    EXPECT_EQ(resultCount(), 1u);
    Answer(session, Buy(kSeller, OfflineshopMarket::kItemPrice));
    // With nothing left to find, the search still answers, with a count of 0.
    EXPECT_EQ(Answer(session, Request(10)), std::vector<Record>{records::Offlineshop(9, ByteWriter().U32(0).Bytes())});
}
