// The main character's item slots: addressing, reading and writing slot records.
#include "gamedata/PythonPlayer.h"

#include "base/LogFile.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"
#include "tables/ItemTable.h"

#include <cstring>
#include <initializer_list>

namespace
{
const CItemData* FindItemPrototype(uint32_t vnum)
{
    CItemManager* items = CItemManager::InstancePtr();
    CItemData* item = nullptr;
    if (!items || !items->GetItemDataPointer(vnum, &item))
        return nullptr;
    return item;
}
} // namespace

bool CPythonPlayer::IsValidItemPosition(TItemPos pos) const
{
    return FindItemSlot(pos) != nullptr;
}

const TItemData* CPythonPlayer::FindItemSlot(TItemPos pos) const
{
    const uint32_t cell = pos.cell;
    const auto cellOf = [cell](const auto& records, uint32_t count) -> const TItemData* {
        return cell < count ? &records[cell] : nullptr;
    };
    switch (pos.window_type)
    {
    case INVENTORY: return cellOf(m_state.inventory, INVENTORY_SLOT_COUNT);
    case EQUIPMENT: return cellOf(m_state.inventory, EQUIPMENT_WINDOW_CELL_COUNT);
    case DRAGON_SOUL_INVENTORY: return cellOf(m_state.dragonSoul, DRAGON_SOUL_SLOT_COUNT);
    case UPGRADE_INVENTORY: return cellOf(m_state.upgrade, SPECIAL_SLOT_COUNT);
    case BOOK_INVENTORY: return cellOf(m_state.book, SPECIAL_SLOT_COUNT);
    case STONE_INVENTORY: return cellOf(m_state.stone, SPECIAL_SLOT_COUNT);
    case CHANGE_INVENTORY: return cellOf(m_state.change, SPECIAL_SLOT_COUNT);
    case GIFTBOX_INVENTORY: return cellOf(m_state.giftBox, SPECIAL_SLOT_COUNT);
    case SWITCHBOT: return cellOf(m_state.switchbot, SWITCHBOT_SLOT_COUNT);
    default: return nullptr;
    }
}

TItemData* CPythonPlayer::FindItemSlot(TItemPos pos)
{
    return const_cast<TItemData*>(std::as_const(*this).FindItemSlot(pos));
}

const TItemData* CPythonPlayer::GetItemData(TItemPos pos) const
{
    return FindItemSlot(pos);
}

bool CPythonPlayer::HasItemPrototype(uint32_t vnum) const
{
    return FindItemPrototype(vnum) != nullptr;
}

void CPythonPlayer::SetItemData(TItemPos pos, const TItemData& data)
{
    TItemData* slot = FindItemSlot(pos);
    if (!slot)
    {
        TraceError("CPythonPlayer::SetItemData(window_type : %d, dwSlotIndex=%d) - Strange slot index", pos.window_type,
                   pos.cell);
        return;
    }
    if (data.vnum != 0 && !HasItemPrototype(data.vnum))
    {
        TraceError("CPythonPlayer::SetItemData(window_type : %d, dwSlotIndex=%d, itemIndex=%u) - Failed to item data",
                   pos.window_type, pos.cell, uint32_t{data.vnum});
        return;
    }
    std::memcpy(slot, &data, sizeof(TItemData));
}

void CPythonPlayer::SetItemCount(TItemPos pos, uint32_t count)
{
    TItemData* slot = FindItemSlot(pos);
    if (!slot)
        return;
    slot->count = count;
    if (pos.window_type == DRAGON_SOUL_INVENTORY)
        RefreshInventory();
}

void CPythonPlayer::SetItemVarekSocket(TItemPos pos, uint32_t socketIndex, int32_t value)
{
    TItemData* slot = FindItemSlot(pos);
    if (!slot || socketIndex >= VAREK_SOCKET_MAX_NUM)
        return;
    slot->alSockets[socketIndex] = value;
}

void CPythonPlayer::SetItemAttribute(TItemPos pos, uint32_t attrIndex, uint8_t type, int16_t value)
{
    TItemData* slot = FindItemSlot(pos);
    if (!slot || attrIndex >= ATTRIBUTE_SLOT_MAX_NUM)
        return;
    slot->aAttr[attrIndex].bType = type;
    slot->aAttr[attrIndex].sValue = value;
}

void CPythonPlayer::SetItemTransmutation(TItemPos pos, uint32_t vnum)
{
    if (TItemData* slot = FindItemSlot(pos))
        slot->transmutation = vnum;
}

uint32_t CPythonPlayer::GetItemIndex(TItemPos pos)
{
    const TItemData* slot = FindItemSlot(pos);
    return slot ? slot->vnum : 0;
}

