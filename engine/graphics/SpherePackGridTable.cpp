/*
 * Maps a square's 64-bit key to its groups through three arrays that refer to each other by index:
 * a probed slot names a tile, the tile's array names a square, and the square holds the entries.
 * Lookups walk that path down and stop at the first missing link. Insert creates the missing links
 * from the tile downwards, and Erase takes them away from the square upwards. Tiles and squares
 * are moved to fill gaps, so each move must also rewrite the one index that pointed at the moved
 * element.
 */
#include "graphics/SpherePackGridTable.h"

#include <algorithm>
#include <iterator>

void SpherePackGridTable::SCell::Append(const SEntry& entry)
{
    // Tested before count rises: the fourth entry finds count at 3, not yet spilled, and takes the
    // last branch, which copies the three inline entries out first.
    if (IsSpilled())
        spill->push_back(entry);
    else if (count < kInlineEntries)
        inlineEntries[count] = entry;
    else
    {
        spill = std::make_unique<std::vector<SEntry>>(inlineEntries, inlineEntries + count);
        spill->push_back(entry);
    }
    ++count;
}

void SpherePackGridTable::SCell::Remove(const SpherePack* group)
{
    // Read before count changes, since count alone decides where the entries are.
    const bool wasSpilled = IsSpilled();
    const std::span<SEntry> entries = Entries();
    const auto kept =
        std::remove_if(entries.begin(), entries.end(), [group](const SEntry& entry) { return entry.group == group; });
    count = uint32_t(kept - entries.begin());
    if (!wasSpilled)
        return;
    spill->resize(count);
    if (IsSpilled())
        return;
    // Going from 4 entries to 3 makes Entries read the inline array again, so the survivors must
    // be copied back before the spill is freed.
    std::copy(spill->begin(), spill->end(), inlineEntries);
    spill.reset();
}

// Squares (x, y) with x and y of the same tile share the bits above the lowest three; the
// arithmetic shift keeps a negative square in the tile below zero.
uint64_t SpherePackGridTable::TileKey(uint64_t key)
{
    // For example, x from -8 to -1 gives tile -1, where division would put -7 to 7 all in tile 0.
    const int32_t x = int32_t(uint32_t(key >> 32)) >> kTileShift;
    const int32_t y = int32_t(uint32_t(key)) >> kTileShift;
    return uint64_t(uint32_t(x)) << 32 | uint32_t(y);
}

uint32_t SpherePackGridTable::PlaceInTile(uint64_t key)
{
    // The mask also works for negative squares: x = -1, y = 10 gives 7 and 2, so place 58.
    const uint32_t x = uint32_t(key >> 32) & (kTileSide - 1);
    const uint32_t y = uint32_t(key) & (kTileSide - 1);
    return x << kTileShift | y;
}

uint32_t SpherePackGridTable::SlotOf(uint64_t tileKey) const
{
    const uint32_t mask = uint32_t(m_slots.size() - 1);
    const uint32_t hash = Hash(tileKey);
    uint32_t slot = hash & mask;
    // The loop ends because Insert keeps some slots empty. Equal hashes still need the key
    // compared, as two tiles may share one.
    for (; m_slots[slot].tile != kNone; slot = (slot + 1) & mask)
        if (m_slots[slot].hash == hash && m_tiles[m_slots[slot].tile].key == tileKey)
            break;
    return slot;
}

uint32_t SpherePackGridTable::CellIndex(uint64_t key) const
{
    // Before the first Insert there are no slots, and SlotOf would index an empty vector.
    if (m_cells.empty())
        return kNone;
    const uint32_t tile = m_slots[SlotOf(TileKey(key))].tile;
    return tile == kNone ? kNone : m_tiles[tile].cells[PlaceInTile(key)];
}

void SpherePackGridTable::Prefetch(uint64_t key) const
{
    const uint32_t index = CellIndex(key);
    if (index == kNone)
        return;
    const char* cell = reinterpret_cast<const char*>(&m_cells[index]);
    // Covers both lines of the square itself; spilled entries are not loaded.
    __builtin_prefetch(cell);
    __builtin_prefetch(cell + 64);
}

std::span<const SpherePackGridTable::SEntry> SpherePackGridTable::Find(uint64_t key) const
{
    const uint32_t index = CellIndex(key);
    if (index == kNone)
        return {};
    return m_cells[index].Entries();
}

SpherePackGridTable::SEntry* SpherePackGridTable::FindEntry(uint64_t key, const SpherePack* group)
{
    const uint32_t index = CellIndex(key);
    if (index == kNone)
        return nullptr;
    for (SEntry& entry : m_cells[index].Entries())
        if (entry.group == group)
            return &entry;
    return nullptr;
}

