/*
 * Holds the change-look window's cost and material positions as plain values. Setters ignore slots
 * out of range, and an empty slot is position (0, 0).
 */
#include "gamedata/PythonChangeLook.h"

CPythonChangeLook::CPythonChangeLook()
{
    Clear();
}

CPythonChangeLook::~CPythonChangeLook()
{
    Clear();
}

void CPythonChangeLook::Clear()
{
    m_cost = 0;
    ClearMaterials();
}

void CPythonChangeLook::ClearMaterials()
{
    m_materials.fill(kEmpty);
}

void CPythonChangeLook::AddMaterial(uint8_t slot, TItemPos pos)
{
    if (slot >= WINDOW_MAX_MATERIALS)
        return;
    // Marking the slot as INVENTORY keeps a filled slot distinct from kEmpty, even for cell 0.
    m_materials[slot] = TItemPos{INVENTORY, pos.cell};
}

void CPythonChangeLook::RemoveMaterial(uint8_t slot)
{
    if (slot >= WINDOW_MAX_MATERIALS)
        return;
    m_materials[slot] = kEmpty;
}

bool CPythonChangeLook::GetAttachedItem(uint8_t slot, uint8_t* windowType, uint16_t* cell) const
{
    if (slot >= WINDOW_MAX_MATERIALS)
        return false;
    *windowType = m_materials[slot].window_type;
    *cell = m_materials[slot].cell;
    return true;
}
