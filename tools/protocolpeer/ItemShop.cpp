/*
 * Serves the shop's chat commands from a fixed catalogue, two coin balances and a purchase log.
 * Answer picks the reply by the command's text and passes purchases to Buy, which makes all its
 * checks before it touches a balance, the inventory or the log, so a refusal changes nothing.
 * Reset restores the balances and clears the log for a new buyer but leaves the catalogue alone.
 */
#include "ItemShop.h"

#include "GameRecordsChat.h"

#include <sstream>

namespace protocolpeer
{
namespace
{
constexpr uint8_t kChatTypeCommand = 5;
constexpr uint32_t kMaxCount = 200;
constexpr int kDragonCoin = 1;
constexpr int kMpCoin = 2;
constexpr int kFailDragonCoins = 0;
constexpr int kFailMpCoins = 1;
constexpr int kFailCashOnly = 2;
constexpr int kFailOther = 9;
constexpr const char* kCatalogueRequest = "/ishop data ";
constexpr const char* kBuyRequest = "/ishop buy ";

records::ItemShopEntry MakeEntry(uint32_t id, uint32_t vnum, int64_t price)
{
    records::ItemShopEntry entry;
    entry.id = id;
    entry.vnum = vnum;
    entry.price = price;
    entry.topSelling = 0xFFFFFFFF; // read as -1 by the client: not a best seller
    entry.maxSellingCount = 5000;  // no stock count shown
    return entry;
}

std::vector<uint8_t> Refusal(int code)
{
    return records::Chat(kChatTypeCommand, 0, "ishop_buy_fail " + std::to_string(code));
}
} // namespace

ItemShop::ItemShop(InventoryView inventory)
    : m_inventory(std::move(inventory)), m_entries{MakeEntry(1, 27001, 10), MakeEntry(2, 27004, 25),
                                                   MakeEntry(3, 19, 500)}
{
    // The three entries show one case each: a best seller, a discount and a sale for dragon coins
    // only.
    m_entries[0].topSelling = 1;
    m_entries[1].discount = 20;
    m_entries[2].cashOnly = 1;
}

bool ItemShop::Handles(const std::string& command)
{
    return command.rfind("/ishop ", 0) == 0 || command == "/do_refresh_coin";
}

void ItemShop::Reset(std::string buyer)
{
    m_buyer = std::move(buyer);
    m_dragonCoins = kDragonCoins;
    m_mpCoins = kMpCoins;
    m_log.clear();
}

std::vector<ItemShop::Record> ItemShop::Answer(const std::string& command)
{
    if (command.rfind(kCatalogueRequest, 0) == 0)
    {
        // Compared as text, so "1" counts as the current version but "01" gets the whole
        // catalogue.
        const bool current = command.substr(std::string(kCatalogueRequest).size()) == std::to_string(kVersion);
        return {records::ItemShopCatalogue(m_dragonCoins, kVersion, 1, 0,
                                           current ? std::vector<records::ItemShopEntry>{} : m_entries)};
    }
    if (command == "/do_refresh_coin")
        return {records::ItemShopCoins(m_dragonCoins, m_mpCoins)};
    if (command == "/ishop log")
        return {records::ItemShopLog(m_log)};
    if (command.rfind(kBuyRequest, 0) == 0)
        return Buy(command.substr(std::string(kBuyRequest).size()));
    return {};
}

// ID COUNT TYPE, each a decimal number.
std::vector<ItemShop::Record> ItemShop::Buy(const std::string& arguments)
{
    std::istringstream words(arguments);
    uint32_t id = 0;
    // Signed and wide, so that a negative or large count is still seen as such by the range check
    // before it is narrowed to 32 bits.
    long long count = 0;
    int coin = 0;
    std::string rest;
    // The extra read catches a fourth word, which makes the whole request invalid.
    if (!(words >> id >> count >> coin) || (words >> rest) || count < 1 || count > kMaxCount ||
        (coin != kDragonCoin && coin != kMpCoin))
        return {Refusal(kFailOther)};
    const records::ItemShopEntry* entry = nullptr;
    for (const records::ItemShopEntry& offered : m_entries)
        if (offered.id == id)
            entry = &offered;
    if (!entry)
        return {Refusal(kFailOther)};
    // Checked before the balance: entry 3 for mp coins answers 2, although its price of 500 is
    // also beyond the 300 at the start.
    if (entry->cashOnly && coin != kDragonCoin)
        return {Refusal(kFailCashOnly)};
    // The discount is applied to one piece and rounded down, then multiplied: 25 * 80 / 100 is 20,
    // so three cost 60.
    const int64_t price = entry->price * (100 - entry->discount) / 100 * count;
    // A reference, so the subtraction below changes the member itself and the purchase record then
    // carries the new balance.
    int64_t& balance = coin == kDragonCoin ? m_dragonCoins : m_mpCoins;
    // A price equal to the balance is accepted: three of entry 3 take 1500 dragon coins to 0.
    if (price > balance)
        return {Refusal(coin == kDragonCoin ? kFailDragonCoins : kFailMpCoins)};
    balance -= price;
    const records::Item item = m_inventory.place(entry->vnum, uint32_t(count));
    // Buyer, date, time, address, item, count, price.
    m_log.push_back({m_buyer, kPurchaseDate, "127.0.0.1", kPurchaseTime, entry->vnum, uint32_t(count), price});
    return {records::ItemSetNew(item), records::ItemShopPurchase(m_dragonCoins, m_mpCoins, m_log.back())};
}
} // namespace protocolpeer
