/*
 * Turns one client item request into changes to the session's cell map and the records that report
 * them. Answer checks header, length and window, then hands the cells to a worker such as Use,
 * Move or Refine. The workers share m_cells, where numbers below kBagCells are the bag and the
 * rest equipment; putting equipment on, taking it off or destroying it also yields a Look record.
 * A refine takes two requests in order: Give remembers the cell in m_refining, and Refine accepts
 * only that cell.
 */
#include "ItemActions.h"

#include "GameRecordsTrade.h"
#include "InventoryGrid.h"
#include "RecordReader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace protocolpeer
{
namespace
{
using wire::ReadU32;

constexpr uint8_t kInventoryWindow = 1;

struct Potion
{
    uint32_t vnum;
    int64_t hp;
};
constexpr Potion kPotions[] = {{27001, 50}, {27002, 150}};
// Move merges only these. 27004 and 27005 stack but have no kPotions entry, so Use ignores them.
constexpr uint32_t kStackable[] = {27001, 27002, 27004, 27005, 30010, 30011, 30012};

struct Wearable
{
    uint32_t vnum;
    uint16_t cell;
};
// The equipment cells: body 180, head 181, shoes 182, weapon 184, shield 190.
constexpr Wearable kWearables[] = {{10, 184},    {11, 184},    {19, 184},    {1009, 184}, {2009, 184},
                                   {11209, 180}, {12209, 181}, {13009, 190}, {15009, 182}};

// Refine takes the material and the cost; the probability is only shown in the dialog, as no roll
// is made and a paid refine succeeds.
struct Refinement
{
    uint32_t vnum;
    uint32_t result;
    uint32_t material;
    int64_t cost;
    int32_t probability;
};
constexpr Refinement kRefinements[] = {{10, 11, 30010, 1000, 100}};

// Empty for an item that cannot be worn. Such a result differs from every cell number, which lets
// Move refuse with a single comparison.
std::optional<uint16_t> WornAt(uint32_t vnum)
{
    for (const Wearable& wearable : kWearables)
        if (wearable.vnum == vnum)
            return wearable.cell;
    return std::nullopt;
}

bool IsStackable(uint32_t vnum)
{
    return std::find(std::begin(kStackable), std::end(kStackable), vnum) != std::end(kStackable);
}

const Refinement* RefinementOf(uint32_t vnum)
{
    for (const Refinement& refinement : kRefinements)
        if (refinement.vnum == vnum)
            return &refinement;
    return nullptr;
}

// An item position of a request: window type, then the cell (16-bit); only the inventory's.
std::optional<uint16_t> Cell(const std::vector<uint8_t>& record, std::size_t at)
{
    // Three bytes are read from this offset without a bounds check, so callers test the record's
    // size first.
    if (record[at] != kInventoryWindow)
        return std::nullopt;
    // Low byte first: bytes 0xB8 0x00 give cell 184.
    return uint16_t(record[at + 1] | record[at + 2] << 8);
}

records::Item Empty(uint16_t cell)
{
    records::Item empty;
    empty.cell = cell;
    return empty;
}
} // namespace

// The cells, combat and purse are held by reference, so they must outlive this object, and changes
// made here are seen by their owner.
ItemActions::ItemActions(Cells& cells, CombatField& combat, Purse& purse, LookChanged look, uint32_t refinerVid)
    : m_cells(cells), m_combat(combat), m_purse(purse), m_look(std::move(look)), m_refinerVid(refinerVid)
{
}

std::vector<ItemActions::Record> ItemActions::Answer(const Record& request)
{
    // The request must hold at least its header byte. A known header with a short record, a
    // foreign window or a bad slot matches no branch and ends at the refusal below.
    const uint8_t header = request[0];
    std::optional<uint16_t> cell;
    if (header == 11 && request.size() >= 4 && (cell = Cell(request, 1)))
        return Use(*cell);
    // Source position in bytes 1-3, target in 4-6, count in 7-10, hence 11 bytes.
    if (header == 13 && request.size() >= 11)
    {
        const std::optional<uint16_t> to = Cell(request, 4);
        if ((cell = Cell(request, 1)) && to)
            return Move(*cell, *to, ReadU32(request, 7));
    }
    if ((header == 21 || header == 22) && request.size() >= 5 && (cell = Cell(request, 2)) && m_cells.count(*cell))
    {
        // The cell is erased before Look runs, so a destroyed weapon is already reported as 0.
        const std::vector<Record> out = Emptied(*cell);
        return *cell >= kBagCells ? std::vector<Record>{out[0], Look()} : out;
    }
    // Quick slots are not stored here; a valid request is simply echoed as the server's record.
    if (header == 16 && request.size() >= 4 && request[1] < kQuickSlots)
        return {records::QuickSlotAdd(request[1], request[2], request[3])};
    if (header == 17 && request.size() >= 2 && request[1] < kQuickSlots)
        return {records::QuickSlotDel(request[1])};
    if (header == 18 && request.size() >= 3 && request[1] < kQuickSlots && request[2] < kQuickSlots)
        return {records::QuickSlotSwap(request[1], request[2])};
    if (header == 60 && request.size() >= 7)
    {
        const std::optional<uint16_t> target = Cell(request, 4);
        if ((cell = Cell(request, 1)) && target)
            return AttachStone(*cell, *target);
    }
    if (header == 83 && request.size() >= 12 && (cell = Cell(request, 5)))
        return Give(ReadU32(request, 1), *cell);
    if (header == 96 && request.size() >= 3)
        return Refine(request[1]);
    std::fprintf(stderr, "protocolpeer: an item request %u of %zu bytes is refused\n", header, request.size());
    return {};
}

// Returns exactly one record, which callers take with [0]. Erasing invalidates references and
// iterators to that cell's item, and a refine dialog open for the cell is dropped with it.
std::vector<ItemActions::Record> ItemActions::Emptied(uint16_t cell)
{
    m_cells.erase(cell);
    if (m_refining == cell)
        m_refining.reset();
    return {records::ItemSetNew(Empty(cell))};
}

ItemActions::Record ItemActions::Look() const
{
    const auto vnumAt = [this](uint16_t cell) {
        const auto found = m_cells.find(cell);
        return found == m_cells.end() ? 0u : found->second.vnum;
    };
    return m_look(vnumAt(kBodyCell), vnumAt(kWeaponCell));
}

std::optional<uint16_t> ItemActions::FreeCell(uint32_t vnum) const
{
    return InventoryGrid::FirstFree(m_cells, vnum);
}

std::vector<ItemActions::Record> ItemActions::Use(uint16_t cell)
{
    const auto found = m_cells.find(cell);
    if (found == m_cells.end())
        return {};
    records::Item& item = found->second;
    for (const Potion& potion : kPotions)
    {
        if (potion.vnum != item.vnum)
            continue;
        // An empty answer means nothing was healed; leaving the loop then keeps the potion and
        // reaches the log line below.
        std::vector<Record> out = m_combat.Heal(potion.hp);
        if (out.empty())
            break;
        if (--item.count == 0)
            out.push_back(Emptied(cell)[0]);
        else
            out.push_back(records::ItemSetNew(item));
        return out;
    }
    if (const std::optional<uint16_t> worn = WornAt(item.vnum))
    {
        if (cell < kBagCells)
            return Wear(cell, *worn);
        // Count 0 moves the whole stack, and Move adds the Look record because the source is an
        // equipment cell. With no free cell the item stays on.
        if (const std::optional<uint16_t> free = FreeCell(item.vnum))
            return Move(cell, *free, 0);
    }
    std::fprintf(stderr, "protocolpeer: the use of item %u in cell %u is ignored\n", item.vnum, cell);
    return {};
}

// Puts the item of a bag cell on; what was worn there goes into that bag cell.
std::vector<ItemActions::Record> ItemActions::Wear(uint16_t from, uint16_t to)
{
    // Copied, because the bag cell is overwritten or erased before the item is stored in its new
    // cell.
    records::Item item = m_cells[from];
    item.cell = to;
    std::vector<Record> out;
    const auto worn = m_cells.find(to);
    if (worn != m_cells.end())
    {
        records::Item old = worn->second;
        old.cell = from;
        m_cells[from] = old;
        out.push_back(records::ItemSetNew(old));
    }
    else
    {
        out.push_back(Emptied(from)[0]);
    }
    m_cells[to] = item;
    out.push_back(records::ItemSetNew(item));
    out.push_back(Look());
    return out;
}

std::vector<ItemActions::Record> ItemActions::Move(uint16_t from, uint16_t to, uint32_t count)
{
    const auto source = m_cells.find(from);
    if (source == m_cells.end() || from == to)
        return {};
    records::Item item = source->second;
    // Also true for an item that is not wearable at all, so only a matching item gets into an
    // equipment cell.
    if (to >= kBagCells && WornAt(item.vnum) != to)
    {
        std::fprintf(stderr, "protocolpeer: item %u is not worn in cell %u\n", item.vnum, to);
        return {};
    }
    const auto target = m_cells.find(to);
    if (target != m_cells.end())
    {
        records::Item other = target->second;
        // A target already at the limit is not merged into; the two stacks are swapped further
        // down instead.
        if (other.vnum == item.vnum && IsStackable(item.vnum) && other.count < kStackLimit)
        {
            // Merged: as many as the target stack takes.
            const uint32_t moved =
                std::min(count == 0 || count > item.count ? item.count : count, kStackLimit - other.count);
            // With 30 moved whole onto 190, min(30, 200 - 190) is 10: the target becomes 200 and
            // 20 stay behind.
            other.count += moved;
            m_cells[to] = other;
            item.count -= moved;
            std::vector<Record> out{item.count == 0 ? Emptied(from)[0] : records::ItemSetNew(m_cells[from] = item)};
            out.push_back(records::ItemSetNew(other));
            return out;
        }
        // In a swap the other item lands in the source cell, so it must be wearable there when
        // that is an equipment cell.
        if (from >= kBagCells && WornAt(other.vnum) != from)
        {
            std::fprintf(stderr, "protocolpeer: item %u is not worn in cell %u\n", other.vnum, from);
            return {};
        }
        if (from < kBagCells && to >= kBagCells)
            return Wear(from, to);
        other.cell = from;
        item.cell = to;
        m_cells[from] = other;
        m_cells[to] = item;
        std::vector<Record> out{records::ItemSetNew(other), records::ItemSetNew(item)};
        if (from >= kBagCells || to >= kBagCells)
            out.push_back(Look());
        return out;
    }
    std::vector<Record> out;
    // A count of 3 from a stack of 10 leaves 7 in the source cell and puts 3 in the target. Zero,
    // or a count of at least the stack, moves everything.
    if (count != 0 && count < item.count)
    {
        // Split: the count given goes, the rest stays.
        source->second.count -= count;
        out.push_back(records::ItemSetNew(source->second));
        item.count = count;
    }
    else
    {
        out.push_back(Emptied(from)[0]);
    }
    item.cell = to;
    m_cells[to] = item;
    out.push_back(records::ItemSetNew(item));
    if (from >= kBagCells || to >= kBagCells)
        out.push_back(Look());
    return out;
}

std::vector<ItemActions::Record> ItemActions::Give(uint32_t vid, uint16_t cell)
{
    const auto found = m_cells.find(cell);
    const Refinement* refinement = found == m_cells.end() ? nullptr : RefinementOf(found->second.vnum);
    // The dialog and the refine request carry the cell in one byte, so a cell above 255 could not
    // be matched later.
    if (vid != m_refinerVid || !refinement || cell > 0xFF)
    {
        std::fprintf(stderr, "protocolpeer: giving the item of cell %u to %u is ignored\n", cell, vid);
        return {};
    }
    m_refining = cell;
    records::RefineDialog dialog;
    dialog.cell = uint8_t(cell);
    dialog.resultVnum = refinement->result;
    dialog.materialCount = 1;
    dialog.cost = refinement->cost;
    dialog.probability = refinement->probability;
    dialog.materials[0] = {refinement->material, 1};
    return {records::RefineInformationNew(dialog)};
}

std::vector<ItemActions::Record> ItemActions::Refine(uint16_t cell)
{
    const auto found = m_cells.find(cell);
    // An empty m_refining differs from every cell, so a request without a dialog ends here too.
    if (m_refining != cell || found == m_cells.end())
    {
        // The dialog's cancel, or a refine without its dialog.
        m_refining.reset();
        return {};
    }
    // The dialog is used up before the checks below; after a missing material or too little money,
    // the item must be given again.
    m_refining.reset();
    const Refinement* refinement = RefinementOf(found->second.vnum);
    // The map is ordered by cell, so the material comes from the lowest bag cell holding it. It is
    // looked up before paying, so that no money goes when it is missing.
    const auto material = std::find_if(m_cells.begin(), m_cells.end(), [&](const auto& entry) {
        return entry.first < kBagCells && entry.second.vnum == refinement->material;
    });
    if (material == m_cells.end())
    {
        std::fprintf(stderr, "protocolpeer: a refine without its material is refused\n");
        return {};
    }
    const std::optional<Record> paid = m_purse.Pay(refinement->cost);
    if (!paid)
    {
        std::fprintf(stderr, "protocolpeer: a refine without its cost is refused\n");
        return {};
    }
    // The material's cell may be erased here, but erasing from a map leaves other iterators valid,
    // so found can still be used. Item 10 becomes 11 for 1000 and one 30010.
    std::vector<Record> out{*paid, TakeOne(material->first)};
    found->second.vnum = refinement->result;
    out.push_back(records::ItemSetNew(found->second));
    return out;
}

// The cell must be filled, since at() throws otherwise. The last piece of a stack empties the
// cell.
ItemActions::Record ItemActions::TakeOne(uint16_t cell)
{
    records::Item& item = m_cells.at(cell);
    if (--item.count == 0)
        return Emptied(cell)[0];
    return records::ItemSetNew(item);
}

std::vector<ItemActions::Record> ItemActions::AttachStone(uint16_t stone, uint16_t target)
{
    const auto source = m_cells.find(stone);
    const auto item = m_cells.find(target);
    // Excluding the same cell keeps a stone from being set into itself.
    if (source == m_cells.end() || item == m_cells.end() || stone == target || source->second.vnum < kFirstStone ||
        source->second.vnum > kLastStone)
    {
        std::fprintf(stderr, "protocolpeer: an item use on an item (%u on %u) is ignored\n", stone, target);
        return {};
    }
    // Sockets are filled from the front: 1, 1, 0, 0 with stone 28030 becomes 28030, 1, 0, 0. A 0
    // does not count as empty.
    std::array<int32_t, 4>& sockets = item->second.sockets;
    const auto empty = std::find(sockets.begin(), sockets.end(), kEmptySocket);
    if (empty == sockets.end())
    {
        std::fprintf(stderr, "protocolpeer: a stone for an item without an empty socket is ignored\n");
        return {};
    }
    *empty = int32_t(source->second.vnum);
    // The stone's vnum has been copied into the socket by now, so TakeOne may erase the stone's
    // cell.
    const Record updated = records::ItemSetNew(item->second);
    return {TakeOne(stone), updated};
}
} // namespace protocolpeer
