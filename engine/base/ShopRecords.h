#pragma once

// The shop slot and private-shop stock records. Both travel in packets exactly as laid out here
// (packed, little-endian): the shop packets carry TShopItemData, the private-shop request carries
// TShopItemTable entries.
#include "base/PlayerSlotRecords.h"

#include <cstdint>

enum EShopLimits : uint32_t
{
    SHOP_HOST_ITEM_MAX_NUM = 40, // slots per tab
    SHOP_TAB_COUNT_MAX = 3,
    SHOP_PRICE_ITEM_MAX_NUM = 10, // items taken as payment per slot
    SHOP_SIGN_MAX_LEN = 32,
    SHOP_TAB_NAME_MAX = 32,
};

enum EShopCoinType : uint8_t
{
    SHOP_COIN_TYPE_GOLD = 0,
    SHOP_COIN_TYPE_SECONDARY_COIN = 1,
};

#pragma pack(push, 1)

// An item taken as payment: its vnum and how many.
struct TShopPriceItem
{
    uint32_t vnum = 0;
    uint32_t count = 0;
};
static_assert(sizeof(TShopPriceItem) == 8);

// One entry of the private-shop stock, and the head of every shop slot.
struct TShopItemTable
{
    uint32_t vnum = 0;
    uint32_t count = 0;
    int64_t price = 0;
    TShopPriceItem priceItems[SHOP_PRICE_ITEM_MAX_NUM] = {};
    TItemPos pos{0, 0};
    uint8_t display_pos = 0;
};
static_assert(sizeof(TShopItemTable) == 100);

// One shop slot as the shop packets carry it; vnum 0 is an empty slot.
struct TShopItemData
{
    TShopItemTable item;
    int32_t alSockets[VAREK_SOCKET_MAX_NUM] = {};
    TItemAttribute aAttr[ATTRIBUTE_SLOT_MAX_NUM] = {};
};
static_assert(sizeof(TShopItemData) == 137);

#pragma pack(pop)
