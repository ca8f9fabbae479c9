#pragma once

#include "CombatField.h"
#include "GameRecordsItem.h"
#include "Purse.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace protocolpeer
{
// What the player does with the items of the inventory the session keeps (window 1: cells 0-179
// the bag, 180 and above the equipment), for the items of the sample item table:
// - use (11): a red potion heals its HP (27001: 50, 27002: 150) and one of the stack is gone;
//   a weapon or an armour piece is put on (into its equipment cell, swapping with what was
//   there), an equipped one taken off into the first free cell; the character's look follows
//   (19). Anything else, or a potion at full HP, is logged and ignored.
// - move (13): into a free cell (a count below the stack's splits it), onto the same stackable
//   item (merged, up to 200), onto another item (swapped); into an equipment cell only the item
//   that is worn there.
// - destroy (21) and sell (22): the cell is emptied.
// - quick slots (16, 17, 18): added, deleted and swapped back as the server's records.
// - refine: giving (83) an item of the refine table to the shopkeeper opens the refine dialog
//   (119) with its next grade, cost and one material; the refine request (96) for that cell
//   with the material in the bag turns the item into its next grade, takes the material and its
//   cost from the purse (without the money it is refused).
// - sockets: using (60) a spirit stone (28000-28999) on an item with an empty socket (socket
//   value 1) puts the stone into the first empty socket (the item comes back with its sockets)
//   and takes one stone; anything else is logged and ignored.
class ItemActions
{
public:
    using Record = std::vector<uint8_t>;
    using Cells = std::map<uint16_t, records::Item>;
    // The character's look changes: armour and weapon vnums (0 for none).
    using LookChanged = std::function<Record(uint32_t armor, uint32_t weapon)>;

    static constexpr uint16_t kBagCells = 180;
    static constexpr uint16_t kBodyCell = 180;
    static constexpr uint16_t kWeaponCell = 184;
    static constexpr uint32_t kStackLimit = 200;
    static constexpr uint8_t kQuickSlots = 36;

    static constexpr int32_t kEmptySocket = 1;
    static constexpr uint32_t kFirstStone = 28000;
    static constexpr uint32_t kLastStone = 28999;

    ItemActions(Cells& cells, CombatField& combat, Purse& purse, LookChanged look, uint32_t refinerVid);

    // The answer to an item request (11, 13, 16, 17, 18, 21, 22, 60, 83, 96).
    std::vector<Record> Answer(const Record& request);

private:
    std::vector<Record> Use(uint16_t cell);
    std::vector<Record> Move(uint16_t from, uint16_t to, uint32_t count);
    std::vector<Record> Wear(uint16_t from, uint16_t to);
    std::vector<Record> Give(uint32_t vid, uint16_t cell);
    std::vector<Record> Refine(uint16_t cell);
    std::vector<Record> AttachStone(uint16_t stone, uint16_t target);
    Record TakeOne(uint16_t cell);
    std::vector<Record> Emptied(uint16_t cell);
    Record Look() const;
    std::optional<uint16_t> FreeCell(uint32_t vnum) const;

    Cells& m_cells;
    CombatField& m_combat;
    Purse& m_purse;
    LookChanged m_look;
    uint32_t m_refinerVid;
    std::optional<uint16_t> m_refining; // the cell whose refine dialog is open
};
} // namespace protocolpeer
