/*
 * Plain storage behind the sash window: setters overwrite, getters copy out, and nothing is sent
 * from here. A slot counts as empty when its window type is 0, which is what the acce module tests
 * before it asks for a refine.
 */
#include "gamedata/PythonAcce.h"

CPythonAcce::CPythonAcce()
{
    Clear();
}

void CPythonAcce::Clear()
{
    m_price = 0;
    m_resultVnum = m_resultMinAbs = m_resultMaxAbs = 0;
    m_materials.fill(kEmpty);
}

void CPythonAcce::AddMaterial(int64_t price, uint8_t slot, TItemPos pos)
{
    if (slot >= WINDOW_MAX_MATERIALS)
        return;
    if (slot == 0)
        m_price = price;
    // Only the cell is taken from pos; its window type is replaced by INVENTORY, so a filled slot
    // never looks empty.
    m_materials[slot] = TItemPos{INVENTORY, pos.cell};
}

void CPythonAcce::RemoveMaterial(int64_t price, uint8_t slot)
{
    if (slot >= WINDOW_MAX_MATERIALS)
        return;
    if (slot == 1)
        m_price = price;
    m_materials[slot] = kEmpty;
}

void CPythonAcce::SetResultItem(uint32_t vnum, uint32_t minAbs, uint32_t maxAbs)
{
    m_resultVnum = vnum;
    m_resultMinAbs = minAbs;
    m_resultMaxAbs = maxAbs;
}

bool CPythonAcce::GetAttachedItem(uint8_t slot, uint8_t* windowType, uint16_t* cell) const
{
    if (slot >= WINDOW_MAX_MATERIALS)
        return false;
    *windowType = m_materials[slot].window_type;
    *cell = m_materials[slot].cell;
    return true;
}

void CPythonAcce::GetResultItem(uint32_t* vnum, uint32_t* minAbs, uint32_t* maxAbs) const
{
    *vnum = m_resultVnum;
    *minAbs = m_resultMinAbs;
    *maxAbs = m_resultMaxAbs;
}
