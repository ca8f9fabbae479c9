#include "gamedata/PythonSwitchbot.h"

#include "gamedata/PythonPlayer.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"
#include "tables/ItemTable.h"

#include <iterator>

namespace
{
bool IsValidSlot(uint8_t slot)
{
    return slot < SWITCHBOT_TABLE_SLOT_COUNT;
}

int SetOfItem(const CItemData* item)
{
    return item ? CPythonSwitchbot::AttributeSetOf(item->GetType(), item->GetSubType()) : -1;
}
} // namespace

CPythonSwitchbot::CPythonSwitchbot()
{
    Clear();
}

CPythonSwitchbot::~CPythonSwitchbot()
{
    Clear();
}

void CPythonSwitchbot::Clear()
{
    m_table = TSwitchbotTable{};
    m_attributeMax.clear();
}

void CPythonSwitchbot::AddAttributeMaxValue(const TSwitchbotAttributeMax& record)
{
    m_attributeMax[record.attribute_set][record.apply_type] = record.max_value;
}

void CPythonSwitchbot::ClearSlot(uint8_t slot)
{
    if (!IsValidSlot(slot))
        return;
    m_table.active[slot] = 0;
    m_table.items[slot] = 0;
    for (TSwitchbotAttributeAlternative& alternative : m_table.alternatives[slot])
        alternative = TSwitchbotAttributeAlternative{};
}

void CPythonSwitchbot::SetAttribute(uint8_t slot, uint8_t alternative, uint8_t index, uint8_t type, int16_t value)
{
    if (!IsValidSlot(slot) || alternative >= SWITCHBOT_ALTERNATIVE_COUNT || index >= SWITCHBOT_ATTRIBUTE_COUNT)
        return;
    TSwitchbotAttribute& attribute = m_table.alternatives[slot][alternative].attributes[index];
    attribute.bType = type;
    attribute.sValue = value;
}

TSwitchbotAttribute CPythonSwitchbot::GetAttribute(uint8_t slot, uint8_t alternative, uint8_t index) const
{
    if (!IsValidSlot(slot) || alternative >= SWITCHBOT_ALTERNATIVE_COUNT || index >= SWITCHBOT_ATTRIBUTE_COUNT)
        return TSwitchbotAttribute{};
    return m_table.alternatives[slot][alternative].attributes[index];
}

bool CPythonSwitchbot::IsActive(uint8_t slot) const
{
    return IsValidSlot(slot) && m_table.active[slot] != 0;
}

bool CPythonSwitchbot::IsFinished(uint8_t slot) const
{
    return IsValidSlot(slot) && m_table.finished[slot] != 0;
}

void CPythonSwitchbot::GetSlotAlternatives(uint8_t slot, std::vector<TSwitchbotAttributeAlternative>& out) const
{
    if (!IsValidSlot(slot))
        return;
    for (const TSwitchbotAttributeAlternative& alternative : m_table.alternatives[slot])
        out.push_back(alternative);
}

int CPythonSwitchbot::AttributeSetOf(uint8_t itemType, uint8_t subType)
{
    if (itemType == ITEM_TYPE_WEAPON)
        return subType == WEAPON_ARROW ? -1 : 0;
    if (itemType != ITEM_TYPE_ARMOR && itemType != ITEM_TYPE_COSTUME)
        return -1;
    // Armour sub types 0-6 in the order body, head, shield, wrist, foots, neck, ear.
    static constexpr int kArmorSets[] = {1, 5, 6, 2, 3, 4, 7};
    return subType < std::size(kArmorSets) ? kArmorSets[subType] : -1;
}

int CPythonSwitchbot::GetAttributeSetIndex(uint8_t slot) const
{
    if (!IsValidSlot(slot))
        return -1;
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    CItemManager* items = CItemManager::InstancePtr();
    if (!player || !items)
        return -1;
    const uint32_t vnum = player->GetItemIndex(TItemPos{SWITCHBOT, slot});
    if (vnum == 0)
        return -1;
    CItemData* item = nullptr;
    if (!items->GetItemDataPointer(vnum, &item))
        return -1;
    return SetOfItem(item);
}

int CPythonSwitchbot::GetVnumAttributeSetIndex(uint32_t vnum) const
{
    CItemManager* items = CItemManager::InstancePtr();
    if (!items || !items->SelectItemData(vnum))
        return -1;
    return SetOfItem(items->GetSelectedItemDataPointer());
}

int32_t CPythonSwitchbot::GetAttributeMaxValue(int set, uint8_t type) const
{
    if (set < 0)
        return 0;
    const auto found = m_attributeMax.find(static_cast<uint8_t>(set));
    if (found == m_attributeMax.end())
        return 0;
    const auto value = found->second.find(type);
    return value == found->second.end() ? 0 : value->second;
}

void CPythonSwitchbot::GetAttributesForSet(int set, std::vector<TSwitchbotAttribute>& out) const
{
    if (set < 0)
        return;
    const auto found = m_attributeMax.find(static_cast<uint8_t>(set));
    if (found == m_attributeMax.end())
        return;
    for (const auto& [type, maximum] : found->second)
        out.push_back(TSwitchbotAttribute{type, static_cast<int16_t>(maximum)});
}
