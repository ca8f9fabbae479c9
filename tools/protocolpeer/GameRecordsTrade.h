#pragma once

#include "GameRecordsItem.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Game-server records of the trade-side windows: private-shop signs, the trade window, the
// refine dialogs, another player's equipment, the trade history, the item shop, the switchbot
// and change look.
namespace protocolpeer::records
{
std::vector<uint8_t> ShopSign(uint32_t vid, const std::string& sign); // header 39
// Header 42. The argument is a VID, an item vnum, a position or an amount, as the sub-header
// says; the item's window byte, cell (the display position), count, sockets, attributes and
// transmutation follow it.
std::vector<uint8_t> Exchange(uint8_t subheader, bool isMe, uint64_t argument, const Item& item = {});
struct RefineDialog
{
    uint8_t type = 0; // sent by the new form only
    uint8_t cell = 0;
    uint32_t resultVnum = 0;
    uint8_t materialCount = 0; // as sent, even beyond the ten material places
    int64_t cost = 0;
    int32_t probability = 0;
    std::array<std::pair<uint32_t, uint32_t>, 10> materials{};
};
std::vector<uint8_t> RefineInformation(const RefineDialog& dialog);    // header 95
std::vector<uint8_t> RefineInformationNew(const RefineDialog& dialog); // header 119
// Header 99: the 42 equipment slots; slots beyond the given items are empty.
std::vector<uint8_t> EquipmentView(uint32_t vid, const std::vector<Item>& slots);

// Header 234 with a sub-header and its body.
std::vector<uint8_t> ExchangeLog(uint8_t subheader, const std::vector<uint8_t>& body);
struct ExchangeLogEntry
{
    uint32_t id = 0;
    // The seven fields in wire order: texts of 29, 16, 29, 16 and 26 bytes around two amounts.
    std::string text0, text1, text2, text3, text4;
    int64_t amount0 = 0, amount1 = 0;
};
std::vector<uint8_t> ExchangeLogList(const std::string& title, bool clear,
                                     const std::vector<ExchangeLogEntry>& entries);
struct ExchangeLogItem
{
    uint8_t value0 = 0;
    uint32_t value1 = 0, value2 = 0;
    std::array<int32_t, 4> sockets{};
    std::array<std::pair<uint8_t, int16_t>, 7> attrs{};
    uint8_t value3 = 0;
};
// Sub-header 1; count is the number announced, the given items follow.
std::vector<uint8_t> ExchangeLogItems(uint32_t logId, uint16_t count, const std::vector<ExchangeLogItem>& items);

// Header 235 with a sub-header and its body.
std::vector<uint8_t> ItemShop(uint8_t subheader, const std::vector<uint8_t>& body);
struct ItemShopItem
{
    uint32_t value0 = 0, value1 = 0;
    int64_t value2 = 0;
    uint32_t value3 = 0;
    uint8_t value4 = 0;
    uint32_t value5 = 0, value6 = 0;
    int64_t value7 = 0;
    uint32_t value8 = 0;
    uint8_t value9 = 0;
};
std::vector<uint8_t> ItemShopItemBytes(const ItemShopItem& item); // 50 bytes
struct ItemShopSubCategory
{
    uint8_t id = 0;
    std::vector<ItemShopItem> items;
};
struct ItemShopCategory
{
    uint8_t id = 0;
    std::vector<ItemShopSubCategory> subCategories;
};
// Sub-header 0; count is the category count sent (9999: the page without categories).
std::vector<uint8_t> ItemShopMainPage(int64_t amount, uint32_t value, const std::vector<ItemShopCategory>& categories,
                                      uint32_t count);
struct ItemShopLogEntry
{
    std::string text0, text1, text2; // 25, 21 and 20 bytes
    uint32_t value0 = 0, value1 = 0, value2 = 0;
    int64_t value3 = 0;
};
std::vector<uint8_t> ItemShopLogEntryBytes(const ItemShopLogEntry& entry);      // 90 bytes
std::vector<uint8_t> ItemShopLog(const std::vector<ItemShopLogEntry>& entries); // sub-header 1
// Sub-header 3: the two amounts after a purchase, with its log entry when one is given.
std::vector<uint8_t> ItemShopPurchase(int64_t amount0, int64_t amount1, const std::optional<ItemShopLogEntry>& entry);
std::vector<uint8_t> ItemShopItemUpdate(const ItemShopItem& item); // sub-header 6

// Header 163 with a sub-header and its body.
std::vector<uint8_t> Switchbot(uint8_t subheader, const std::vector<uint8_t>& body);
std::vector<uint8_t> ChangeLook(uint8_t subheader, uint32_t cost, uint8_t slot, uint8_t window, uint16_t cell); // 239
} // namespace protocolpeer::records
