// Game phase receiver of the offline shops, auctions and the shop search (header 214).
#include "net/PythonNetworkStream.h"
#include "net/PacketOfflineshop.h"

#include "base/LogFile.h"
#include "gamedata/PythonZubrakShop.h"
#include "net/RecordReader.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
// count elements read in one piece; false (nothing read) when the record does not hold them all.
template <typename T>
bool ReadElements(CRecordReader& reader, uint32_t count, std::vector<T>& elements)
{
    // Dividing the bytes left, rather than multiplying the count, keeps a huge count from
    // overflowing: with 10 bytes left and 4-byte elements 10 / 4 = 2, so a count of 3 is refused.
    // The check comes before the resize, so a false count never causes a large allocation. A count
    // of 0 passes and gives an empty vector.
    if (reader.Remaining() / sizeof(T) < count)
        return false;
    elements.resize(count);
    for (T& element : elements)
        if (!reader.Read(&element))
            return false;
    return true;
}

// A list record: a 32-bit count, then the elements.
template <typename T>
bool ReadCountedList(CRecordReader& reader, std::vector<T>& elements)
{
    uint32_t count = 0;
    // The count is only used once its own read has succeeded; a record too short for it leaves the
    // vector as it was.
    return reader.Read(&count) && ReadElements(reader, count, elements);
}

// Turns the packed wire auction into the one the shop code keeps. The name copy takes the size of
// the destination, so the wire field must be at least that long.
TOfflineshopAuction AuctionFromWire(const TPacketGCOfflineshopAuction& wire)
{
    TOfflineshopAuction auction{};
    auction.sale = wire.sale;
    std::memcpy(auction.ownerName, wire.ownerName, sizeof(auction.ownerName));
    auction.duration = wire.duration;
    return auction;
}

// Reads a fixed head that carries the offer count, then that many offers. The auction and the
// average price are written only after both reads succeed, so on false those two outputs are
// unchanged.
bool ReadAuctionOpen(CRecordReader& reader, TOfflineshopAuction* auction, std::vector<TOfflineshopAuctionOffer>& offers,
                     int64_t* priceAverage)
{
    TPacketGCOfflineshopAuctionOpen head{};
    if (!reader.Read(&head) || !ReadElements(reader, head.offerCount, offers))
        return false;
    *auction = AuctionFromWire(head.auction);
    *priceAverage = head.priceAverage;
    return true;
}
} // namespace

bool CPythonNetworkStream::RecvOfflineshopPacket()
{
    TPacketGCOfflineshop head{};
    // A peek leaves the header in the buffer, because the Recv below takes header and body
    // together as one record.
    if (!Peek(sizeof(head), &head))
        return false;
    // The framing has checked the size against the buffer; the whole record is taken, so a
    // record longer than its sub-header's layout never leaves bytes behind.
    std::vector<uint8_t> record(std::max<std::size_t>(head.size, sizeof(head)));
    if (!Recv(static_cast<int>(record.size()), record.data()))
        return false;
    // The record is at least as long as the header, so this subtraction cannot wrap. A record of
    // exactly header size gives a reader with 0 bytes, which is enough for the sub-headers that
    // have no body.
    CRecordReader reader(record.data() + sizeof(head), record.size() - sizeof(head));
    // The record has already left the buffer here, so a refused one does not shift the start of
    // the next packet.
    if (!ReadOfflineshopRecord(head.subheader, reader))
    {
        // Values above this bound get no length message; an unknown sub-header has already been
        // logged by the default case of ReadOfflineshopRecord. A new sub-header numbered above it
        // needs the bound moved, or its short records fail without a log line.
        if (head.subheader <= OFFLINESHOP_SUBHEADER_GC_DELETE_SEARCH_RESULT)
            TraceError("CPythonNetworkStream::RecvOfflineshopPacket - sub-header %d record of %zu bytes is too short",
                       head.subheader, record.size());
        return false;
    }
    return true;
}

