// The offline-shop record of the game phase: each sub-header's body reaches the shop state and
// its board, lists are checked against the record before anything is read, and the record is
// always taken whole.
#include "RecordFeedFixture.h"

#include "GameRecordsOfflineshop.h"
#include "gamedata/PythonZubrakShop.h"

namespace rec = protocolpeer::records;
using protocolpeer::ByteWriter;

namespace
{
// Joins a real shop state to two recording boards. The tests feed records and then look for the
// resulting script calls in each board's text, which also shows which of the two boards a record
// went to.
class OfflineshopReceiver : public RecordFeedFixture
{
protected:
    void SetUp() override
    {
        RecordFeedFixture::SetUp();
        m_shops = std::make_unique<CPythonZubrakShop>();
        m_shops->SetBusinessBoard(m_business.Object());
        m_shops->SetSearchShopBoard(m_search.Object());
    }

    void TearDown() override
    {
        // The shop lets go of the boards before it is destroyed, and both happen before the base
        // fixture is torn down, the reverse of SetUp.
        m_shops->ReleaseScriptObjects();
        m_shops.reset();
        RecordFeedFixture::TearDown();
    }

    // Only the id varies. The other fields hold fixed values, some of them negative, so a test can
    // look for one of them, such as the transmutation 901, in the recorded calls.
    static rec::OfflineItem Item(uint32_t id)
    {
        rec::OfflineItem item;
        item.id = id;
        item.window = 1;
        item.cell = 12;
        item.count = 2;
        item.vnum = 19;
        item.socket0 = -5;
        item.attrType0 = 3;
        item.attrValue0 = -40;
        item.owner = 77;
        item.transmutation = 901;
        return item;
    }

    static std::vector<uint8_t> U32(uint32_t value) { return ByteWriter().U32(value).Bytes(); }

    // The recorders are declared before the shop state, so they outlive it even where TearDown has
    // not reset it.
    ScriptRecorder m_business;
    ScriptRecorder m_search;
    std::unique_ptr<CPythonZubrakShop> m_shops;
};
} // namespace

TEST_F(OfflineshopReceiver, AShopOpensWithItsPricedItems)
{
    const std::vector<uint8_t> record = rec::Offlineshop(
        0, JoinRecords({rec::ShopInfoBytes(5, 3600, "Corner", 2, 1, 2, 0), rec::PricedItemBytes(Item(1), 1000, 900),
                        rec::PricedItemBytes(Item(2), 2000, 1800)}));
    // 6 bytes come before the body, the shop's head takes 76 and each priced item 88, which makes
    // 258. A wrong size here points to the record builder and not to the receiver.
    ASSERT_EQ(record.size(), 6u + 76 + 2 * 88);
    ASSERT_TRUE(Feed(record));
    const std::string calls = m_search.Calls();
    EXPECT_NE(calls.find("'OpenShopGuest'"), std::string::npos) << calls;
    EXPECT_NE(calls.find("'name': 'Corner'"), std::string::npos) << calls;
    EXPECT_NE(calls.find("'price': 2000"), std::string::npos) << calls;
    EXPECT_NE(calls.find("'transmutation': 901"), std::string::npos) << calls;
}

TEST_F(OfflineshopReceiver, AnEmptyShopReadsOnlyItsHead)
{
    // With an item count of 0 the head alone, 82 bytes in all, is a complete record; the same
    // length is refused further down when the head announces 3 items.
    ASSERT_TRUE(Feed(rec::Offlineshop(0, rec::ShopInfoBytes(5, 1, "Empty", 0, 0, 0, 0))));
    EXPECT_NE(m_search.Calls().find("'items': []"), std::string::npos) << m_search.Calls();
}

