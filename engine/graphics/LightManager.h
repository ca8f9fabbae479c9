#pragma once

#include "base/DynamicPool.h"
#include "base/Singleton.h"
#include "graphics/Light.h"

#include <deque>
#include <map>

// The registry of dynamic lights created by effects: hands out small light indexes (from 1),
// reusing freed indexes (last freed first) and freed CLight objects. Main thread only.
class CLightManager : public CGraphicBase, public CLightBase, public CSingleton<CLightManager>
{
public:
    CLightManager() = default;
    ~CLightManager() override;

    void Initialize();
    void Destroy();
    void CreateLight(const D3DLIGHT9& light, uint32_t* index);
    void DeleteLight(uint32_t index);
    CLight* GetLight(uint32_t index) const;
    uint32_t AllocLightIndex();

private:
    std::deque<uint32_t> m_freeIndexes;
    std::map<uint32_t, CLight*> m_lights;
    uint32_t m_indexBase = 0;
    CDynamicPool<CLight> m_pool;
};
