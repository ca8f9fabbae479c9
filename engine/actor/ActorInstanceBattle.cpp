// Battle: weapon and splash hit tests, what a hit does to attacker and victim, death, shaking
// and the knock-back physics.
#include "actor/ActorInstance.h"

#include "actor/MotionEventData.h"
#include "actor/RaceData.h"
#include "actor/RaceMotionData.h"
#include "base/Capsule.h"
#include "base/LogFile.h"
#include "base/Timer.h"
#include "interface/AbstractPhysicsWorld.h"
#include "model/EffectManager.h"
#include "tables/PythonNonPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr float kDegreeToRadian = 0.017453292f;
constexpr float kRadianToDegree = 57.29578f;
constexpr float kWeaponSphereRadius = 20.0f;
// The ranges are stored squared so that they compare directly with DistanceSq, without a square
// root.
constexpr float kBossHitRangeSq = 250000.0f;  // 500 units
constexpr float kNormalHitRangeSq = 90000.0f; // 300 units
constexpr float kSplashRangeSq = 1000000.0f;  // 1000 units
constexpr std::size_t kComboVictimLimit = 16;
constexpr uint32_t kHitShakeMs = 100;
constexpr int kKnockBackSamples = 100;
constexpr int kKnockBackFlyingDistance = 150;

enum : uint16_t
{
    MOTION_WAIT = 1,
    MOTION_DAMAGE = 5,
    MOTION_DAMAGE_FLYING = 6,
    MOTION_STAND_UP = 7,
    MOTION_DAMAGE_BACK = 8,
    MOTION_DAMAGE_FLYING_BACK = 9,
    MOTION_STAND_UP_BACK = 10,
    MOTION_DEAD = 11,
};

float TimerSeconds()
{
    const CTimer* timer = CTimer::InstancePtr();
    return timer ? timer->GetCurrentSecond() : 0.0f;
}

float TimerElapsed()
{
    const CTimer* timer = CTimer::InstancePtr();
    return timer ? timer->GetElapsedSecond() : 0.0f;
}

uint32_t TimerMilliseconds()
{
    const CTimer* timer = CTimer::InstancePtr();
    return timer ? timer->GetCurrentMillisecond() : 0;
}

glm::vec3 ToGlm(const D3DXVECTOR3& v)
{
    return glm::vec3(v.x, v.y, v.z);
}

D3DXVECTOR3 ToD3D(const glm::vec3& v)
{
    return D3DXVECTOR3(v.x, v.y, v.z);
}

float DistanceSq(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    const D3DXVECTOR3 d = a - b;
    return D3DXVec3LengthSq(&d);
}

// Without a physics world nothing collides, so KnockBackTo finds every path free.
bool IsPhysicalCollision(const D3DXVECTOR3& position)
{
    IAbstractPhysicsWorld* world = IAbstractPhysicsWorld::GetSingletonPtr();
    return world && world->isPhysicalCollision(position);
}
} // namespace

// A race counts as a boss by a table rank above 3 or by the fixed list, which also applies when
// the table is missing or gives a lower rank. Bosses are hit from farther away, cannot be pushed
// by hits and are not thrown down.
bool CActorInstance::IsBossMonster(uint32_t race)
{
    if (const CPythonNonPlayer* mobs = CPythonNonPlayer::InstancePtr())
    {
        const TMobTable* table = mobs->GetTable(race);
        if (table && table->rank > 3)
            return true;
    }
    static constexpr uint32_t kBosses[] = {692, 1092, 2094, 2414, 2591, 2597, 3292, 3956, 4265, 4309, 4329, 20366};
    return std::find(std::begin(kBosses), std::end(kBosses), race) != std::end(kBosses);
}

// --- State --------------------------------------------------------------------------------------

void CActorInstance::SetStun(bool stun)
{
    m_isStun = stun;
    // This runs for both values, so ending a stun also puts the actor back into the wait loop.
    SetLoopMotion(MOTION_WAIT, 0.15f, 1.0f);
}

// The time stamp matters as much as the id: __CanPushDestActor lets the owner push this actor only
// for a short time after it.
void CActorInstance::SetOwner(uint32_t vid)
{
    m_dwOwnerVID = vid;
    m_fOwnerTime = __GetLocalTime();
}

