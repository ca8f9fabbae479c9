#pragma once

#include "base/DynamicPool.h"
#include "model/EffectElementBase.h"

#include <cstdint>

// A "light" group of an effect script: a dynamic point light that follows the element's path
// for one duration (or loops), its range a factor of the maximum range over time. Pooled.
class CLightData : public CEffectElementBase
{
public:
    CLightData() { OnClear(); }
    ~CLightData() override = default;

    static CLightData* New();
    static void Delete(CLightData* data);
    static void DestroySystem();
    static uint32_t GetCreatedCount();

    float GetDuration() const { return m_fDuration; }
    bool isLoop() const { return m_bLoopFlag != 0; }
    int32_t GetLoopCount() const { return m_iLoopCount; }
    // The range at element time t: the maximum range, or the table's factor of it; never negative.
    void GetRange(float time, float& range) const;
    // A point light at the path's start with the data's colours, falloff terms and range at 0 s.
    void InitializeLight(D3DLIGHT9& light) const;

    const D3DCOLORVALUE& GetAmbientColor() const { return m_cAmbient; }
    const D3DCOLORVALUE& GetDiffuseColor() const { return m_cDiffuse; }

protected:
    void OnClear() override;
    bool OnIsData() const override { return true; }
    bool OnLoadScript(CTextFileLoader& loader) override;

private:
    float m_fMaxRange = 300.0f;
    float m_fDuration = 1.0f;
    TTimeEventTableFloat m_TimeEventTableRange;
    D3DCOLORVALUE m_cAmbient{0.5f, 0.5f, 0.5f, 1.0f};
    D3DCOLORVALUE m_cDiffuse{0.0f, 0.0f, 0.0f, 1.0f};
    uint32_t m_bLoopFlag = 0;
    int32_t m_iLoopCount = 0;
    float m_fAttenuation0 = 0.0f;
    float m_fAttenuation1 = 0.1f;
    float m_fAttenuation2 = 0.0f;

    static CDynamicPool<CLightData>& Pool();
};
