// The motion queue: motions started at once, looped or queued behind the current one, the end
// and loop section of the current motion, and the per-frame event tick.
#include "actor/ActorInstance.h"

#include "actor/FlyEventHandler.h"
#include "actor/RaceData.h"
#include "actor/RaceMotionData.h"
#include "base/LogFile.h"
#include "base/Random.h"
#include "model/EffectManager.h"

#include <cmath>

namespace
{
constexpr float kFramesPerSecond = 60.0f;

enum : uint16_t
{
    MOTION_MODE_GENERAL = 1,
    MOTION_MODE_TWOHAND_SWORD = 3,
    MOTION_MODE_BOW = 5,
    MOTION_MODE_HORSE = 9,
    MOTION_MODE_HORSE_BOW = 13,
};

enum : uint16_t
{
    MOTION_WAIT = 1,
    MOTION_WALK = 2,
    MOTION_RUN = 3,
    MOTION_DAMAGE = 5,
    MOTION_DAMAGE_FLYING = 6,
    MOTION_STAND_UP = 7,
    MOTION_DAMAGE_BACK = 8,
    MOTION_DAMAGE_FLYING_BACK = 9,
    MOTION_STAND_UP_BACK = 10,
    MOTION_DEAD = 11,
    MOTION_DEAD_BACK = 12,
    MOTION_INTRO_SELECTED = 23,
    MOTION_INTRO_NOT_SELECTED = 24,
    MOTION_FISHING_WAIT = 27,
    MOTION_FISHING_REACT = 29,
};

// A motion key holds the mode in bits 24 to 31, the motion index in bits 8 to 23 and the variant
// in the low byte: 0x05000301 is mode 5, index 3, variant 1.
uint16_t MotionIndexOf(uint32_t key)
{
    return static_cast<uint16_t>((key >> 8) & 0xFFFF);
}

bool InRange(uint32_t value, uint32_t low, uint32_t high)
{
    return value >= low && value <= high;
}

// Seconds times 60, truncated; negative, huge or undefined times give frame 0.
uint32_t ToFrames(float seconds)
{
    const float frames = seconds * kFramesPerSecond;
    // Written as a negated test so that NaN fails it too. The upper bound is the largest float
    // below 2^32, which keeps the cast to uint32_t defined. 0.5 seconds gives 30 frames and 1.99
    // gives 119.
    if (!(frames >= 0.0f) || frames >= 4294967040.0f)
        return 0;
    return static_cast<uint32_t>(frames);
}
} // namespace

void CActorInstance::__InitializeMotionData()
{
    m_wcurMotionMode = MOTION_MODE_GENERAL;
    m_wComboType = 0;
    m_fReachScale = 1.0f;
    m_fMoveSpeed = 1.0f;
    m_fAttackSpeed = 1.0f;
    m_fInvisibleEndTime = 0.0f;
    m_kSplashArea.isEnableHitProcess = 1;
    m_kSplashArea.uSkill = 0;
    m_kSplashArea.dwMotionKey = 0;
    m_kSplashArea.fDisappearingTime = 0.0f;
    m_kSplashArea.pcAttackingEvent = nullptr;
    m_kSplashArea.SphereInstanceVector.clear();
    m_kSplashArea.HitTargetMap.clear();
    m_kCurMotion = SCurrentMotion();
    __ClearCombo();
}

// --- Queries ----------------------------------------------------------------------------------

const CActorInstance::SReservedMotion* CActorInstance::GetReservedMotion(std::size_t index) const
{
    return index < m_kReservedMotionDeque.size() ? m_kReservedMotionDeque[index].get() : nullptr;
}

// Length in seconds of the first motion in the thing behind the key. It is not scaled by speed, so
// InterceptMotion and MotionQueueProcess divide by the ratio themselves. A missing or empty thing
// gives 0, and a one-shot started with that has its end time at its start.
float CActorInstance::GetMotionDuration(uint32_t motionKey) const
{
    CGraphicThing* thing = nullptr;
    if (!GetMotionThingPointer(motionKey, &thing) || !thing)
    {
        Tracenf("CActorInstance::GetMotionDuration - Cannot get motion: %d / %d", motionKey >> 24,
                MotionIndexOf(motionKey));
        return 0.0f;
    }
    if (thing->GetMotionCount() < 1)
        return 0.0f;
    const CGrannyMotion* motion = thing->GetMotionPointer(0);
    return motion ? motion->GetDuration() : 0.0f;
}

