#pragma once

#include "InventoryView.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace protocolpeer
{
// The player's safebox as the playable session keeps it: one page of positions, opened by the
// password command (every password opens it) and closed by the close command. While it is open,
// an inventory item checked in leaves its cell for the named free position, an item checked out
// leaves its position for the first free inventory cell, and a move takes an item to a free
// position. Every change comes back as the records the client keeps the safebox and the
// inventory by; a request naming an empty or taken place, or one made while the safebox is
// closed, is refused without answer.
class Safebox
{
public:
    using Record = std::vector<uint8_t>;

    static constexpr uint8_t kRows = 9;
    static constexpr uint8_t kPositions = kRows * 5;

    explicit Safebox(InventoryView inventory);

    // True for the chat commands the safebox answers.
    static bool Handles(const std::string& command);
    std::vector<Record> AnswerCommand(const std::string& command);
    // The answer to a check-in (70), check-out (71) or move (77) request.
    std::vector<Record> Answer(const Record& request);

private:
    std::vector<Record> CheckIn(uint8_t position, uint8_t window, uint16_t cell);
    std::vector<Record> CheckOut(uint8_t position);
    std::vector<Record> Move(uint16_t from, uint16_t to);
    bool IsFree(uint16_t position) const;

    InventoryView m_inventory;
    bool m_open = false;
    std::map<uint8_t, records::Item> m_items; // by position; the item's cell is its position
};
} // namespace protocolpeer
