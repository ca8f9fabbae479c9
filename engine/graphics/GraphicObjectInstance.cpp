/*
 * Keeps a scene object's placement, culling node and collision shapes, and leaves the drawing and
 * updating itself to On... methods. Setters store position, rotation and scale, and
 * UpdateTransform must run before the world matrix shows them. Update runs OnUpdate and then moves
 * the object's sphere in the culling tree, if it is registered there. Drawing calls and Deform are
 * skipped while IsShow is false, but Update is not. Collision instances belong to the object and
 * are destroyed with it.
 */
#include "graphics/GraphicObjectInstance.h"

#include "graphics/BaseCollisionInstance.h"
#include "graphics/CullingManager.h"

#include <glm/vec3.hpp>

namespace
{
// Pi / 180: 90 degrees becomes about 1.5708 radians.
constexpr float kDegreesToRadians = 0.017453292f;

D3DXVECTOR3 ToD3DX(const glm::vec3& v)
{
    return {v.x, v.y, v.z};
}

// Constant-initialised, so objects made by other files' static constructors see it too.
constexpr D3DMATRIX kIdentity{
    {{1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f}}};
} // namespace

CGraphicObjectInstance::SRareMatrices::SRareMatrices()
{
    Reset();
}

void CGraphicObjectInstance::SRareMatrices::Reset()
{
    baseScale = kIdentity;
    for (D3DXMATRIX& m : subclass)
        m = kIdentity;
}

CGraphicObjectInstance::SRareMatrices& CGraphicObjectInstance::RareMatrices()
{
    // Allocated on first use, so objects that never need these matrices carry only a null pointer.
    // The reference stays valid for the object's life, as a reset works in place.
    if (!m_rareMatrices)
        m_rareMatrices = std::make_unique<SRareMatrices>();
    return *m_rareMatrices;
}

const D3DXMATRIX& CGraphicObjectInstance::GetBaseScaleMatrix() const
{
    static const D3DXMATRIX identity(kIdentity);
    return m_rareMatrices ? m_rareMatrices->baseScale : identity;
}

CGraphicObjectInstance::CGraphicObjectInstance()
{
    // RemoveCullingNode reads m_cullingNode during this call, so that member must already have a
    // value before the body runs.
    Initialize();
}

CGraphicObjectInstance::~CGraphicObjectInstance()
{
    Initialize();
    ClearCollision();
}

void CGraphicObjectInstance::RemoveCullingNode()
{
    if (m_cullingNode)
        if (CCullingManager* culling = CCullingManager::InstancePtr())
            culling->Unregister(m_cullingNode);
    // Cleared even when the manager is already gone, so UpdateBoundingSphere cannot reach a node
    // that is no longer this object's.
    m_cullingNode = nullptr;
}

void CGraphicObjectInstance::ResetTransformState()
{
    m_position = D3DXVECTOR3(0, 0, 0);
    m_scale = D3DXVECTOR3(1, 1, 1);
    m_yaw = m_pitch = m_roll = 0.0f;
    m_rotationMatrix = kIdentity;
    m_worldMatrix = kIdentity;
    m_scaleMatrix = kIdentity;
    if (m_rareMatrices)
        m_rareMatrices->Reset();
    m_itemScale = D3DXVECTOR3(0, 0, 0);
    m_hasSecondItemScale = false;
    m_secondItemScale = D3DXVECTOR3(0, 0, 0);
}

void CGraphicObjectInstance::Initialize()
{
    RemoveCullingNode();
    m_heightInstance = nullptr;
    m_shown = true;
    m_forceHidden = false;
    m_subclassFlag = false;
    ResetTransformState();
    m_cullingExempt = 0;
    ClearPortals();
}

void CGraphicObjectInstance::Clear()
{
    // Unlike Initialize, this leaves the forced-hidden flag, the culling exemption and the portals
    // alone, and ends with OnClear. Collision instances also survive it; ClearCollision removes
    // those.
    RemoveCullingNode();
    m_heightInstance = nullptr;
    m_shown = true;
    ResetTransformState();
    m_hasItemScale = false;
    OnClear();
}

void CGraphicObjectInstance::ClearPortals()
{
    for (uint8_t& p : m_portals)
        p = 0;
}

