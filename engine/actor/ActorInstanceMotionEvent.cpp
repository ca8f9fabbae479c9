// The timed events of the playing motion: effects on the body, at a bone or at the target,
// screen waving, splash attacks, sounds, projectiles, hiding and showing, and warps towards the
// target. The event tick hands each frame number here; an event fires on its own frame only.
#include "actor/ActorInstance.h"

#include "actor/FlyEventHandler.h"
#include "actor/FlyingInstance.h"
#include "actor/FlyingManager.h"
#include "actor/GameEventManager.h"
#include "actor/MotionEventData.h"
#include "actor/RaceMotionData.h"
#include "base/LogFile.h"
#include "config/PythonSystem.h"
#include "interface/AbstractBackground.h"
#include "model/EffectManager.h"
#include "sound/SoundManager.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kDegreeToRadian = 0.017453292f;
// A warp stops this far short of its target.
constexpr float kWarpGap = 270.0f;
// Event indices are bytes in the motion data's accessor.
constexpr uint32_t kMaxEventIndex = 256;

D3DXMATRIX Translation(const D3DXVECTOR3& offset)
{
    D3DXMATRIX m;
    D3DXMatrixTranslation(&m, offset.x, offset.y, offset.z);
    return m;
}

const D3DXVECTOR3 kNoRotation(0.0f, 0.0f, 0.0f);
} // namespace

// --- Queries --------------------------------------------------------------------------------------

// Motions that shoot, warp or place an effect at the target, and motions without data, aim.
bool CActorInstance::HasMotionEventFly() const
{
    if (!m_pkCurRaceMotionData)
        return true;
    for (uint32_t i = 0; i < m_pkCurRaceMotionData->GetEventCount(); ++i)
    {
        const int type = m_pkCurRaceMotionData->GetEventType(i);
        if (type == NMotionEvent::MOTION_EVENT_TYPE_FLY || type == NMotionEvent::MOTION_EVENT_TYPE_WARP ||
            type == NMotionEvent::MOTION_EVENT_TYPE_EFFECT_TO_TARGET)
            return true;
    }
    return false;
}

// --- Per frame --------------------------------------------------------------------------------------

void CActorInstance::__ProcessMotionEvents()
{
    const CRaceMotionData* data = m_pkCurRaceMotionData;
    if (!data)
        return;
    const uint32_t frame = m_kCurMotion.dwcurFrame;
    // The index is cast to a byte below, so event 256 would read event 0 a second time; events
    // past the cap do not fire.
    const uint32_t count = std::min(data->GetEventCount(), kMaxEventIndex);
    for (uint32_t i = 0; i < count; ++i)
    {
        const NMotionEvent::SMotionEventData* event = nullptr;
        if (data->GetEventDataPointer(static_cast<uint8_t>(i), &event) && event)
            ProcessMotionEventData(frame, i, *event);
    }
}

void CActorInstance::SoundEventProcess(bool checkDistance)
{
    if (!m_pkCurRaceMotionData)
        return;
    CSoundManager* sounds = CSoundManager::InstancePtr();
    if (!sounds)
        return;
    sounds->PlayFrameSounds3D(m_v3Position.x, m_v3Position.y, m_v3Position.z, m_kCurMotion.dwcurFrame,
                              *m_pkCurRaceMotionData->GetSoundInstanceVector(), checkDistance);
}

