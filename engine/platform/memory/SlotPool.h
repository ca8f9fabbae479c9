#pragma once

// Storage for the small objects of one class that come and go by the thousand (the wrappers of
// the vertex buffers each new character's deform makes): fixed-size slots carved from blocks of
// contiguous memory, handed out last given first, so a crowd's wrappers lie side by side and a
// slot given back is the next one taken. A class routes its own operator new and delete here;
// construction and destruction are untouched, so an object in a reused slot is made anew.
//
// The pool keeps its blocks for the whole process and needs no destructor: objects may be
// released from other static objects' destructors in any order at exit. A request of another
// size (a derived class) goes to the global heap, and so does its release. Main thread only.

#include <cstddef>
#include <new>

namespace platform
{
class CSlotPool
{
public:
    // Slots of the class's size and alignment, this many per block.
    constexpr CSlotPool(std::size_t slotSize, std::size_t slotAlign, std::size_t slotsPerBlock)
        : m_slotSize(Rounded(slotSize, slotAlign)), m_slotAlign(Aligned(slotAlign)),
          m_slotsPerBlock(slotsPerBlock == 0 ? 1 : slotsPerBlock)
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
    void FreeBlocks()
    {
        m_free = nullptr;
        while (m_blocks)
        {
            SBlock* block = m_blocks;
            m_blocks = block->next;
            ::operator delete(static_cast<void*>(block), std::align_val_t(m_slotAlign));
        }
    }

private:
    struct SFree
    {
        SFree* next;
    };
    struct SBlock
    {
        SBlock* next;
    };

    static constexpr std::size_t Aligned(std::size_t align) { return align < alignof(SFree) ? alignof(SFree) : align; }
    static constexpr std::size_t Rounded(std::size_t size, std::size_t align)
    {
        const std::size_t a = Aligned(align);
        const std::size_t atLeast = size < sizeof(SFree) ? sizeof(SFree) : size;
        return (atLeast + a - 1) / a * a;
    }

    void AddBlock()
    {
        // The block's link sits in a first slot of its own, so every other slot keeps the
        // class's alignment.
        const std::size_t header = Rounded(sizeof(SBlock), m_slotAlign);
        auto* memory =
            static_cast<char*>(::operator new(header + m_slotSize * m_slotsPerBlock, std::align_val_t(m_slotAlign)));
        m_blocks = ::new (memory) SBlock{m_blocks};
        // Threaded back to front, so the block's slots are handed out in address order.
        for (std::size_t i = m_slotsPerBlock; i-- > 0;)
            m_free = ::new (memory + header + i * m_slotSize) SFree{m_free};
    }

    std::size_t m_slotSize;
    std::size_t m_slotAlign;
    std::size_t m_slotsPerBlock;
    SFree* m_free = nullptr;
    // Reachable from here for the process's life, so the leak check never counts them.
    SBlock* m_blocks = nullptr;
};
} // namespace platform
