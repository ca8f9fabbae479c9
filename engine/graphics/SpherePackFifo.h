#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class SpherePack;

// A fixed ring of node pointers. Push returns the entry's address so that a node can clear its
// entry when it leaves the queue early; Pop skips cleared entries. The ring's storage is made a
// block at a time as pushes first reach it, so a large ring costs what a scene queues; entries
// never move.
class SpherePackFifo
{
public:
    explicit SpherePackFifo(uint32_t capacity)
        : m_capacity(capacity > 0 ? capacity : 1), m_blocks((m_capacity + kBlockEntries - 1) / kBlockEntries)
    {
    }

    SpherePack** Push(SpherePack* node)
    {
        SpherePack** slot = Slot(m_write);
        *slot = node;
        m_write = (m_write + 1) % m_capacity;
        ++m_count;
        return slot;
    }

    // Null when the queue holds no live entry.
    SpherePack* Pop()
    {
        while (m_count)
        {
            SpherePack** slot = Slot(m_read);
            SpherePack* node = *slot;
            *slot = nullptr;
            m_read = (m_read + 1) % m_capacity;
            --m_count;
            if (node)
                return node;
        }
        return nullptr;
    }

    // The entry ahead places after the one Pop would look at first (null when cleared or past
    // the queue's end), read without taking it: a caller may prepare for the nodes to come
    // while it handles this one.
    SpherePack* PeekRaw(uint32_t ahead = 0) const
    {
        if (ahead >= m_count)
            return nullptr;
        const uint32_t index = uint32_t((uint64_t(m_read) + ahead) % m_capacity);
        const std::unique_ptr<TBlock>& block = m_blocks[index / kBlockEntries];
        return block ? (*block)[index % kBlockEntries] : nullptr;
    }

    uint32_t GetCount() const { return m_count; }
    // Entries whose storage exists (for tests of the memory a ring takes).
    uint32_t GetAllocatedEntries() const { return m_allocatedBlocks * kBlockEntries; }

private:
    static constexpr uint32_t kBlockEntries = 4096;
    using TBlock = std::array<SpherePack*, kBlockEntries>;

    SpherePack** Slot(uint32_t index)
    {
        std::unique_ptr<TBlock>& block = m_blocks[index / kBlockEntries];
        if (!block)
        {
            block = std::make_unique<TBlock>();
            block->fill(nullptr);
            ++m_allocatedBlocks;
        }
        return &(*block)[index % kBlockEntries];
    }

    uint32_t m_capacity;
    std::vector<std::unique_ptr<TBlock>> m_blocks;
    uint32_t m_allocatedBlocks = 0;
    uint32_t m_count = 0;
    uint32_t m_read = 0;
    uint32_t m_write = 0;
};
