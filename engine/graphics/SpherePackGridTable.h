#pragma once

#include "platform/gfx/D3DX.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class SpherePack;

// The groups directly under a sphere-pack root by the map square their centre lies in. The
// squares are found through tiles of 8 x 8 squares, each a small array of the squares' places:
// a placement looks at the nine squares around a node, which mostly share one tile, and the
// tiles of a large map are few enough to stay in the cache, so finding a square does not wait
// for memory. A square reads its first groups from itself instead of following a hash chain to
// a list allocated elsewhere. Main thread only, like the factory that owns it.
class SpherePackGridTable
{
public:
    // A group with a copy of what a placement measures and checks, kept in step by the owner.
    struct SEntry
    {
        SpherePack* group;
        D3DXVECTOR3 center;
        float radius;
        // The group's child arrays while it may take new children, else null: a placement can
        // start loading the arrays of the group it chooses without waiting for the group's node.
        const void* childBlock;
    };

    // The square's groups, oldest first; empty when it has none. Valid until the next change.
    std::span<const SEntry> Find(uint64_t key) const;
    // The group's entry in the square, or null.
    SEntry* FindEntry(uint64_t key, const SpherePack* group);
    // Starts loading the square's groups into the cache, without waiting for them; changes
    // nothing. Cheap enough to call for squares that may not be read.
    void Prefetch(uint64_t key) const;
    // Adds the entry after the square's others.
    void Insert(uint64_t key, const SEntry& entry);
    // Drops the group's entries from the square, keeping the order of the rest; a square left
    // empty leaves the table. Nothing when the group is not there.
    void Erase(uint64_t key, const SpherePack* group);

    bool IsEmpty() const { return m_cells.empty(); }
    uint32_t GetCellCount() const { return uint32_t(m_cells.size()); }

    // Every square with groups, in the table's order.
    template <typename TVisit>
    void ForEachCell(TVisit&& visit) const
    {
        for (const SCell& cell : m_cells)
            visit(cell.Entries());
    }

private:
    static constexpr uint32_t kInlineEntries = 3;
    static constexpr uint32_t kNone = UINT32_MAX;
    static constexpr uint32_t kTileShift = 3;
    static constexpr uint32_t kTileSide = 1u << kTileShift;

    // A tile's key's hash stands in for the key, which the tile holds.
    struct SSlot
    {
        uint32_t hash = 0;
        uint32_t tile = kNone;
    };
    struct STile
    {
        uint64_t key = 0;
        uint32_t used = 0;                          // squares with groups
        uint32_t cells[kTileSide * kTileSide] = {}; // each square's place in m_cells, or kNone
    };
    // Up to kInlineEntries groups are held inline; beyond that all of them move to the spill,
    // so a square's groups are always one contiguous run, and the count alone tells where. A
    // square fills two cache lines exactly, its first groups in the line with its count.
    struct alignas(64) SCell
    {
        uint64_t key = 0;
        uint32_t count = 0;
        SEntry inlineEntries[kInlineEntries];
        std::unique_ptr<std::vector<SEntry>> spill; // while spilled

        bool IsSpilled() const { return count > kInlineEntries; }
        std::span<const SEntry> Entries() const { return {IsSpilled() ? spill->data() : inlineEntries, count}; }
        std::span<SEntry> Entries() { return {IsSpilled() ? spill->data() : inlineEntries, count}; }
        void Append(const SEntry& entry);
        void Remove(const SpherePack* group);
    };

    static uint32_t Hash(uint64_t key) { return uint32_t((key * 0x9E3779B97F4A7C15ull) >> 32); }
    static uint64_t TileKey(uint64_t key);
    static uint32_t PlaceInTile(uint64_t key);
    // The tile key's slot, or the empty slot where it would go. The table must not be empty.
    uint32_t SlotOf(uint64_t tileKey) const;
    // The square's place in m_cells, or kNone.
    uint32_t CellIndex(uint64_t key) const;
    void Grow();
    void RemoveSlot(uint32_t slot);
    void RemoveCell(uint32_t tile, uint64_t key);
    void RemoveTile(uint32_t slot);

    std::vector<SSlot> m_slots; // a power of two in size, at most 70% full; empty at first
    std::vector<STile> m_tiles; // dense, in no particular order
    std::vector<SCell> m_cells; // dense, in no particular order
};