int CActorInstance::__GetMotionType() const
{
    return m_pkCurRaceMotionData ? m_pkCurRaceMotionData->GetType() : 0;
}

bool CActorInstance::IsWaiting() const
{
    return __IsWaitMotion();
}
bool CActorInstance::IsMoving() const
{
    return __IsMovingMotion();
}
bool CActorInstance::IsDamageMotion() const
{
    return __IsDamageMotion();
}
bool CActorInstance::IsKnockDownMotion() const
{
    return __IsKnockDownMotion();
}
bool CActorInstance::__IsWaitMotion() const
{
    return __GetMotionType() == CRaceMotionData::MOTION_TYPE_WAIT;
}
bool CActorInstance::__IsMovingMotion() const
{
    return __GetMotionType() == CRaceMotionData::MOTION_TYPE_MOVE;
}
bool CActorInstance::__IsNormalAttackMotion() const
{
    return __GetMotionType() == CRaceMotionData::MOTION_TYPE_ATTACK;
}
bool CActorInstance::__IsComboAttackMotion() const
{
    return __GetMotionType() == CRaceMotionData::MOTION_TYPE_COMBO;
}
bool CActorInstance::__IsDamageMotion() const
{
    return __GetMotionType() == CRaceMotionData::MOTION_TYPE_DAMAGE;
}
bool CActorInstance::__IsKnockDownMotion() const
{
    return __GetMotionType() == CRaceMotionData::MOTION_TYPE_KNOCKDOWN;
}
bool CActorInstance::__IsStandUpMotion() const
{
    return __GetMotionType() == CRaceMotionData::MOTION_TYPE_STANDUP;
}

bool CActorInstance::__IsDownMotion() const
{
    const int type = __GetMotionType();
    return type == CRaceMotionData::MOTION_TYPE_KNOCKDOWN || type == CRaceMotionData::MOTION_TYPE_DIE;
}

bool CActorInstance::IsUsingSkill() const
{
    const uint32_t index = GetCurrentMotionIndex();
    return InRange(index, 33, 38) || InRange(index, 50, 304);
}

bool CActorInstance::IsBlockingMotion() const
{
    const uint32_t index = GetCurrentMotionIndex();
    if (InRange(index, 13, 21) || InRange(index, 26, 31) || InRange(index, 33, 38) || InRange(index, 306, 324) ||
        InRange(index, 326, 331) || InRange(index, 343, 351))
        return true;
    // Indices 50 to 304 block only while the motion data does not allow the loop to be cancelled;
    // with no data bound they block, because __IsLoopCancelEnable then returns false.
    return InRange(index, 50, 304) && !__IsLoopCancelEnable();
}

bool CActorInstance::IsActEmotion() const
{
    const uint32_t index = GetCurrentMotionIndex();
    return InRange(index, 306, 324) || InRange(index, 326, 331) || InRange(index, 343, 351);
}

bool CActorInstance::IsFishingWaitMotion() const
{
    const uint32_t index = GetCurrentMotionIndex();
    return m_pkCurRaceMotionData && (index == MOTION_FISHING_WAIT || index == MOTION_FISHING_REACT);
}

bool CActorInstance::IsKissMotion() const
{
    return InRange(GetCurrentMotionIndex(), 309, 316);
}

bool CActorInstance::IsBowMode() const
{
    return m_wcurMotionMode == MOTION_MODE_BOW || m_wcurMotionMode == MOTION_MODE_HORSE_BOW;
}

bool CActorInstance::IsTwoHandSwordMode() const
{
    return m_wcurMotionMode == MOTION_MODE_TWOHAND_SWORD;
}

bool CActorInstance::IsGeneralOrHorseMode() const
{
    return m_wcurMotionMode == MOTION_MODE_GENERAL || m_wcurMotionMode == MOTION_MODE_HORSE;
}