uint32_t CPythonPlayer::GetItemFlags(TItemPos pos)
{
    const TItemData* slot = FindItemSlot(pos);
    return slot ? slot->flags : 0;
}

uint32_t CPythonPlayer::GetItemCount(TItemPos pos)
{
    const TItemData* slot = FindItemSlot(pos);
    return slot ? slot->count : 0;
}

uint32_t CPythonPlayer::GetItemTransmutation(TItemPos pos)
{
    const TItemData* slot = FindItemSlot(pos);
    return slot ? slot->transmutation : 0;
}

int32_t CPythonPlayer::GetItemVarekSocket(TItemPos pos, uint32_t socketIndex) const
{
    const TItemData* slot = FindItemSlot(pos);
    if (!slot || socketIndex >= VAREK_SOCKET_MAX_NUM)
        return 0;
    return slot->alSockets[socketIndex];
}

void CPythonPlayer::GetItemAttribute(TItemPos pos, uint32_t attrIndex, uint8_t* type, int16_t* value) const
{
    *type = 0;
    *value = 0;
    const TItemData* slot = FindItemSlot(pos);
    if (!slot || attrIndex >= ATTRIBUTE_SLOT_MAX_NUM)
        return;
    *type = slot->aAttr[attrIndex].bType;
    *value = slot->aAttr[attrIndex].sValue;
}

bool CPythonPlayer::IsItem(TItemPos pos) const
{
    const TItemData* slot = FindItemSlot(pos);
    return slot && slot->vnum != 0;
}

bool CPythonPlayer::IsEquipmentSlot(TItemPos pos) const
{
    if (pos.window_type != INVENTORY && pos.window_type != EQUIPMENT)
        return false;
    return pos.cell >= EQUIPMENT_SLOT_START && pos.cell < EQUIPMENT_SLOT_END;
}

bool CPythonPlayer::IsBeltInventorySlot(TItemPos pos) const
{
    return pos.cell >= BELT_INVENTORY_SLOT_START && pos.cell < BELT_INVENTORY_SLOT_END;
}

bool CPythonPlayer::IsEquipItem(TItemPos pos)
{
    if (!IsEquipmentSlot(pos))
        return false;
    const CItemData* item = FindItemPrototype(GetItemIndex(pos));
    if (!item)
    {
        TraceError("Failed to find ItemData - CPythonPlayer::IsEquipItem(window_type=%d, iSlotindex=%d)",
                   pos.window_type, pos.cell);
        return false;
    }
    return item->GetType() == ITEM_TYPE_WEAPON || item->GetType() == ITEM_TYPE_ARMOR;
}

template <typename F>
void CPythonPlayer::ForEachItem(std::initializer_list<uint8_t> specialWindows, F&& f) const
{
    for (const TItemData& record : m_state.inventory)
        f(record);
    for (const uint8_t window : specialWindows)
        for (uint16_t cell = 0; cell < SPECIAL_SLOT_COUNT; ++cell)
            f(*FindItemSlot(TItemPos{window, cell}));
}

uint32_t CPythonPlayer::GetItemCountByVnum(uint32_t vnum) const
{
    uint32_t total = 0;
    ForEachItem({UPGRADE_INVENTORY, BOOK_INVENTORY, STONE_INVENTORY, CHANGE_INVENTORY, GIFTBOX_INVENTORY},
                [&](const TItemData& record) {
                    if (record.vnum == vnum)
                        total += record.count;
                });
    return total;
}

uint32_t CPythonPlayer::GetItemCountByVnumNew(uint32_t vnum, int32_t socketValue) const
{
    uint32_t total = 0;
    ForEachItem({BOOK_INVENTORY}, [&](const TItemData& record) {
        if (record.vnum == vnum && record.alSockets[0] == socketValue)
            total += record.count;
    });
    return total;
}

void CPythonPlayer::MoveItemData(TItemPos source, TItemPos target)
{
    const TItemData* sourceSlot = FindItemSlot(source);
    const TItemData* targetSlot = FindItemSlot(target);
    if (!sourceSlot || !targetSlot)
        return;
    const TItemData formerSource = *sourceSlot;
    const TItemData formerTarget = *targetSlot;
    SetItemData(source, formerTarget);
    SetItemData(target, formerSource);
}

void CPythonPlayer::RefreshInventory()
{
    CallGameWindow("RefreshInventory");
}

uint32_t CPythonPlayer::GetItemGradeFromName(const char* name)
{
    if (!name || !*name)
        return 0;
    const char last = name[std::strlen(name) - 1];
    if (last < '0' || last > '9')
        return 0;
    return static_cast<uint32_t>(last - '0');
}
