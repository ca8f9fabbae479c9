// Offline-shop requests: the engine side of the zubshop module's send functions.
#include "net/PythonNetworkStream.h"

#include "base/LogFile.h"

#include <cstring>

namespace
{
// Builds the client's offline-shop requests and queues them on the connection. Each sender picks a
// subheader and hands it to SendOfflineshopPacket, along with a packed struct, the address of its
// argument or nothing at all. That method puts the common head in front and queues both parts. The
// senders return nothing, so a request that finds no room leaves only a log line and the caller is
// not told. The sizes asserted below are byte counts on the wire, so a field's type or order
// cannot change on this side alone.
enum EOfflineshopRequest : uint8_t
{
    // These numbers go into the head as they stand. Inserting one in the middle and shifting the
    // rest would make the receiver take later requests for different ones; 36 is the highest in
    // use.
    SUBHEADER_CG_SHOP_CREATE = 0,
    SUBHEADER_CG_FORCE_CLOSE_SHOP = 1,
    // The server knows this request; no script function sends it.
    SUBHEADER_CG_SUBHEADER_2 = 2,
    SUBHEADER_CG_OPEN_SHOP = 3,
    SUBHEADER_CG_OPEN_SHOP_OWNER = 4,
    SUBHEADER_CG_BUY_ITEM = 5,
    SUBHEADER_CG_ADD_ITEM = 6,
    SUBHEADER_CG_REMOVE_ITEM = 7,
    SUBHEADER_CG_EDIT_ITEM = 8,
    SUBHEADER_CG_FILTER_REQUEST = 9,
    SUBHEADER_CG_SEARCH_FILL_REQUEST = 10,
    SUBHEADER_CG_OFFER_CREATE = 11,
    SUBHEADER_CG_OFFER_ACCEPT = 12,
    SUBHEADER_CG_OFFER_CANCEL = 13,
    SUBHEADER_CG_OFFER_LIST_REQUEST = 14,
    SUBHEADER_CG_SAFEBOX_OPEN = 15,
    SUBHEADER_CG_SAFEBOX_GET_ITEM = 16,
    SUBHEADER_CG_SAFEBOX_GET_VALUTES = 17,
    SUBHEADER_CG_SAFEBOX_CLOSE = 18,
    SUBHEADER_CG_AUCTION_LIST_REQUEST = 19,
    SUBHEADER_CG_AUCTION_OPEN_REQUEST = 20,
    SUBHEADER_CG_MY_AUCTION_OPEN_REQUEST = 21,
    SUBHEADER_CG_MY_AUCTION_CLOSE = 22,
    SUBHEADER_CG_MY_AUCTION_CANCEL = 23,
    SUBHEADER_CG_CREATE_AUCTION = 24,
    SUBHEADER_CG_AUCTION_ADD_OFFER = 25,
    SUBHEADER_CG_EXIT_FROM_AUCTION = 26,
    SUBHEADER_CG_CLOSE_MY_SHOP_BOARD = 27,
    SUBHEADER_CG_CLOSE_OFFERS_LIST = 28,
    SUBHEADER_CG_CLOSE_SHOP_GUEST = 29,
    SUBHEADER_CG_OPEN_SHOP_VID = 30,
    SUBHEADER_CG_MOVE_SHOP_ENTITY = 31,
    SUBHEADER_CG_NOTIFICATION_LIST_REQUEST = 32,
    SUBHEADER_CG_NOTIFICATION_LIST_CLOSE = 33,
    SUBHEADER_CG_PRICE_AVERAGE_REQUEST = 34,
    SUBHEADER_CG_SHOP_DECORATION_USE = 35,
    SUBHEADER_CG_SHOP_MOVE_ITEM = 36,
};

#pragma pack(push, 1)
// The size is 4 + 4 + 1 + 8 = 17 only under the one-byte packing above. With the usual alignment
// price would start at offset 16 and the struct would take 24 bytes, which the assert turns into a
// build error.
struct SBuyItem
{
    uint32_t ownerId;
    uint32_t itemId;
    uint8_t flag;
    int64_t price;
};
static_assert(sizeof(SBuyItem) == 17);

// The fields add up to 1 + 2 + 8 + 4 = 15. The price lies before the shop cell here, the reverse
// of the parameter order in SendOfflineshopAddItem.
struct SAddItem
{
    uint8_t window;
    uint16_t slot;
    int64_t price;
    int32_t shopCell;
};
static_assert(sizeof(SAddItem) == 15);

// Shared by two requests: id is an item id when a price is edited and an owner id when an auction
// offer is placed. Only the subheader tells the two apart.
struct SIdPrice
{
    uint32_t id;
    int64_t price;
};
static_assert(sizeof(SIdPrice) == 12);

// Carries three different pairs: offer and owner id, vnum and count, source and destination cell.
// A change made for one of them changes the other two records as well.
struct STwoValues
{
    uint32_t first;
    uint32_t second;
};
static_assert(sizeof(STwoValues) == 8);

struct SAuctionCreate
{
    uint8_t window;
    uint16_t slot;
    int64_t price;
};
static_assert(sizeof(SAuctionCreate) == 11);

struct SOpenShopVID
{
    uint32_t vid;
    // Sent as 0 by the one sender that fills this struct. It still counts towards the record
    // length, so removing it would shorten the payload from 5 bytes to 4.
    uint8_t zero;
};
static_assert(sizeof(SOpenShopVID) == 5);
#pragma pack(pop)
} // namespace