void SpherePackGridTable::Insert(uint64_t key, const SEntry& entry)
{
    // Counts the tile that may be added: with 16 slots, 10 tiles pass (110 against 112) and 11
    // grow the table. It runs before any slot is looked up, because Grow replaces them all.
    if ((m_tiles.size() + 1) * 10 > m_slots.size() * 7)
        Grow();
    const uint64_t tileKey = TileKey(key);
    SSlot& slot = m_slots[SlotOf(tileKey)];
    if (slot.tile == kNone)
    {
        slot.hash = Hash(tileKey);
        slot.tile = uint32_t(m_tiles.size());
        STile& tile = m_tiles.emplace_back();
        tile.key = tileKey;
        std::fill(std::begin(tile.cells), std::end(tile.cells), kNone);
    }
    STile& tile = m_tiles[slot.tile];
    uint32_t& index = tile.cells[PlaceInTile(key)];
    if (index == kNone)
    {
        index = uint32_t(m_cells.size());
        // The square keeps its key so that RemoveCell can find the tile pointing at it.
        m_cells.emplace_back().key = key;
        ++tile.used;
    }
    m_cells[index].Append(entry);
}

void SpherePackGridTable::Erase(uint64_t key, const SpherePack* group)
{
    if (m_cells.empty())
        return;
    const uint32_t slot = SlotOf(TileKey(key));
    const uint32_t tile = m_slots[slot].tile;
    if (tile == kNone)
        return;
    const uint32_t index = m_tiles[tile].cells[PlaceInTile(key)];
    if (index == kNone)
        return;
    m_cells[index].Remove(group);
    if (m_cells[index].count > 0)
        return;
    // Removing the square leaves slots and tiles where they are, so both indices still hold for
    // RemoveTile.
    RemoveCell(tile, key);
    if (m_tiles[tile].used == 0)
        RemoveTile(slot);
}

// The last square takes the freed place, so the squares stay dense.
void SpherePackGridTable::RemoveCell(uint32_t tile, uint64_t key)
{
    uint32_t& place = m_tiles[tile].cells[PlaceInTile(key)];
    const uint32_t index = place;
    place = kNone;
    --m_tiles[tile].used;
    const uint32_t last = uint32_t(m_cells.size() - 1);
    if (index != last)
    {
        const uint64_t lastKey = m_cells[last].key;
        m_tiles[m_slots[SlotOf(TileKey(lastKey))].tile].cells[PlaceInTile(lastKey)] = index;
        m_cells[index] = std::move(m_cells[last]);
    }
    m_cells.pop_back();
}

// Likewise the last tile takes the freed tile's place.
void SpherePackGridTable::RemoveTile(uint32_t slot)
{
    const uint32_t tile = m_slots[slot].tile;
    // Must precede the lookup below, since closing the gap can shift the last tile's slot.
    RemoveSlot(slot);
    const uint32_t last = uint32_t(m_tiles.size() - 1);
    if (tile != last)
    {
        m_slots[SlotOf(m_tiles[last].key)].tile = tile;
        m_tiles[tile] = m_tiles[last];
    }
    m_tiles.pop_back();
}

void SpherePackGridTable::Grow()
{
    // Doubling from 16 keeps the size a power of two, which the probe masks rely on. Tiles stay
    // put; only their slots are rebuilt.
    m_slots.assign(std::max<size_t>(16, m_slots.size() * 2), SSlot());
    for (uint32_t i = 0; i < m_tiles.size(); ++i)
    {
        SSlot& slot = m_slots[SlotOf(m_tiles[i].key)];
        slot.hash = Hash(m_tiles[i].key);
        slot.tile = i;
    }
}

// Linear probing without markers for removed keys: the keys after the freed slot, up to the
// next empty one, move back when the freed slot lies on their probe path.
void SpherePackGridTable::RemoveSlot(uint32_t slot)
{
    const uint32_t mask = uint32_t(m_slots.size() - 1);
    uint32_t hole = slot;
    for (uint32_t next = (hole + 1) & mask; m_slots[next].tile != kNone; next = (next + 1) & mask)
    {
        // With 16 slots, a hole at 15 and a key at 1: home 15 gives 2 >= 2, so it moves; home 0
        // gives 1 >= 2, so it stays, as a probe from 0 never crosses the hole.
        const uint32_t home = m_slots[next].hash & mask;
        // Distances along the probe path: the key may move into the hole when its home lies
        // no later than the hole on the way to where it sits.
        if (((next - home) & mask) >= ((next - hole) & mask))
        {
            m_slots[hole] = m_slots[next];
            hole = next;
        }
    }
    m_slots[hole] = SSlot();
}