bool CActorInstance::__CanAttack() const
{
    return m_pkCurRaceMotionData && m_pkCurRaceMotionData->IsAttackingMotion();
}

bool CActorInstance::__CanNextComboAttack() const
{
    return m_pkCurRaceMotionData && m_pkCurRaceMotionData->IsComboInputEnable();
}

bool CActorInstance::__IsLoopCancelEnable() const
{
    return m_pkCurRaceMotionData && m_pkCurRaceMotionData->IsLoopCancelEnable();
}

int CActorInstance::__GetLoopCount() const
{
    return m_pkCurRaceMotionData ? m_pkCurRaceMotionData->GetLoopCount() : 0;
}

// --- Modes and speeds -------------------------------------------------------------------------

void CActorInstance::SetMotionMode(uint16_t mode)
{
    m_wcurMotionMode = IsPoly() ? uint16_t(MOTION_MODE_GENERAL) : mode;
}

void CActorInstance::SetRunMode()
{
    m_isWalkMode = 0;
    if (GetCurrentMotionIndex() == MOTION_WALK)
        SetLoopMotion(MOTION_RUN, 0.15f, m_fMoveSpeed);
}

void CActorInstance::SetWalkMode()
{
    m_isWalkMode = 1;
    if (GetCurrentMotionIndex() == MOTION_RUN)
        SetLoopMotion(MOTION_WALK, 0.15f, m_fMoveSpeed);
}

void CActorInstance::__RestartWalkLoop()
{
    SetLoopMotion(m_isWalkMode ? MOTION_WALK : MOTION_RUN, 0.15f, m_fMoveSpeed);
}

void CActorInstance::SetMoveSpeed(float speed)
{
    if (speed == m_fMoveSpeed)
        return;
    m_fMoveSpeed = speed;
    if (__IsMovingMotion())
    {
        // The detour through the wait loop makes __SetMotion see a stop and then, with wait data
        // bound, a new run. Going from run to run directly would call neither __OnStop nor
        // __OnMove.
        __SetLoopWait(0.15f);
        __RestartWalkLoop();
    }
}

void CActorInstance::__SetLoopWait(float fBlendTime)
{
    SetLoopMotion(MOTION_WAIT, fBlendTime, 1.0f);
}

// --- Starting motions -------------------------------------------------------------------------

uint32_t CActorInstance::__GetRandomMotionKey(uint32_t motionKey) const
{
    if (!m_pkCurRaceData)
        return motionKey;
    const CRaceData::TMotionVector* variants = nullptr;
    if (!m_pkCurRaceData->GetMotionVector(static_cast<uint16_t>(motionKey >> 24), MotionIndexOf(motionKey),
                                          &variants) ||
        !variants || variants->size() <= 1)
        return motionKey;

    // The roll is reduced by each share until it drops below zero. With shares 70 and 30, a roll
    // of 85 becomes 15 and then -15, which picks variant 1. A roll that outlasts all shares
    // returns the key as given.
    int remaining = static_cast<int>(RandomNext() % 100);
    for (std::size_t i = 0; i < variants->size(); ++i)
    {
        remaining -= (*variants)[i].byPercentage;
        if (remaining < 0)
            return (motionKey & 0xFFFFFF00) | static_cast<uint32_t>(i & 0xFF);
    }
    return motionKey;
}

bool CActorInstance::__BindMotionData(uint32_t motionKey)
{
    CRaceMotionData* data = nullptr;
    if (!m_pkCurRaceData || !m_pkCurRaceData->GetMotionData(motionKey, &data) || !data)
        return false;
    m_pkCurRaceMotionData = data;
    return true;
}