// size counts the payload alone, while the length in the head covers both parts: a buy request
// carries sizeof(head) + 17. The sum is stored in 16 bits, so head and payload together must stay
// within 65535. A null payload goes with size 0. onePieceLog has no effect on what is sent, only
// on the wording of one log line.
void CPythonNetworkStream::SendOfflineshopPacket(uint8_t subheader, const void* payload, uint16_t size,
                                                 bool onePieceLog)
{
    const TPacketCGOfflineshop head{HEADER_CG_OFFLINESHOP, static_cast<uint16_t>(sizeof(TPacketCGOfflineshop) + size),
                                    subheader};
    // The head is queued only with its whole payload: a head alone would run into the next
    // record on the wire. The two lines still tell whether the head or its payload found no room.
    if (!CanSend(sizeof(head)))
    {
        TraceError("CANNOT SEND OFFLINESHOP PACKET : SUBHEADER %d - pack", subheader);
        return;
    }
    // The payload needs room behind the head, so the sum is tested and not the payload alone. For
    // a request without payload this repeats the test above.
    if (!CanSend(int(sizeof(head)) + size))
    {
        // The price average, decoration and move item requests pass true, so their log line says
        // "pack" even when it was the payload that found no room.
        TraceError(onePieceLog ? "CANNOT SEND OFFLINESHOP PACKET : SUBHEADER %d - pack"
                               : "CANNOT SEND OFFLINESHOP PACKET : SUBHEADER %d - subpack",
                   subheader);
        return;
    }
    // The order matters, because the head announces the length and kind of what follows. If the
    // head fails, the payload is not tried, and size > 0 skips the second Send for requests that
    // consist of a head only.
    if (!Send(sizeof(head), &head) || (size > 0 && !Send(size, payload)))
        TraceError("CANNOT SEND OFFLINESHOP PACKET : SUBHEADER %d - pack", subheader);
}

void CPythonNetworkStream::SendOfflineshopShopCreate()
{
    SendOfflineshopPacket(SUBHEADER_CG_SHOP_CREATE);
}

void CPythonNetworkStream::SendOfflineshopForceCloseShop()
{
    SendOfflineshopPacket(SUBHEADER_CG_FORCE_CLOSE_SHOP);
}

void CPythonNetworkStream::SendOfflineshopSubheader2()
{
    SendOfflineshopPacket(SUBHEADER_CG_SUBHEADER_2);
}

void CPythonNetworkStream::SendOfflineshopOpenShop(uint32_t ownerId)
{
    // A single value goes out straight from the parameter. Its type is therefore the wire format,
    // and widening it would lengthen the record with no assert to catch it.
    SendOfflineshopPacket(SUBHEADER_CG_OPEN_SHOP, &ownerId, sizeof(ownerId));
}

void CPythonNetworkStream::SendOfflineshopOpenShopOwner()
{
    SendOfflineshopPacket(SUBHEADER_CG_OPEN_SHOP_OWNER);
}