void CActorInstance::ProcessMotionEventData(uint32_t frame, uint32_t index, const NMotionEvent::SMotionEventData& event)
{
    // The frame has to match exactly, which is why __MotionEventTick steps through each frame when
    // it catches up.
    if (event.dwFrame != frame)
        return;

    // The type tag alone decides the cast, so an event's iType must match the structure it was
    // made as; types without a case are ignored.
    switch (event.iType)
    {
    case NMotionEvent::MOTION_EVENT_TYPE_EFFECT:
        ProcessMotionEventEffectEvent(static_cast<const NMotionEvent::SMotionEventDataEffect&>(event));
        break;
    case NMotionEvent::MOTION_EVENT_TYPE_SCREEN_WAVING:
        if (CGameEventManager* events = CGameEventManager::InstancePtr())
            events->ProcessEventScreenWaving(this,
                                             static_cast<const NMotionEvent::SMotionEventDataScreenWaving*>(&event));
        break;
    case NMotionEvent::MOTION_EVENT_TYPE_ATTACK:
        ProcessMotionEventSpecialAttacking(index, static_cast<const NMotionEvent::SMotionEventDataAttack&>(event));
        break;
    case NMotionEvent::MOTION_EVENT_TYPE_SOUND:
        ProcessMotionEventSound(static_cast<const NMotionEvent::SMotionEventDataSound&>(event));
        break;
    case NMotionEvent::MOTION_EVENT_TYPE_FLY:
        ProcessMotionEventFly(static_cast<const NMotionEvent::SMotionEventDataFly&>(event));
        break;
    case NMotionEvent::MOTION_EVENT_TYPE_CHARACTER_SHOW: ProcessMotionEventShow(); break;
    case NMotionEvent::MOTION_EVENT_TYPE_CHARACTER_HIDE: ProcessMotionEventHide(); break;
    case NMotionEvent::MOTION_EVENT_TYPE_WARP: ProcessMotionEventWarp(); break;
    case NMotionEvent::MOTION_EVENT_TYPE_EFFECT_TO_TARGET:
        ProcessMotionEventEffectToTargetEvent(static_cast<const NMotionEvent::SMotionEventDataEffectToTarget&>(event));
        break;
    default: break;
    }
}

// --- Handlers ---------------------------------------------------------------------------------------

bool CActorInstance::__GetEventBoneMatrix(const std::string& boneName, const D3DXMATRIX** matrix) const
{
    // False also covers a bone whose matrix is null, so a caller may dereference the pointer after
    // true. After false it must not be used.
    int bone = -1;
    if (!FindBoneIndex(PART_MAIN, boneName.c_str(), &bone))
        return false;
    return GetBoneMatrixPointer(PART_MAIN, bone, matrix) && *matrix;
}

// Three placements, tried in this order: independent effects take the actor's transform of this
// moment, attaching but not following ones take the bone's matrix of this moment, and the rest are
// attached to the actor.
void CActorInstance::ProcessMotionEventEffectEvent(const NMotionEvent::SMotionEventDataEffect& event)
{
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return;

    // Left where the actor stands.
    if (event.isIndependent)
    {
        const uint32_t index =
            effects->CreateEffectByID(event.dwEffectIndex, D3DXVECTOR3(0.0f, 0.0f, 0.0f), kNoRotation);
        // The effect is created at the origin and then placed by the matrix alone; the offset
        // stands on the left, so it turns with the actor.
        if (effects->SelectEffectInstance(index))
            effects->SetEffectInstanceGlobalMatrix(Translation(event.v3EffectPosition) * GetTransform());
        return;
    }

    // A one-shot at the bone, not following it afterwards.
    if (event.isAttaching && !event.isFollowing)
    {
        const D3DXMATRIX* bone = nullptr;
        if (!__GetEventBoneMatrix(event.strAttachingBoneName, &bone))
            return;
        const uint32_t index =
            effects->CreateEffectByID(event.dwEffectIndex, D3DXVECTOR3(0.0f, 0.0f, 0.0f), kNoRotation);
        // The bone matrix acts first, then the offset, then the actor's transform, so the offset
        // runs along the actor's axes and not the bone's.
        if (effects->SelectEffectInstance(index))
            effects->SetEffectInstanceGlobalMatrix(*bone * Translation(event.v3EffectPosition) * GetTransform());
        return;
    }

    const char* boneName = event.isAttaching ? event.strAttachingBoneName.c_str() : nullptr;
    AttachEffectByID(PART_MAIN, boneName, event.dwEffectIndex, &event.v3EffectPosition);
}

