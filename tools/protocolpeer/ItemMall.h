#pragma once

#include "InventoryView.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace protocolpeer
{
// The item mall's storage, which the game offers where the item shop is off ("/in_game_mall"):
// the server asks for its password (the server command "ShowMeMallPassword"), every password
// opens it (122, then one 128 record a stored item), and a check-out (69) of a filled slot takes
// the item into the first free inventory cell (129 for the slot, 21). It starts with the gifts
// of the sample account, ten blue potions and twenty red ones; "/mall_close" is the client's own
// closing, which needs no answer. A check-out while it is closed, or of an empty slot, is logged
// and ignored.
class ItemMall
{
public:
    using Record = std::vector<uint8_t>;

    static constexpr uint8_t kRows = 9;

    explicit ItemMall(InventoryView inventory);

    static bool Handles(const std::string& command);
    std::vector<Record> AnswerCommand(const std::string& command);
    // The answer to a check-out (69).
    std::vector<Record> Answer(const Record& request);

private:
    InventoryView m_inventory;
    bool m_open = false;
    std::map<uint8_t, records::Item> m_items; // by slot; the item's cell is its slot
};
} // namespace protocolpeer
