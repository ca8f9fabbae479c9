#pragma once

#include "base/DynamicPool.h"
#include "graphics/GraphicObjectInstance.h"
#include "resource/CharacterSoundInformation.h"

#include <cstdint>
#include <vector>

class CEffectData;
class CParticleSystemInstance;
class CEffectMeshInstance;
class CLightInstance;

// One live, placed copy of an effect: a scene object that owns one element instance per
// element of its data, advances them with the game clock and draws them. It is alive while any
// element still runs; its owner returns it to the pool once it is not. Pooled.
class CEffectInstance : public CGraphicObjectInstance
{
public:
    static constexpr uint32_t kType = 486184902;

    CEffectInstance() { Initialize(); }
    ~CEffectInstance() override;

    static CEffectInstance* New();
    static void Delete(CEffectInstance* instance);
    // Deletes every instance, then the pools of the element instances and particles.
    static void DestroySystem();
    static uint32_t GetCreatedCount();

    // Binds the instance: alive, one element instance per element of the data.
    void SetEffectDataPointer(CEffectData* data);
    CEffectData* GetEffectDataPointer() const { return m_pkEftData; }
    void SetGlobalMatrix(const D3DXMATRIX& matrix) { m_matGlobal = matrix; }
    const D3DXMATRIX& GetGlobalMatrix() const { return m_matGlobal; }
    void SetActive();
    void SetDeactive();
    // Every element instance draws even outside the view (a preview with its own camera).
    void SetIgnoreFrustum(bool ignore);
    bool IsAlive() const { return m_isAlive != 0; }

    // Plays the sounds of this sound frame at the effect's position, then counts the frame.
    // Called once per game-frame update.
    void UpdateSound();
    // Where frame sounds go: (x, y, z, frame, sound list). The application routes them to
    // its sound manager; without a player the effects are silent.
    using TFrameSoundPlayer = void (*)(float, float, float, uint32_t, const TSoundInstanceVector&);
    static void SetFrameSoundPlayer(TFrameSoundPlayer player) { ms_frameSoundPlayer = player; }

    // Element instances back to their pools, then Initialize.
    void Clear();
    void Initialize();

    uint32_t GetParticleSystemCount() const { return uint32_t(m_ParticleInstanceVector.size()); }
    CParticleSystemInstance* GetParticleSystemInstance(uint32_t index) const { return m_ParticleInstanceVector[index]; }
    uint32_t GetMeshCount() const { return uint32_t(m_MeshInstanceVector.size()); }
    uint32_t GetLightCount() const { return uint32_t(m_LightInstanceVector.size()); }

    static bool LessByEffectData(const CEffectInstance* a, const CEffectInstance* b);
    static uint32_t GetRenderingCount() { return ms_renderingCount; }
    static void ResetRenderingCount() { ms_renderingCount = 0; }

    uint32_t GetType() const override { return kType; }
    void GetBoundingSphere(D3DXVECTOR3& center, float& radius) override;
    void OnRender() override;
    void OnBlendRender() override {}
    void OnRenderToShadowMap() override {}
    void OnRenderShadow() override {}
    void OnRenderPCBlocker() override {}
    void OnUpdate() override;
    void OnUpdateCollisionData(const std::vector<SCollisionShapeRecord>*) override {}
    void OnUpdateHeightInstance(CAttributeData*) override {}
    bool OnGetObjectHeight(float, float, float*) override { return false; }

private:
    float CurrentSecond() const;

    int32_t m_isAlive = 0;
    uint32_t m_dwFrame = 0;
    const TSoundInstanceVector* m_pSoundInstanceVector = nullptr;
    static inline TFrameSoundPlayer ms_frameSoundPlayer = nullptr;
    D3DXMATRIX m_matGlobal;
    CEffectData* m_pkEftData = nullptr;
    std::vector<CParticleSystemInstance*> m_ParticleInstanceVector;
    std::vector<CEffectMeshInstance*> m_MeshInstanceVector;
    std::vector<CLightInstance*> m_LightInstanceVector;
    float m_fBoundingSphereRadius = 0.0f;
    D3DXVECTOR3 m_v3BoundingSpherePosition;
    float m_fLastTime = 0.0f;

    static inline uint32_t ms_renderingCount = 0;
    static CDynamicPool<CEffectInstance>& Pool();
};