// An actor has a single splash area. A second attack event overwrites the first together with its
// record of targets already hit, so those targets are open to the new area.
void CActorInstance::ProcessMotionEventSpecialAttacking(uint32_t /*index*/,
                                                        const NMotionEvent::SMotionEventDataAttack& event)
{
    m_kSplashArea.isEnableHitProcess = static_cast<int32_t>(event.isEnableHitProcess);
    m_kSplashArea.uSkill = m_kCurMotion.uSkill;
    m_kSplashArea.dwMotionKey = m_kCurMotion.dwMotionKey;
    // Only the address is kept, so the motion data that owns the event must outlive the splash
    // area.
    m_kSplashArea.pcAttackingEvent = &event;
    m_kSplashArea.fDisappearingTime = __GetLocalTime() + event.fDurationTime;
    m_kSplashArea.HitTargetMap.clear();

    const std::vector<CSphereCollisionInstance>& spheres = event.CollisionData.SphereDataVector;
    m_kSplashArea.SphereInstanceVector.resize(spheres.size());
    // The angle turns sphere centres from the motion's space into the world. With m_fcurRotation
    // at 0 it is 630 degrees, sine -1 and cosine 0, so a centre at (10, 50) lands at (-10, 50)
    // from the actor; at 270 it is 360 degrees and the same centre lands at (50, 10).
    const float angle = (630.0f - m_fcurRotation) * kDegreeToRadian;
    const float sn = std::sin(angle);
    const float cs = std::cos(angle);
    for (std::size_t i = 0; i < spheres.size(); ++i)
    {
        const CSphereCollisionInstance::TData& sphere = spheres[i].GetData();
        SMovingSphere& placed = m_kSplashArea.SphereInstanceVector[i];
        placed.position =
            glm::vec3(sn * sphere.center.x + cs * sphere.center.y + m_v3Position.x,
                      cs * sphere.center.x - sn * sphere.center.y + m_v3Position.y, sphere.center.z + m_v3Position.z);
        // Equal positions give the new sphere no movement to begin with; a leftover last position
        // would describe a path from wherever the previous area stood.
        placed.lastPosition = placed.position;
        placed.radius = sphere.radius;
    }
}

void CActorInstance::ProcessMotionEventSound(const NMotionEvent::SMotionEventDataSound& event)
{
    Tracenf("PLAY SOUND: %s", event.strSoundFileName.c_str());
    if (CSoundManager* sounds = CSoundManager::InstancePtr())
        sounds->PlaySound3D(m_v3Position.x, m_v3Position.y, m_v3Position.z, event.strSoundFileName.c_str());
}

void CActorInstance::ProcessMotionEventFly(const NMotionEvent::SMotionEventDataFly& event)
{
    // Without a valid target nothing is shot and OnShoot is not called.
    if (!m_kFlyTarget.IsValidTarget())
        return;
    CFlyingManager* flying = CFlyingManager::InstancePtr();
    if (!flying)
        return;

    D3DXVECTOR3 start = CGraphicObjectInstance::GetPosition() + event.v3FlyPosition;
    const D3DXMATRIX* bone = nullptr;
    // Row 4 of a D3DX matrix holds the translation. Only that part of the bone is added, not its
    // rotation; if the bone is not found, the shot starts from the actor's position plus the
    // offset.
    if (event.isAttaching && __GetEventBoneMatrix(event.strAttachingBoneName, &bone))
        start += D3DXVECTOR3(bone->_41, bone->_42, bone->_43);

    const uint32_t skill = m_kCurMotion.uSkill;
    // The actor's own arrow replaces the event's projectile when its index is not 0 and the attack
    // type is 1 or the actor is riding; without motion data the event's projectile is used.
    const bool isArrow = m_dwArrowFlyIndex != 0 && m_pkCurRaceMotionData &&
                         (m_pkCurRaceMotionData->GetMotionAttackDataPointer()->iMotionType == 1 || IsRiding());
    CFlyingInstance* instance =
        isArrow ? flying->CreateIndexedFlyingInstanceFlyTarget(m_dwArrowFlyIndex, start, m_kFlyTarget)
                : flying->CreateFlyingInstanceFlyTarget(event.dwFlyIndex, start, m_kFlyTarget, true);
    if (instance)
    {
        instance->SetEventHandler(m_pFlyEventHandler);
        instance->SetOwner(this);
        instance->SetSkillIndex(skill);
        instance->SetShotByMonster(IsEnemy() || IsStone());
    }
    if (m_pFlyEventHandler)
        m_pFlyEventHandler->OnShoot(skill);
}