void CPythonNetworkStream::SendOfflineshopBuyItem(uint32_t ownerId, uint32_t itemId, uint8_t flag, int64_t price)
{
    const SBuyItem payload{ownerId, itemId, flag, price};
    SendOfflineshopPacket(SUBHEADER_CG_BUY_ITEM, &payload, sizeof(payload));
}

void CPythonNetworkStream::SendOfflineshopAddItem(uint8_t window, uint16_t slot, int32_t shopCell, int64_t price)
{
    // The braces fill the struct in field order, so price comes third and shopCell last, unlike in
    // the parameter list.
    const SAddItem payload{window, slot, price, shopCell};
    SendOfflineshopPacket(SUBHEADER_CG_ADD_ITEM, &payload, sizeof(payload));
}

void CPythonNetworkStream::SendOfflineshopRemoveItem(uint32_t itemId)
{
    SendOfflineshopPacket(SUBHEADER_CG_REMOVE_ITEM, &itemId, sizeof(itemId));
}

void CPythonNetworkStream::SendOfflineshopEditItem(uint32_t itemId, int64_t price)
{
    const SIdPrice payload{itemId, price};
    SendOfflineshopPacket(SUBHEADER_CG_EDIT_ITEM, &payload, sizeof(payload));
}

void CPythonNetworkStream::SendOfflineshopFilterRequest(const TOfflineshopFilter& filter)
{
    // The filter goes out as it lies in memory, so the layout of TOfflineshopFilter is itself the
    // wire format.
    SendOfflineshopPacket(SUBHEADER_CG_FILTER_REQUEST, &filter, sizeof(filter));
}

void CPythonNetworkStream::SendOfflineshopRandomSearchFillRequest()
{
    SendOfflineshopPacket(SUBHEADER_CG_SEARCH_FILL_REQUEST);
}

void CPythonNetworkStream::SendOfflineshopOfferCreate(const TOfflineshopOffer& offer)
{
    // The length is kOfflineshopOfferHeadSize and not sizeof(offer): just that many bytes, counted
    // from the start of the struct, are sent. A field the server needs must lie within them.
    SendOfflineshopPacket(SUBHEADER_CG_OFFER_CREATE, &offer, kOfflineshopOfferHeadSize);
}

void CPythonNetworkStream::SendOfflineshopOfferAccept(uint32_t offerId)
{
    SendOfflineshopPacket(SUBHEADER_CG_OFFER_ACCEPT, &offerId, sizeof(offerId));
}

void CPythonNetworkStream::SendOfflineshopOfferCancel(uint32_t offerId, uint32_t ownerId)
{
    const STwoValues payload{offerId, ownerId};
    SendOfflineshopPacket(SUBHEADER_CG_OFFER_CANCEL, &payload, sizeof(payload));
}

void CPythonNetworkStream::SendOfflineshopOfferListRequest()
{
    SendOfflineshopPacket(SUBHEADER_CG_OFFER_LIST_REQUEST);
}

void CPythonNetworkStream::SendOfflineshopSafeboxOpen()
{
    SendOfflineshopPacket(SUBHEADER_CG_SAFEBOX_OPEN);
}

void CPythonNetworkStream::SendOfflineshopSafeboxGetItem(uint32_t itemId)
{
    SendOfflineshopPacket(SUBHEADER_CG_SAFEBOX_GET_ITEM, &itemId, sizeof(itemId));
}

void CPythonNetworkStream::SendOfflineshopSafeboxGetValutes()
{
    SendOfflineshopPacket(SUBHEADER_CG_SAFEBOX_GET_VALUTES);
}

void CPythonNetworkStream::SendOfflineshopSafeboxClose()
{
    SendOfflineshopPacket(SUBHEADER_CG_SAFEBOX_CLOSE);
}

void CPythonNetworkStream::SendOfflineshopAuctionListRequest()
{
    SendOfflineshopPacket(SUBHEADER_CG_AUCTION_LIST_REQUEST);
}

void CPythonNetworkStream::SendOfflineshopAuctionOpenAuction(uint32_t ownerId)
{
    SendOfflineshopPacket(SUBHEADER_CG_AUCTION_OPEN_REQUEST, &ownerId, sizeof(ownerId));
}

void CPythonNetworkStream::SendOfflineshopMyAuctionOpen()
{
    SendOfflineshopPacket(SUBHEADER_CG_MY_AUCTION_OPEN_REQUEST);
}