// Shared start for intercepted, looped and queued motions. It returns the key really played, which
// may be another variant than the one asked for, or 0 when the start is refused. Of m_kCurMotion
// it fills only iLoopCount; the caller must write the remaining fields afterwards, because the
// frame tick and the end checks read them.
uint32_t CActorInstance::__SetMotion(const SMotionStart& start, bool isSubIndexGiven)
{
    const uint32_t key = isSubIndexGiven ? start.dwMotionKey : __GetRandomMotionKey(start.dwMotionKey);
    const uint16_t index = MotionIndexOf(key);

    // A dead actor accepts only the damage-flying and death motions, so a late walk, wait or
    // stand-up request cannot raise it.
    if (m_isDead && index != MOTION_DAMAGE_FLYING && index != MOTION_DAMAGE_FLYING_BACK && index != MOTION_DEAD &&
        index != MOTION_DEAD_BACK)
        return 0;

    // Until the bind further down, the type queries still describe the motion being replaced, so
    // these checks must come before the new data is bound.
    if (IsUsingSkill() || __IsStandUpMotion())
        __OnStop();

    if (__IsMovingMotion())
    {
        const bool isDamage = index == MOTION_DAMAGE || index == MOTION_DAMAGE_FLYING || index == MOTION_DAMAGE_BACK ||
                              index == MOTION_DAMAGE_FLYING_BACK;
        // An actor other than the main one keeps moving when hit; the refusal comes before the
        // base instance is given a new motion.
        if (isDamage && !m_isMainActor)
        {
            TracenAtLevel(0, "Only MainActor can receive damage when moving");
            return 0;
        }
        if (index != MOTION_WALK && index != MOTION_RUN && start.uSkill != 137)
            __OnStop();
    }
    else if (index == MOTION_RUN || start.uSkill == 137)
    {
        __OnMove();
    }

    // The replaced motion may be cut off before its own show event, which would leave the actor
    // invisible.
    if (m_isHiddenByEvent)
        ProcessMotionEventShow();
    // An effect kept from an effect-to-target event belongs to the old motion; -1 marks none. The
    // id is reset even when there is no effect manager, so it is not used twice.
    if (m_iEventEffectInstance != -1)
    {
        if (CEffectManager* effects = CEffectManager::InstancePtr())
            effects->DeactiveEffectInstance(static_cast<uint32_t>(m_iEventEffectInstance));
        m_iEventEffectInstance = -1;
    }

    if (m_pkMountActor)
    {
        // The mount plays the same index and variant under its own mode: key 0x09000301 with a
        // mount in mode 1 gives 0x01000301.
        const uint32_t mountKey = (uint32_t(m_pkMountActor->m_wcurMotionMode & 0xFF) << 24) | (key & 0x00FFFFFF);
        if (index == MOTION_DEAD)
            CGraphicThingInstance::SetMotionImmediately(key, start.iLoopCount, start.fSpeedRatio);
        else
            CGraphicThingInstance::SetMotion(key, start.fBlendTime, start.iLoopCount, start.fSpeedRatio);
        // The qualified call goes straight to the base instance and bypasses the mount's own queue
        // and start checks; its current-motion record is therefore filled by hand below, for
        // HorseMotionProcess to read.
        m_pkMountActor->CGraphicThingInstance::SetMotion(mountKey, start.fBlendTime, start.iLoopCount,
                                                         start.fSpeedRatio);
        m_pkMountActor->__BindMotionData(mountKey);
        SCurrentMotion& mount = m_pkMountActor->m_kCurMotion;
        mount.iLoopType = start.iLoopCount != 0 ? MOTION_LOOP_TYPE_ONCE : MOTION_LOOP_TYPE_LOOP;
        mount.dwFrameCount = ToFrames(m_pkMountActor->GetMotionDuration(mountKey));
        mount.dwcurFrame = 0;
        mount.dwMotionKey = mountKey;
    }
    else
    {
        CGraphicThingInstance::SetMotion(key, start.fBlendTime, start.iLoopCount, start.fSpeedRatio);
    }

    __HideWeaponTrace();

    // An unbound motion still counts as started: the key is returned and the animation plays, but
    // it has no events, no type and no attack data, and a running combo is dropped.
    if (!__BindMotionData(key))
    {
        Tracen("Failed to bind motion.");
        m_pkCurRaceMotionData = nullptr;
        m_dwcurComboIndex = 0;
        return key;
    }

    m_kCurMotion.iLoopCount = m_pkCurRaceMotionData->GetLoopCount();
    if (m_pkCurRaceMotionData->IsAttackingMotion())
    {
        __ShowWeaponTrace();
        m_HitDataMap.clear();
    }
    if (__IsComboing() && !m_pkCurRaceMotionData->IsComboInputEnable())
        m_dwcurComboIndex = 0;
    return key;
}

