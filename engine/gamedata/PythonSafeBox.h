#pragma once

#include "base/PlayerSlotRecords.h"
#include "base/Singleton.h"

#include <cstdint>
#include <vector>

// The contents of the two server-side storages the player can open: the safebox (with its
// money) and the mall. Each is a table of item slots sized by the server when the storage
// opens; the network receivers fill and clear slots, the storage windows read them through the
// safebox script module. A closed storage's last contents stay readable until it opens again.
// One instance, owned by the application; main thread only.
class CPythonSafeBox : public CSingleton<CPythonSafeBox>
{
public:
    static constexpr uint32_t SAFEBOX_SLOT_X_COUNT = 5;
    static constexpr uint32_t SAFEBOX_SLOT_Y_COUNT = 9;
    static constexpr uint32_t SAFEBOX_PAGE_SIZE = SAFEBOX_SLOT_X_COUNT * SAFEBOX_SLOT_Y_COUNT;

    using TItemSlotData = TItemData;

    CPythonSafeBox() = default;
    ~CPythonSafeBox() override = default;

    // A storage of size n (rows) has n * 5 empty slots. Opening the safebox also sets its money
    // to 0; opening the mall leaves the money alone.
    void OpenSafeBox(int size);
    void OpenMall(int size);

    // A slot index at or beyond the table's size is logged and changes nothing (getters: false).
    void SetItemData(uint32_t slotIndex, const TItemSlotData& item);
    void DelItemData(uint32_t slotIndex);
    bool GetItemData(uint32_t slotIndex, const TItemSlotData** item) const;
    bool GetSlotItemID(uint32_t slotIndex, uint32_t* vnum) const;

    void SetMallItemData(uint32_t slotIndex, const TItemSlotData& item);
    void DelMallItemData(uint32_t slotIndex);
    bool GetMallItemData(uint32_t slotIndex, const TItemSlotData** item) const;
    bool GetMallSlotItemID(uint32_t slotIndex, uint32_t* vnum) const;

    void SetMoney(int64_t money) { m_money = money; }
    int64_t GetMoney() const { return m_money; }
    uint32_t GetCurrentSafeboxSize() const { return static_cast<uint32_t>(m_safebox.size()); }
    uint32_t GetMallSize() const { return static_cast<uint32_t>(m_mall.size()); }

private:
    std::vector<TItemSlotData> m_safebox;
    std::vector<TItemSlotData> m_mall;
    int64_t m_money = 0;
};
