#pragma once

// The records of the offline-shop protocol (header 119 from the client, the server's offline
// shop events) and of the client's own shop caches. Packed little-endian, as the server sends
// them; a character array holds a text that ends at its first zero byte or at the end of the
// array. Date-times are seconds since 1970 (UTC); prices are 64-bit.
#include "base/PlayerSlotRecords.h"

#include <cstdint>

enum
{
    OFFLINESHOP_ITEM_SOCKET_NUM = 4,
    OFFLINESHOP_ITEM_ATTRIBUTE_NUM = 7,
    FILTER_ATTRIBUTE_NUM = 5,
    FILTER_NAME_MAX_LEN = 48,
    OFFLINESHOP_NOTIFICATION_TEXT_LEN = 40,
    OFFLINESHOP_SHOP_NAME_LEN = 40,
    OFFLINESHOP_SELLER_NAME_LEN = 40,
    OFFLINESHOP_AUCTION_OWNER_NAME_LEN = 25,
    OFFLINESHOP_OFFER_BUYER_NAME_LEN = 25,
    OFFLINESHOP_AUCTION_BUYER_NAME_LEN = 26,
    OFFLINESHOP_POPUP_MESSAGE_LEN = 80,
    // The skin index of an auction stand in the world.
    OFFLINESHOP_AUCTION_SKIN = 999,
};

#pragma pack(push, 1)

// The head of every offline-shop request; the payload follows as a second piece.
struct TPacketCGOfflineshop
{
    uint8_t header;
    uint16_t size; // head and payload
    uint8_t subheader;
};
static_assert(sizeof(TPacketCGOfflineshop) == 4);
constexpr uint8_t HEADER_CG_OFFLINESHOP = 119;

// One item as the server describes it. Bytes 56 to 63 are not a field of the client's but take
// part in the item hash; bytes 68 to 71 are not read.
struct TOfflineshopItem
{
    uint32_t id;
    uint8_t window;
    uint16_t cell;
    uint32_t count;
    uint32_t vnum;
    int32_t sockets[OFFLINESHOP_ITEM_SOCKET_NUM];
    TItemAttribute attrs[OFFLINESHOP_ITEM_ATTRIBUTE_NUM];
    uint32_t owner;
    uint8_t hashedReserved[8];
    uint32_t transmutation;
    uint8_t reserved[4];
};
static_assert(sizeof(TOfflineshopItem) == 72);

struct TOfflineshopSaleItem
{
    TOfflineshopItem item;
    int64_t price;
};
static_assert(sizeof(TOfflineshopSaleItem) == 80);

struct TOfflineshopListedItem
{
    TOfflineshopSaleItem sale;
    int64_t priceAverage;
};
static_assert(sizeof(TOfflineshopListedItem) == 88);

struct TOfflineshopSearchResult
{
    TOfflineshopListedItem listed;
    uint8_t isAuction;
    char sellerName[OFFLINESHOP_SELLER_NAME_LEN];
    int32_t duration;
};
static_assert(sizeof(TOfflineshopSearchResult) == 133);

struct TOfflineshopAuction
{
    TOfflineshopSaleItem sale; // its price is the starting price
    char ownerName[OFFLINESHOP_AUCTION_OWNER_NAME_LEN];
    uint32_t duration;
    uint8_t reserved[12];
    int64_t auctionPrice; // the price the auction list shows
    uint8_t reserved2[4];
};
static_assert(sizeof(TOfflineshopAuction) == 133);

struct TOfflineshopAuctionListEntry
{
    TOfflineshopAuction auction;
    int64_t priceAverage;
};
static_assert(sizeof(TOfflineshopAuctionListEntry) == 141);

struct TOfflineshopAuctionOffer
{
    int64_t price;
    uint32_t offerId;
    uint32_t buyerId;
    char buyerName[OFFLINESHOP_AUCTION_BUYER_NAME_LEN];
    int64_t datetime;
};
static_assert(sizeof(TOfflineshopAuctionOffer) == 50);

struct TOfflineshopOffer
{
    uint32_t id;
    uint32_t ownerId;
    uint32_t itemId;
    uint8_t reserved[4];
    int64_t price;
    uint8_t notified;
    uint8_t accepted;
    char buyerName[OFFLINESHOP_OFFER_BUYER_NAME_LEN];
    int64_t datetime;
    TOfflineshopSaleItem item;
    char name[OFFLINESHOP_SELLER_NAME_LEN];
    uint8_t incoming;
    int64_t priceAverage;
};
static_assert(sizeof(TOfflineshopOffer) == 188);
// The part of an offer that a new offer request carries.
constexpr uint32_t kOfflineshopOfferHeadSize = 59;

struct TOfflineshopNotification
{
    uint32_t id; // 0 for notifications kept by the client
    uint8_t type;
    uint32_t what;
    char who[OFFLINESHOP_NOTIFICATION_TEXT_LEN];
    char format[OFFLINESHOP_NOTIFICATION_TEXT_LEN];
    int64_t datetime;
    uint8_t seen;
};
static_assert(sizeof(TOfflineshopNotification) == 98);

// One search filter, also the payload of the search request.
struct TOfflineshopFilter
{
    uint8_t type;
    uint8_t subtype;
    char name[FILTER_NAME_MAX_LEN];
    int64_t priceMin;
    int64_t priceMax;
    int32_t levelMin;
    int32_t levelMax;
    TItemAttribute attrs[FILTER_ATTRIBUTE_NUM];
    int32_t sash;
    int32_t alchemy;
};
static_assert(sizeof(TOfflineshopFilter) == 97);

// The head of the shop-open events.
struct TOfflineshopShopInfo
{
    uint32_t id;
    uint32_t duration;
    char name[OFFLINESHOP_SHOP_NAME_LEN];
    uint32_t itemCount;
    uint8_t reserved[12];
    int32_t decoration;
    int32_t decorationTime;
    int32_t lock;
};
static_assert(sizeof(TOfflineshopShopInfo) == 76);

#pragma pack(pop)

// One entry of the search history (kept by the client only).
struct TOfflineshopFilterHistory
{
    TOfflineshopFilter filter;
    int64_t datetime;
    int32_t count;
};

// One remembered price: the price entered for count pieces, dropped on load after expiration.
struct TOfflineshopPriceHistory
{
    int64_t expiration = 0;
    int64_t price = 0;
    int32_t count = 1;
};