// Decodes the body and hands it to the shop object. A case finishes its reads before it calls the
// shops, so a record that is too short changes nothing there. Without a shop object the body is
// still checked and the result is still true; false means a short body or an unknown sub-header.
// Bytes beyond the layout are ignored.
bool CPythonNetworkStream::ReadOfflineshopRecord(uint8_t subheader, CRecordReader& reader)
{
    CPythonZubrakShop* shops = CPythonZubrakShop::InstancePtr();
    switch (subheader)
    {
    // Guest and owner views share one layout, the shop info followed by shop.itemCount items; only
    // the call at the end differs.
    case OFFLINESHOP_SUBHEADER_GC_SHOP_OPEN_GUEST:
    case OFFLINESHOP_SUBHEADER_GC_SHOP_OPEN_OWNER: {
        TOfflineshopShopInfo shop;
        std::vector<TOfflineshopListedItem> items;
        // itemCount is valid only after the first read, so the order of the two conditions
        // matters.
        if (!reader.Read(&shop) || !ReadElements(reader, shop.itemCount, items))
            return false;
        if (shops && subheader == OFFLINESHOP_SUBHEADER_GC_SHOP_OPEN_GUEST)
            shops->OpenShopGuest(shop, items);
        else if (shops)
            shops->OpenShopOwner(shop, items);
        return true;
    }
    case OFFLINESHOP_SUBHEADER_GC_SHOP_OPEN_OWNER_EMPTY:
        if (shops)
            shops->OpenShopOwnerEmpty();
        return true;
    // These six carry nothing but a 32-bit id. A sub-header added to this group also needs a case
    // in ApplyOfflineshopId, whose default drops the id silently.
    case OFFLINESHOP_SUBHEADER_GC_SHOP_EXPIRED_GUESTING:
    case OFFLINESHOP_SUBHEADER_GC_SHOP_REMOVE_ITEM_OWNER:
    case OFFLINESHOP_SUBHEADER_GC_SHOP_REMOVE_ITEM_GUEST:
    case OFFLINESHOP_SUBHEADER_GC_SAFEBOX_REMOVE_ITEM:
    case OFFLINESHOP_SUBHEADER_GC_REMOVE_SHOP_ENTITY:
    case OFFLINESHOP_SUBHEADER_GC_DELETE_SEARCH_RESULT: {
        uint32_t id = 0;
        if (!reader.Read(&id))
            return false;
        if (shops)
            ApplyOfflineshopId(*shops, subheader, id);
        return true;
    }
    // Both views get the same item id and new price; the sub-header decides which view is edited.
    case OFFLINESHOP_SUBHEADER_GC_SHOP_EDIT_ITEM_OWNER:
    case OFFLINESHOP_SUBHEADER_GC_SHOP_EDIT_ITEM_GUEST: {
        TPacketGCOfflineshopItemPrice edit{};
        if (!reader.Read(&edit))
            return false;
        if (shops && subheader == OFFLINESHOP_SUBHEADER_GC_SHOP_EDIT_ITEM_OWNER)
            shops->ShopOwnerEditItem(edit.itemId, edit.price);
        else if (shops)
            shops->ShopGuestEditItem(edit.itemId, edit.price);
        return true;
    }
    case OFFLINESHOP_SUBHEADER_GC_OFFER_LIST: {
        std::vector<TOfflineshopOffer> offers;
        // A count of 0 is a valid record: the empty list still goes to SetOffers, so it is not
        // mistaken for a failed read.
        if (!ReadCountedList(reader, offers))
            return false;
        if (shops)
            shops->SetOffers(offers);
        return true;
    }
    case OFFLINESHOP_SUBHEADER_GC_SEARCH_RESULT: {
        std::vector<TOfflineshopSearchResult> results;
        if (!ReadCountedList(reader, results))
            return false;
        if (shops)
            shops->SetSearchResultItems(results);
        return true;
    }
    // Unlike the counted lists, the item count here sits in a fixed head together with the money,
    // so ReadElements is called directly.
    case OFFLINESHOP_SUBHEADER_GC_SAFEBOX_REFRESH: {
        TPacketGCOfflineshopSafebox safebox;
        std::vector<TOfflineshopItem> items;
        if (!reader.Read(&safebox) || !ReadElements(reader, safebox.itemCount, items))
            return false;
        if (shops)
            shops->SetupSafebox(static_cast<uint64_t>(safebox.money), items);
        return true;
    }
    case OFFLINESHOP_SUBHEADER_GC_SAFEBOX_ADD_ITEM: {
        TOfflineshopItem item{};
        if (!reader.Read(&item))
            return false;
        if (shops)
            shops->SafeboxAddItem(item);
        return true;
    }
    case OFFLINESHOP_SUBHEADER_GC_AUCTION_LIST: {
        std::vector<TOfflineshopAuctionListEntry> auctions;
        if (!ReadCountedList(reader, auctions))
            return false;
        if (shops)
            shops->SetAuctionList(auctions);
        return true;
    }
    // The player's own auction and another's arrive in the same layout; ReadAuctionOpen decodes
    // both and the sub-header picks the window.
    case OFFLINESHOP_SUBHEADER_GC_MY_AUCTION_OPEN:
    case OFFLINESHOP_SUBHEADER_GC_AUCTION_OPEN: {
        TOfflineshopAuction auction;
        std::vector<TOfflineshopAuctionOffer> offers;
        int64_t priceAverage = 0;
        if (!ReadAuctionOpen(reader, &auction, offers, &priceAverage))
            return false;
        if (shops && subheader == OFFLINESHOP_SUBHEADER_GC_MY_AUCTION_OPEN)
            shops->OpenMyAuction(auction, offers, priceAverage);
        else if (shops)
            shops->OpenAuctionGuest(auction, offers, priceAverage);
        return true;
    }
    case OFFLINESHOP_SUBHEADER_GC_AUCTION_CREATE_QUESTION:
        if (shops)
            shops->OpenCreateAuctionQuestion();
        return true;
    case OFFLINESHOP_SUBHEADER_GC_POPUP_MESSAGE: {
        char message[OFFLINESHOP_POPUP_MESSAGE_LEN];
        // The pointer is to the whole array, not to its first char, so the read takes the full
        // fixed-length field and a shorter body is refused.
        if (!reader.Read(&message))
            return false;
        if (shops)
            shops->ServerPopupMessage(ReadTextField(message));
        return true;
    }
    case OFFLINESHOP_SUBHEADER_GC_INSERT_SHOP_ENTITY: {
        TPacketGCOfflineshopShopEntity entity{};
        if (!reader.Read(&entity))
            return false;
        if (shops)
            shops->InsertShopEntity(entity.vid, ReadTextField(entity.name), entity.kind, entity.x, entity.y,
                                    static_cast<int32_t>(entity.skin));
        return true;
    }
    case OFFLINESHOP_SUBHEADER_GC_COUNTERS: {
        TPacketGCOfflineshopCounters counters{};
        if (!reader.Read(&counters))
            return false;
        if (shops)
            shops->SetBoardCounters(counters.safebox, counters.auctions, counters.offers, counters.notifications);
        return true;
    }
    case OFFLINESHOP_SUBHEADER_GC_NOTIFICATION_LIST: {
        std::vector<TOfflineshopNotification> notifications;
        if (!ReadCountedList(reader, notifications))
            return false;
        if (shops)
            shops->SetNotifications(notifications);
        return true;
    }
    // The price is unsigned on the wire and signed for the shops; amounts up to 2^63 - 1 keep
    // their value through the cast.
    case OFFLINESHOP_SUBHEADER_GC_PRICE_AVERAGE: {
        uint64_t price = 0;
        if (!reader.Read(&price))
            return false;
        if (shops)
            shops->SetPriceAverage(static_cast<int64_t>(price));
        return true;
    }
    default: TraceError("UNKNOWN OFFLINESHOP SUBHEADER : %d ", subheader); return false;
    }
}

