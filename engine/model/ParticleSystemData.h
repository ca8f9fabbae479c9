#pragma once

#include "base/DynamicPool.h"
#include "base/TokenVector.h"
#include "model/EffectElementBase.h"
#include "model/EmitterProperty.h"
#include "model/ParticleProperty.h"

class CParticleInstance;

// A "particle" group of an effect script: the emitter property and the particle property,
// shared by every live particle system made from it. Pooled.
class CParticleSystemData : public CEffectElementBase
{
public:
    CParticleSystemData() = default;
    ~CParticleSystemData() override = default;

    static CParticleSystemData* New();
    static void Delete(CParticleSystemData* data);
    static void DestroySystem();
    static uint32_t GetCreatedCount();

    CEmitterProperty* GetEmitterPropertyPointer() { return &m_EmitterProperty; }
    CParticleProperty* GetParticlePropertyPointer() { return &m_ParticleProperty; }
    const CEmitterProperty& GetEmitterProperty() const { return m_EmitterProperty; }
    const CParticleProperty& GetParticleProperty() const { return m_ParticleProperty; }

    // Builds the update chain of a newly emitted particle from the particle property and
    // stores its head in the particle.
    void BuildDecorator(CParticleInstance* particle);

protected:
    void OnClear() override;
    bool OnIsData() const override { return true; }
    bool OnLoadScript(CTextFileLoader& loader) override;

private:
    bool LoadEmitterProperty(CTextFileLoader& loader);
    bool LoadParticleProperty(CTextFileLoader& loader);
    void LoadTextures(const CTextFileLoader& loader, const TTokenVector& names);

    CEmitterProperty m_EmitterProperty;
    CParticleProperty m_ParticleProperty;

    static CDynamicPool<CParticleSystemData>& Pool();
};
