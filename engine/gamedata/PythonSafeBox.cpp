/*
 * Keeps two separate tables of item slots, one for the safebox and one for the mall, and gives
 * bounds-checked access to both. Opening a storage replaces its whole table, so it has to come
 * before slots are filled; until then the table is empty and each index is refused. Setters,
 * deleters and getters share one slot lookup, and a null from it becomes "do nothing" or false.
 */
#include "gamedata/PythonSafeBox.h"

#include "base/LogFile.h"

namespace
{
using TItemSlotData = CPythonSafeBox::TItemSlotData;

// A size the server cannot mean (below 0) opens an empty storage.
std::vector<TItemSlotData> EmptySlots(int size)
{
    // The sign is tested before the cast, since -1 would otherwise turn into 4294967295 rows. A
    // size of 9 gives 9 * 5 = 45 slots, indexes 0 to 44.
    const uint32_t rows = size > 0 ? static_cast<uint32_t>(size) : 0;
    return std::vector<TItemSlotData>(rows * CPythonSafeBox::SAFEBOX_SLOT_X_COUNT);
}

// The slot, or null after the operation's strange-slot-index line.
template <typename Table>
auto* SlotOf(Table& table, uint32_t slotIndex, const char* operation)
{
    if (slotIndex >= table.size())
    {
        TraceError("CPythonSafeBox::%s(dwSlotIndex=%d) - Strange slot index", operation, static_cast<int>(slotIndex));
        // The cast gives both returns the same pointer type, which the deduced return type
        // requires; for a const table it is a pointer to const.
        return static_cast<decltype(table.data())>(nullptr);
    }
    return &table[slotIndex];
}
} // namespace

void CPythonSafeBox::OpenSafeBox(int size)
{
    m_money = 0;
    m_safebox = EmptySlots(size);
}

void CPythonSafeBox::OpenMall(int size)
{
    m_mall = EmptySlots(size);
}

void CPythonSafeBox::SetItemData(uint32_t slotIndex, const TItemSlotData& item)
{
    if (TItemSlotData* slot = SlotOf(m_safebox, slotIndex, "SetItemData"))
        *slot = item;
}

void CPythonSafeBox::DelItemData(uint32_t slotIndex)
{
    if (TItemSlotData* slot = SlotOf(m_safebox, slotIndex, "DelItemData"))
        *slot = TItemSlotData{};
}

// The pointer handed out points into the table itself, so it must not be kept across the next
// OpenSafeBox, which replaces the vector.
bool CPythonSafeBox::GetItemData(uint32_t slotIndex, const TItemSlotData** item) const
{
    const TItemSlotData* slot = SlotOf(m_safebox, slotIndex, "GetItemData");
    if (!slot)
        return false;
    *item = slot;
    return true;
}

// Copies the number out, so nothing here depends on the table's lifetime. On false the output is
// left untouched.
bool CPythonSafeBox::GetSlotItemID(uint32_t slotIndex, uint32_t* vnum) const
{
    const TItemSlotData* slot = SlotOf(m_safebox, slotIndex, "GetSlotItemID");
    if (!slot)
        return false;
    *vnum = slot->vnum;
    return true;
}

void CPythonSafeBox::SetMallItemData(uint32_t slotIndex, const TItemSlotData& item)
{
    if (TItemSlotData* slot = SlotOf(m_mall, slotIndex, "SetMallItemData"))
        *slot = item;
}

void CPythonSafeBox::DelMallItemData(uint32_t slotIndex)
{
    if (TItemSlotData* slot = SlotOf(m_mall, slotIndex, "DelMallItemData"))
        *slot = TItemSlotData{};
}

bool CPythonSafeBox::GetMallItemData(uint32_t slotIndex, const TItemSlotData** item) const
{
    const TItemSlotData* slot = SlotOf(m_mall, slotIndex, "GetMallItemData");
    if (!slot)
        return false;
    *item = slot;
    return true;
}

bool CPythonSafeBox::GetMallSlotItemID(uint32_t slotIndex, uint32_t* vnum) const
{
    const TItemSlotData* slot = SlotOf(m_mall, slotIndex, "GetMallSlotItemID");
    if (!slot)
        return false;
    *vnum = slot->vnum;
    return true;
}
