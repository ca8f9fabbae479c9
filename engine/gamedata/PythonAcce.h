#pragma once

#include "base/PlayerSlotRecords.h"
#include "base/Singleton.h"

#include <array>
#include <cstdint>

// What the sash window shows: the price of combining or absorbing, the result the server
// announced and the inventory positions of the two material items. The sash packet receiver
// drives it; the window reads it through the acce module, whose requests never change it
// directly. One instance, owned by the application object; main thread only.
class CPythonAcce : public CSingleton<CPythonAcce>
{
public:
    enum
    {
        ABSORPTION_SOCKET = 0,
        ABSORBED_SOCKET = 1,
        CLEAN_ATTR_VALUE0 = 7,
        WINDOW_MAX_MATERIALS = 2,
        CLEAN_ATTR_VALUE_FIELD = 0,
        LIMIT_RANGE = 1000,
        ACCE_REVERSAL_VNUM_1 = 39046,
        ACCE_REVERSAL_VNUM_2 = 90000,
    };

    CPythonAcce();
    ~CPythonAcce() override = default;

    // Price 0, result (0, 0, 0), both material slots empty.
    void Clear();
    // Slot 0 also stores the price; the slot takes the position's cell in the inventory. Slots
    // above 1 are ignored.
    void AddMaterial(int64_t price, uint8_t slot, TItemPos pos);
    // Slot 1 also stores the price; the slot becomes empty. Slots above 1 are ignored.
    void RemoveMaterial(int64_t price, uint8_t slot);
    void SetResultItem(uint32_t vnum, uint32_t minAbs, uint32_t maxAbs);
    // False (outputs untouched) for a slot above 1.
    bool GetAttachedItem(uint8_t slot, uint8_t* windowType, uint16_t* cell) const;
    void GetResultItem(uint32_t* vnum, uint32_t* minAbs, uint32_t* maxAbs) const;
    int64_t GetPrice() const { return m_price; }

private:
    static constexpr TItemPos kEmpty{0, 0};

    int64_t m_price = 0;
    uint32_t m_resultVnum = 0;
    uint32_t m_resultMinAbs = 0;
    uint32_t m_resultMaxAbs = 0;
    std::array<TItemPos, WINDOW_MAX_MATERIALS> m_materials{};
};