// Stores an absolute end time, and a new call replaces the old one. ShakeProcess reads 0 as not
// shaking.
void CActorInstance::SetShakeTime(uint32_t ms)
{
    m_dwShakeEndTime = TimerMilliseconds() + ms;
}

bool CActorInstance::CanAct() const
{
    return !m_isDead && !m_isKnockedOut && !m_isFrozen && !m_isFaint && !m_isStun;
}

bool CActorInstance::CanMove() const
{
    if (!CanAct())
        return false;
    // A skill in progress holds the actor in place unless its loop may be cancelled.
    return !IsUsingSkill() || __IsLoopCancelEnable();
}

bool CActorInstance::CanAttack() const
{
    return CanAct() && !IsBlockingMotion();
}

bool CActorInstance::CanUseSkill() const
{
    if (!CanAct())
        return false;
    const uint32_t index = GetCurrentMotionIndex();
    // Motions 26 to 31 allow a skill at once, without the test for a skill already in use.
    if (index >= 26 && index <= 31)
        return true;
    return !IsUsingSkill() || __IsLoopCancelEnable();
}

bool CActorInstance::IsInMovementMotion() const
{
    if (!CanAct() || IsUsingSkill())
        return false;
    const uint32_t index = GetCurrentMotionIndex();
    return index == 1 || index == 2 || index == 3;
}

bool CActorInstance::IsAttacking() const
{
    return __IsAttackingMotion();
}

// The attack data is read only after IsAttackingMotion has confirmed the kind of motion; the order
// of the conditions matters.
bool CActorInstance::__IsNormalAttackingType() const
{
    return m_pkCurRaceMotionData && m_pkCurRaceMotionData->IsAttackingMotion() &&
           m_pkCurRaceMotionData->GetMotionAttackDataPointer()->iMotionType == 1;
}

bool CActorInstance::__IsComboAttackingType() const
{
    return m_pkCurRaceMotionData && m_pkCurRaceMotionData->IsAttackingMotion() &&
           m_pkCurRaceMotionData->GetMotionAttackDataPointer()->iMotionType == 2;
}

bool CActorInstance::IsPushed() const
{
    return m_PhysicsObject.isBlending();
}

// Narrower than the negation of CanAct: a stunned, frozen or faint actor is not immobile by this
// test.
bool CActorInstance::IsImmobile() const
{
    return m_isDead || m_isKnockedOut || IsPushed();
}

// Besides the physical push, this covers the damage, knock-down and death motions, which can play
// without any displacement.
bool CActorInstance::IsPushing() const
{
    if (IsPushed())
        return true;
    const int type = __GetMotionType();
    return type == CRaceMotionData::MOTION_TYPE_DAMAGE || type == CRaceMotionData::MOTION_TYPE_KNOCKDOWN ||
           type == CRaceMotionData::MOTION_TYPE_DIE;
}

// The window is measured on the timer's clock, as it is when ProcessSucceedingAttacking sets it,
// and not on the actor's local time.
bool CActorInstance::IsInvisibleToHit() const
{
    return m_isDead || TimerSeconds() < m_fInvisibleEndTime;
}

// --- Hit tests ----------------------------------------------------------------------------------

bool CActorInstance::__IsAttackingMotion() const
{
    if (!m_pkCurRaceMotionData)
        return false;
    if (m_pkCurRaceMotionData->IsAttackingMotion())
    {
        const int type = m_pkCurRaceMotionData->GetMotionAttackDataPointer()->iMotionType;
        if (type == 1 || type == 2)
            return true;
    }
    // A motion of another attack type still counts as attacking if it carries an attack event.
    return m_pkCurRaceMotionData->HasAttackEvent();
}

// Both ends are exclusive: for a hit from 0.2 to 0.4 the actor is attacking at 0.3 but not at
// exactly 0.2 or 0.4.
bool CActorInstance::__IsInAttackingTime() const
{
    if (!m_pkCurRaceMotionData || !m_pkCurRaceMotionData->IsAttackingMotion())
        return false;
    const float elapsed = GetAttackingElapsedTime();
    for (const NRaceData::SHitData& hit : m_pkCurRaceMotionData->GetMotionAttackDataPointer()->HitDataContainer)
        if (elapsed > hit.fAttackStartTime && elapsed < hit.fAttackEndTime)
            return true;
    return false;
}