TEST_F(OfflineshopReceiver, SmallRecordsReachTheirBoardMethods)
{
    // Twelve records in one feed: each must be taken at its exact length, or the next one would be
    // read from the wrong place. The price of 5000000000 does not fit in 32 bits, so a shortened
    // read would show in the call.
    ASSERT_TRUE(Feed(JoinRecords({
        rec::Offlineshop(2, {}),
        rec::Offlineshop(3, U32(5)),
        rec::Offlineshop(4, U32(6)),
        rec::Offlineshop(5, U32(7)),
        rec::Offlineshop(6, ByteWriter().U32(8).I64(5'000'000'000LL).Bytes()),
        rec::Offlineshop(11, U32(9)),
        rec::Offlineshop(15, {}),
        rec::Offlineshop(17, ByteWriter().Text("Sold out", 80).Bytes()),
        rec::Offlineshop(20, ByteWriter().U32(1).U32(2).U32(3).U32(4).Bytes()),
        rec::Offlineshop(22, ByteWriter().U64(123).Bytes()),
        rec::Offlineshop(23, U32(10)),
        rec::Offlineshop(19, U32(4444)),
    })));
    const std::string business = m_business.Calls();
    // The four numbers of sub-header 20 come in the order safebox, offers, auction, notification,
    // so 2 belongs to the offers and 3 to the auction. Calls are searched for one by one; their
    // order is not checked.
    for (const char* call :
         {"('OpenShopOwnerEmpty',)", "('ShopOwnerRemoveItem', 6)", "('ShopOwnerEditItem', 8, {'price': 5000000000})",
          "('SafeboxRemoveItem', 9)", "('OpenCreateAuctionQuestion',)", "('ServerPopupMessage', 'Sold out')",
          "('SetSafeboxCounter', 1)", "('SetAuctionCounter', 3)", "('SetOffersCounter', 2)",
          "('SetNotificationCounter', 4)", "('SetPriceAverage', 123)"})
        EXPECT_NE(business.find(call), std::string::npos) << call << " in " << business;
    const std::string search = m_search.Calls();
    // Sub-headers 3, 5 and 23 act on the search board, not on the business board.
    for (const char* call :
         {"('ShopExpiredGuesting', 5)", "('ShopGuestRemoveItem', 7)", "('DeleteSearchResultItem', 10)"})
        EXPECT_NE(search.find(call), std::string::npos) << call << " in " << search;
}

TEST_F(OfflineshopReceiver, ListsAndAuctionsReadTheirElements)
{
    // The count does not stand at the same place in each list: sub-header 10 has a 64-bit amount
    // before it, 21 starts with it, and 14 has it after the auction, with the 64-bit average price
    // between the count and the offers.
    ASSERT_TRUE(Feed(JoinRecords({
        rec::Offlineshop(10, JoinRecords({ByteWriter().I64(-1).U32(1).Bytes(), rec::OfflineItemBytes(Item(3))})),
        rec::Offlineshop(21, JoinRecords({U32(1), rec::NotificationBytes(4, 1, 2, "Bob", "{} bought", 99, true)})),
        rec::Offlineshop(14,
                         JoinRecords({rec::AuctionBytes(Item(5), 700, "Ann", 60), U32(1), ByteWriter().I64(650).Bytes(),
                                      rec::AuctionOfferBytes(710, 1, 2, "Carl", 100)})),
    })));
    const std::string business = m_business.Calls();
    // The amount sent as -1 reaches the script as an unsigned 64-bit number, hence 2^64 - 1.
    EXPECT_NE(business.find("('SetupSafebox', 18446744073709551615"), std::string::npos) << business;
    EXPECT_NE(business.find("'who': 'Bob'"), std::string::npos) << business;
    EXPECT_NE(business.find("'SetupAcutionOwner'"), std::string::npos) << business;
    EXPECT_NE(business.find("'buyername': 'Carl'"), std::string::npos) << business;
    EXPECT_NE(business.find("'price': 700, 'duration': 60"), std::string::npos) << business;
    EXPECT_NE(business.find("'priceavg': 650"), std::string::npos) << business;
}

TEST_F(OfflineshopReceiver, CountsBeyondTheRecordAndUnknownSubHeadersAreRefusedWhole)
{
    ::testing::internal::CaptureStderr();
    // Sub-header 8 announces 4294967295 elements and carries none; multiplied by an element size
    // in 32 bits, such a count could wrap and seem to fit. The shop announces 3 items, which would
    // need 346 bytes, but has 82. The last record is valid and shows that reading goes on after
    // the refusals, which do not make the feed fail.
    ASSERT_TRUE(Feed(JoinRecords({
        rec::Offlineshop(8, U32(0xFFFFFFFFu)),
        rec::Offlineshop(0, rec::ShopInfoBytes(5, 1, "Liar", 3, 0, 0, 0)),
        rec::Offlineshop(24, {}),
        rec::Offlineshop(12, ByteWriter().Zeros(10).Bytes()),
        rec::Offlineshop(23, U32(10)),
    })));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("sub-header 8 record of 10 bytes is too short"), std::string::npos) << log;
    EXPECT_NE(log.find("sub-header 0 record of 82 bytes is too short"), std::string::npos) << log;
    EXPECT_NE(log.find("UNKNOWN OFFLINESHOP SUBHEADER : 24 "), std::string::npos) << log;
    EXPECT_NE(log.find("sub-header 12 record of 16 bytes is too short"), std::string::npos) << log;
    // Nothing of a refused record may reach a board, not even a shop head that was complete by
    // itself.
    EXPECT_EQ(m_business.Calls(), "[]");
    EXPECT_EQ(m_search.Calls(), "[('DeleteSearchResultItem', 10)]") << "the next record is read at its start";
}

TEST_F(OfflineshopReceiver, EveryRecordActsTheSameOneByteAtATime)
{
    // These sub-headers are not accepted anywhere above: 12 appeared only as a record cut short,
    // the others not at all. Sub-headers 9 and 13 carry empty lists.
    const std::vector<uint8_t> records = JoinRecords({
        rec::Offlineshop(
            1, JoinRecords({rec::ShopInfoBytes(5, 1, "Mine", 1, 3, 4, 1), rec::PricedItemBytes(Item(1), 1, 1)})),
        rec::Offlineshop(7, ByteWriter().U32(8).I64(9).Bytes()),
        rec::Offlineshop(9, JoinRecords({U32(0)})),
        rec::Offlineshop(13, JoinRecords({U32(0)})),
        rec::Offlineshop(
            16, JoinRecords({rec::AuctionBytes(Item(5), 700, "Ann", 60), U32(0), ByteWriter().I64(1).Bytes()})),
        rec::Offlineshop(12, rec::OfflineItemBytes(Item(2))),
    });
    ASSERT_TRUE(Feed(records));
    const std::string business = m_business.Calls();
    const std::string search = m_search.Calls();
    // Without this the second feed's calls would be added to the first's and the comparison would
    // fail.
    m_business.Forget();
    m_search.Forget();
    ASSERT_TRUE(FeedByteByByte(records));
    EXPECT_EQ(m_business.Calls(), business);
    EXPECT_EQ(m_search.Calls(), search);
    // Two empty recordings would also be equal, so each board must have received at least one
    // call.
    EXPECT_NE(business, "[]");
    EXPECT_NE(search, "[]");
}