bool CActorInstance::InterceptOnceMotion(uint16_t wMotion, float fBlendTime, uint32_t uSkill, float fSpeedRatio)
{
    return InterceptMotion(MOTION_LOOP_TYPE_ONCE, wMotion, fBlendTime, uSkill, fSpeedRatio);
}

bool CActorInstance::InterceptLoopMotion(uint16_t wMotion, float fBlendTime)
{
    return InterceptMotion(MOTION_LOOP_TYPE_LOOP, wMotion, fBlendTime, 0, 1.0f);
}

bool CActorInstance::InterceptMotion(int iLoopType, uint16_t wMotion, float fBlendTime, uint32_t uSkill,
                                     float fSpeedRatio)
{
    if (!m_pkCurRaceData)
    {
        Tracef("CActorInstance::InterceptMotion(iMotionType=%d, wMotion=%d, fBlendTime=%f) - m_pkCurRaceData=Null",
               iLoopType, wMotion, fBlendTime);
        return false;
    }

    uint32_t motionKey = 0;
    if (!m_pkCurRaceData->GetMotionKey(m_wcurMotionMode, wMotion, &motionKey))
    {
        Tracenf("CActorInstance::InterceptMotion(iLoopType=%d, wMotionMode=%d, wMotion=%d, fBlendTime=%f) - "
                "GetMotionKey(m_wcurMotionMode=%d, wMotion=%d, &MotionKey) ERROR",
                iLoopType, m_wcurMotionMode, wMotion, fBlendTime, m_wcurMotionMode, wMotion);
        return false;
    }

    // The queue is emptied before the start is tried, so when __SetMotion refuses, the
    // reservations are already gone and the loop type is left at none.
    __ClearMotionQueue();

    SMotionStart start;
    start.dwMotionKey = motionKey;
    start.fSpeedRatio = fSpeedRatio;
    start.fBlendTime = fBlendTime;
    start.iLoopCount = iLoopType == MOTION_LOOP_TYPE_ONCE ? 1 : 0;
    start.uSkill = uSkill;
    const uint32_t key = __SetMotion(start);
    if (!key)
        return false;

    // The handler is called after __SetMotion, because HasMotionEventFly looks at the data that
    // was just bound.
    if (m_pFlyEventHandler && HasMotionEventFly())
        m_pFlyEventHandler->OnSetFlyTarget();

    const float now = __GetLocalTime();
    // The returned key is measured, not the requested one, since a random variant may differ in
    // length. A 1.0 second motion at ratio 2.0 lasts 0.5 seconds and 30 frames.
    const float duration = GetMotionDuration(key) / fSpeedRatio;
    m_kCurMotion.iLoopType = iLoopType;
    m_kCurMotion.fStartTime = now;
    m_kCurMotion.dwMotionKey = key;
    m_kCurMotion.dwcurFrame = 0;
    m_kCurMotion.fEndTime = now + duration;
    m_kCurMotion.dwFrameCount = ToFrames(duration);
    m_kCurMotion.uSkill = uSkill;
    m_kCurMotion.fSpeedRatio = fSpeedRatio;
    return true;
}

