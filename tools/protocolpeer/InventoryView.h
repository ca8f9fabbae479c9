#pragma once

#include "GameRecordsItem.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace protocolpeer
{
// The player's inventory as the playable session keeps it, for the parts of the session that
// move items in and out of it: what a cell holds, placing an item into the first free cell, and
// the record that empties a cell.
struct InventoryView
{
    std::function<std::optional<records::Item>(uint8_t window, uint16_t cell)> find;
    std::function<records::Item(uint32_t vnum, uint32_t count)> place;
    std::function<std::vector<uint8_t>(uint8_t window, uint16_t cell)> take;
};
} // namespace protocolpeer