// The splash test runs only when the weapon test fails, so one call applies at most one hit to the
// victim.
bool CActorInstance::TestHitTarget(CActorInstance& victim)
{
    if (victim.IsInvisibleToHit())
        return false;
    return __TestAttackHit(victim) || __TestSplashHit(victim);
}

// Checks the weapon positions recorded for the time since the last frame against the victim's
// defending spheres. The first hit data that touches is recorded and applied, and the rest wait
// for a later call.
bool CActorInstance::__TestAttackHit(CActorInstance& victim)
{
    const bool boss = IsBossMonster(victim.GetRace());
    const float rangeSq = boss ? kBossHitRangeSq : kNormalHitRangeSq;
    // The attacking-time test also guarantees that motion data with attack data exists, which the
    // dereference below relies on.
    if (DistanceSq(m_v3Position, victim.m_v3Position) >= rangeSq || !__IsInAttackingTime())
        return false;

    const NRaceData::SMotionAttackData& attack = *m_pkCurRaceMotionData->GetMotionAttackDataPointer();
    const float now = __GetLocalTime();
    const float elapsed = GetAttackingElapsedTime();
    // This is the motion time of the previous frame. At 0.50 with a frame of 0.03, samples from
    // 0.47 to 0.50 are tested, so a slow frame does not skip part of the swing.
    const float previous = elapsed - TimerElapsed();

    D3DXMATRIX rotation;
    D3DXMatrixRotationZ(&rotation, m_fcurRotation * kDegreeToRadian);
    const D3DXVECTOR3& origin = GetPosition();

    for (const NRaceData::SHitData& hit : attack.HitDataContainer)
    {
        // Hits are remembered by the address of the hit data and then by victim, so each stage of
        // a swing keeps its own record.
        const auto recorded = m_HitDataMap.find(&hit);
        if (recorded != m_HitDataMap.end())
        {
            const auto victimTime = recorded->second.find(&victim);
            if (victimTime != recorded->second.end())
            {
                // In motion type 2 a recorded victim is not hit again by the same hit data while
                // the record stands. Other types skip it until the stored time is reached.
                if (attack.iMotionType == 2 || victimTime->second > now)
                    continue;
            }
        }

        bool touched = false;
        glm::vec3 touchedCentre(0.0f);
        for (auto it = hit.mapHitPosition.lower_bound(previous); it != hit.mapHitPosition.end() && it->first <= elapsed;
             ++it)
        {
            const D3DXVECTOR3& second = it->second.v3SecondPosition;
            const D3DXVECTOR3& first = it->second.v3FirstPosition;
            // The scale stretches the weapon from its second point through its first, in the
            // ground plane only. With second.x 20, first.x 100 and a scale of 1.5 the result is 20
            // + 80 * 1.5 = 140. It is applied before the rotation, while the points are still in
            // the actor's own axes.
            D3DXVECTOR3 reached(second.x + (first.x - second.x) * m_fReachScale,
                                second.y + (first.y - second.y) * m_fReachScale, first.z);
            D3DXVECTOR3 a, b;
            D3DXVec3TransformCoord(&a, &reached, &rotation);
            D3DXVec3TransformCoord(&b, &second, &rotation);
            SMovingSphere weapon;
            // The two positions of this sphere are the two ends of the weapon in one sample, not
            // its movement between frames, so the capsule covers the length of the weapon.
            weapon.position = ToGlm(a + origin);
            weapon.lastPosition = ToGlm(b + origin);
            weapon.radius = kWeaponSphereRadius;
            for (const SCollisionPointInstance& point : victim.m_DefendingPointInstanceList)
            {
                for (const SMovingSphere& sphere : point.SphereInstanceVector)
                {
                    if (IsCapsuleIntersectXY(weapon, sphere))
                    {
                        touched = true;
                        touchedCentre = sphere.position;
                        break;
                    }
                }
                if (touched)
                    break;
            }
            if (touched)
                break;
        }
        if (!touched)
            continue;

        auto& victims = m_HitDataMap[&hit];
        victims.emplace(&victim, now + attack.fInvisibleTime);
        // Types 1 and 2 share a fixed limit, while others use their own count. A negative count is
        // raised to 0 first, since the cast to an unsigned type would turn it into a huge limit.
        const std::size_t limit = (attack.iMotionType == 1 || attack.iMotionType == 2)
                                      ? kComboVictimLimit
                                      : static_cast<std::size_t>(std::max(0, attack.iHitLimitCount));
        // The victim is already recorded at this point and counts towards the limit. In a combo
        // the 17th victim of the same hit data is thus entered but takes no hit.
        if (victims.size() > limit)
            return false;

        D3DXVECTOR3 hitPosition = (GetPosition() + victim.GetPosition()) * 0.5f;
        // For a boss the point is taken towards the sphere that was touched, because
        // __ShowHitEffect draws a boss's effect at this position and other victims' effects at
        // their own.
        if (boss)
            hitPosition = (GetPosition() + ToD3D(touchedCentre)) * 0.5f;
        ProcessSucceedingAttacking(attack, victim, hitPosition, m_kCurMotion.uSkill, true);
        return true;
    }
    return false;
}

