#include "InventoryGrid.h"

#include <algorithm>
#include <iterator>

namespace protocolpeer
{
namespace
{
// The items of the sample item table two rows high: the swords and the bow, the plate armour
// and the costume.
constexpr uint32_t kTallItems[] = {1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2009, 11209, 41001};
constexpr uint8_t kTallHeight = 2;
} // namespace

uint8_t InventoryGrid::HeightOf(uint32_t vnum)
{
    const bool tall = std::find(std::begin(kTallItems), std::end(kTallItems), vnum) != std::end(kTallItems);
    return tall ? kTallHeight : 1;
}

// Whether a cell is taken by an item standing in it or by a taller one above it on its page.
bool InventoryGrid::Covered(const Cells& cells, uint16_t cell)
{
    const uint16_t row = cell % kPageCells / kColumns;
    for (uint16_t above = 0; above <= row; ++above)
    {
        const auto found = cells.find(uint16_t(cell - above * kColumns));
        if (found != cells.end() && HeightOf(found->second.vnum) > above)
            return true;
    }
    return false;
}

bool InventoryGrid::Fits(const Cells& cells, uint16_t cell, uint8_t height)
{
    if (cell >= kBagCells || height == 0 || cell % kPageCells / kColumns + height > kRows)
        return false;
    for (uint8_t row = 0; row < height; ++row)
        if (Covered(cells, uint16_t(cell + row * kColumns)))
            return false;
    return true;
}

std::optional<uint16_t> InventoryGrid::FirstFree(const Cells& cells, uint32_t vnum)
{
    const uint8_t height = HeightOf(vnum);
    for (uint16_t cell = 0; cell < kBagCells; ++cell)
        if (Fits(cells, cell, height))
            return cell;
    return std::nullopt;
}
} // namespace protocolpeer
