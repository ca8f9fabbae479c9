#pragma once

#include "base/Singleton.h"
#include "base/SwitchbotRecords.h"

#include <cstdint>
#include <map>
#include <vector>

// The client's copy of the server's switchbot: per slot the two wanted alternatives of five
// attributes, whether the slot runs and whether it finished, and the highest value each
// attribute type reaches on each kind of item (attribute set). The items themselves lie in the
// player's SWITCHBOT window. The network receivers replace the state; the switchbot window edits
// the local copy and starts and stops slots through the switchbot module. One instance, owned by
// the application object; main thread only.
class CPythonSwitchbot : public CSingleton<CPythonSwitchbot>
{
public:
    using TAttributeMaxMap = std::map<uint8_t, std::map<uint8_t, int32_t>>;

    CPythonSwitchbot();
    ~CPythonSwitchbot() override;

    // Zeroes the table and empties the maxima.
    void Clear();
    void SetSwitchbotData(const TSwitchbotTable& table) { m_table = table; }
    const TSwitchbotTable& GetSwitchbotData() const { return m_table; }

    void ClearAttributeMaxValues() { m_attributeMax.clear(); }
    // maximum[set][type] := value, replacing an earlier value.
    void AddAttributeMaxValue(const TSwitchbotAttributeMax& record);

    // Slot below 6: not active, no item, its ten attributes zeroed; the finished flag stays.
    void ClearSlot(uint8_t slot);
    // Ignored outside slot < 6, alternative < 2, index < 5.
    void SetAttribute(uint8_t slot, uint8_t alternative, uint8_t index, uint8_t type, int16_t value);
    // Type 0 and value 0 outside those bounds.
    TSwitchbotAttribute GetAttribute(uint8_t slot, uint8_t alternative, uint8_t index) const;
    bool IsActive(uint8_t slot) const;
    bool IsFinished(uint8_t slot) const;
    // Appends the slot's two alternatives in order; nothing for a slot of 6 or more.
    void GetSlotAlternatives(uint8_t slot, std::vector<TSwitchbotAttributeAlternative>& out) const;

    // The attribute set of the item in the player's SWITCHBOT window at that slot; -1 when the
    // slot is 6 or more, the cell is empty or the item has no set.
    int GetAttributeSetIndex(uint8_t slot) const;
    // Selects the vnum in the item table (it stays selected for the item module) and gives the
    // selected item's set; -1 when the vnum is unknown or has no set.
    int GetVnumAttributeSetIndex(uint32_t vnum) const;
    // The set of an item of that type and sub type; -1 for none.
    static int AttributeSetOf(uint8_t itemType, uint8_t subType);
    // 0 for set -1 or an unknown pair.
    int32_t GetAttributeMaxValue(int set, uint8_t type) const;
    // Every (type, maximum) of the set in ascending type order, the maximum narrowed to 16 bits;
    // nothing for -1 or an unknown set.
    void GetAttributesForSet(int set, std::vector<TSwitchbotAttribute>& out) const;

private:
    TSwitchbotTable m_table{};
    TAttributeMaxMap m_attributeMax;
};
