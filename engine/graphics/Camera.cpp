/*
 * Keeps a camera that orbits a target in a z-up world, with matrices and probe segments derived
 * from its position. Eye, target and up are the source values; a change to them ends in Update,
 * which recomputes the rest. Drag and the accumulator setters only store steps, and
 * ProcessSmoothMotion applies them, fades them out and then corrects the eye against the terrain.
 * While m_locked is set, the methods that move the camera do nothing.
 */
#include "graphics/Camera.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29577951f;

D3DXVECTOR3 Normalised(const D3DXVECTOR3& v)
{
    D3DXVECTOR3 r;
    D3DXVec3Normalize(&r, &v);
    return r;
}

D3DXVECTOR3 Cross(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    D3DXVECTOR3 r;
    D3DXVec3Cross(&r, &a, &b);
    return r;
}
} // namespace

CCamera::CCamera()
{
    SetViewParams(D3DXVECTOR3(0, 0, 1), D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 1, 0));
}

void CCamera::SetViewParams(const D3DXVECTOR3& eye, const D3DXVECTOR3& target, const D3DXVECTOR3& up)
{
    if (m_locked)
        return;
    m_eye = eye;
    m_target = target;
    m_up = up;
    Update();
}

void CCamera::SetEye(const D3DXVECTOR3& eye)
{
    if (m_locked)
        return;
    m_eye = eye;
    Update();
}

void CCamera::SetTarget(const D3DXVECTOR3& target)
{
    if (m_locked)
        return;
    m_target = target;
    Update();
}

void CCamera::SetUp(const D3DXVECTOR3& up)
{
    if (m_locked)
        return;
    m_up = up;
    Update();
}

void CCamera::Move(const D3DXVECTOR3& offset)
{
    if (m_locked)
        return;
    m_eye += offset;
    m_target += offset;
    Update();
}

// Uses only the horizontal part of the view, normalised again, so height is kept and a steep pitch
// does not shorten the step.
void CCamera::MoveFront(float distance)
{
    Move(Normalised(D3DXVECTOR3(m_view.x, m_view.y, 0.0f)) * distance);
}

void CCamera::MoveAlongCross(float distance)
{
    Move(m_cross * distance);
}

void CCamera::MoveVertical(float distance)
{
    Move(D3DXVECTOR3(0, 0, distance));
}

// Orbits the eye at an unchanged distance. The step is cut so that the pitch stays within 80
// degrees either way, which keeps the view from becoming parallel to the z axis: at a pitch of 70,
// a step of 20 becomes 10.
void CCamera::RotateEyeAroundTarget(float pitchDegrees, float yawDegrees)
{
    if (m_locked)
        return;
    if (pitchDegrees + m_pitch > 80.0f)
        pitchDegrees = 80.0f - m_pitch;
    else if (pitchDegrees + m_pitch < -80.0f)
        pitchDegrees = -80.0f - m_pitch;
    // A positive pitch raises the eye, so the camera looks further down.
    D3DXMATRIX pitch, yaw;
    D3DXMatrixRotationAxis(&pitch, &m_cross, -pitchDegrees * kDegreesToRadians);
    D3DXMatrixRotationZ(&yaw, -yawDegrees * kDegreesToRadians);
    // Pitch is applied first, while m_cross is still at right angles to the offset; the turn about
    // z follows.
    const D3DXMATRIX turn = pitch * yaw;
    D3DXVECTOR3 offset = m_eye - m_target;
    D3DXVec3TransformCoord(&offset, &offset, &turn);
    m_eye = m_target + offset;
    // Starts again from the world's vertical so that no roll builds up, and runs the Update that
    // the direct write to m_eye still needs.
    SetUp(D3DXVECTOR3(0, 0, 1));
}

// Scales the offset from the target, so 0.5 halves the distance. The distance limits are not
// applied here but in ProcessSmoothMotion.
void CCamera::Zoom(float factor)
{
    if (m_locked || factor == 1.0f)
        return;
    m_eye = m_target + (m_eye - m_target) * factor;
    Update();
}

void CCamera::SetDistance(float distance)
{
    // With the eye on the target there is no offset to scale, and the division would be by zero.
    if (m_distance > 0.0f)
        Zoom(distance / m_distance);
}

void CCamera::BeginDrag(int32_t x, int32_t y)
{
    if (m_locked)
        return;
    m_dragStartX = x;
    m_dragStartY = y;
    m_dragging = true;
    m_dragTotalX = m_dragTotalY = 0.0f;
}

