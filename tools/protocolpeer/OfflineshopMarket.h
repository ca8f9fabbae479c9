#pragma once

#include "InventoryView.h"
#include "Purse.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace protocolpeer
{
// The offline shops of other players (header 119 requests, answered with 214 records): every
// seller's shop (its id is the seller's) holds one sword until the player buys it; a search
// (random fill) finds it in seller 7's shop; every seller's auction of it comes with one bid,
// and a new bid comes back as its newest offer.
// Buying at the shop's price takes the money from the purse (17, point 11), puts the sword into
// the first free inventory cell (21) and takes it out of the shop (5) and out of the search's
// results (23; a later search no longer finds it); the seller's shop gains the price. Without
// the money, at another price or once sold, the shop says why in a popup (17) and nothing
// changes.
class OfflineshopMarket
{
public:
    using Record = std::vector<uint8_t>;

    static constexpr uint32_t kItemId = 41;
    static constexpr int64_t kItemPrice = 15000;
    static constexpr uint32_t kSearchSeller = 7;

    OfflineshopMarket(InventoryView inventory, Purse& purse) : m_inventory(std::move(inventory)), m_purse(purse) {}

    std::vector<Record> Answer(const Record& request);
    // What a seller's shop took in.
    int64_t Earnings(uint32_t seller) const;

private:
    Record SearchResults() const;
    std::vector<Record> OpenShop(uint32_t seller) const;
    std::vector<Record> Buy(const Record& request);

    InventoryView m_inventory;
    Purse& m_purse;
    std::set<uint32_t> m_sold;              // sellers whose sword was bought
    std::map<uint32_t, int64_t> m_earnings; // by seller
};
} // namespace protocolpeer