void CPythonNetworkStream::SendOfflineshopMyAuctionClose()
{
    SendOfflineshopPacket(SUBHEADER_CG_MY_AUCTION_CLOSE);
}

void CPythonNetworkStream::SendOfflineshopMyAuctionCancel()
{
    SendOfflineshopPacket(SUBHEADER_CG_MY_AUCTION_CANCEL);
}

void CPythonNetworkStream::SendOfflineshopAuctionCreate(uint8_t window, uint16_t slot, int64_t startingPrice)
{
    const SAuctionCreate payload{window, slot, startingPrice};
    SendOfflineshopPacket(SUBHEADER_CG_CREATE_AUCTION, &payload, sizeof(payload));
}

void CPythonNetworkStream::SendOfflineshopAuctionAddOffer(uint32_t ownerId, int64_t price)
{
    // The id here names the owner of the auction, not an item as in SendOfflineshopEditItem.
    const SIdPrice payload{ownerId, price};
    SendOfflineshopPacket(SUBHEADER_CG_AUCTION_ADD_OFFER, &payload, sizeof(payload));
}

void CPythonNetworkStream::SendOfflineshopAuctionExitFrom(uint32_t ownerId)
{
    SendOfflineshopPacket(SUBHEADER_CG_EXIT_FROM_AUCTION, &ownerId, sizeof(ownerId));
}

void CPythonNetworkStream::SendOfflineshopCloseMyShopBoard()
{
    // Outside the phase named "Game" the request is dropped without a log line, as in the two
    // other board and list closes below. The safebox, auction and notification closes have no such
    // test and are tried in whatever phase the connection is in.
    if (m_phaseName == "Game")
        SendOfflineshopPacket(SUBHEADER_CG_CLOSE_MY_SHOP_BOARD);
}

void CPythonNetworkStream::SendOfflineshopOffersListClose()
{
    if (m_phaseName == "Game")
        SendOfflineshopPacket(SUBHEADER_CG_CLOSE_OFFERS_LIST);
}

void CPythonNetworkStream::SendOfflineshopCloseShopGuestBoard()
{
    if (m_phaseName == "Game")
        SendOfflineshopPacket(SUBHEADER_CG_CLOSE_SHOP_GUEST);
}

void CPythonNetworkStream::SendOfflineshopOpenShopVID(uint32_t vid)
{
    const SOpenShopVID payload{vid, 0};
    SendOfflineshopPacket(SUBHEADER_CG_OPEN_SHOP_VID, &payload, sizeof(payload));
}

void CPythonNetworkStream::SendOfflineshopMoveShopEntity()
{
    SendOfflineshopPacket(SUBHEADER_CG_MOVE_SHOP_ENTITY);
}

void CPythonNetworkStream::SendOfflineshopNotificationListRequest()
{
    SendOfflineshopPacket(SUBHEADER_CG_NOTIFICATION_LIST_REQUEST);
}

void CPythonNetworkStream::SendOfflineshopNotificationListClose()
{
    SendOfflineshopPacket(SUBHEADER_CG_NOTIFICATION_LIST_CLOSE);
}

void CPythonNetworkStream::SendOfflineshopPriceAverageRequest(uint32_t vnum, uint32_t count)
{
    const STwoValues payload{vnum, count};
    SendOfflineshopPacket(SUBHEADER_CG_PRICE_AVERAGE_REQUEST, &payload, sizeof(payload), true);
}

void CPythonNetworkStream::SendOfflineshopShopDecorationUse(int32_t decoration)
{
    SendOfflineshopPacket(SUBHEADER_CG_SHOP_DECORATION_USE, &decoration, sizeof(decoration), true);
}

void CPythonNetworkStream::SendOfflineshopShopMoveItem(int32_t sourceCell, int32_t destinationCell)
{
    // The casts keep the 32 bits of each cell as they are, so -1 would travel as 4294967295.
    // Without them the braces would not accept a signed variable for an unsigned field.
    const STwoValues payload{static_cast<uint32_t>(sourceCell), static_cast<uint32_t>(destinationCell)};
    SendOfflineshopPacket(SUBHEADER_CG_SHOP_MOVE_ITEM, &payload, sizeof(payload), true);
}