// Steps are measured from the start point, which does not move during a drag and is handed back in
// outX and outY; a pointer left displaced gives the same step again on the next call. From 100 to
// 110 at a sensitivity of 0.5 the yaw step is 5. While locked, the outputs are not written.
bool CCamera::Drag(int32_t x, int32_t y, int32_t* outX, int32_t* outY)
{
    if (m_locked)
        return false;
    if (!m_dragging)
    {
        m_dragStartX = x;
        m_dragStartY = y;
        *outX = x;
        *outY = y;
        return false;
    }
    float pitchStep = float(y - m_dragStartY) * m_sensitivity;
    float yawStep = float(x - m_dragStartX) * m_sensitivity;
    // The totals take the full steps, before the collision limits, so EndDrag judges the pointer's
    // movement and not the camera's.
    m_dragTotalX += yawStep;
    m_dragTotalY += pitchStep;
    // Each state blocks one direction. In state 1, set on terrain contact, only steps that raise
    // the eye remain.
    if (m_collisionState == 3)
        yawStep = std::max(yawStep, 0.0f);
    else if (m_collisionState == 2)
        yawStep = std::min(yawStep, 0.0f);
    else if (m_collisionState == 1)
        pitchStep = std::max(pitchStep, 0.0f);
    m_yawAccumulator = yawStep;
    m_pitchAccumulator = pitchStep;
    *outX = m_dragStartX;
    *outY = m_dragStartY;
    return true;
}

// Tells a real drag from a mere click: true when the net movement, after sensitivity, is at least
// 1. Totals are signed, so moving out and back cancels.
bool CCamera::EndDrag()
{
    if (m_locked)
        return false;
    m_dragging = false;
    const float length = std::sqrt(m_dragTotalX * m_dragTotalX + m_dragTotalY * m_dragTotalY);
    m_dragTotalX = m_dragTotalY = 0.0f;
    return length >= 1.0f;
}

// Positive steps bring the eye closer, since ProcessSmoothMotion subtracts them from the distance.
void CCamera::SetZoomAccumulator(float steps)
{
    if (!m_locked)
        m_zoomAccumulator = steps * m_sensitivity;
}

void CCamera::SetAccumulators(float yaw, float pitch, float zoom)
{
    m_yawAccumulator = yaw;
    m_pitchAccumulator = pitch;
    m_zoomAccumulator = zoom;
}

// Meant to run repeatedly, as each call applies what is left of the steps. Terrain comes last
// because it must correct the position that the turn and zoom produced.
void CCamera::ProcessSmoothMotion()
{
    if (m_locked)
        return;
    RotateEyeAroundTarget(m_pitchAccumulator, m_yawAccumulator);
    const float distance = std::max(std::min(m_distance - m_zoomAccumulator, ms_maxDistance), ms_minDistance);
    SetDistance(distance);
    if (m_terrainCollision)
        ProcessTerrainCollision();
    for (float* a : {&m_yawAccumulator, &m_zoomAccumulator, &m_pitchAccumulator})
    {
        *a *= 0.5f;
        // Halving alone would never reach zero. A yaw of 8 is applied as 8, 4, 2 and 1; the next
        // half, 0.5, is dropped.
        if (std::fabs(*a) < 1.0f)
            *a = 0.0f;
    }
    // Runs from 100 at the greatest distance to 150 at the smallest; the test avoids dividing by
    // zero when the limits are equal.
    if (ms_maxDistance > ms_minDistance)
        m_targetHeight = (ms_maxDistance - m_distance) * 50.0f / (ms_maxDistance - ms_minDistance) + 100.0f;
}

void CCamera::ProcessTerrainCollision()
{
    if (!ms_terrain || m_locked)
        return;
    const float r1 = m_probeRadius1;
    D3DXVECTOR3 hit;
    // A reference on purpose or not, it shows the segments as last built; SetEye rebuilds them
    // through Update, so the second probe below starts from the corrected eye.
    const SSegment& toEye = m_segments[5];
    if (ms_terrain->PickTerrainSegment(toEye.origin, toEye.end, toEye.direction, toEye.length, &hit))
    {
        SetCollisionState(1);
        const D3DXVECTOR3 below = m_eye - m_up * (2.0f * r1);
        const float height = ms_terrain->GetHeight(std::floor(below.x), std::floor(below.y));
        // Equivalent to keeping the point 2 * r1 below the eye out of the ground. With r1 at 50,
        // m_up.z at 1 and ground at 200, the eye may not sink below 300.
        const float lowest = height + 2.0f * r1 * m_up.z;
        if (m_eye.z < lowest)
            SetEye(D3DXVECTOR3(m_eye.x, m_eye.y, lowest));
    }
    else
        SetCollisionState(0);

    // The second probe looks straight down from the eye along -m_up, and its result decides the
    // state that remains. A hit nearer than 2 * r1 pushes the eye back to exactly that distance.
    const SSegment& down = m_segments[0];
    if (!ms_terrain->PickTerrainSegment(down.origin, down.end, down.direction, down.length, &hit))
    {
        SetCollisionState(0);
        return;
    }
    SetCollisionState(1);
    const D3DXVECTOR3 gap = m_eye - hit;
    if (D3DXVec3Length(&gap) < 2.0f * r1)
        SetEye(hit + m_up * (2.0f * r1));
}

