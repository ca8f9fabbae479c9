#pragma once

#include "GameRecordsItem.h"

#include <cstdint>
#include <map>
#include <optional>

namespace protocolpeer
{
// The bag as the client lays it out: pages of 5 columns and 9 rows, cell numbers running along
// the rows, four pages. An item of height h stands in its cell and the h - 1 cells below it on
// the same page, so a free cell for it is one where that whole column piece is empty and no
// taller item above reaches into it.
class InventoryGrid
{
public:
    using Cells = std::map<uint16_t, records::Item>;

    static constexpr uint16_t kColumns = 5;
    static constexpr uint16_t kRows = 9;
    static constexpr uint16_t kPageCells = kColumns * kRows;
    static constexpr uint16_t kBagCells = 4 * kPageCells;

    // How many rows an item of the sample item table takes (1 for one the peer does not know).
    static uint8_t HeightOf(uint32_t vnum);
    // Whether an item of that height can stand at the cell of the bag.
    static bool Fits(const Cells& cells, uint16_t cell, uint8_t height);
    // The first bag cell where an item of that vnum fits, or nothing in a full bag.
    static std::optional<uint16_t> FirstFree(const Cells& cells, uint32_t vnum);

private:
    static bool Covered(const Cells& cells, uint16_t cell);
};
} // namespace protocolpeer
