#pragma once

#include "base/DynamicPool.h"
#include "model/EffectTimeEvent.h"

#include <cstdint>

class CParticleProperty;
class CEmitterProperty;

namespace NEffectUpdateDecorator
{
class CBaseDecorator;
}

// One particle of a live particle system: position and motion, look, age and its update chain
// (owned). Pooled; the members are public because the system that emits it and its update
// chain set them directly.
class CParticleInstance
{
public:
    struct TVertex
    {
        D3DXVECTOR3 position;
        float u = 0.0f, v = 0.0f;
    };
    static_assert(sizeof(TVertex) == 20);

    CParticleInstance();
    ~CParticleInstance() = default;

    CParticleInstance(const CParticleInstance&) = delete;
    CParticleInstance& operator=(const CParticleInstance&) = delete;

    static CParticleInstance* New();
    static void DestroySystem();
    static uint32_t GetCreatedCount();

    void Initialize();
    // Destroys the update chain head to tail, then Initialize.
    void Destroy();
    // Destroy, then back to the pool.
    void DeleteThis();

    // False once the particle's life is over. angularVelocity is in degrees, applied once.
    bool Update(float elapsedTime, float angularVelocity);
    float GetRadius() const;
    // Sets the texture factor to the particle colour and builds the quad (matrix may be null).
    void BuildVertices(const D3DXMATRIX* matrix);
    // The same, with both quad axes turned about the world z axis by angle (radians).
    void BuildRotatedVertices(const D3DXMATRIX* matrix, float angle);
    const TVertex* GetVertices() const { return m_ParticleMesh; }

    D3DXVECTOR3 m_v3StartPosition;
    D3DXVECTOR3 m_v3Position;
    D3DXVECTOR3 m_v3LastPosition;
    D3DXVECTOR3 m_v3Velocity;
    float m_fSizeX = 0.0f;
    float m_fSizeY = 0.0f;
    float m_fScaleX = 1.0f;
    float m_fScaleY = 1.0f;
    float m_fRotation = 0.0f;
    DWORDCOLOR m_dcColor = 0xFFFFFFFFu;
    uint8_t m_byTextureAnimationType = 0;
    uint8_t m_byFrameIndex = 0;
    float m_fLifeTime = 0.0f;
    float m_fLastLifeTime = 0.0f;
    CParticleProperty* m_pParticleProperty = nullptr;
    CEmitterProperty* m_pEmitterProperty = nullptr;
    float m_fAirResistance = 0.0f;
    float m_fRotationSpeed = 0.0f;
    float m_fGravity = 0.0f;
    NEffectUpdateDecorator::CBaseDecorator* m_pDecorator = nullptr;

private:
    void BuildAxes(const D3DXMATRIX* matrix, D3DXVECTOR3& u, D3DXVECTOR3& v) const;
    void FinishVertices(const D3DXMATRIX* matrix, D3DXVECTOR3 u, D3DXVECTOR3 v);

    TVertex m_ParticleMesh[4];

    static CDynamicPool<CParticleInstance>& Pool();
};
