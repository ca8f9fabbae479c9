/*
 * Works out a whole push at once and plays it back over time. IncreaseExternalForce runs the
 * friction steps in a loop and adds up a total offset, which Update then approaches frame by frame
 * through the x and y animators. The direction is used up on the way, each axis being zeroed as it
 * stops, so SetDirection has to come before every push. A path that meets the terrain resets the
 * body, animators included.
 */
#include "actor/PhysicsObject.h"

#include "actor/ActorInstance.h"
#include "interface/AbstractObjectManager.h"
#include "interface/AbstractPhysicsWorld.h"

#include <cmath>

namespace
{
constexpr float kPushDuration = 2.0f;

bool AllBelowRest(const D3DXVECTOR3& v, float rest)
{
    return std::fabs(v.x) < rest && std::fabs(v.y) < rest && std::fabs(v.z) < rest;
}

bool AnyBelowRest(const D3DXVECTOR3& v, float rest)
{
    return std::fabs(v.x) < rest || std::fabs(v.y) < rest || std::fabs(v.z) < rest;
}
} // namespace

void CPhysicsObject::Initialize()
{
    m_fMass = 1.0f;
    m_fFriction = 0.3f;
    m_v3Direction = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    m_v3Acceleration = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    m_v3Velocity = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    m_v3LastPosition = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    m_xPushingPosition.Clear();
    m_yPushingPosition.Clear();
}

// The force sets the starting velocity and replaces what an earlier push left. With mass 1,
// friction 0.3, direction (1, 0, 0) and force 1, the steps add 0.7, 0.4 and 0.1, and the fourth
// stops the axis, so offset.x ends at 1.2.
void CPhysicsObject::IncreaseExternalForce(const D3DXVECTOR3& start, float force)
{
    const float a = force / m_fMass;
    m_v3Acceleration = m_v3Direction * a;
    m_v3Velocity = m_v3Acceleration;

    IAbstractPhysicsWorld* world = IAbstractPhysicsWorld::GetSingletonPtr();
    D3DXVECTOR3 offset(0.0f, 0.0f, 0.0f);
    for (int i = 0; i < kMaxAccumulationSteps; ++i)
    {
        Accumulate(offset);
        if (world && world->isPhysicalCollision(start + offset))
        {
            Initialize();
            return;
        }
        if (AllBelowRest(m_v3Velocity, kRestSpeed))
            break;
    }

    SetLastPosition(offset, kPushDuration);
    if (m_pActorInstance)
    {
        if (IAbstractObjectManager* objects = IAbstractObjectManager::GetSingletonPtr())
            objects->AdjustCollisionWithOtherObjects(m_pActorInstance);
    }
}

void CPhysicsObject::Accumulate(D3DXVECTOR3& offset)
{
    // A push in the ground plane has no z speed, so friction always applies.
    const float deceleration = AnyBelowRest(m_v3Velocity, kRestSpeed) ? -(m_fFriction * m_fMass) : 0.0f;
    m_v3Acceleration = m_v3Direction * (deceleration / m_fMass);
    m_v3Velocity = m_v3Velocity + m_v3Acceleration;
    float* velocity[3] = {&m_v3Velocity.x, &m_v3Velocity.y, &m_v3Velocity.z};
    float* direction[3] = {&m_v3Direction.x, &m_v3Direction.y, &m_v3Direction.z};
    for (int i = 0; i < 3; ++i)
    {
        // Speed times direction stays positive while an axis moves the way it was pushed. Once
        // friction has stopped or reversed it, both are cleared, so the push does not run
        // backwards.
        if (*velocity[i] * *direction[i] < kRestSpeed)
        {
            *velocity[i] = 0.0f;
            *direction[i] = 0.0f;
        }
    }
    offset = offset + m_v3Velocity;
}

// The z offset is stored but has no animator.
void CPhysicsObject::SetLastPosition(const D3DXVECTOR3& offset, float duration)
{
    m_v3LastPosition = offset;
    m_xPushingPosition.Setup(0.0f, offset.x, duration);
    m_yPushingPosition.Setup(0.0f, offset.y, duration);
}

void CPhysicsObject::Update(float elapsed)
{
    if (m_xPushingPosition.isPlaying())
        m_xPushingPosition.Interpolate(elapsed);
    if (m_yPushingPosition.isPlaying())
        m_yPushingPosition.Interpolate(elapsed);
}

bool CPhysicsObject::isBlending() const
{
    if (D3DXVec3Length(&m_v3Velocity) != 0.0f)
        return true;
    return m_xPushingPosition.isPlaying() || m_yPushingPosition.isPlaying();
}
