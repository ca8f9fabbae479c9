#pragma once

// The knock-back of one character: a push gives the body a velocity that friction eats up;
// the resulting offset is then played out over a duration by two ease-out animators (x and y),
// and the actor adds each frame's step to its movement. Main thread only.

#include "platform/gfx/D3DX.h"
#include "world/EaseOutInterpolation.h"

class CActorInstance;

class CPhysicsObject
{
public:
    static constexpr int kMaxAccumulationSteps = 100;
    static constexpr float kRestSpeed = 0.001f;

    CPhysicsObject() = default;
    virtual ~CPhysicsObject() = default;

    void SetActorInstance(CActorInstance* actor) { m_pActorInstance = actor; }

    void Initialize();
    void SetDirection(const D3DXVECTOR3& direction) { m_v3Direction = direction; }
    // Pushes from start with the force; a push whose path meets the terrain does not move.
    void IncreaseExternalForce(const D3DXVECTOR3& start, float force);
    void Accumulate(D3DXVECTOR3& offset);
    void SetLastPosition(const D3DXVECTOR3& offset, float duration);
    const D3DXVECTOR3& GetLastPosition() const { return m_v3LastPosition; }
    void Update(float elapsed);

    // How far the animators moved in the last step.
    float GetXMovement() const { return m_xPushingPosition.GetValue() - m_xPushingPosition.GetPreviousValue(); }
    float GetYMovement() const { return m_yPushingPosition.GetValue() - m_yPushingPosition.GetPreviousValue(); }
    bool isBlending() const;

    const D3DXVECTOR3& GetVelocity() const { return m_v3Velocity; }

private:
    float m_fMass = 1.0f;
    float m_fFriction = 0.3f;
    D3DXVECTOR3 m_v3Direction;
    D3DXVECTOR3 m_v3Acceleration;
    D3DXVECTOR3 m_v3Velocity;
    D3DXVECTOR3 m_v3LastPosition;
    CEaseOutInterpolation m_xPushingPosition;
    CEaseOutInterpolation m_yPushingPosition;
    CActorInstance* m_pActorInstance = nullptr;
};
