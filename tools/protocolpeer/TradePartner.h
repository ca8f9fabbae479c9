#pragma once

#include "InventoryView.h"
#include "Purse.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace protocolpeer
{
// A second character next to Hero that trades with the player: a trade request naming it opens
// the trade and it puts its own offer (ten blue potions) in; the player's items (from the
// inventory the session keeps) and money come back as the player's side; once the player accepts,
// the partner accepts too and the trade is done: the player's offered cells are emptied and the
// partner's potions go into the first free cell, the offered money leaves the character's purse.
// Money beyond the purse is not offered. Cancelling ends the trade with nothing moved.
class TradePartner
{
public:
    using Record = std::vector<uint8_t>;

    static constexpr uint32_t kVid = 3000;
    static constexpr const char* kName = "Trader";
    static constexpr uint32_t kOfferVnum = 27004;
    static constexpr uint32_t kOfferCount = 10;
    // The places on each side of the trade window.
    static constexpr uint8_t kPlaces = 24;

    TradePartner(InventoryView inventory, Purse& purse);

    // The answer to one trade request (header 27); nothing for a request the partner refuses.
    std::vector<Record> Answer(const Record& request);
    // Ends an open trade with nothing moved: the record that closes the client's trade window,
    // or nothing when no trade is open.
    std::vector<Record> Close();
    bool IsOpen() const { return m_open; }

private:
    struct Cell
    {
        uint8_t window;
        uint16_t cell;
    };

    std::vector<Record> Start(uint64_t vid);
    std::vector<Record> AddItem(uint8_t place, bool anyPlace, Cell from);
    std::vector<Record> AddMoney(uint64_t amount);
    std::vector<Record> Accept();
    std::vector<Record> End();
    std::optional<uint8_t> FreePlace(uint8_t wanted, bool anyPlace) const;
    bool Offered(Cell from) const;

    InventoryView m_inventory;
    Purse& m_purse;
    int64_t m_money = 0; // the player's offered money
    bool m_open = false;
    std::map<uint8_t, Cell> m_offers; // the player's offered cells by their place in the window
};
} // namespace protocolpeer