bool CGraphicObjectInstance::Render()
{
    if (!IsShow())
        return false;
    OnRender();
    return true;
}

void CGraphicObjectInstance::BlendRender()
{
    if (IsShow())
        OnBlendRender();
}

void CGraphicObjectInstance::RenderToShadowMap()
{
    if (IsShow())
        OnRenderToShadowMap();
}

void CGraphicObjectInstance::RenderShadow()
{
    if (IsShow())
        OnRenderShadow();
}

void CGraphicObjectInstance::RenderPCBlocker()
{
    if (IsShow())
        OnRenderPCBlocker();
}

void CGraphicObjectInstance::Deform()
{
    if (IsShow())
        OnDeform();
}

void CGraphicObjectInstance::Update()
{
    // Runs first so that the sphere is taken from the state it has just updated.
    OnUpdate();
    UpdateBoundingSphere();
}

void CGraphicObjectInstance::SetPosition(float x, float y, float z)
{
    m_position = D3DXVECTOR3(x, y, z);
}

void CGraphicObjectInstance::SetRotation(float yaw, float pitch, float roll)
{
    m_yaw = yaw;
    m_pitch = pitch;
    m_roll = roll;
    // D3DX applies roll about Z first, then pitch about X, then yaw about Y. The fields keep
    // degrees; only the matrix is built from radians.
    D3DXMatrixRotationYawPitchRoll(&m_rotationMatrix, yaw * kDegreesToRadians, pitch * kDegreesToRadians,
                                   roll * kDegreesToRadians);
}

void CGraphicObjectInstance::SetRotationZ(float degrees)
{
    // Yaw and pitch are zeroed so the stored angles agree with a matrix that turns about Z only.
    m_yaw = m_pitch = 0.0f;
    m_roll = degrees;
    D3DXMatrixRotationZ(&m_rotationMatrix, degrees * kDegreesToRadians);
}

void CGraphicObjectInstance::SetRotationQuaternion(const D3DXQUATERNION& q)
{
    D3DXMatrixRotationQuaternion(&m_rotationMatrix, &q);
}

void CGraphicObjectInstance::SetScale(float x, float y, float z)
{
    m_scale = D3DXVECTOR3(x, y, z);
    D3DXMatrixScaling(&m_scaleMatrix, x, y, z);
}

void CGraphicObjectInstance::SetBaseScale(float x, float y, float z, bool build)
{
    m_baseScale = D3DXVECTOR3(x, y, z);
    // Without build only the vector is stored, and no rare matrices are allocated for it.
    if (build)
        D3DXMatrixScaling(&RareMatrices().baseScale, x, y, z);
}

void CGraphicObjectInstance::SetItemScale(const D3DXVECTOR3& scale, bool flag)
{
    m_itemScale = scale;
    m_hasItemScale = flag;
}

void CGraphicObjectInstance::SetSecondItemScale(const D3DXVECTOR3& scale, bool flag)
{
    m_secondItemScale = scale;
    m_hasSecondItemScale = flag;
}

void CGraphicObjectInstance::UpdateTransform()
{
    // The outer scale matrix, applied before everything else, stays identity for every object:
    // it is neither stored nor multiplied.
    m_worldMatrix = m_scaleMatrix * m_rotationMatrix;
    // Vectors are rows, so scale acts first, then rotation, then this translation. With scale 2,
    // 90 degrees about Z and position (10, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0)
    // and finally (10, 2, 0). The product above has no translation of its own, so adding sets it.
    m_worldMatrix._41 += m_position.x;
    m_worldMatrix._42 += m_position.y;
    m_worldMatrix._43 += m_position.z;
}

void CGraphicObjectInstance::SetPortal(uint32_t index, uint8_t number)
{
    if (index < kPortalCount)
        m_portals[index] = number;
}

uint8_t CGraphicObjectInstance::GetPortal(uint32_t index) const
{
    // An index out of range reads as 0, the same as a cleared slot.
    return index < kPortalCount ? m_portals[index] : 0;
}

void CGraphicObjectInstance::RegisterBoundingSphere()
{
    // Gives up any earlier node first, so registering twice does not leave two nodes for one
    // object.
    RemoveCullingNode();
    if (CCullingManager* culling = CCullingManager::InstancePtr())
        m_cullingNode = culling->Register(this);
}

