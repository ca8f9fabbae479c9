// Effects that follow the actor's bones, and the weapon traces of its weapons.
#include "actor/ActorInstance.h"

#include "actor/RaceData.h"
#include "actor/WeaponTrace.h"
#include "base/Timer.h"
#include "model/EffectManager.h"

namespace
{
D3DXMATRIX Identity()
{
    D3DXMATRIX m;
    D3DXMatrixIdentity(&m);
    return m;
}

// Gives 0 when there is no timer; dwEndTime is then never below the current time, so no effect
// expires by the clock.
uint32_t NowMilliseconds()
{
    const CTimer* timer = CTimer::InstancePtr();
    return timer ? timer->GetCurrentMillisecond() : 0;
}
} // namespace

// The returned index is the effect manager's instance index and serves as the handle for
// DetachEffect and SetAttachingEffectMatrix. Without a manager nothing is attached and the result
// is 0.
uint32_t CActorInstance::AttachEffectByID(uint32_t modelSlot, const char* boneName, uint32_t effectID,
                                          const D3DXVECTOR3* offset)
{
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return 0;

    SAttachingEffectInstance record;
    record.dwEffectInstanceIndex = effects->GetEmptyIndex();
    effects->CreateEffectInstance(record.dwEffectInstanceIndex, effectID);
    if (offset)
        D3DXMatrixTranslation(&record.matLocal, offset->x, offset->y, offset->z);
    else
        record.matLocal = Identity();

    // An index of -1 means no bone, and UpdateAttachingInstances then places the effect by the
    // actor's transform alone. A null name and a name the model does not have both end up here.
    int bone = -1;
    if (boneName && !FindBoneIndex(static_cast<int>(modelSlot), boneName, &bone))
        bone = -1;
    record.iBoneIndex = bone;
    record.dwModelIndex = modelSlot;
    record.isFollowing = 1;
    // An infinite life is not checked against dwEndTime. The record stays until it is detached,
    // the list is cleared or the manager reports the effect as no longer alive.
    record.iLifeType = EFFECT_LIFE_INFINITE;
    m_AttachingEffectList.push_back(record);
    return record.dwEffectInstanceIndex;
}

uint32_t CActorInstance::AttachEffectByName(uint32_t modelSlot, const char* boneName, const char* effectFileName)
{
    if (!effectFileName)
        return 0;
    return AttachEffectByID(modelSlot, boneName, CEffectManager::GetEffectID(effectFileName));
}

// The bone and the effect both come from the race data, so an actor without a race gets 0 and no
// smoke.
uint32_t CActorInstance::AttachSmokeEffect(uint32_t smoke)
{
    if (!m_pkCurRaceData)
        return 0;
    return AttachEffectByID(PART_MAIN, m_pkCurRaceData->GetSmokeBoneName(), m_pkCurRaceData->GetSmokeEffectID(smoke));
}

// The manager is asked to destroy the instance only if this actor's list held the index. A stale
// or foreign index therefore leaves other effects alone.
void CActorInstance::DetachEffect(uint32_t index)
{
    bool found = false;
    for (auto it = m_AttachingEffectList.begin(); it != m_AttachingEffectList.end();)
    {
        if (it->dwEffectInstanceIndex == index)
        {
            // The erase returns the next element, so the iterator is advanced only in the other
            // branch.
            it = m_AttachingEffectList.erase(it);
            found = true;
        }
        else
        {
            ++it;
        }
    }
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (found && effects)
        effects->DestroyEffectInstance(index);
}

// Replaces the whole local matrix, including any offset given when the effect was attached. The
// change shows at the next UpdateAttachingInstances, and an unknown index is ignored.
void CActorInstance::SetAttachingEffectMatrix(uint32_t index, const D3DXMATRIX& matrix)
{
    for (SAttachingEffectInstance& record : m_AttachingEffectList)
    {
        if (record.dwEffectInstanceIndex == index)
        {
            record.matLocal = matrix;
            return;
        }
    }
}

// The instances are destroyed before the list is cleared because the records hold the indices
// needed to reach them. The list is emptied even if the manager is already gone.
void CActorInstance::__ClearAttachingEffect()
{
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (effects)
    {
        for (const SAttachingEffectInstance& record : m_AttachingEffectList)
            effects->DestroyEffectInstance(record.dwEffectInstanceIndex);
    }
    m_AttachingEffectList.clear();
}

void CActorInstance::DestroyAttachingEffects()
{
    __ClearAttachingEffect();
    m_isPartEffectCreated = 0;
}

