#include "platform/memory/SlotPool.h"

#include "platform/memory/LargePageBlocks.h"

namespace platform
{
void CSlotPool::FreeBlocks()
{
    m_free = nullptr;
    while (m_blocks)
    {
        SBlock* block = m_blocks;
        m_blocks = block->next;
        if (block->largePages)
            GiveLargePageBlock(block);
        else
            ::operator delete(static_cast<void*>(block), std::align_val_t(m_slotAlign));
    }
}

void CSlotPool::AddBlock()
{
    // The block's link sits in a first slot of its own, so every other slot keeps the
    // class's alignment.
    const std::size_t header = Rounded(sizeof(SBlock), m_slotAlign);
    const std::size_t wanted = header + m_slotSize * m_slotsPerBlock;
    std::size_t slots = m_slotsPerBlock;
    char* memory = nullptr;
    // A slot alignment above a large page's cannot be kept by one; such a class keeps to the heap.
    if (m_blockKind == EBlocks::LARGE_PAGES && m_slotAlign <= kLargePage)
        memory = static_cast<char*>(TakeLargePageBlock(wanted));
    const bool largePages = memory != nullptr;
    if (largePages)
        slots = (LargePageBlockSize(wanted) - header) / m_slotSize;
    else
        memory = static_cast<char*>(::operator new(wanted, std::align_val_t(m_slotAlign)));
    m_blocks = ::new (memory) SBlock{m_blocks, largePages};
    // Threaded back to front, so the block's slots are handed out in address order.
    for (std::size_t i = slots; i-- > 0;)
        m_free = ::new (memory + header + i * m_slotSize) SFree{m_free};
}
} // namespace platform