// Second half of the id-only records: the caller has read the id and checked the shop object,
// which is why this takes a reference.
void CPythonNetworkStream::ApplyOfflineshopId(CPythonZubrakShop& shops, uint8_t subheader, uint32_t id)
{
    switch (subheader)
    {
    case OFFLINESHOP_SUBHEADER_GC_SHOP_EXPIRED_GUESTING: shops.ShopExpiredGuesting(id); break;
    // Owner and guest removal go through one method; the flag is true for the owner's view.
    case OFFLINESHOP_SUBHEADER_GC_SHOP_REMOVE_ITEM_OWNER: shops.ShopRemoveItem(true, id); break;
    case OFFLINESHOP_SUBHEADER_GC_SHOP_REMOVE_ITEM_GUEST: shops.ShopRemoveItem(false, id); break;
    case OFFLINESHOP_SUBHEADER_GC_SAFEBOX_REMOVE_ITEM: shops.SafeboxRemoveItem(id); break;
    case OFFLINESHOP_SUBHEADER_GC_REMOVE_SHOP_ENTITY: shops.RemoveShopEntity(id); break;
    case OFFLINESHOP_SUBHEADER_GC_DELETE_SEARCH_RESULT: shops.DeleteSearchResultItem(id); break;
    default: break;
    }
}
