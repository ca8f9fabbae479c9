/*
 * Binds effect data to a set of pooled element instances and runs them as one scene object.
 * SetEffectDataPointer creates an element instance for each element of the data and gives it the
 * address of this object's global matrix, so a later matrix change reaches them without rebinding.
 * OnUpdate measures the time since the last update, advances the elements and works out whether
 * the effect is still alive; OnRender draws the particles and meshes under shared blend states.
 * Clear gives the element instances back and resets the rest, which makes the object ready for
 * reuse.
 */
#include "model/EffectInstance.h"

#include "base/Timer.h"
#include "graphics/StateManager.h"
#include "model/EffectData.h"
#include "model/EffectMeshInstance.h"
#include "model/EffectMeshScript.h"
#include "model/LightData.h"
#include "model/LightInstance.h"
#include "model/ParticleSystemData.h"
#include "model/ParticleSystemInstance.h"

#include <functional>

CDynamicPool<CEffectInstance>& CEffectInstance::Pool()
{
    static CDynamicPool<CEffectInstance> pool;
    return pool;
}

CEffectInstance* CEffectInstance::New()
{
    return Pool().Alloc();
}

void CEffectInstance::Delete(CEffectInstance* instance)
{
    instance->Clear();
    Pool().Free(instance);
}

// Destroying an instance runs Clear, which returns its element instances to their pools, so those
// pools must still exist at that point.
void CEffectInstance::DestroySystem()
{
    Pool().Destroy();
    CParticleSystemInstance::DestroySystem();
    CEffectMeshInstance::DestroySystem();
    CLightInstance::DestroySystem();
}

uint32_t CEffectInstance::GetCreatedCount()
{
    return Pool().GetCreatedCount();
}

CEffectInstance::~CEffectInstance()
{
    Clear();
}

// Without a timer the clock stands at 0, so updates pass an elapsed time of 0 and the elements do
// not advance.
float CEffectInstance::CurrentSecond() const
{
    const CTimer* timer = CTimer::InstancePtr();
    return timer ? timer->GetCurrentSecond() : 0.0f;
}

// Drops the pointers to the data without touching the element vectors. Clear empties those first;
// calling this alone on a bound instance leaves its elements in place.
void CEffectInstance::Initialize()
{
    // The scene-object part too: a recycled instance leaves the culling tree and starts shown.
    CGraphicObjectInstance::Initialize();
    m_isAlive = 0;
    m_dwFrame = 0;
    m_pSoundInstanceVector = nullptr;
    m_pkEftData = nullptr;
    m_fBoundingSphereRadius = 0.0f;
    m_v3BoundingSpherePosition = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    m_fLastTime = 0.0f;
    D3DXMatrixIdentity(&m_matGlobal);
}

void CEffectInstance::Clear()
{
    for (CParticleSystemInstance* instance : m_ParticleInstanceVector)
        CParticleSystemInstance::Delete(instance);
    for (CEffectMeshInstance* instance : m_MeshInstanceVector)
        CEffectMeshInstance::Delete(instance);
    for (CLightInstance* instance : m_LightInstanceVector)
        CLightInstance::Delete(instance);
    m_ParticleInstanceVector.clear();
    m_MeshInstanceVector.clear();
    m_LightInstanceVector.clear();
    Initialize();
}

// The translation row of the global matrix is the sound's position. The frame is counted even
// without a player or sound list, so a player set later joins at the right frame.
void CEffectInstance::UpdateSound()
{
    if (m_pSoundInstanceVector && ms_frameSoundPlayer)
        ms_frameSoundPlayer(m_matGlobal._41, m_matGlobal._42, m_matGlobal._43, m_dwFrame, *m_pSoundInstanceVector);
    ++m_dwFrame;
}

// The data must not be null and must outlive the binding, since the sound list and the elements
// are referenced, not copied. Element instances are appended, so the object should be new or
// cleared.
void CEffectInstance::SetEffectDataPointer(CEffectData* data)
{
    m_isAlive = 1;
    m_pkEftData = data;
    m_pSoundInstanceVector = data->GetSoundInstanceVector();
    // Starting from the current time keeps the first update from counting the time before the
    // binding.
    m_fLastTime = CurrentSecond();

    // The sphere is stored before registering, so GetBoundingSphere already answers with the
    // data's values. An effect with radius 0 is not registered by its sphere.
    m_fBoundingSphereRadius = data->GetBoundingSphereRadius();
    m_v3BoundingSpherePosition = data->GetBoundingSpherePosition();
    if (m_fBoundingSphereRadius > 0.0f)
        RegisterBoundingSphere();

    for (uint32_t i = 0; i < data->GetParticleCount(); ++i)
    {
        CParticleSystemInstance* instance = CParticleSystemInstance::New();
        instance->SetDataPointer(data->GetParticlePointer(i));
        instance->SetGlobalMatrixPointer(&m_matGlobal);
        m_ParticleInstanceVector.push_back(instance);
    }
    for (uint32_t i = 0; i < data->GetMeshCount(); ++i)
    {
        CEffectMeshInstance* instance = CEffectMeshInstance::New();
        instance->SetDataPointer(data->GetMeshPointer(i));
        instance->SetGlobalMatrixPointer(&m_matGlobal);
        m_MeshInstanceVector.push_back(instance);
    }
    for (uint32_t i = 0; i < data->GetLightCount(); ++i)
    {
        CLightInstance* instance = CLightInstance::New();
        instance->SetDataPointer(data->GetLightPointer(i));
        instance->SetGlobalMatrixPointer(&m_matGlobal);
        m_LightInstanceVector.push_back(instance);
    }
}

