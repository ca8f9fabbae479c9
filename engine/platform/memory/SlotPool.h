#pragma once

// Storage for the objects of one class that come and go by the thousand (the wrappers of the
// vertex buffers each new character's deform makes, the characters themselves and their model
// instances, whose blocks are large pages): fixed-size slots carved from blocks of
// contiguous memory, handed out last given first, so a crowd's wrappers lie side by side and a
// slot given back is the next one taken. A class routes its own operator new and delete here;
// construction and destruction are untouched, so an object in a reused slot is made anew.
//
// The pool keeps its blocks for the whole process and needs no destructor: objects may be
// released from other static objects' destructors in any order at exit. A request of another
// size (a derived class) goes to the global heap, and so does its release. Main thread only.

#include "platform/memory/Prefetch.h"

#include <cstddef>
#include <new>

namespace platform
{
class CSlotPool
{
public:
    enum class EBlocks
    {
        HEAP,
        // Blocks of whole large pages, as many slots as they hold and at least the number asked
        // for: for the objects every character has, of which a crowd holds tens of megabytes.
        LARGE_PAGES,
    };

    // Slots of the class's size and alignment, this many per block.
    constexpr CSlotPool(std::size_t slotSize, std::size_t slotAlign, std::size_t slotsPerBlock,
                        EBlocks blocks = EBlocks::HEAP)
        : m_slotSize(Rounded(slotSize, slotAlign)), m_slotAlign(Aligned(slotAlign)),
          m_slotsPerBlock(slotsPerBlock == 0 ? 1 : slotsPerBlock), m_blockKind(blocks)
    {
    }

    CSlotPool(const CSlotPool&) = delete;
    CSlotPool& operator=(const CSlotPool&) = delete;

    // Storage for an object of the given size; throws std::bad_alloc as operator new does.
    void* Take(std::size_t size)
    {
        if (size > m_slotSize)
            return ::operator new(size);
        if (!m_free)
            AddBlock();
        SFree* slot = m_free;
        m_free = slot->next;
        // The free list is a chain through the slots themselves: without this, the next Take
        // would wait on memory for the slot's link before it could hand anything out.
        PrefetchForWrite(m_free, m_slotSize);
        return slot;
    }

    // Gives back storage Take handed out for the same size.
    void Give(void* at, std::size_t size)
    {
        if (!at)
            return;
        if (size > m_slotSize)
        {
            ::operator delete(at);
            return;
        }
        auto* slot = ::new (at) SFree{m_free};
        m_free = slot;
    }

    std::size_t SlotSize() const { return m_slotSize; }

    // Returns every block to the heap, for a pool whose life ends before the process's; no
    // slot may be in use.
    void FreeBlocks();

private:
    struct SFree
    {
        SFree* next;
    };
    struct SBlock
    {
        SBlock* next;
        bool largePages;
    };

    static constexpr std::size_t Aligned(std::size_t align) { return align < alignof(SFree) ? alignof(SFree) : align; }
    static constexpr std::size_t Rounded(std::size_t size, std::size_t align)
    {
        const std::size_t a = Aligned(align);
        const std::size_t atLeast = size < sizeof(SFree) ? sizeof(SFree) : size;
        return (atLeast + a - 1) / a * a;
    }

    // Out of line: the rare path, which would only weigh on every Take it is inlined into.
    void AddBlock();

    std::size_t m_slotSize;
    std::size_t m_slotAlign;
    std::size_t m_slotsPerBlock;
    EBlocks m_blockKind;
    SFree* m_free = nullptr;
    // Reachable from here for the process's life, so the leak check never counts them.
    SBlock* m_blocks = nullptr;
};
} // namespace platform
