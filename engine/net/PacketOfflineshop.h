/*
 * Splits one header into many messages: the frame struct comes first, its sub-header selects what
 * follows, and the remaining structs are bodies or parts of them. Bodies carry no header byte of
 * their own, and some nest, as an opened auction wraps the auction form. Shapes shared with the
 * shop state come from the gamedata header.
 */
#pragma once

// Server records of the offline shops, auctions and the shop search (header 214: a 32-bit size
// and a sub-header, then the sub-header's record). Where the wire differs from what the shop
// state keeps (the auction), the wire form is given here.
#include "gamedata/OfflineshopRecords.h"

#include <cstdint>

constexpr uint8_t HEADER_GC_OFFLINESHOP = 214;

// Sent as one byte and agreed with the server, so existing numbers must stay as they are.
enum EOfflineshopServerSubHeader : uint8_t
{
    OFFLINESHOP_SUBHEADER_GC_SHOP_OPEN_GUEST = 0,
    OFFLINESHOP_SUBHEADER_GC_SHOP_OPEN_OWNER = 1,
    OFFLINESHOP_SUBHEADER_GC_SHOP_OPEN_OWNER_EMPTY = 2,
    OFFLINESHOP_SUBHEADER_GC_SHOP_EXPIRED_GUESTING = 3,
    OFFLINESHOP_SUBHEADER_GC_SHOP_REMOVE_ITEM_OWNER = 4,
    OFFLINESHOP_SUBHEADER_GC_SHOP_REMOVE_ITEM_GUEST = 5,
    OFFLINESHOP_SUBHEADER_GC_SHOP_EDIT_ITEM_OWNER = 6,
    OFFLINESHOP_SUBHEADER_GC_SHOP_EDIT_ITEM_GUEST = 7,
    OFFLINESHOP_SUBHEADER_GC_OFFER_LIST = 8,
    OFFLINESHOP_SUBHEADER_GC_SEARCH_RESULT = 9,
    OFFLINESHOP_SUBHEADER_GC_SAFEBOX_REFRESH = 10,
    OFFLINESHOP_SUBHEADER_GC_SAFEBOX_REMOVE_ITEM = 11,
    OFFLINESHOP_SUBHEADER_GC_SAFEBOX_ADD_ITEM = 12,
    OFFLINESHOP_SUBHEADER_GC_AUCTION_LIST = 13,
    OFFLINESHOP_SUBHEADER_GC_MY_AUCTION_OPEN = 14,
    OFFLINESHOP_SUBHEADER_GC_AUCTION_CREATE_QUESTION = 15,
    OFFLINESHOP_SUBHEADER_GC_AUCTION_OPEN = 16,
    OFFLINESHOP_SUBHEADER_GC_POPUP_MESSAGE = 17,
    OFFLINESHOP_SUBHEADER_GC_INSERT_SHOP_ENTITY = 18,
    OFFLINESHOP_SUBHEADER_GC_REMOVE_SHOP_ENTITY = 19,
    OFFLINESHOP_SUBHEADER_GC_COUNTERS = 20,
    OFFLINESHOP_SUBHEADER_GC_NOTIFICATION_LIST = 21,
    OFFLINESHOP_SUBHEADER_GC_PRICE_AVERAGE = 22,
    OFFLINESHOP_SUBHEADER_GC_DELETE_SEARCH_RESULT = 23,
};

#pragma pack(push, 1)

struct TPacketGCOfflineshop
{
    uint8_t header;
    // Counts the whole record from the header byte on, so the body takes size - 6 bytes: a size of
    // 18 leaves 12, enough for one TPacketGCOfflineshopItemPrice.
    uint32_t size;
    uint8_t subheader;
};
static_assert(sizeof(TPacketGCOfflineshop) == 6);

struct TPacketGCOfflineshopItemPrice
{
    uint32_t itemId;
    int64_t price;
};
static_assert(sizeof(TPacketGCOfflineshopItemPrice) == 12);

struct TPacketGCOfflineshopSafebox
{
    int64_t money;
    uint32_t itemCount;
};
static_assert(sizeof(TPacketGCOfflineshopSafebox) == 12);

// The auction as sent: the state's auction up to its list price.
struct TPacketGCOfflineshopAuction
{
    TOfflineshopSaleItem sale;
    char ownerName[OFFLINESHOP_AUCTION_OWNER_NAME_LEN];
    uint32_t duration;
    // Holds the wire form at 121 bytes; dropping it would shift offerCount and priceAverage in the
    // record below, which start right after the auction.
    uint8_t reserved[12];
};
static_assert(sizeof(TPacketGCOfflineshopAuction) == 121);

struct TPacketGCOfflineshopAuctionOpen
{
    TPacketGCOfflineshopAuction auction;
    uint32_t offerCount;
    int64_t priceAverage;
};
static_assert(sizeof(TPacketGCOfflineshopAuctionOpen) == 133);

struct TPacketGCOfflineshopShopEntity
{
    uint32_t vid;
    // The other fields take 20 bytes, so the assert holds the name at 40; changing the shared
    // length constant changes this wire record as well.
    char name[OFFLINESHOP_SELLER_NAME_LEN];
    uint32_t kind;
    int32_t x, y;
    uint32_t skin;
};
static_assert(sizeof(TPacketGCOfflineshopShopEntity) == 60);

struct TPacketGCOfflineshopCounters
{
    uint32_t safebox;
    uint32_t offers;
    uint32_t auctions;
    uint32_t notifications;
};
static_assert(sizeof(TPacketGCOfflineshopCounters) == 16);

#pragma pack(pop)
