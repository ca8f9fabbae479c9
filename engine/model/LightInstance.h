#pragma once

#include "base/DynamicPool.h"
#include "model/EffectElementBaseInstance.h"

#include <cstdint>

class CLightData;

// The live light element: registers one dynamic light with the light manager when bound,
// moves and resizes it each update, and deletes it when it finishes or is destroyed. Draws
// nothing. Pooled.
class CLightInstance : public CEffectElementBaseInstance
{
public:
    CLightInstance() { Initialize(); }
    ~CLightInstance() override = default;

    static CLightInstance* New();
    static void Delete(CLightInstance* instance);
    static void DestroySystem();
    static uint32_t GetCreatedCount();

    uint32_t GetLightIndex() const { return m_LightID; }

protected:
    void OnSetDataPointer(CEffectElementBase* element) override;
    void OnInitialize() override;
    void OnDestroy() override;
    bool OnUpdate(float elapsedTime) override;
    void OnRender() override {}

private:
    void Finish();

    uint32_t m_LightID = 0;
    CLightData* m_pLightData = nullptr;
    int32_t m_iLoopCount = 0;
    bool m_isFinished = false;

    static CDynamicPool<CLightInstance>& Pool();
};
