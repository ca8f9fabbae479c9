/*
 * Maps light indexes to pooled CLight objects. CreateLight pairs an object with an index, and
 * DeleteLight switches the light off before both go back for reuse. Initialize must run first, as
 * it sets the index base to 1.
 */
#include "graphics/LightManager.h"

CLightManager::~CLightManager()
{
    Destroy();
}

void CLightManager::Initialize()
{
    m_indexBase = 1;
    m_freeIndexes.clear();
    for (const auto& [index, light] : m_lights)
        m_pool.Free(light);
    m_lights.clear();
}

void CLightManager::Destroy()
{
    m_lights.clear();
    m_freeIndexes.clear();
    m_pool.Destroy();
}

uint32_t CLightManager::AllocLightIndex()
{
    if (!m_freeIndexes.empty())
    {
        const uint32_t index = m_freeIndexes.back();
        m_freeIndexes.pop_back();
        return index;
    }
    // With no freed index waiting, the indexes in use have no gaps: three lights hold 1 to 3, so 1
    // + 3 gives 4.
    return m_indexBase + uint32_t(m_lights.size());
}

void CLightManager::CreateLight(const D3DLIGHT9& light, uint32_t* index)
{
    CLight* l = m_pool.Alloc();
    const uint32_t i = AllocLightIndex();
    l->SetDeviceLight(i, light);
    m_lights[i] = l;
    *index = i;
}

void CLightManager::DeleteLight(uint32_t index)
{
    const auto it = m_lights.find(index);
    if (it == m_lights.end())
        return;
    it->second->Clear();
    m_pool.Free(it->second);
    m_lights.erase(it);
    m_freeIndexes.push_back(index);
}

CLight* CLightManager::GetLight(uint32_t index) const
{
    const auto it = m_lights.find(index);
    return it == m_lights.end() ? nullptr : it->second;
}