void CGraphicObjectInstance::UpdateBoundingSphere()
{
    SpherePack* node = m_cullingNode;
    if (!node)
        return;
    D3DXVECTOR3 center;
    float radius = 0.0f;
    GetBoundingSphere(center, radius);
    node->SetPos(center);
    SpherePack* parent = node->GetParent();
    // Without a parent, or while already queued for integration, the node has no place in the tree
    // to correct, so the new centre is enough.
    if (!parent || node->HasFlag(SPF_INTEGRATE))
        return;
    SpherePackFactory* factory = node->GetFactory();
    if (radius == node->GetRadius())
    {
        // The squared distance is compared with the binding distance directly, so a value of 400
        // keeps the node while its centre is under 20 units from the parent's. Within that limit a
        // move costs no tree work.
        if (node->DistanceSquared(*parent) < node->GetBindingDistance())
            return;
        factory->QueueRecompute(parent);
    }
    else
    {
        node->SetRadius(radius);
        // Must follow SetRadius and come before the test below, which uses the new limit. The
        // parent is queued in either case, as a child of another size can change the sphere it
        // needs.
        node->ComputeBindingDistance();
        factory->QueueRecompute(parent);
        if (node->DistanceSquared(*parent) < node->GetBindingDistance())
            return;
    }
    // The node has left its parent's reach: it is detached and queued to find a new place. The old
    // parent was queued above, while the link to it was still known.
    node->Unlink();
    factory->QueueIntegrate(node);
}

void CGraphicObjectInstance::AddCollision(const SCollisionShapeRecord& record, const D3DXMATRIX& world)
{
    // A record that yields no instance is skipped, so m_collisions holds no null pointers and the
    // loops below need no test.
    if (CBaseCollisionInstance* instance = CBaseCollisionInstance::BuildCollisionInstance(record, world))
        m_collisions.push_back(instance);
}

void CGraphicObjectInstance::ClearCollision()
{
    // Instances are given up through their own Destroy, not delete; the list is emptied afterwards
    // so no dead pointer remains.
    for (CBaseCollisionInstance* instance : m_collisions)
        instance->Destroy();
    m_collisions.clear();
}

void CGraphicObjectInstance::UpdateCollisionData(const std::vector<SCollisionShapeRecord>* records)
{
    ClearCollision();
    OnUpdateCollisionData(records);
}

CBaseCollisionInstance* CGraphicObjectInstance::GetCollisionInstance(uint32_t index) const
{
    return index < m_collisions.size() ? m_collisions[index] : nullptr;
}

bool CGraphicObjectInstance::CollisionDynamicSphere(const SMovingSphere& sphere) const
{
    for (CBaseCollisionInstance* instance : m_collisions)
        if (instance->TestCollision(sphere))
            return true;
    return false;
}

bool CGraphicObjectInstance::MovementCollisionDynamicSphere(const SMovingSphere& sphere) const
{
    for (CBaseCollisionInstance* instance : m_collisions)
        if (instance->TestApproachCollision(sphere))
            return true;
    return false;
}

D3DXVECTOR3 CGraphicObjectInstance::GetCollisionMovementAdjust(const SMovingSphere& sphere) const
{
    // The first shape in list order that the sphere approaches decides the adjustment; later ones
    // are not added to it. A zero vector means none was approached.
    for (CBaseCollisionInstance* instance : m_collisions)
        if (instance->TestApproachCollision(sphere))
            return ToD3DX(instance->GetAdjustVector(sphere));
    return D3DXVECTOR3(0, 0, 0);
}

void CGraphicObjectInstance::UpdateHeightInstance(CAttributeData* data)
{
    // Cleared first, so if OnUpdateHeightInstance sets nothing, GetObjectHeight returns false
    // instead of using the old instance.
    m_heightInstance = nullptr;
    OnUpdateHeightInstance(data);
}

bool CGraphicObjectInstance::GetObjectHeight(float x, float y, float* height)
{
    // *height is not written in this case, so callers must check the result before reading it.
    if (!m_heightInstance)
        return false;
    return OnGetObjectHeight(x, y, height);
}