void CCamera::SetCollisionState(int32_t state)
{
    // Repeating a state must not overwrite m_previousCollisionState, which holds the last
    // different one.
    if (state == m_collisionState)
        return;
    m_previousCollisionState = m_collisionState;
    m_collisionState = state;
}

// Order matters: the distance is taken before m_view is normalised, and m_up is rebuilt at right
// angles to the view, so callers may pass a rough up vector. It must not be parallel to the view,
// or the cross product has no direction.
void CCamera::Update()
{
    m_view = m_target - m_eye;
    m_distance = D3DXVec3Length(&m_view);
    m_view = Normalised(m_view);
    m_cross = Normalised(Cross(m_view, m_up));
    m_up = Normalised(Cross(m_cross, m_view));

    // A level view has m_up.z = 1 and pitch 0; looking 30 degrees down gives 0.866 and 30, and
    // looking up makes it negative. The clamp keeps rounding just past 1 from turning acos into
    // NaN.
    m_pitch = std::acos(std::clamp(m_up.z, -1.0f, 1.0f)) * kRadiansToDegrees;
    if (m_view.z > 0.0f)
        m_pitch = -m_pitch;
    const D3DXVECTOR3 flat = Normalised(D3DXVECTOR3(m_view.x, m_view.y, 0.0f));
    // The heading is 0 along +y, 90 along +x and -90 along -x.
    m_rotation = std::acos(std::clamp(flat.y, -1.0f, 1.0f)) * kRadiansToDegrees;
    if (m_view.x < 0.0f)
        m_rotation = -m_rotation;

    D3DXMatrixLookAtRH(&m_viewMatrix, &m_eye, &m_target, &m_up);
    if (!D3DXMatrixInverse(&m_inverseViewMatrix, nullptr, &m_viewMatrix))
        D3DXMatrixIdentity(&m_inverseViewMatrix);
    // The camera's orientation without its position: it turns a quad to face the camera and leaves
    // its placement to the caller.
    m_billboardMatrix = m_inverseViewMatrix;
    m_billboardMatrix._41 = m_billboardMatrix._42 = m_billboardMatrix._43 = 0.0f;
    BuildSegments();
}

// Compares with the view stored by ClearViewChanged, not with the last frame, so a slow drift is
// noticed once it adds up to more than the tolerance.
bool CCamera::IsViewChanged() const
{
    if (m_locked)
        return false;
    if (!m_hasSeenView)
        return true;
    // A world unit for the points, a thousandth for the up direction: far below any move the
    // player makes, far above the rounding of a placement repeated every frame.
    const auto moved = [](const D3DXVECTOR3& a, const D3DXVECTOR3& b, float tolerance) {
        const D3DXVECTOR3 d = a - b;
        return D3DXVec3LengthSq(&d) > tolerance * tolerance;
    };
    return moved(m_eye, m_seenEye, 1.0f) || moved(m_target, m_seenTarget, 1.0f) || moved(m_up, m_seenUp, 0.001f);
}

void CCamera::ClearViewChanged()
{
    m_hasSeenView = true;
    m_seenEye = m_eye;
    m_seenTarget = m_target;
    m_seenUp = m_up;
}

// Segments 0 to 4 leave the eye with fixed lengths; 5 to 10 run from the target to points at or
// around the eye. ProcessTerrainCollision uses 0 and 5. It reads the axes Update has just made, so
// it must run last there.
void CCamera::BuildSegments()
{
    auto fixed = [](SSegment& s, const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float length) {
        s.origin = origin;
        s.direction = direction;
        s.length = length;
        s.end = origin + direction * length;
    };
    auto toward = [](SSegment& s, const D3DXVECTOR3& origin, const D3DXVECTOR3& end) {
        s.origin = origin;
        s.end = end;
        const D3DXVECTOR3 d = end - origin;
        s.length = D3DXVec3Length(&d);
        s.direction = Normalised(d);
    };
    const float r1 = m_probeRadius1, r2 = m_probeRadius2;
    fixed(m_segments[0], m_eye, -m_up, 2.0f * r1);
    fixed(m_segments[1], m_eye, m_view, 4.0f * r1);
    fixed(m_segments[2], m_eye, -m_view, r1);
    fixed(m_segments[3], m_eye, -m_cross, 3.0f * r1);
    fixed(m_segments[4], m_eye, m_cross, 3.0f * r1);
    toward(m_segments[5], m_target, m_eye - m_up * r1);
    toward(m_segments[6], m_target, m_eye);
    toward(m_segments[7], m_target, m_eye + m_cross * r2);
    toward(m_segments[8], m_target, m_eye + m_up * r2);
    toward(m_segments[9], m_target, m_eye - m_cross * r2);
    toward(m_segments[10], m_target, m_eye - m_up * r2);
}
