#pragma once

#include "base/DynamicPool.h"
#include "model/EffectElementBaseInstance.h"

#include <cstdint>
#include <vector>

class CGraphicImageInstance;
class CParticleInstance;
class CParticleSystemData;
class CParticleProperty;
class CEmitterProperty;

// The live counterpart of one particle element: emits particles over its cycle by the emitter
// property, advances them, keeps them in one list per texture frame and draws them as
// textured quads. Finishes once it has stopped emitting and its last particle has died.
// Pooled, like its particles.
class CParticleSystemInstance : public CEffectElementBaseInstance
{
public:
    CParticleSystemInstance() { Initialize(); }
    ~CParticleSystemInstance() override = default;

    static CParticleSystemInstance* New();
    static void Delete(CParticleSystemInstance* instance);
    // Deletes every instance, then the particle pool.
    static void DestroySystem();
    static uint32_t GetCreatedCount();

    void CreateParticles(float elapsedTime);
    int32_t GetEmissionCount() const { return m_dwCurrentEmissionCount; }
    // The live particles drawn with texture frame i (i below the texture count).
    const std::vector<CParticleInstance*>& GetParticleList(uint32_t frame) const
    {
        return m_ParticleInstanceListVector[frame];
    }

protected:
    void OnSetDataPointer(CEffectElementBase* element) override;
    void OnInitialize() override;
    void OnDestroy() override;
    bool OnUpdate(float elapsedTime) override;
    void OnRender() override;

private:
    using TParticleList = std::vector<CParticleInstance*>;

    uint32_t TextureCount() const;
    void EmitOne(CParticleInstance* particle, float elapsedTime, const D3DXVECTOR3& pathPosition, float emittingSize,
                 const D3DXVECTOR3& direction, float velocity, float sizeX, float sizeY, float yaw) const;
    void DrawParticle(CParticleInstance* particle, const D3DXMATRIX* matrix) const;

    float m_fEmissionResidue = 0.0f;
    int32_t m_dwCurrentEmissionCount = 0;
    int32_t m_iLoopCount = 0;
    std::vector<TParticleList> m_ParticleInstanceListVector;
    std::vector<CGraphicImageInstance*> m_ImageInstanceVector;
    CParticleSystemData* m_pData = nullptr;
    CParticleProperty* m_pParticleProperty = nullptr;
    CEmitterProperty* m_pEmitterProperty = nullptr;

    static CDynamicPool<CParticleSystemInstance>& Pool();
};
