/*
 * Turns one model file into a drawable block and answers the area's queries about it. Load takes a
 * reference on the file and builds one instance per model; RefreshModels then updates the world
 * matrix and deforms the instances with it, and ComputeSphere derives the local sphere from their
 * box. Drawing binds each model's own vertex buffer, not the shared deform buffer. The sphere and
 * collision code uses the world matrix as it last stood, so refresh a block after moving it.
 */
#include "world/DungeonBlock.h"

#include "base/LogFile.h"
#include "graphics/StateManager.h"
#include "model/AttributeInstance.h"
#include "model/GraphicThing.h"
#include "resource/ResourceManager.h"
#include "world/DungeonModelInstance.h"

#include <cmath>

namespace
{
constexpr uint32_t kModelClockRate = 30;
constexpr uint32_t kWhite = 0xFFFFFFFF;
} // namespace

CDungeonBlock::CDungeonBlock()
{
    // Gives the centre its first value, as the header sets no default for it.
    ResetSphere();
}

CDungeonBlock::~CDungeonBlock()
{
    Destroy();
}

void CDungeonBlock::Destroy()
{
    Release();
}

void CDungeonBlock::ResetSphere()
{
    m_v3Center = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    m_fRadius = 0.0f;
    m_pThing = nullptr;
}

void CDungeonBlock::Release()
{
    if (m_pThing)
        m_pThing->Release();
    m_modelInstances.clear();
    // Nulls the file pointer as well, so a second Release, such as the destructor's after an
    // explicit one, does not drop the reference twice.
    ResetSphere();
    Clear();
}

CDungeonModelInstance* CDungeonBlock::GetModelInstance(uint32_t index) const
{
    return index < m_modelInstances.size() ? m_modelInstances[index].get() : nullptr;
}

bool CDungeonBlock::Load(const char* fileName)
{
    // Emptying the block first means that a failed load leaves nothing of the former model behind.
    Destroy();
    CResourceManager* resources = CResourceManager::InstancePtr();
    // The cast gives null for a missing resource and for one of another type, so both end in the
    // failure branch below.
    CGraphicThing* thing =
        resources && fileName ? dynamic_cast<CGraphicThing*>(resources->GetResourcePointer(fileName)) : nullptr;
    if (!thing)
    {
        TraceError("CDungeonBlock::Load(filename=%s) - model count is %d\n", fileName ? fileName : "", 0);
        return false;
    }
    m_pThing = thing;
    m_pThing->AddReference();

    const int modelCount = m_pThing->GetModelCount();
    if (modelCount < 1)
    {
        TraceError("CDungeonBlock::Load(filename=%s) - model count is %d\n", fileName, modelCount);
        return false;
    }
    for (int i = 0; i < modelCount; ++i)
    {
        auto instance = std::make_unique<CDungeonModelInstance>();
        instance->CreateFromModel(m_pThing->GetModelPointer(i), &m_kDeformableVertexBuffer);
        // The buffer is shared by every model of the block and ends up sized for the last one;
        // a model deforming more vertices than it holds is refused by its deform.
        const int32_t deformVertices = instance->GetModel() ? instance->GetModel()->GetDeformVertexCount() : 0;
        // A model without deform vertices leaves the buffer alone: counts of 100, 40 and 0 leave
        // it sized for 40.
        if (deformVertices > 0)
            m_kDeformableVertexBuffer.Create(uint32_t(deformVertices), kDeformVertexFormat, D3DUSAGE_WRITEONLY,
                                             D3DPOOL_DEFAULT);
        m_modelInstances.push_back(std::move(instance));
    }
    return true;
}

void CDungeonBlock::RefreshModels()
{
    UpdateTransform();
    for (const auto& instance : m_modelInstances)
    {
        instance->UpdateModelClock(kModelClockRate);
        instance->Deform(m_worldMatrix);
    }
}