// Writes the position only when it returns true. The point is the middle between the two sphere
// centres of the first overlapping pair, not the exact contact.
bool CActorInstance::__FindCollisionPoint(CActorInstance& victim, D3DXVECTOR3* hitPosition) const
{
    for (const SCollisionPointInstance& point : victim.m_DefendingPointInstanceList)
    {
        for (const SMovingSphere& defending : point.SphereInstanceVector)
        {
            for (const SMovingSphere& splash : m_kSplashArea.SphereInstanceVector)
            {
                if (!IsCapsuleIntersect(defending, splash))
                    continue;
                *hitPosition = ToD3D((defending.position + splash.position) * 0.5f);
                return true;
            }
        }
    }
    return false;
}

bool CActorInstance::__IsFlyTargetPC()
{
    if (!m_kFlyTarget.IsObject())
        return false;
    // A fly target need not be an actor; for other kinds the cast gives null and the answer is
    // false.
    auto* actor = dynamic_cast<CActorInstance*>(m_kFlyTarget.GetFlyTarget());
    return actor && actor->IsPC();
}

bool CActorInstance::__IsFlyTarget(const CActorInstance& actor) const
{
    return m_kFlyTarget.IsObject() && m_kFlyTarget.GetFlyTarget() == static_cast<const IFlyTargetableObject*>(&actor);
}

// Tests the victim against the area left by an attack event. The area has its own lifetime, skill
// and list of victims, all separate from the weapon's hit data.
bool CActorInstance::__TestSplashHit(CActorInstance& victim)
{
    const float now = __GetLocalTime();
    if (DistanceSq(m_v3Position, victim.m_v3Position) >= kSplashRangeSq || !(m_kSplashArea.fDisappearingTime > now))
        return false;
    // One splash area hits a victim once at most. The time stored with the entry is not consulted
    // here.
    if (m_kSplashArea.HitTargetMap.count(&victim))
        return false;
    const NMotionEvent::SMotionEventDataAttack* event = m_kSplashArea.pcAttackingEvent;
    if (!event)
        return false;
    // With attack type 1 and a player as the fly target, the splash affects that player and nobody
    // standing nearby.
    if (event->AttackData.iAttackType == 1 && __IsFlyTargetPC() && !__IsFlyTarget(victim))
        return false;

    D3DXVECTOR3 hitPosition;
    // This comes before the victim is recorded, so one that is out of reach now can still be hit
    // by the same area in a later frame.
    if (!__FindCollisionPoint(victim, &hitPosition))
        return false;

    m_kSplashArea.HitTargetMap.emplace(&victim, now + event->AttackData.fInvisibleTime);
    // A count of 0 stands for 16 victims. A negative count becomes 0 below and lets no victim
    // through.
    const int limit = event->AttackData.iHitLimitCount == 0 ? 16 : event->AttackData.iHitLimitCount;
    if (m_kSplashArea.HitTargetMap.size() > static_cast<std::size_t>(std::max(0, limit)))
        return false;

    // __SetPushDirectionFromAttack pushes away from this point, so it must be current before the
    // hit is processed.
    m_kPPosAtk = GetPixelPosition();
    ProcessSucceedingAttacking(event->AttackData, victim, hitPosition, m_kSplashArea.uSkill,
                               m_kSplashArea.isEnableHitProcess != 0);
    return true;
}

