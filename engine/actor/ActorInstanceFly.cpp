// The actor as a projectile target, and the targets its own projectiles aim at.
#include "actor/ActorInstance.h"

#include "actor/RaceMotionData.h"
#include "base/LogFile.h"

#include <cmath>

namespace
{
// These repeat indices that ActorInstanceMotion.cpp declares for itself; both lists must agree,
// because both feed the same motion key lookup.
enum : uint16_t
{
    MOTION_WAIT = 1,
    MOTION_DAMAGE = 5,
};
} // namespace

D3DXVECTOR3 CActorInstance::OnGetFlyTargetPosition()
{
    D3DXVECTOR3 centre;
    float radius = 0.0f;
    // The thing instance recomputes a sphere it has not measured yet and places it in the world.
    GetBoundingSphere(centre, radius);
    return centre;
}

void CActorInstance::OnShootDamage()
{
    if (m_isKnockedOut)
    {
        Die();
        return;
    }
    // The shake comes before the motion checks, so a hit that may not interrupt the current motion
    // still shows.
    SetShakeTime(100);
    const int type = __GetMotionType();
    if (IsBlockingMotion() || type == CRaceMotionData::MOTION_TYPE_KNOCKDOWN ||
        type == CRaceMotionData::MOTION_TYPE_DIE || type == CRaceMotionData::MOTION_TYPE_STANDUP)
        return;
    // The wait loop must be queued after the intercept, since InterceptMotion empties the
    // reservation queue.
    if (InterceptOnceMotion(MOTION_DAMAGE, 0.1f, 0, 1.0f))
        PushLoopMotion(MOTION_WAIT, 0.1f, 1.0f);
}

void CActorInstance::SetFlyTarget(const CFlyTarget& target)
{
    m_kFlyTarget = target;
}

// The first valid target becomes the current one; later ones wait in order, and MotionProcess
// takes one each time the loop section of the motion comes round.
void CActorInstance::AddFlyTarget(const CFlyTarget& target)
{
    if (!m_kFlyTarget.IsValidTarget())
    {
        m_kFlyTarget = target;
        return;
    }
    if (m_kReservedFlyTargetQueue.size() >= kMaxReservedFlyTargets)
    {
        TraceError("CActorInstance::AddFlyTarget - %u targets are waiting already; the new one is dropped",
                   unsigned(m_kReservedFlyTargetQueue.size()));
        return;
    }
    m_kReservedFlyTargetQueue.push_back(std::make_unique<CFlyTarget>(target));
}

void CActorInstance::ClearFlyTarget()
{
    m_kFlyTarget.Clear();
    m_kBackupFlyTarget.Clear();
    m_kReservedFlyTargetQueue.clear();
}

void CActorInstance::GetFlyTargetPosition(D3DXVECTOR3* position)
{
    if (!m_kFlyTarget.IsValidTarget())
    {
        *position = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
        return;
    }
    *position = m_kFlyTarget.GetFlyTargetPosition();
}

float CActorInstance::GetFlyTargetDistance()
{
    // Only x and y count, so height does not add to the distance.
    const D3DXVECTOR3& target = m_kFlyTarget.GetFlyTargetPosition();
    const float dx = target.x - m_v3Position.x;
    const float dy = target.y - m_v3Position.y;
    return std::sqrt(dx * dx + dy * dy);
}

void CActorInstance::LookAtFlyTarget()
{
    // Only an object target turns the actor; a target that is not an object leaves its heading
    // alone.
    if (!m_kFlyTarget.IsObject())
        return;
    const D3DXVECTOR3& target = m_kFlyTarget.GetFlyTargetPosition();
    LookAt(target.x, target.y);
}