void CActorInstance::ProcessMotionEventShow()
{
    // __SetMotion also calls this when a new motion cuts in before the show event, so it must undo
    // everything the hide handler sets.
    m_isHiddenByEvent = 0;
    RestoreRenderMode();
    SetAlphaValue(1.0f);
}

void CActorInstance::ProcessMotionEventHide()
{
    // The flag is what tells __SetMotion to bring the actor back. Alpha 0 needs the blend render
    // mode to take effect.
    m_isHiddenByEvent = 1;
    SetRenderMode(RENDER_MODE_BLEND);
    SetAlphaValue(0.0f);
}

void CActorInstance::ProcessMotionEventWarp()
{
    if (!m_kFlyTarget.IsValidTarget())
        return;

    const D3DXVECTOR3 target = m_kFlyTarget.GetFlyTargetPosition();
    D3DXVECTOR3 direction = target - m_v3Position;
    D3DXVec3Normalize(&direction, &direction);
    // The direction has length 1, so a target 1000 units away along x is approached to 730. From
    // 100 units away the actor moves back to -170, which keeps the gap.
    const D3DXVECTOR3 destination = target - direction * kWarpGap;

    IAbstractBackground* background = GetBackground();
    // The background's y runs opposite to the actor's, hence the minus. With no background,
    // nothing blocks.
    const bool blocked =
        background && background->IsBlock(static_cast<int>(destination.x), static_cast<int>(-destination.y));
    if (!blocked)
        SetCurPosition(destination);

    // A blocked warp leaves the actor in place but still turns it and reports the warp.
    LookAt(target.x, target.y);
    __OnWarp();
}

void CActorInstance::ProcessMotionEventEffectToTargetEvent(const NMotionEvent::SMotionEventDataEffectToTarget& event)
{
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return;

    // The fishing float lands where the line meets the water; it stays until the next motion.
    if (event.isFishingEffect)
    {
        // One slot holds the effect, so an earlier one is deactivated first; otherwise its id
        // would be lost and it could not be stopped from here.
        if (m_iEventEffectInstance != -1)
            effects->DeactiveEffectInstance(static_cast<uint32_t>(m_iEventEffectInstance));
        m_iEventEffectInstance =
            static_cast<int32_t>(effects->CreateEffectByID(event.dwEffectIndex, m_v3EventEffectPosition, kNoRotation));
        return;
    }

    if (!m_kFlyTarget.IsValidTarget())
        return;

    // Null when the target is not an object or is an object other than an actor; such targets skip
    // the switch check and get the effect at their position.
    CActorInstance* targetActor =
        m_kFlyTarget.IsObject() ? dynamic_cast<CActorInstance*>(m_kFlyTarget.GetFlyTarget()) : nullptr;
    // The switches filter only effects caused by a player character; those of other actors show
    // regardless.
    if (IsPC() && targetActor && !__IsHitEffectShownOn(*targetActor))
        return;

    if (event.isFollowing && targetActor)
    {
        targetActor->AttachEffectByID(PART_MAIN, nullptr, event.dwEffectIndex, &event.v3EffectPosition);
        return;
    }
    effects->CreateEffectByID(event.dwEffectIndex, m_kFlyTarget.GetFlyTargetPosition() + event.v3EffectPosition,
                              kNoRotation);
}

// The player's switches for hit effects on monsters and stones and on other players; without
// the settings object every effect shows.
bool CActorInstance::__IsHitEffectShownOn(const CActorInstance& target) const
{
    const CPythonSystem* system = CPythonSystem::InstancePtr();
    if (!system)
        return true;
    if (target.IsEnemy() || target.IsStone())
        return system->GetHitEffectMob();
    if (target.IsPC())
        return system->GetHitEffectPC();
    // A target that is neither monster, stone nor player has no switch.
    return true;
}