// --- Applying hits ------------------------------------------------------------------------------

bool CActorInstance::__CanPushDestActor(const CActorInstance& victim) const
{
    if (victim.IsBuilding() || victim.IsActorType4() || victim.IsStone() || victim.IsNPC() ||
        IsBossMonster(victim.GetRace()))
        return false;
    // A knocked-out victim can be pushed by any attacker. Otherwise only its owner may, up to 3
    // seconds after SetOwner: a stamp of 10.0 allows pushes until 13.0. The victim's own clock is
    // read because SetOwner stamped the time with it.
    if (victim.IsKnockedOut())
        return true;
    return victim.m_dwOwnerVID == m_dwVirtualID && victim.__GetLocalTime() - victim.m_fOwnerTime <= 3.0f;
}

void CActorInstance::__SetPushDirectionFromAttack(CActorInstance& victim)
{
    // Pixel positions have the opposite y sign to world positions, so y is negated before the two
    // are subtracted. Clearing z below keeps the push level.
    const D3DXVECTOR3 from(m_kPPosAtk.x, -m_kPPosAtk.y, m_kPPosAtk.z);
    D3DXVECTOR3 direction = victim.GetPosition() - from;
    direction.z = 0.0f;
    D3DXVec3Normalize(&direction, &direction);
    victim.m_PhysicsObject.SetDirection(direction);
}

// Faster attackers leave a shorter window, so their next blow is not swallowed: 0.3 seconds at
// speed 1.5 becomes 0.2. Skills, speeds below 1 and times below 0.1 keep the value from the data.
float CActorInstance::__GetInvisibleTimeAdjust(uint32_t skill, const NRaceData::SAttackData& attackData) const
{
    if (skill)
        return attackData.fInvisibleTime;
    if (m_fAttackSpeed >= 1.0f && attackData.fInvisibleTime >= 0.1f)
        return attackData.fInvisibleTime / m_fAttackSpeed;
    return attackData.fInvisibleTime;
}

// Weapon hits, splash hits and the two event attacks all end here. The push and delays come first,
// then the effect, then the victim's reaction, and __OnHit last.
void CActorInstance::ProcessSucceedingAttacking(const NRaceData::SAttackData& attackData, CActorInstance& victim,
                                                const D3DXVECTOR3& hitPosition, uint32_t skill, bool send)
{
    // Hitting type 0 does nothing at all, not even a call to __OnHit.
    if (attackData.iHittingType == 0)
        return;

    SetStartDelay(attackData.fStiffenTime);
    if (__CanPushDestActor(victim) && attackData.fExternalForce > 0.0f)
    {
        // The direction is set before the force is added. A victim that resists falling takes 80
        // percent of it, so a force of 50 becomes 40.
        __SetPushDirectionFromAttack(victim);
        const float force = attackData.fExternalForce * (victim.IsResistFallen() ? 0.8f : 1.0f);
        victim.m_PhysicsObject.IncreaseExternalForce(victim.GetPosition(), force);
    }
    // A plain attack by an actor other than the main one opens no window, so it does not shield
    // the victim from further hits.
    if (skill || m_isMainActor)
        victim.m_fInvisibleEndTime = TimerSeconds() + __GetInvisibleTimeAdjust(skill, attackData);
    victim.SetStartDelay(attackData.fStiffenTime);

    __ShowHitEffect(victim, hitPosition);

    // A building shows the effect and reaches __OnHit but has no reaction of its own.
    if (victim.IsBuilding())
    {
    }
    else if (victim.IsStone() || victim.IsActorType4())
    {
        __ProcessDataAttackShake(victim);
    }
    else if (attackData.iHittingType == 2 || victim.IsResistFallen())
    {
        __ProcessDataAttackSuccess(victim);
    }
    else if (attackData.iHittingType == 1)
    {
        __ProcessDataAttackKnockDown(victim);
    }
    else
    {
        TraceError("ProcessSucceedingAttacking: Unknown AttackingData.iHittingType %d", attackData.iHittingType);
    }
    // By now the victim may already be marked dead by the reaction above. An unknown hitting type
    // is logged and still gets here.
    __OnHit(skill, victim, send);
}