void CActorInstance::SetLoopMotion(uint32_t dwMotion, float fBlendTime, float fSpeedRatio)
{
    if (!m_pkCurRaceData)
    {
        if (dwMotion != MOTION_WALK)
            Tracenf("CActorInstance::SetLoopMotion(dwMotion=%d, fBlendTime=%f, fSpeedRatio=%f) for race %u", dwMotion,
                    fBlendTime, fSpeedRatio, m_dwRace);
        return;
    }

    uint32_t motionKey = 0;
    if (!m_pkCurRaceData->GetMotionKey(m_wcurMotionMode, static_cast<uint16_t>(dwMotion), &motionKey))
    {
        if (dwMotion != MOTION_WALK)
        {
            Tracenf("CActorInstance::SetLoopMotion(dwMotion=%d, fBlendTime=%f, fSpeedRatio=%f) - "
                    "GetMotionKey(m_wcurMotionMode=%d, dwMotion=%d, &MotionKey) for race %u ERROR",
                    dwMotion, fBlendTime, fSpeedRatio, m_wcurMotionMode, dwMotion, m_pkCurRaceData->GetRace());
            return;
        }
        // A mode without a walk borrows the one of the two-hand sword and also switches the actor
        // to that mode, so later lookups use it too.
        if (!m_pkCurRaceData->GetMotionKey(MOTION_MODE_TWOHAND_SWORD, MOTION_WALK, &motionKey))
            return;
        m_wcurMotionMode = MOTION_MODE_TWOHAND_SWORD;
    }

    __ClearMotionQueue();
    SMotionStart start;
    start.dwMotionKey = motionKey;
    start.fSpeedRatio = fSpeedRatio;
    start.fBlendTime = fBlendTime;
    start.iLoopCount = 0;
    start.uSkill = 0;
    const uint32_t key = __SetMotion(start);
    if (!key)
        return;

    m_kCurMotion.iLoopType = MOTION_LOOP_TYPE_LOOP;
    m_kCurMotion.fSpeedRatio = fSpeedRatio;
    m_kCurMotion.fStartTime = __GetLocalTime();
    m_kCurMotion.dwMotionKey = key;
    // A zero end time means the loop has no planned end, so MotionProcess gets past its time check
    // as soon as the local time is above 0 and can renew a wait loop.
    m_kCurMotion.fEndTime = 0.0f;
    m_kCurMotion.dwcurFrame = 0;
    m_kCurMotion.dwFrameCount = ToFrames(GetMotionDuration(key));
    m_kCurMotion.uSkill = 0;
}

// --- Queueing ---------------------------------------------------------------------------------

bool CActorInstance::PushOnceMotion(uint16_t wMotion, float fBlendTime, float fSpeedRatio)
{
    uint32_t motionKey = 0;
    if (!m_pkCurRaceData || !m_pkCurRaceData->GetMotionKey(m_wcurMotionMode, wMotion, &motionKey))
        return false;
    __PushMotion(MOTION_LOOP_TYPE_ONCE, motionKey, fBlendTime, fSpeedRatio);
    return true;
}

bool CActorInstance::PushLoopMotion(uint16_t wMotion, float fBlendTime, float fSpeedRatio)
{
    uint32_t motionKey = 0;
    if (!m_pkCurRaceData || !m_pkCurRaceData->GetMotionKey(m_wcurMotionMode, wMotion, &motionKey))
        return false;
    __PushMotion(MOTION_LOOP_TYPE_LOOP, motionKey, fBlendTime, fSpeedRatio);
    return true;
}

// A queued motion starts one blend time before its predecessor ends, so the two overlap: an end at
// 10.0 with a blend of 0.25 gives 9.75. A current loop has no end to wait for, so the new motion
// is due at once.
float CActorInstance::__GetLastMotionEndTime(float fBlendTime) const
{
    if (!m_kReservedMotionDeque.empty())
    {
        const SReservedMotion& last = *m_kReservedMotionDeque.back();
        return last.fStartTime + last.fDuration - fBlendTime;
    }
    if (m_kCurMotion.iLoopType == MOTION_LOOP_TYPE_ONCE)
        return m_kCurMotion.fEndTime - fBlendTime;
    return __GetLocalTime();
}

void CActorInstance::__PushMotion(int iLoopType, uint32_t motionKey, float fBlendTime, float fSpeedRatio)
{
    if (!GetMotionThingPointer(motionKey, nullptr))
    {
        Tracef(" Error - Not found want to using motion : %d\n", MotionIndexOf(motionKey));
        return;
    }
    auto record = std::make_unique<SReservedMotion>();
    record->iLoopType = iLoopType;
    record->fStartTime = __GetLastMotionEndTime(fBlendTime);
    record->fBlendTime = fBlendTime;
    record->fDuration = GetMotionDuration(motionKey);
    record->fSpeedRatio = fSpeedRatio;
    record->dwMotionKey = motionKey;
    m_kReservedMotionDeque.push_back(std::move(record));
}

