#pragma once

#include "graphics/GraphicCollisionObject.h"

#include <cstdint>
#include <memory>
#include <vector>

class CBaseCollisionInstance;
class CAttributeInstance;
class CAttributeData;
class SpherePack;
struct SCollisionShapeRecord;
struct SMovingSphere;

// Base of everything placed in the 3D world (model instances, actors, effects, dungeon blocks,
// trees): transform, visibility, the node in the culling tree, collision instances, the height
// instance and up to 8 portal numbers. Render and update wrappers check visibility and call the
// subclass operations. Main thread only.
class CGraphicObjectInstance : public CGraphicCollisionObject
{
public:
    static constexpr uint32_t kPortalCount = 8;

    CGraphicObjectInstance();
    ~CGraphicObjectInstance() override;

    virtual uint32_t GetType() const = 0;
    virtual void ClearPortals();
    virtual void GetBoundingSphere(D3DXVECTOR3& center, float& radius) = 0;
    virtual void OnRender() = 0;
    virtual void OnBlendRender() = 0;
    virtual void OnRenderToShadowMap() = 0;
    virtual void OnRenderShadow() = 0;
    virtual void OnRenderPCBlocker() = 0;
    virtual void OnClear() {}
    virtual void OnUpdate() {}
    virtual void OnDeform() {}
    virtual void OnUpdateCollisionData(const std::vector<SCollisionShapeRecord>* records) = 0;
    virtual void OnUpdateHeightInstance(CAttributeData* data) = 0;
    virtual bool OnGetObjectHeight(float x, float y, float* height) = 0;
    // The ground-plane point (x, world y) where the ray meets the object's height surface
    // nearest the origin; false without height data or hit. Objects without height data keep
    // this default.
    virtual bool IntersectHeightData(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float* x, float* y) const
    {
        return false;
    }

    void Initialize();
    void Clear();

    void Show() { m_shown = true; }
    void Hide() { m_shown = false; }
    void ForceHide() { m_forceHidden = true; }
    void ClearForceHide() { m_forceHidden = false; }
    bool IsShow() const { return m_shown && !m_forceHidden; }

    bool Render();
    void BlendRender();
    void RenderToShadowMap();
    void RenderShadow();
    void RenderPCBlocker();
    void Deform();
    void Update();

    void SetPosition(float x, float y, float z);
    void SetPosition(const D3DXVECTOR3& position) { SetPosition(position.x, position.y, position.z); }
    void SetRotation(float yaw, float pitch, float roll);
    void SetRotationZ(float degrees);
    void SetRotationQuaternion(const D3DXQUATERNION& q);
    void SetRotationMatrix(const D3DXMATRIX& m) { m_rotationMatrix = m; }
    void SetScale(float x, float y, float z);
    void SetBaseScale(float x, float y, float z, bool build);
    void SetItemScale(const D3DXVECTOR3& scale, bool flag);
    void SetItemScale(const D3DXVECTOR3& scale) { m_itemScale = scale; }
    void SetSecondItemScale(const D3DXVECTOR3& scale, bool flag);
    void SetSecondItemScale(const D3DXVECTOR3& scale) { m_secondItemScale = scale; }
    const D3DXVECTOR3& GetPosition() const { return m_position; }
    const D3DXVECTOR3& GetScale() const { return m_scale; }
    const D3DXMATRIX& GetTransform() const { return m_worldMatrix; }
    float GetYaw() const { return m_yaw; }
    float GetPitch() const { return m_pitch; }
    float GetRoll() const { return m_roll; }
    // The base scale matrix as SetBaseScale last built it; identity until then.
    const D3DXMATRIX& GetBaseScaleMatrix() const;
    void UpdateTransform();

    void SetPortal(uint32_t index, uint8_t number);
    uint8_t GetPortal(uint32_t index) const;

    void RegisterBoundingSphere();
    void UpdateBoundingSphere();
    SpherePack* GetCullingNode() const { return m_cullingNode; }
    void SetCullingExempt(uint32_t value) { m_cullingExempt = value; }
    uint32_t GetCullingExempt() const { return m_cullingExempt; }

    void AddCollision(const SCollisionShapeRecord& record, const D3DXMATRIX& world);
    void ClearCollision();
    void UpdateCollisionData(const std::vector<SCollisionShapeRecord>* records = nullptr);
    uint32_t GetCollisionInstanceCount() const { return uint32_t(m_collisions.size()); }
    CBaseCollisionInstance* GetCollisionInstance(uint32_t index) const;
    bool CollisionDynamicSphere(const SMovingSphere& sphere) const;
    bool MovementCollisionDynamicSphere(const SMovingSphere& sphere) const;
    D3DXVECTOR3 GetCollisionMovementAdjust(const SMovingSphere& sphere) const;

    void SetHeightInstance(CAttributeInstance* instance) { m_heightInstance = instance; }
    bool HasHeightInstance() const { return m_heightInstance != nullptr; }
    void UpdateHeightInstance(CAttributeData* data = nullptr);
    bool GetObjectHeight(float x, float y, float* height);

protected:
    // Matrices only some objects ever set (the base scale, three kept for subclasses): held
    // apart, made at the first write, so the many objects that never set them carry and reset
    // four matrices fewer. Each is identity until written.
    struct SRareMatrices
    {
        D3DXMATRIX baseScale;
        D3DXMATRIX subclass[3];

        SRareMatrices();
        void Reset();
    };

    void RemoveCullingNode();
    void ResetTransformState();
    // The rare matrices for writing, made (all identity) on first use.
    SRareMatrices& RareMatrices();

    D3DXVECTOR3 m_position;
    D3DXVECTOR3 m_scale;
    float m_yaw = 0.0f, m_pitch = 0.0f, m_roll = 0.0f;
    D3DXMATRIX m_rotationMatrix;
    bool m_shown = true;
    bool m_forceHidden = false;
    D3DXMATRIX m_worldMatrix;
    bool m_subclassFlag = false;
    uint8_t m_portals[kPortalCount] = {};
    SpherePack* m_cullingNode = nullptr;
    std::vector<CBaseCollisionInstance*> m_collisions;
    CAttributeInstance* m_heightInstance = nullptr;
    bool m_hasItemScale = false;
    D3DXVECTOR3 m_itemScale;
    D3DXVECTOR3 m_baseScale;
    D3DXMATRIX m_scaleMatrix;
    bool m_hasSecondItemScale = false;
    D3DXVECTOR3 m_secondItemScale;
    uint32_t m_cullingExempt = 0;
    std::unique_ptr<SRareMatrices> m_rareMatrices;
};