// The hit-effect settings belong to the application; without them every hit shows its effect.
void CActorInstance::__ShowHitEffect(CActorInstance& victim, const D3DXVECTOR3& hitPosition)
{
    CEffectManager* effects = CEffectManager::InstancePtr();
    const D3DXVECTOR3& attacker = GetPosition();
    const D3DXVECTOR3 p = IsBossMonster(victim.GetRace()) ? hitPosition : victim.m_v3Position;
    // The angle turns the effect about the vertical axis along the line of the blow. With the
    // attacker at the origin, a target at (0, 100) gives 0 degrees and one at (100, 0) gives -90.
    const float angle = std::atan2(attacker.x - p.x, p.y - attacker.y) * kRadianToDegree;

    if (victim.IsBuilding() || victim.IsActorType4())
    {
        D3DXVECTOR3 direction = p - attacker;
        D3DXVec3Normalize(&direction, &direction);
        // The effect appears 30 units from the attacker towards the target, since the centre of a
        // large object can be far from where it was struck.
        if (effects && m_dwHitEffectID)
            effects->CreateEffectByID(m_dwHitEffectID, attacker + direction * 30.0f, D3DXVECTOR3(0.0f, 0.0f, 0.0f));
        return;
    }
    if (effects && m_dwHitEffectID)
        effects->CreateEffectByID(m_dwHitEffectID, p, D3DXVECTOR3(0.0f, 0.0f, angle));
    // Without a bone name the effect follows the victim's transform as a whole.
    if (m_dwBattleAttachEffectID)
        victim.AttachEffectByID(PART_MAIN, nullptr, m_dwBattleAttachEffectID);
}

// Compares the two facings, not the positions: a negative dot product means they look in roughly
// opposite directions. Facings of 0 and 180 degrees give -1 and count as front, while 0 and 60
// give 0.5 and count as behind.
bool CActorInstance::__IsFrontOf(const CActorInstance& victim) const
{
    D3DXVECTOR3 attacker(std::sin(m_fcurRotation * kDegreeToRadian), std::cos(m_fcurRotation * kDegreeToRadian), 0.0f);
    D3DXVECTOR3 target(std::sin(victim.m_fcurRotation * kDegreeToRadian),
                       std::cos(victim.m_fcurRotation * kDegreeToRadian), 0.0f);
    D3DXVec3Normalize(&attacker, &attacker);
    D3DXVec3Normalize(&target, &target);
    return D3DXVec3Dot(&attacker, &target) < 0.0f;
}

// A victim that is already knocked out dies from the blow instead of shaking.
void CActorInstance::__ProcessDataAttackShake(CActorInstance& victim)
{
    if (victim.IsKnockedOut())
    {
        victim.Die();
        return;
    }
    victim.SetShakeTime(kHitShakeMs);
}

void CActorInstance::__ProcessDataAttackSuccess(CActorInstance& victim)
{
    // A victim that is already falling is left alone, so the flinch does not cut off its
    // knock-down.
    if (victim.__IsKnockDownMotion())
        return;
    if (victim.IsKnockedOut())
    {
        victim.Die();
        return;
    }
    victim.SetShakeTime(kHitShakeMs);
    // A blocking motion is not interrupted, but the shake set above still shows the hit.
    if (victim.IsBlockingMotion())
        return;

    bool started = false;
    // A blow from behind prefers the backward flinch and falls back to the ordinary one if that
    // cannot be started.
    if (__IsFrontOf(victim))
        started = victim.InterceptOnceMotion(MOTION_DAMAGE, 0.1f, 0, 1.0f);
    else
        started = victim.InterceptOnceMotion(MOTION_DAMAGE_BACK, 0.1f, 0, 1.0f) ||
                  victim.InterceptOnceMotion(MOTION_DAMAGE, 0.1f, 0, 1.0f);
    // The wait loop is queued only behind a flinch that started; otherwise it would be added after
    // whatever the victim is doing.
    if (started)
        victim.PushLoopMotion(MOTION_WAIT, 0.1f, 1.0f);
}