// Besides the reservations this resets the frame, skill and loop fields of the current motion but
// keeps its key and times. With loop type none the frame does not wrap, and MotionProcess neither
// falls back to the wait loop nor renews it, until a caller fills in the new motion.
void CActorInstance::__ClearMotionQueue()
{
    __HideWeaponTrace();
    m_kReservedMotionDeque.clear();
    m_kCurMotion.dwcurFrame = 0;
    m_kCurMotion.dwFrameCount = 0;
    m_kCurMotion.uSkill = 0;
    m_kCurMotion.iLoopCount = 0;
    m_kCurMotion.iLoopType = MOTION_LOOP_TYPE_NONE;
}

void CActorInstance::MotionQueueProcess()
{
    if (m_kReservedMotionDeque.empty())
        return;
    const float now = __GetLocalTime();
    const SReservedMotion& first = *m_kReservedMotionDeque.front();
    if (first.fStartTime > now)
        return;

    const uint16_t index = MotionIndexOf(first.dwMotionKey);
    const bool isStandUp = index == MOTION_STAND_UP || index == MOTION_STAND_UP_BACK;
    // A fainted actor stays on the last pose. All reservations move by the same second, which
    // keeps their spacing, and the check repeats when that second is over.
    if (isStandUp && m_isFaint)
    {
        CGraphicThingInstance::SetMotionAtEnd();
        for (auto& record : m_kReservedMotionDeque)
            record->fStartTime += 1.0f;
        return;
    }

    const SCurrentMotion saved = m_kCurMotion;
    // Copied because pop_front destroys the record that first refers to.
    const SReservedMotion record = first;
    m_kReservedMotionDeque.pop_front();

    // A dead actor does not get up. __ClearMotionQueue wipes the frame and loop fields of the
    // motion it is lying in, so they are put back from the copy.
    if (isStandUp && m_isDead)
    {
        m_kCurMotion = saved;
        __ClearMotionQueue();
        m_kCurMotion = saved;
        CGraphicThingInstance::SetMotionAtEnd();
        return;
    }

    SMotionStart start;
    start.dwMotionKey = record.dwMotionKey;
    start.fSpeedRatio = record.fSpeedRatio;
    start.fBlendTime = record.fBlendTime;
    start.iLoopCount = record.iLoopType == MOTION_LOOP_TYPE_ONCE ? 1 : 0;
    start.uSkill = 0;
    const uint32_t key = __SetMotion(start);
    if (!key)
        return;

    const float duration = record.fDuration / record.fSpeedRatio;
    m_kCurMotion.fSpeedRatio = record.fSpeedRatio;
    // The planned start is kept instead of the current time, so a frame that comes late does not
    // push the following motions back.
    m_kCurMotion.fStartTime = record.fStartTime;
    m_kCurMotion.fEndTime = record.fStartTime + duration;
    m_kCurMotion.iLoopType = record.iLoopType;
    m_kCurMotion.uSkill = 0;
    m_kCurMotion.dwMotionKey = key;
    m_kCurMotion.dwcurFrame = 0;
    m_kCurMotion.dwFrameCount = ToFrames(duration);
}

// --- Per frame ----------------------------------------------------------------------------------

void CActorInstance::MotionEventProcess(bool isPC)
{
    // Order matters: events of the present frame fire first, then MotionProcess wraps or ends the
    // motion and may reserve a wait, and the queue can start that reservation in the same call.
    __MotionEventTick(isPC);
    MotionProcess();
    MotionQueueProcess();
}

// A mount gets its motions from its rider in __SetMotion, so this only fires events and wraps the
// loop; it neither ends motions nor reads the queue.
void CActorInstance::HorseMotionProcess(bool isPC)
{
    __MotionEventTick(isPC);
    if (m_kCurMotion.iLoopType == MOTION_LOOP_TYPE_LOOP && m_kCurMotion.dwcurFrame >= m_kCurMotion.dwFrameCount)
        m_kCurMotion.dwcurFrame = 0;
}

void CActorInstance::__MotionEventTick(bool isPC)
{
    if (__IsAttackingMotion())
    {
        // Attack events follow the attack clock rather than the call rate. With frame 28 next and
        // 0.5 seconds elapsed, frames 28, 29 and 30 run in one call, so no hit event is skipped;
        // when the frame is already past the target, nothing runs. Other motions advance one frame
        // per call.
        const uint32_t target = ToFrames(GetAttackingElapsedTime());
        while (m_kCurMotion.dwcurFrame <= target)
            __ProcessMotionFrame(isPC);
        return;
    }
    __ProcessMotionFrame(isPC);
}

