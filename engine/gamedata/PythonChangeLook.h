#pragma once

#include "base/PlayerSlotRecords.h"
#include "base/Singleton.h"

#include <array>
#include <cstdint>

// What the change-look window shows: the price of giving one item the look of another and the
// inventory positions of up to three material items in its slots. The server drives it through
// the change-look packet; the window reads it through the changelook module, whose requests never
// change it directly. One instance, owned by the application object; main thread only.
class CPythonChangeLook : public CSingleton<CPythonChangeLook>
{
public:
    enum
    {
        WINDOW_MAX_MATERIALS = 3,
        SCROLL_VNUM = 72326,
        CLEAN_ATTR_VALUE0 = 8,
    };

    CPythonChangeLook();
    ~CPythonChangeLook() override;

    // Cost 0 and all material slots empty.
    void Clear();
    // The material slots empty; the cost stays.
    void ClearMaterials();
    void SetCost(int32_t cost) { m_cost = cost; }
    int32_t GetCost() const { return m_cost; }
    // A slot below 3 takes the cell in the inventory (window type 1, whatever the given window
    // type); other slots are ignored.
    void AddMaterial(uint8_t slot, TItemPos pos);
    void RemoveMaterial(uint8_t slot);
    // True and the slot's position for a slot below 3; false and the outputs untouched otherwise.
    bool GetAttachedItem(uint8_t slot, uint8_t* windowType, uint16_t* cell) const;

private:
    static constexpr TItemPos kEmpty{0, 0};

    int32_t m_cost = 0;
    std::array<TItemPos, WINDOW_MAX_MATERIALS> m_materials{};
};