// Drops finished effects and moves the remaining followers to their bone or actor. It has to run
// after the actor's transform and bones are set for the frame, or the effects trail behind.
void CActorInstance::UpdateAttachingInstances()
{
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return;
    const uint32_t now = NowMilliseconds();
    for (auto it = m_AttachingEffectList.begin(); it != m_AttachingEffectList.end();)
    {
        SAttachingEffectInstance& record = *it;
        // Effects tied to a motion are passed over entirely: they are neither expired, nor tested
        // for being alive, nor moved here.
        if (record.iLifeType == EFFECT_LIFE_WITH_MOTION)
        {
            ++it;
            continue;
        }
        // The comparison is strict, so an effect ending at 1000 is still kept at 1000 and goes at
        // 1001.
        const bool expired = record.iLifeType == EFFECT_LIFE_NORMAL && record.dwEndTime < now;
        if (expired || !effects->IsAliveEffect(record.dwEffectInstanceIndex))
        {
            effects->DestroyEffectInstance(record.dwEffectInstanceIndex);
            it = m_AttachingEffectList.erase(it);
            continue;
        }
        // Selecting makes this instance the one that the following matrix call acts on.
        if (record.isFollowing && effects->SelectEffectInstance(record.dwEffectInstanceIndex))
        {
            if (record.iBoneIndex < 0)
            {
                effects->SetEffectInstanceGlobalMatrix(record.matLocal * GetTransform());
            }
            else
            {
                const D3DXMATRIX* bone = nullptr;
                // With row vectors the bone applies first, then the local matrix, then the actor's
                // transform, so an offset runs along the model's axes and not the bone's. If the
                // bone matrix is unavailable, the effect keeps its previous placement.
                if (GetBoneMatrixPointer(static_cast<int>(record.dwModelIndex), record.iBoneIndex, &bone) && bone)
                    effects->SetEffectInstanceGlobalMatrix(*bone * record.matLocal * GetTransform());
            }
        }
        ++it;
    }
}

void CActorInstance::RenderAllAttachingEffect()
{
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return;
    for (const SAttachingEffectInstance& record : m_AttachingEffectList)
        effects->RenderOne(record.dwEffectInstanceIndex);
}

// The instances are deactivated but stay in the list, which lets ShowAllAttachingEffect bring the
// same ones back. The flag changes even without a manager.
void CActorInstance::HideAllAttachingEffect()
{
    if (CEffectManager* effects = CEffectManager::InstancePtr())
    {
        for (const SAttachingEffectInstance& record : m_AttachingEffectList)
            effects->DeactiveEffectInstance(record.dwEffectInstanceIndex);
    }
    m_isAttachingEffectShown = 0;
}

void CActorInstance::ShowAllAttachingEffect()
{
    if (CEffectManager* effects = CEffectManager::InstancePtr())
    {
        for (const SAttachingEffectInstance& record : m_AttachingEffectList)
            effects->ActiveEffectInstance(record.dwEffectInstanceIndex);
    }
    m_isAttachingEffectShown = 1;
}

// Sets both the ordinary and the forced hiding on each instance and leaves
// m_isAttachingEffectShown as it was. ForceShowAllAttachingEffect reverses both.
void CActorInstance::ForceHideAllAttachingEffect()
{
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return;
    for (const SAttachingEffectInstance& record : m_AttachingEffectList)
    {
        if (!effects->SelectEffectInstance(record.dwEffectInstanceIndex))
            continue;
        effects->HideEffect();
        effects->ForceHideEffect();
    }
}

void CActorInstance::ForceShowAllAttachingEffect()
{
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return;
    for (const SAttachingEffectInstance& record : m_AttachingEffectList)
    {
        if (!effects->SelectEffectInstance(record.dwEffectInstanceIndex))
            continue;
        effects->ShowEffect();
        effects->ClearForceHideEffect();
    }
}

// --- Weapon traces ------------------------------------------------------------------------------

void CActorInstance::__WeaponTraceProcess()
{
    // The qualified call runs the base class's Deform, not an override, and comes before the
    // traces are updated.
    CGraphicObjectInstance::Deform();
    for (CWeaponTrace* trace : m_WeaponTraceVector)
    {
        trace->SetOwnerPosition(m_v3Position.x, m_v3Position.y, m_v3Position.z);
        trace->SetOwnerRotation(m_fcurRotation);
        // The same reach scale stretches the weapon in __TestAttackHit, which keeps the visible
        // trail in line with the area that hits.
        trace->Update(m_fReachScale);
    }
}

void CActorInstance::__RenderWeaponTrace()
{
    for (CWeaponTrace* trace : m_WeaponTraceVector)
        trace->Render();
}

void CActorInstance::__ShowWeaponTrace()
{
    for (CWeaponTrace* trace : m_WeaponTraceVector)
        trace->Show();
}

void CActorInstance::__HideWeaponTrace()
{
    for (CWeaponTrace* trace : m_WeaponTraceVector)
        trace->Hide();
}

void CActorInstance::__DestroyWeaponTrace()
{
    for (CWeaponTrace* trace : m_WeaponTraceVector)
        CWeaponTrace::Delete(trace);
    // The pointers are dead after the loop, so the vector must be emptied before another trace
    // method walks it.
    m_WeaponTraceVector.clear();
}

// Reaches only the traces that exist now; one added later needs its own call.
void CActorInstance::WeaponTraceSetTexture(const char* fileName)
{
    for (CWeaponTrace* trace : m_WeaponTraceVector)
        trace->SetTexture(fileName);
}

void CActorInstance::WeaponTraceUseAlpha()
{
    for (CWeaponTrace* trace : m_WeaponTraceVector)
        trace->UseAlpha();
}

void CActorInstance::WeaponTraceUseTexture()
{
    for (CWeaponTrace* trace : m_WeaponTraceVector)
        trace->UseTexture();
}