void CDungeonBlock::ComputeSphere()
{
    D3DXVECTOR3 minimum(0.0f, 0.0f, 0.0f);
    D3DXVECTOR3 maximum(0.0f, 0.0f, 0.0f);
    bool hasBox = false;
    for (const auto& instance : m_modelInstances)
    {
        if (!instance->GetModel())
            continue;
        instance->GetBoundBox(&minimum, &maximum);
        hasBox = true;
    }
    // Without a model the block has no extent: the sphere stays at the origin with radius 0.
    if (!hasBox)
    {
        m_v3Center = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
        m_fRadius = 0.0f;
        return;
    }
    m_v3Center = (minimum + maximum) * 0.5f;
    const D3DXVECTOR3 size = maximum - minimum;
    // Half the box diagonal plus the margin: a box of 600 by 800 by 0 has a diagonal of 1000, so
    // the radius is 500 + 150 = 650.
    m_fRadius = std::sqrt(size.x * size.x + size.y * size.y + size.z * size.z) * 0.5f + kSphereMargin;
}

void CDungeonBlock::GetBoundingSphere(D3DXVECTOR3& center, float& radius)
{
    // Only the centre goes through the world matrix; the radius is returned as computed, which
    // fits a matrix that rotates and moves without scaling.
    D3DXVec3TransformCoord(&center, &m_v3Center, &m_worldMatrix);
    radius = m_fRadius;
}

bool CDungeonBlock::BindModelVertices(const CDungeonModelInstance& instance)
{
    IDirect3DVertexBuffer9* vertices = instance.GetModel() ? instance.GetModel()->GetD3DVertexBuffer() : nullptr;
    if (!vertices)
        return false;
    CStateManager::Instance().SetStreamSource(0, vertices, kModelVertexSize);
    return true;
}

void CDungeonBlock::DrawModels()
{
    CStateManager& states = CStateManager::Instance();
    for (const auto& instance : m_modelInstances)
    {
        if (instance->IsEmpty())
            continue;
        states.SetFVF(kModelVertexFormat);
        if (BindModelVertices(*instance))
            instance->DrawMeshesTextured(0, 1);
    }
}

void CDungeonBlock::OnRenderShadow()
{
    CStateManager& states = CStateManager::Instance();
    for (const auto& instance : m_modelInstances)
    {
        if (instance->IsEmpty())
            continue;
        // Stage 0 yields plain white, and the blend computes source x 0 + destination x source
        // colour: a white pixel leaves the target as it is, a 0.5 grey one halves it.
        states.SaveRenderState(D3DRS_TEXTUREFACTOR, kWhite);
        states.SaveTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TFACTOR);
        states.SaveTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        states.SaveTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        states.SaveRenderState(D3DRS_ALPHABLENDENABLE, 1);
        states.SaveRenderState(D3DRS_SRCBLEND, D3DBLEND_ZERO);
        states.SaveRenderState(D3DRS_DESTBLEND, D3DBLEND_SRCCOLOR);

        states.SetFVF(kModelVertexFormat);
        if (BindModelVertices(*instance))
            instance->DrawMeshesUntextured(0, 1);

        // Saves and restores pair up within one pass of the loop: the empty test stands before the
        // first save, and a failed bind skips only the draw.
        states.RestoreRenderState(D3DRS_TEXTUREFACTOR);
        states.RestoreTextureStageState(0, D3DTSS_COLORARG1);
        states.RestoreTextureStageState(0, D3DTSS_COLOROP);
        states.RestoreTextureStageState(0, D3DTSS_ALPHAOP);
        states.RestoreRenderState(D3DRS_ALPHABLENDENABLE);
        states.RestoreRenderState(D3DRS_SRCBLEND);
        states.RestoreRenderState(D3DRS_DESTBLEND);
    }
}

void CDungeonBlock::OnUpdateCollisionData(const std::vector<SCollisionShapeRecord>* records)
{
    if (!records)
        return;
    for (const SCollisionShapeRecord& record : *records)
        AddCollision(record, m_worldMatrix);
}

bool CDungeonBlock::OnGetObjectHeight(float x, float y, float* height)
{
    // Without a height instance the answer is false and the height is not written.
    return m_heightInstance && m_heightInstance->GetHeight(x, y, height);
}

bool CDungeonBlock::IntersectHeightData(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float* x,
                                        float* y) const
{
    return m_heightInstance && m_heightInstance->GetPickingPoint(origin, direction, x, y);
}
