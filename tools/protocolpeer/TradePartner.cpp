/*
 * Runs one trade at a time as a small state machine: a start request opens it, offers gather as a
 * map of places and a sum of money, and accepting or cancelling closes it. Offers only note cells
 * and an amount; the inventory and the purse are changed in Accept alone. Each way of closing goes
 * through End, which clears the offers and the money, so the next trade starts from nothing.
 */
#include "TradePartner.h"

#include "GameRecordsTrade.h"

#include <climits>
#include <cstdio>
#include <utility>

namespace protocolpeer
{
namespace
{
// The trade request: header, sub-header, argument (8), place, window, cell (2), any-place flag.
constexpr std::size_t kRequestSize = 15;
constexpr uint8_t kRequestStart = 0;
constexpr uint8_t kRequestItemAdd = 1;
constexpr uint8_t kRequestMoneyAdd = 3;
constexpr uint8_t kRequestAccept = 4;
constexpr uint8_t kRequestCancel = 5;
// The trade record's sub-headers.
constexpr uint8_t kTradeStart = 0;
constexpr uint8_t kTradeItemAdd = 1;
constexpr uint8_t kTradeMoneyAdd = 3;
constexpr uint8_t kTradeAccept = 4;
constexpr uint8_t kTradeEnd = 5;

// Reads eight bytes stored lowest first, working from the top one down: B8 0B and six zeros give
// 0x0BB8, which is 3000. The caller must make sure the record reaches at + 8 bytes.
uint64_t ReadU64(const std::vector<uint8_t>& record, std::size_t at)
{
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = value << 8 | record[at + std::size_t(i)];
    return value;
}

// An item as the trade record carries it: its place in the window stands where the cell is.
records::Item AtPlace(records::Item item, uint8_t place)
{
    item.cell = place;
    return item;
}
} // namespace

TradePartner::TradePartner(InventoryView inventory, Purse& purse) : m_inventory(std::move(inventory)), m_purse(purse) {}

std::vector<TradePartner::Record> TradePartner::Answer(const Record& request)
{
    if (request.size() < kRequestSize)
    {
        std::fprintf(stderr, "protocolpeer: a trade request of %zu bytes is refused\n", request.size());
        return {};
    }
    const uint8_t subheader = request[1];
    const uint64_t argument = ReadU64(request, 2);
    if (subheader == kRequestStart)
        return Start(argument);
    // Starting is the one request a closed trade takes, so an accept that arrives twice is carried
    // out once.
    if (!m_open)
        return {};
    switch (subheader)
    {
    case kRequestItemAdd:
        return AddItem(request[10], request[14] != 0, Cell{request[11], uint16_t(request[12] | request[13] << 8)});
    case kRequestMoneyAdd: return AddMoney(argument);
    case kRequestAccept: return Accept();
    case kRequestCancel: return End();
    default: return {};
    }
}

std::vector<TradePartner::Record> TradePartner::Start(uint64_t vid)
{
    if (vid != kVid || m_open)
        return {};
    m_open = true;
    m_offers.clear();
    records::Item offer;
    offer.count = kOfferCount;
    return {records::Exchange(kTradeStart, false, kVid), records::Exchange(kTradeItemAdd, false, kOfferVnum, offer)};
}

std::vector<TradePartner::Record> TradePartner::AddItem(uint8_t place, bool anyPlace, Cell from)
{
    const std::optional<records::Item> item = m_inventory.find(from.window, from.cell);
    const std::optional<uint8_t> free = FreePlace(place, anyPlace);
    if (!item || !free || Offered(from))
        return {};
    m_offers[*free] = from;
    return {records::Exchange(kTradeItemAdd, true, item->vnum, AtPlace(*item, *free))};
}

// A new amount replaces the earlier one: 100 followed by 250 leaves 250 on offer. The INT64_MAX
// test comes first because a larger value would not fit the signed cast.
std::vector<TradePartner::Record> TradePartner::AddMoney(uint64_t amount)
{
    // The window shows the whole sum offered; it is the money the trade takes.
    if (amount > uint64_t(INT64_MAX) || !m_purse.CanPay(int64_t(amount)))
    {
        std::fprintf(stderr, "protocolpeer: a trade offer of %llu beyond the purse is refused\n",
                     static_cast<unsigned long long>(amount));
        return {};
    }
    m_money = int64_t(amount);
    return {records::Exchange(kTradeMoneyAdd, true, amount)};
}

// The offered cells are emptied before the potions are placed, so a full inventory can take them
// in a cell just freed. End comes last because it clears the offers and the money read here.
std::vector<TradePartner::Record> TradePartner::Accept()
{
    std::vector<Record> out{records::Exchange(kTradeAccept, true, 1), records::Exchange(kTradeAccept, false, 1)};
    for (const auto& offer : m_offers)
        out.push_back(m_inventory.take(offer.second.window, offer.second.cell));
    if (m_money > 0)
        if (std::optional<Record> paid = m_purse.Pay(m_money))
            out.push_back(*paid);
    out.push_back(records::ItemSetNew(m_inventory.place(kOfferVnum, kOfferCount)));
    std::vector<Record> end = End();
    out.insert(out.end(), end.begin(), end.end());
    return out;
}

std::vector<TradePartner::Record> TradePartner::End()
{
    m_open = false;
    m_offers.clear();
    m_money = 0;
    return {records::Exchange(kTradeEnd, false, 0)};
}

std::vector<TradePartner::Record> TradePartner::Close()
{
    return m_open ? End() : std::vector<Record>{};
}

// With any place allowed, the wanted one is ignored and the lowest free one is taken: with 0 and 2
// in use it is 1. Nothing comes back once all 24 are in use.
std::optional<uint8_t> TradePartner::FreePlace(uint8_t wanted, bool anyPlace) const
{
    if (!anyPlace)
    {
        if (wanted >= kPlaces || m_offers.count(wanted))
            return std::nullopt;
        return wanted;
    }
    for (uint8_t place = 0; place < kPlaces; ++place)
        if (!m_offers.count(place))
            return place;
    return std::nullopt;
}

// Keeps a cell from standing in two places, since Accept would then take it twice.
bool TradePartner::Offered(Cell from) const
{
    for (const auto& offer : m_offers)
        if (offer.second.window == from.window && offer.second.cell == from.cell)
            return true;
    return false;
}
} // namespace protocolpeer
