/*
 * Plays the offline shops and auctions, building each reply from fixed values and the few facts it
 * remembers. Answer checks the length, reads the sub-header and passes the request on; shop,
 * auction and purchase requests all carry the seller's id right after the head. Only Buy changes
 * anything: it marks the seller as sold and books the earnings, and SearchResults and OpenShop
 * then leave the sword out. Auctions keep no state, so they are rebuilt from constants at each
 * request.
 */
#include "OfflineshopMarket.h"

#include "ByteWriter.h"
#include "GameRecordsOfflineshop.h"
#include "RecordReader.h"

#include <cstdio>

namespace protocolpeer
{
namespace
{
using wire::ReadU32;

constexpr std::size_t kHeadSize = 4; // header, length, sub-header
constexpr uint8_t kOpenShop = 3;
constexpr uint8_t kBuyItem = 5;
constexpr uint8_t kRandomFill = 10;
constexpr uint8_t kOpenAuction = 20;
constexpr uint8_t kAuctionAddOffer = 25;
constexpr uint8_t kShopOpenGuest = 0;
constexpr uint8_t kRemoveItemGuest = 5;
constexpr uint8_t kSearchResult = 9;
constexpr uint8_t kSearchResultGone = 23;
constexpr uint8_t kAuctionOpen = 16;
constexpr uint8_t kPopupMessage = 17;
constexpr std::size_t kPopupSize = 80;
// 4 + 4 + 1 + 8 bytes after the head, which puts the price at offset 13 and makes the shortest
// purchase 21 bytes.
constexpr std::size_t kBuySize = kHeadSize + 17; // shop id, item id, flag, price
constexpr uint32_t kSwordVnum = 19;
constexpr int64_t kAuctionStartPrice = 5000;
constexpr int64_t kAuctionFirstBid = 6000;
constexpr int64_t kAuctionFirstBidTime = 1700000000;

int64_t ReadI64(const std::vector<uint8_t>& record, std::size_t at)
{
    // The low half comes first. Each half is widened before the shift, since shifting a 32-bit
    // value by 32 is undefined; halves of 1 and 2 give 2 * 2^32 + 1 = 8589934593.
    return int64_t(uint64_t(ReadU32(record, at)) | uint64_t(ReadU32(record, at + 4)) << 32);
}

records::OfflineItem Sword(uint32_t owner)
{
    records::OfflineItem sword;
    sword.id = OfflineshopMarket::kItemId;
    sword.window = 1;
    sword.count = 1;
    sword.vnum = kSwordVnum;
    sword.owner = owner;
    return sword;
}

// The auction of a seller: the sword from the start price, the first bid and any further one.
std::vector<uint8_t> AuctionOpen(uint32_t owner, const std::vector<int64_t>& bids)
{
    ByteWriter body;
    // The number of bids goes ahead of the offers and has to match how many the loop appends.
    body.Raw(records::AuctionBytes(Sword(owner), kAuctionStartPrice, "Owner", 90)).U32(uint32_t(bids.size())).I64(0);
    // Offers are numbered from 1 and lie one second apart, so with two bids the second is number 2
    // at 1700000001 and counts as the newer.
    for (std::size_t i = 0; i < bids.size(); ++i)
        body.Raw(records::AuctionOfferBytes(bids[i], uint32_t(i + 1), 2, "Bidder", kAuctionFirstBidTime + int64_t(i)));
    return records::Offlineshop(kAuctionOpen, body.Bytes());
}

std::vector<uint8_t> Popup(const char* message)
{
    return records::Offlineshop(kPopupMessage, ByteWriter().Text(message, kPopupSize).Bytes());
}
} // namespace

// Looks the seller up without inserting, so one who has sold nothing yields 0 and leaves no entry
// behind.
int64_t OfflineshopMarket::Earnings(uint32_t seller) const
{
    const auto found = m_earnings.find(seller);
    return found == m_earnings.end() ? 0 : found->second;
}

std::vector<OfflineshopMarket::Record> OfflineshopMarket::Answer(const Record& request)
{
    if (request.size() < kHeadSize)
        return {};
    const uint8_t subheader = request[3];
    // A search names no seller, so it is answered before the longer length is demanded.
    if (subheader == kRandomFill)
        return {SearchResults()};
    if (request.size() < kHeadSize + 4)
        return {};
    const uint32_t owner = ReadU32(request, kHeadSize);
    switch (subheader)
    {
    case kOpenShop: return OpenShop(owner);
    case kOpenAuction: return {AuctionOpen(owner, {kAuctionFirstBid})};
    // The new bid lives only in this reply: opening the auction again shows the first bid alone.
    // The amount is neither compared with earlier bids nor taken from the purse.
    case kAuctionAddOffer:
        // Auction id, amount: the auction comes back with it as the newest offer.
        if (request.size() >= kHeadSize + 12)
            return {AuctionOpen(owner, {kAuctionFirstBid, ReadI64(request, kHeadSize + 4)})};
        return {};
    case kBuyItem: return request.size() >= kBuySize ? Buy(request) : std::vector<Record>{};
    default: return {};
    }
}

// The search finds the sword in its seller's shop until it is sold.
OfflineshopMarket::Record OfflineshopMarket::SearchResults() const
{
    if (m_sold.count(kSearchSeller))
        return records::Offlineshop(kSearchResult, ByteWriter().U32(0).Bytes());
    return records::Offlineshop(kSearchResult, ByteWriter()
                                                   .U32(1)
                                                   .Raw(records::PricedItemBytes(Sword(kSearchSeller), kItemPrice, 0))
                                                   .U8(0)
                                                   .Text("Seller", 40)
                                                   .I32(90)
                                                   .Bytes());
}

// The shop's id is the seller's; a shop whose sword was sold opens empty.
std::vector<OfflineshopMarket::Record> OfflineshopMarket::OpenShop(uint32_t seller) const
{
    const bool sold = m_sold.count(seller) != 0;
    ByteWriter body;
    // The item count in the shop's info must agree with the body: 1 when the sword's record
    // follows, 0 when nothing does.
    body.Raw(records::ShopInfoBytes(seller, 60, "Corner", sold ? 0 : 1, 0, 0, 150));
    if (!sold)
        body.Raw(records::PricedItemBytes(Sword(seller), kItemPrice, 0));
    return {records::Offlineshop(kShopOpenGuest, body.Bytes())};
}

// Every refusal returns before the sold set, the earnings or the inventory are touched.
std::vector<OfflineshopMarket::Record> OfflineshopMarket::Buy(const Record& request)
{
    const uint32_t seller = ReadU32(request, kHeadSize);
    const uint32_t itemId = ReadU32(request, kHeadSize + 4);
    const int64_t price = ReadI64(request, kHeadSize + 9);
    // All sellers offer the same item id, so the seller's id is what tells one sold sword from
    // another.
    if (itemId != kItemId || m_sold.count(seller))
        return {Popup("This item is no longer for sale.")};
    // The price the client saw must match exactly; 14999 and 15001 are both refused.
    if (price != kItemPrice)
    {
        std::fprintf(stderr, "protocolpeer: an offline-shop purchase at %lld instead of %lld is refused\n",
                     static_cast<long long>(price), static_cast<long long>(kItemPrice));
        return {Popup("The price of this item has changed.")};
    }
    // Paying is the last step that can refuse, so the sale is recorded only once the purse has
    // given its record.
    const std::optional<Record> paid = m_purse.Pay(kItemPrice);
    if (!paid)
        return {Popup("You do not have enough money.")};
    m_sold.insert(seller);
    // A seller's entry starts at 0, and as the sold check blocks a second purchase it ends at
    // 15000.
    m_earnings[seller] += kItemPrice;
    return {*paid, records::ItemSetNew(m_inventory.place(kSwordVnum, 1)),
            records::Offlineshop(kRemoveItemGuest, ByteWriter().U32(itemId).Bytes()),
            records::Offlineshop(kSearchResultGone, ByteWriter().U32(itemId).Bytes())};
}
} // namespace protocolpeer
