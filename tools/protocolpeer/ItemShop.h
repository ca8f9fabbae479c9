#pragma once

#include "GameRecordsFeatureWindows.h"
#include "GameRecordsTrade.h"
#include "InventoryView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace protocolpeer
{
// The item shop (chat commands "/ishop ...", answered with 235 records and server commands):
// one catalogue version of three entries, bought for the character's dragon coins (1500 to
// start) or mp coins (300).
// - "/ishop data V": the catalogue, or only the balance when V is the current version;
//   "/do_refresh_coin": both balances.
// - "/ishop buy ID COUNT TYPE" (TYPE 1 dragon coins, 2 mp coins; COUNT 1-200): the entry's price
//   less its discount, times the count, leaves that balance; the item comes into the first free
//   inventory cell (21) and the purchase result (235/3) brings both balances and the purchase's
//   log entry. A price beyond the balance is refused with "ishop_buy_fail 0" (dragon coins) or
//   "ishop_buy_fail 1" (mp coins), mp coins for an entry sold for dragon coins only with
//   "ishop_buy_fail 2", anything else (an unknown entry, count or coin) with "ishop_buy_fail 9".
// - "/ishop log": the purchases so far (235/1).
class ItemShop
{
public:
    using Record = std::vector<uint8_t>;

    static constexpr uint32_t kVersion = 1;
    static constexpr int64_t kDragonCoins = 1500;
    static constexpr int64_t kMpCoins = 300;
    static constexpr const char* kPurchaseDate = "2023-11-14 22:13:20";
    static constexpr uint32_t kPurchaseTime = 1700000000;

    explicit ItemShop(InventoryView inventory);

    static bool Handles(const std::string& command);
    // A new character: the balances as they start, no purchases.
    void Reset(std::string buyer);
    std::vector<Record> Answer(const std::string& command);

private:
    std::vector<Record> Buy(const std::string& arguments);

    InventoryView m_inventory;
    std::vector<records::ItemShopEntry> m_entries;
    std::string m_buyer;
    int64_t m_dragonCoins = kDragonCoins;
    int64_t m_mpCoins = kMpCoins;
    std::vector<records::ItemShopLogEntry> m_log;
};
} // namespace protocolpeer