void CActorInstance::__ProcessDataAttackKnockDown(CActorInstance& victim)
{
    if (victim.__IsKnockDownMotion() || victim.__IsStandUpMotion())
        return;
    victim.SetShakeTime(kHitShakeMs);
    // Skill users and bosses shake but are not thrown.
    if (victim.IsUsingSkill() || IsBossMonster(victim.GetRace()))
        return;

    const bool front = __IsFrontOf(victim);
    // The final blow queues no stand-up motion, so the body stays down. The dead flag is set
    // directly, without Die, which could otherwise start the death motion over the fall.
    if (victim.IsKnockedOut())
    {
        if (front || !victim.InterceptOnceMotion(MOTION_DAMAGE_FLYING_BACK, 0.1f, 0, 1.0f))
            victim.InterceptOnceMotion(MOTION_DAMAGE_FLYING, 0.1f, 0, 1.0f);
        victim.m_isDead = 1;
        return;
    }

    // Each direction of flight is paired with its own stand-up motion. If the backward flight
    // cannot start, the forward pair below is tried instead.
    if (!front && victim.InterceptOnceMotion(MOTION_DAMAGE_FLYING_BACK, 0.1f, 0, 1.0f))
    {
        victim.PushOnceMotion(MOTION_STAND_UP_BACK, 0.1f, 1.0f);
        victim.PushLoopMotion(MOTION_WAIT, 0.1f, 1.0f);
        return;
    }
    if (!victim.InterceptOnceMotion(MOTION_DAMAGE_FLYING, 0.1f, 0, 1.0f))
        return;
    victim.PushOnceMotion(MOTION_STAND_UP, 0.1f, 1.0f);
    victim.PushLoopMotion(MOTION_WAIT, 0.1f, 1.0f);
}

// Applies the attack data of a motion directly, with no test of range or timing. The victim's
// position serves as the hit point and the hit counts as a plain attack, with skill 0.
void CActorInstance::RunEventAttack(uint32_t motionKey, CActorInstance& victim)
{
    CRaceMotionData* data = nullptr;
    if (!m_pkCurRaceData || !m_pkCurRaceData->GetMotionData(motionKey, &data) || !data)
        return;
    ProcessSucceedingAttacking(*data->GetMotionAttackDataPointer(), victim, victim.m_v3Position, 0, true);
}

void CActorInstance::RunMotionEventAttack(uint32_t motionKey, uint32_t eventIndex, CActorInstance& victim)
{
    CRaceMotionData* data = nullptr;
    if (!m_pkCurRaceData || !m_pkCurRaceData->GetMotionData(motionKey, &data) || !data)
        return;
    // The index is checked at full width because the cast below keeps only its low 8 bits, which
    // would turn 256 into 0.
    if (eventIndex >= data->GetEventCount())
        return;
    const NMotionEvent::SMotionEventDataAttack* event = nullptr;
    if (!data->GetAttackEventDataPointer(static_cast<uint8_t>(eventIndex), &event) || !event)
        return;
    ProcessSucceedingAttacking(event->AttackData, victim, victim.m_v3Position, 0, true);
}

// --- Death, shaking and knock-back --------------------------------------------------------------

void CActorInstance::Die()
{
    // A second call does nothing, so the death motion is not restarted.
    if (m_isDead)
        return;
    // A walking or running loop is replaced first, so that it does not carry on beneath or after
    // the death motion.
    if (__IsMovingMotion())
        SetLoopMotion(MOTION_WAIT, 0.15f, 1.0f);
    SetAdvancingRotation(m_fcurRotation);
    // A body already lying down keeps its pose, whereas a stone plays its death motion in either
    // case.
    if (IsStone() || !__IsDownMotion())
        InterceptOnceMotion(MOTION_DEAD, 0.1f, 0, 1.0f);
    m_isDead = 1;
}

void CActorInstance::Revive()
{
    m_isDead = 0;
    SetLoopMotion(MOTION_WAIT, 0.0f, 1.0f);
}