// The events and frame sounds of the current frame, then the next frame.
void CActorInstance::__ProcessMotionFrame(bool isPC)
{
    __ProcessMotionEvents();
    SoundEventProcess(!isPC);
    ++m_kCurMotion.dwcurFrame;
}

void CActorInstance::MotionProcess()
{
    // Wrapping to 0 lets the events of a loop fire again on each round; a 90-frame loop plays
    // frames 0 to 89.
    if (m_kCurMotion.iLoopType == MOTION_LOOP_TYPE_LOOP && m_kCurMotion.dwcurFrame >= m_kCurMotion.dwFrameCount)
        m_kCurMotion.dwcurFrame = 0;

    // Waiting reservations decide what comes next, and a dead actor keeps its pose, so neither the
    // loop section nor the fallback to wait applies.
    if (m_isDead || !m_kReservedMotionDeque.empty())
        return;

    const float now = __GetLocalTime();
    if (m_pkCurRaceMotionData && m_pkCurRaceMotionData->IsLoopMotion())
    {
        const float loopStart = m_pkCurRaceMotionData->GetLoopStartTime();
        const float loopEnd = m_pkCurRaceMotionData->GetLoopEndTime();
        const int loops = m_kCurMotion.iLoopCount;
        // A count of 3 plays the section three times: two rewinds take it down to 1, after which
        // the motion runs on to its end. A count of -1 repeats without limit.
        if (loops > 1 || loops == -1)
        {
            if (now - m_kCurMotion.fStartTime > loopEnd)
            {
                m_kCurMotion.dwcurFrame = ToFrames(loopStart);
                CGraphicThingInstance::SetLocalTime(m_kCurMotion.fStartTime + loopStart);
                if (loops != -1)
                    --m_kCurMotion.iLoopCount;
            }
            return;
        }
        // Reserved targets stretch the motion, as the section repeats once for each. With object A
        // current and B and C waiting, A is kept as the backup, the rounds aim at A, B and C in
        // turn, and A returns when the motion ends.
        if (!m_kReservedFlyTargetQueue.empty())
        {
            if (!m_kBackupFlyTarget.IsObject())
                m_kBackupFlyTarget = m_kFlyTarget;
            if (now - m_kCurMotion.fStartTime > loopEnd)
            {
                m_kCurMotion.dwcurFrame = ToFrames(loopStart);
                CGraphicThingInstance::SetLocalTime(m_kCurMotion.fStartTime + loopStart);
                m_kFlyTarget = *m_kReservedFlyTargetQueue.front();
                m_kReservedFlyTargetQueue.pop_front();
            }
            return;
        }
    }

    if (now <= m_kCurMotion.fEndTime)
        return;

    if (m_kBackupFlyTarget.IsValidTarget())
    {
        m_kFlyTarget = m_kBackupFlyTarget;
        m_kBackupFlyTarget.Clear();
    }

    const uint16_t index = GetCurrentMotionIndex();
    if (m_kCurMotion.iLoopType == MOTION_LOOP_TYPE_ONCE)
    {
        if (index == MOTION_DAMAGE_FLYING || index == MOTION_DAMAGE_FLYING_BACK || index == MOTION_DEAD ||
            index == MOTION_INTRO_SELECTED || index == MOTION_INTRO_NOT_SELECTED)
        {
            // These motions hold their last pose instead of falling back to wait; moving the end
            // on by 3 seconds spaces out the repeats of this branch.
            m_kCurMotion.fEndTime += 3.0f;
            CGraphicThingInstance::SetMotionAtEnd();
            return;
        }
        InterceptLoopMotion(MOTION_WAIT, 0.1f);
        return;
    }
    // A finished wait loop is queued again rather than left running, so __SetMotion can roll
    // another variant.
    if (m_kCurMotion.iLoopType == MOTION_LOOP_TYPE_LOOP && index == MOTION_WAIT)
        PushLoopMotion(MOTION_WAIT, 0.5f, 1.0f);
}
