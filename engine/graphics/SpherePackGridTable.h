#pragma once

#include "platform/gfx/D3DX.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class SpherePack;

// The groups directly under a sphere-pack root by the map square their centre lies in: a flat
// open-addressing table from a square's key to its groups, in the order they entered it. A
// placement looks at a dozen squares per insert, so a lookup probes a small array of keys and
// reads the square's first groups from the square itself instead of following a hash chain to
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
        bool candidate; // the group may take new children
    };

    // The square's groups, oldest first; empty when it has none. Valid until the next change.
    std::span<const SEntry> Find(uint64_t key) const;
    // The group's entry in the square, or null.
    SEntry* FindEntry(uint64_t key, const SpherePack* group);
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
    static constexpr uint32_t kNoCell = UINT32_MAX;

    // The key's hash stands in for the key, which the square holds: a slot takes 8 bytes, so
    // the slots of a large map stay in cache beside the squares.
    struct SSlot
    {
        uint32_t hash = 0;
        uint32_t cell = kNoCell;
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
    // The key's slot, or the empty slot where it would go. The table must not be empty.
    uint32_t SlotOf(uint64_t key) const;
    void Grow();
    void RemoveSlot(uint32_t slot);

    std::vector<SSlot> m_slots; // a power of two in size, at most 70% full; empty at first
    std::vector<SCell> m_cells; // dense, in no particular order
};