// Jumps to the end of the motion, which shows the actor already fallen instead of falling.
void CActorInstance::DieEnd()
{
    Die();
    CGraphicThingInstance::SetMotionAtEnd();
}

void CActorInstance::ShakeProcess()
{
    if (!m_dwShakeEndTime)
        return;
    // Returning the end time to 0 makes later calls leave at the first test.
    if (TimerMilliseconds() > m_dwShakeEndTime)
    {
        m_dwShakeEndTime = 0;
        return;
    }
    // Only the translation in the world matrix moves, by a whole number from -9 to 9 on each axis.
    // m_v3Position is untouched, so hit tests and movement do not see the shake.
    float* row[3] = {&m_worldMatrix._41, &m_worldMatrix._42, &m_worldMatrix._43};
    for (float* value : row)
    {
        const int sign = (std::rand() % 2) ? 1 : -1;
        *value += static_cast<float>(sign * (std::rand() % 10));
    }
}

void CActorInstance::PhysicsProcess()
{
    // The update must come first, as the movement read below is the step it produces for this
    // frame.
    m_PhysicsObject.Update(GetSmoothedFrameStep());
    AddMovement(m_PhysicsObject.GetXMovement(), m_PhysicsObject.GetYMovement(), 0.0f);
}

void CActorInstance::ClearPhysics()
{
    m_PhysicsObject.Initialize();
}

void CActorInstance::SetPhysicsDirection(float x, float y)
{
    m_PhysicsObject.SetDirection(D3DXVECTOR3(x, y, 0.0f));
}

void CActorInstance::SetPhysicsDestination(const D3DXVECTOR3& destination, float duration)
{
    // The physics object takes an offset from the current position, not a world position. From
    // (100, 50) to (300, 50) it receives (200, 0), with the height left out.
    D3DXVECTOR3 offset = destination - m_v3Position;
    offset.z = 0.0f;
    m_PhysicsObject.SetLastPosition(offset, duration);
}

// While a push is running this adds the physics object's stored offset, so callers see where the
// push leads and not only where the actor is now.
D3DXVECTOR3 CActorInstance::GetBlendingPosition() const
{
    if (m_PhysicsObject.isBlending())
        return m_v3Position + m_PhysicsObject.GetLastPosition();
    return m_v3Position;
}

// The reference points to a member that the next call overwrites; copy the value to keep it. The y
// sign is flipped from world to pixel coordinates.
const TPixelPosition& CActorInstance::GetBlendingPixelPosition()
{
    const D3DXVECTOR3 position = GetBlendingPosition();
    m_kPPosBlending.x = position.x;
    m_kPPosBlending.y = -position.y;
    m_kPPosBlending.z = position.z;
    return m_kPPosBlending;
}

void CActorInstance::KnockBackTo(float x, float y)
{
    // The arguments are pixel coordinates, hence the negated y. The actor keeps its height.
    const D3DXVECTOR3 target(x, -y, m_v3Position.z);
    const D3DXVECTOR3& start = GetPosition();
    const D3DXVECTOR3 path = target - start;
    for (int i = 0; i < kKnockBackSamples; ++i)
    {
        // The path is probed in hundredths, so a push of 200 units is tested every 2 units,
        // starting at the actor's own position.
        if (IsPhysicalCollision(start + path * (static_cast<float>(i) / kKnockBackSamples)))
        {
            // One blocked sample cancels the whole knock-back and any push already running; the
            // actor does not slide up to the obstacle.
            ClearPhysics();
            return;
        }
    }

    SetPhysicsDestination(target, 1.0f);
    // Actors that resist falling or are using a skill still slide to the target but keep their
    // current motion.
    if (IsResistFallen() || IsUsingSkill())
        return;
    // Compared as a float: a position from the server may lie farther away than an int holds.
    const float ground = std::sqrt(path.x * path.x + path.y * path.y);
    // From 151 units on the actor is thrown down and gets up again; at 150.5 it only slides.
    if (ground >= static_cast<float>(kKnockBackFlyingDistance + 1))
    {
        InterceptOnceMotion(MOTION_DAMAGE_FLYING, 0.1f, 0, 1.0f);
        PushOnceMotion(MOTION_STAND_UP, 0.1f, 1.0f);
    }
}