void CEffectInstance::SetActive()
{
    for (CParticleSystemInstance* instance : m_ParticleInstanceVector)
        instance->SetActive();
    for (CEffectMeshInstance* instance : m_MeshInstanceVector)
        instance->SetActive();
    for (CLightInstance* instance : m_LightInstanceVector)
        instance->SetActive();
}

// Inactive elements stop advancing but still report themselves alive, so a deactivated effect is
// not taken for a finished one.
void CEffectInstance::SetDeactive()
{
    for (CParticleSystemInstance* instance : m_ParticleInstanceVector)
        instance->SetDeactive();
    for (CEffectMeshInstance* instance : m_MeshInstanceVector)
        instance->SetDeactive();
    for (CLightInstance* instance : m_LightInstanceVector)
        instance->SetDeactive();
}

void CEffectInstance::SetIgnoreFrustum(bool ignore)
{
    for (CParticleSystemInstance* instance : m_ParticleInstanceVector)
        instance->SetIgnoreFrustum(ignore);
    for (CEffectMeshInstance* instance : m_MeshInstanceVector)
        instance->SetIgnoreFrustum(ignore);
    for (CLightInstance* instance : m_LightInstanceVector)
        instance->SetIgnoreFrustum(ignore);
}

void CEffectInstance::OnUpdate()
{
    UpdateTransform();
    const float now = CurrentSecond();
    const float elapsed = now - m_fLastTime;

    // Update stands on the left of the || on purpose: the other way round, the first living
    // element would keep all later ones from being advanced. An effect without elements is dead
    // after its first update.
    bool alive = false;
    for (CParticleSystemInstance* instance : m_ParticleInstanceVector)
        alive = instance->Update(elapsed) || alive;
    for (CEffectMeshInstance* instance : m_MeshInstanceVector)
        alive = instance->Update(elapsed) || alive;
    for (CLightInstance* instance : m_LightInstanceVector)
        alive = instance->Update(elapsed) || alive;
    m_isAlive = alive ? 1 : 0;
    // Stored even while elements are inactive, so reactivating them does not make them jump over
    // the pause.
    m_fLastTime = now;
}

void CEffectInstance::OnRender()
{
    CStateManager* states = CStateManager::InstancePtr();
    if (!states)
        return;
    // Each state saved here has its restore at the end of the method; add or remove them in pairs,
    // or the state leaks into whatever is drawn next.
    states->SaveSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_NONE);
    states->SaveSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_NONE);
    states->SaveRenderState(D3DRS_ALPHABLENDENABLE, 1);
    states->SaveRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    states->SaveRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    states->SaveRenderState(D3DRS_ALPHATESTENABLE, 0);
    // Both faces of a surface are drawn, and depth is not written, so a transparent surface does
    // not hide what is drawn behind it later.
    states->SaveRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    states->SaveRenderState(D3DRS_ZWRITEENABLE, 0);

    // Colour and alpha are each the texture multiplied by the texture factor, which lets an
    // element tint and fade its texture through one render state.
    states->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TFACTOR);
    states->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TEXTURE);
    states->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    states->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TFACTOR);
    states->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_TEXTURE);
    states->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    states->SetFVF(D3DFVF_XYZ | D3DFVF_TEX1);

    // Light instances are advanced in OnUpdate but have no draw call here.
    for (CParticleSystemInstance* instance : m_ParticleInstanceVector)
        instance->Render();
    for (CEffectMeshInstance* instance : m_MeshInstanceVector)
        instance->Render();

    states->RestoreSamplerState(0, D3DSAMP_MINFILTER);
    states->RestoreSamplerState(0, D3DSAMP_MAGFILTER);
    states->RestoreRenderState(D3DRS_ALPHABLENDENABLE);
    states->RestoreRenderState(D3DRS_SRCBLEND);
    states->RestoreRenderState(D3DRS_DESTBLEND);
    states->RestoreRenderState(D3DRS_ALPHATESTENABLE);
    states->RestoreRenderState(D3DRS_CULLMODE);
    states->RestoreRenderState(D3DRS_ZWRITEENABLE);
    ++ms_renderingCount;
}

// Only the translation of the global matrix is applied, not its rotation or scale. A sphere at (0,
// 0, 50) in an effect placed at (100, 200, 0) is centred on (100, 200, 50).
void CEffectInstance::GetBoundingSphere(D3DXVECTOR3& center, float& radius)
{
    center = m_v3BoundingSpherePosition + D3DXVECTOR3(m_matGlobal._41, m_matGlobal._42, m_matGlobal._43);
    radius = m_fBoundingSphereRadius;
}

// std::less gives a consistent order even for pointers to unrelated objects, which a plain < does
// not promise and a sort needs.
bool CEffectInstance::LessByEffectData(const CEffectInstance* a, const CEffectInstance* b)
{
    return std::less<const CEffectData*>()(a->m_pkEftData, b->m_pkEftData);
}
