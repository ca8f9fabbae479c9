#pragma once

#include "graphics/GraphicObjectInstance.h"
#include "graphics/GraphicVertexBuffer.h"
#include "model/GrannyMesh.h"
#include "platform/gfx/D3DX.h"

#include <cstdint>
#include <memory>
#include <vector>

class CGraphicThing;
class CDungeonModelInstance;

// One large static model piece of an indoor map, placed by an area record of the "DungeonBlock"
// kind: one model file, one model instance per model of that file deforming into the block's
// vertex buffer, drawn by the area's dungeon pass with two texture stages, and answering height
// queries through the attribute instance the area gives it. Pooled by the area code, which
// reuses a block by loading it again. Main thread only.
class CDungeonBlock : public CGraphicObjectInstance
{
public:
    // The same kind id as a thing instance: collections treat blocks as things.
    static constexpr uint32_t kType = 0xADF21F13;
    // Position, normal and two texture pairs, 40 bytes. (The number 786 that the device set-up
    // stores for this layout would declare three pairs, 48 bytes, which the renderer refuses to
    // read from 40-byte vertices.)
    static constexpr uint32_t kModelVertexFormat = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX2;
    static constexpr uint32_t kModelVertexSize = 40;
    // Position, normal and one texture pair: the layout the model instances deform into.
    static constexpr uint32_t kDeformVertexFormat = CGrannyMesh::kVertexFormat;
    static constexpr float kSphereMargin = 150.0f;

    CDungeonBlock();
    ~CDungeonBlock() override;

    CDungeonBlock(const CDungeonBlock&) = delete;
    CDungeonBlock& operator=(const CDungeonBlock&) = delete;

    // Drops what the block holds, then takes the model file and makes one model instance per
    // model. False (logged) when the file has no model; the reference stays until the next
    // Release.
    bool Load(const char* fileName);
    // World matrix, then each model instance's clock (rate 30, time not advanced) and deform.
    void RefreshModels();
    // The box of the model instances (the last one decides) grown by a margin.
    void ComputeSphere();
    // The caller has set the two texture stages.
    void DrawModels();
    // Drops the model file reference and the model instances, and clears the block (including
    // its place in the culling tree).
    void Release();
    void ResetSphere();

    uint32_t GetModelInstanceCount() const { return static_cast<uint32_t>(m_modelInstances.size()); }
    CDungeonModelInstance* GetModelInstance(uint32_t index) const;
    CGraphicThing* GetModelThing() const { return m_pThing; }
    const D3DXVECTOR3& GetLocalCenter() const { return m_v3Center; }
    float GetRadius() const { return m_fRadius; }

    uint32_t GetType() const override { return kType; }
    void GetBoundingSphere(D3DXVECTOR3& center, float& radius) override;
    void OnRender() override {}
    void OnBlendRender() override {}
    void OnRenderToShadowMap() override {}
    void OnRenderShadow() override;
    void OnRenderPCBlocker() override {}
    void OnUpdateCollisionData(const std::vector<SCollisionShapeRecord>* records) override;
    // Height instances are made by the area and handed over with SetHeightInstance.
    void OnUpdateHeightInstance(CAttributeData*) override {}
    bool OnGetObjectHeight(float x, float y, float* height) override;
    bool IntersectHeightData(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float* x,
                             float* y) const override;

private:
    void Destroy();
    // Binds the model's own vertex buffer (false when the model has none).
    static bool BindModelVertices(const CDungeonModelInstance& instance);

    D3DXVECTOR3 m_v3Center;
    float m_fRadius = 0.0f;
    CGraphicThing* m_pThing = nullptr;
    std::vector<std::unique_ptr<CDungeonModelInstance>> m_modelInstances;
    CGraphicVertexBuffer m_kDeformableVertexBuffer;
};
