/*
 * Moves one particle through its life and builds the four corners of its quad. Update counts the
 * life down, runs the decorator chain, then moves the particle and may turn it about its start
 * position. BuildVertices and BuildRotatedVertices take two axes from BuildAxes, and
 * FinishVertices scales them around the position into m_ParticleMesh. Stretched particles take
 * their direction from the last two positions, so their shape depends on the Update before. The
 * particle owns its decorator chain and must go through Destroy to release it.
 */
#include "model/ParticleInstance.h"

#include "graphics/Camera.h"
#include "graphics/CameraManager.h"
#include "graphics/StateManager.h"
#include "model/EffectUpdateDecorator.h"
#include "model/ParticleProperty.h"

#include <cmath>

namespace
{
constexpr float kDegreeToRadian = 0.017453292f;

struct TCameraAxes
{
    D3DXVECTOR3 up{0.0f, 0.0f, 1.0f};
    D3DXVECTOR3 view{0.0f, 1.0f, 0.0f};
    D3DXVECTOR3 cross{1.0f, 0.0f, 0.0f};
};

// Without a camera manager or a current camera the fixed axes above stand in, so quads can still
// be built.
TCameraAxes CurrentCameraAxes()
{
    TCameraAxes axes;
    CCameraManager* cameras = CCameraManager::InstancePtr();
    const CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    if (!camera)
        return axes;
    axes.up = camera->GetUp();
    axes.view = camera->GetView();
    axes.cross = camera->GetCross();
    return axes;
}

D3DXVECTOR3 Normalized(const D3DXVECTOR3& v)
{
    D3DXVECTOR3 out;
    D3DXVec3Normalize(&out, &v);
    return out;
}

// The angle is in radians, unlike m_fRotation: (1, 0, 0) turned by pi/2 becomes (0, 1, 0).
D3DXVECTOR3 TurnedAboutZ(const D3DXVECTOR3& v, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
} // namespace

CDynamicPool<CParticleInstance>& CParticleInstance::Pool()
{
    static CDynamicPool<CParticleInstance> pool;
    return pool;
}

CParticleInstance::CParticleInstance()
{
    Initialize();
}

CParticleInstance* CParticleInstance::New()
{
    return Pool().Alloc();
}

void CParticleInstance::DestroySystem()
{
    Pool().Destroy();
}

uint32_t CParticleInstance::GetCreatedCount()
{
    return Pool().GetCreatedCount();
}

void CParticleInstance::Initialize()
{
    m_v3StartPosition = m_v3Position = m_v3LastPosition = m_v3Velocity = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    m_fSizeX = m_fSizeY = 0.0f;
    m_fScaleX = m_fScaleY = 1.0f;
    m_fRotation = 0.0f;
    m_dcColor = 0xFFFFFFFFu;
    m_byTextureAnimationType = 0;
    m_byFrameIndex = 0;
    m_fLifeTime = m_fLastLifeTime = 0.0f;
    m_pParticleProperty = nullptr;
    m_pEmitterProperty = nullptr;
    m_fAirResistance = m_fRotationSpeed = m_fGravity = 0.0f;
    // The pointer is only dropped here, so a live chain has to be destroyed first, as Destroy
    // does.
    m_pDecorator = nullptr;
    // These texture corners match the corner order of FinishVertices: 0 and 2 lie on one side of
    // the u axis, 1 and 3 on the other.
    m_ParticleMesh[0].u = 0.0f;
    m_ParticleMesh[0].v = 1.0f;
    m_ParticleMesh[1].u = 0.0f;
    m_ParticleMesh[1].v = 0.0f;
    m_ParticleMesh[2].u = 1.0f;
    m_ParticleMesh[2].v = 1.0f;
    m_ParticleMesh[3].u = 1.0f;
    m_ParticleMesh[3].v = 0.0f;
}

void CParticleInstance::Destroy()
{
    NEffectUpdateDecorator::CBaseDecorator::DestroyChain(m_pDecorator);
    m_pDecorator = nullptr;
    Initialize();
}

void CParticleInstance::DeleteThis()
{
    Destroy();
    // The pool may hand the object out again from here on, so nothing may touch it after this
    // call.
    Pool().Free(this);
}

bool CParticleInstance::Update(float elapsedTime, float angularVelocity)
{
    // m_fLastLifeTime is the time left, not the time lived. A particle with exactly 0 left still
    // gets this update; below 0 the caller is told it is over.
    m_fLastLifeTime -= elapsedTime;
    if (m_fLastLifeTime < 0.0f)
        return false;

    NEffectUpdateDecorator::TDecoratorContext context;
    // The share of life already spent: with a life of 2 s and 0.5 s left it is 0.75. A life of
    // zero counts as fully spent, which avoids the division.
    context.fTime = m_fLifeTime > 0.0f ? (m_fLifeTime - m_fLastLifeTime) / m_fLifeTime : 1.0f;
    context.fElapsedTime = elapsedTime;
    context.pInstance = this;
    // The chain runs before the move, so a velocity it changes already counts in this step.
    NEffectUpdateDecorator::CBaseDecorator::RunChain(m_pDecorator, context);

    // Taken before both the move and the turn below, so the stretch direction in BuildAxes
    // includes the turn.
    m_v3LastPosition = m_v3Position;
    m_v3Position += m_v3Velocity * elapsedTime;

    if (angularVelocity == 0.0f)
        return true;

    // The value is used as the degrees to turn in this one call; elapsedTime does not scale it
    // here.
    const float angle = angularVelocity * kDegreeToRadian;
    const D3DXVECTOR3 offset = m_v3Position - m_v3StartPosition;
    if (m_pParticleProperty && m_pParticleProperty->m_bAttachFlag)
    {
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        // Turns the offset about z by -angle: at 90 degrees an offset of (1, 0) becomes (0, -1).
        // Height stays as it is.
        m_v3Position.x = m_v3StartPosition.x + offset.x * c + offset.y * s;
        m_v3Position.y = m_v3StartPosition.y + offset.y * c - offset.x * s;
        return true;
    }

    D3DXVECTOR3 axis = m_pParticleProperty ? m_pParticleProperty->m_v3ZAxis : D3DXVECTOR3(0.0f, 0.0f, 1.0f);
    // A zero axis gives no direction to turn about, so z takes its place.
    if (D3DXVec3LengthSq(&axis) == 0.0f)
        axis = D3DXVECTOR3(0.0f, 0.0f, 1.0f);
    D3DXMATRIX rotation;
    // The minus sign keeps the same sense as the attached case: about z, (1, 0) also goes to (0,
    // -1) at 90 degrees.
    D3DXMatrixRotationAxis(&rotation, &axis, -angle);
    D3DXVECTOR3 turned;
    D3DXVec3TransformNormal(&turned, &offset, &rotation);
    m_v3Position = m_v3StartPosition + turned;
    return true;
}

float CParticleInstance::GetRadius() const
{
    // The sizes are half extents, so for unstretched axes the sum is never less than the distance
    // to a corner: 3 and 4 give 7, with the corner at 5.
    return m_fSizeX * m_fScaleX + m_fSizeY * m_fScaleY;
}

void CParticleInstance::BuildAxes(const D3DXMATRIX* matrix, D3DXVECTOR3& u, D3DXVECTOR3& v) const
{
    const TCameraAxes camera = CurrentCameraAxes();
    const float r = m_fRotation * kDegreeToRadian;
    const uint8_t billboard = m_pParticleProperty ? m_pParticleProperty->m_byBillboardType : 0;

    // Stretching comes before the billboard type and ignores m_fRotation.
    if (m_pParticleProperty && m_pParticleProperty->m_bStretchFlag)
    {
        D3DXVECTOR3 d = m_v3Position - m_v3LastPosition;
        if (matrix)
        {
            const D3DXVECTOR3 local = d;
            // A direction is transformed without the matrix's translation, which would otherwise
            // bend it.
            D3DXVec3TransformNormal(&d, &local, matrix);
        }
        const float length = D3DXVec3Length(&d);
        // The stretched axis has length ln(length + 1) + 1, so fast particles grow slowly: a step
        // of 1.718 gives about 2. A particle at rest would divide by zero and gets a unit z axis
        // instead.
        if (length == 0.0f)
            v = D3DXVECTOR3(0.0f, 0.0f, 1.0f);
        else
            v = d * ((std::log(length + 1.0f) + 1.0f) / length);
        D3DXVECTOR3 side;
        D3DXVec3Cross(&side, &v, &camera.view);
        u = Normalized(side);
        return;
    }

    switch (billboard)
    {
    case CParticleProperty::BILLBOARD_TYPE_LIE:
        // Both axes stay in the xy plane, at right angles for every rotation; at 0 they are y and
        // x.
        u = D3DXVECTOR3(std::sin(r), std::cos(r), 0.0f);
        v = D3DXVECTOR3(std::cos(r), -std::sin(r), 0.0f);
        return;
    case CParticleProperty::BILLBOARD_TYPE_Y:
    case CParticleProperty::BILLBOARD_TYPE_2FACE:
    case CParticleProperty::BILLBOARD_TYPE_3FACE:
        v = D3DXVECTOR3(0.0f, 0.0f, 1.0f);
        // The view direction without its height, turned a quarter: a view of (0, 1, 0) gives (-1,
        // 0, 0). The quad stands upright and turns to the camera only about z.
        u = Normalized(D3DXVECTOR3(-camera.view.y, camera.view.x, 0.0f));
        if (r != 0.0f)
        {
            const float s = std::sin(r);
            const float c = std::cos(r);
            const D3DXVECTOR3 oldU = u;
            u = oldU * -s + v * c;
            v = v * -s - oldU * c;
        }
        return;
    default:
        u = camera.up;
        v = -camera.cross;
        if (r != 0.0f)
        {
            D3DXMATRIX rotation;
            // Turning about the view direction keeps the quad facing the camera.
            D3DXMatrixRotationAxis(&rotation, &camera.view, r);
            const D3DXVECTOR3 oldU = u;
            const D3DXVECTOR3 oldV = v;
            D3DXVec3TransformNormal(&u, &oldU, &rotation);
            D3DXVec3TransformNormal(&v, &oldV, &rotation);
        }
        return;
    }
}

void CParticleInstance::FinishVertices(const D3DXMATRIX* matrix, D3DXVECTOR3 u, D3DXVECTOR3 v)
{
    // The sign puts corners 0 and 2, which carry texture v = 1, on the negative u side. With u
    // pointing up and a scaled size of 2, they lie 2 below the centre.
    u *= -(m_fScaleX * m_fSizeX);
    v *= m_fScaleY * m_fSizeY;

    D3DXVECTOR3 p = m_v3Position;
    // Only an attached particle's position is moved by the matrix; any other keeps m_v3Position as
    // it stands.
    if (matrix && m_pParticleProperty && m_pParticleProperty->m_bAttachFlag)
        D3DXVec3TransformCoord(&p, &m_v3Position, matrix);

    m_ParticleMesh[0].position = p - v + u;
    m_ParticleMesh[1].position = p - v - u;
    m_ParticleMesh[2].position = p + v + u;
    m_ParticleMesh[3].position = p + v - u;
}

void CParticleInstance::BuildVertices(const D3DXMATRIX* matrix)
{
    // The colour goes into a render state that the next build overwrites, so this quad has to be
    // drawn before another particle is built.
    if (CStateManager* states = CStateManager::InstancePtr())
        states->SetRenderState(D3DRS_TEXTUREFACTOR, m_dcColor);
    D3DXVECTOR3 u, v;
    BuildAxes(matrix, u, v);
    FinishVertices(matrix, u, v);
}

void CParticleInstance::BuildRotatedVertices(const D3DXMATRIX* matrix, float angle)
{
    if (CStateManager* states = CStateManager::InstancePtr())
        states->SetRenderState(D3DRS_TEXTUREFACTOR, m_dcColor);
    D3DXVECTOR3 u, v;
    BuildAxes(matrix, u, v);
    // Only the axes turn, not the position, so quads built with different angles share one centre.
    FinishVertices(matrix, TurnedAboutZ(u, angle), TurnedAboutZ(v, angle));
}
