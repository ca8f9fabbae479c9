/*
 * Plays one mesh element of an effect: geometry frames run on one controller, and each sub-mesh
 * has its own track of texture frames with a second controller. OnSetDataPointer must come first,
 * as it binds the script and mesh and builds the tracks. OnUpdate then advances the controllers,
 * and OnRender draws the sub-meshes whose track is active at the current geometry frame. IsRunning
 * guards both, and an empty track list makes it false, so an element whose mesh could not be found
 * is neither advanced nor drawn.
 */
#include "model/EffectMeshInstance.h"

#include "base/Timer.h"
#include "graphics/GraphicBase.h"
#include "graphics/GraphicImageInstance.h"
#include "graphics/GraphicTexture.h"
#include "graphics/StateManager.h"
#include "model/EffectMeshScript.h"
#include "resource/ResourceManager.h"

#include <cmath>

namespace
{
// Clamps to 0..1 and rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1.7 gives 255.
// Without the clamp an oversized value would spill into the neighbouring channel when the colour
// is packed.
uint32_t ChannelByte(float value)
{
    if (value < 0.0f)
        value = 0.0f;
    if (value > 1.0f)
        value = 1.0f;
    return uint32_t(value * 255.0f + 0.5f);
}
} // namespace

CDynamicPool<CEffectMeshInstance>& CEffectMeshInstance::Pool()
{
    static CDynamicPool<CEffectMeshInstance> pool;
    return pool;
}

CEffectMeshInstance* CEffectMeshInstance::New()
{
    return Pool().Alloc();
}

void CEffectMeshInstance::Delete(CEffectMeshInstance* instance)
{
    instance->Destroy();
    Pool().Free(instance);
}

void CEffectMeshInstance::DestroySystem()
{
    Pool().Destroy();
}

uint32_t CEffectMeshInstance::GetCreatedCount()
{
    return Pool().GetCreatedCount();
}

// The image instances are created by this class and held as raw pointers, so each must be deleted
// before the vector that names it is cleared.
void CEffectMeshInstance::ReleaseTracks()
{
    for (TTextureInstance& track : m_TextureInstanceVector)
        for (CGraphicImageInstance* image : track.TextureInstanceVector)
            CGraphicImageInstance::Delete(image);
    m_TextureInstanceVector.clear();
}

// The element must be a CEffectMeshScript. Its pointer is kept and read again while rendering, so
// the script has to outlive its use here. Tracks of a former element are released before the new
// mesh is looked up.
void CEffectMeshInstance::OnSetDataPointer(CEffectElementBase* element)
{
    m_pMeshScript = static_cast<CEffectMeshScript*>(element);
    ReleaseTracks();

    CResourceManager* resources = CResourceManager::InstancePtr();
    CResource* resource = resources ? resources->GetResourcePointer(m_pMeshScript->GetMeshFileName()) : nullptr;
    if (!resource || !resource->IsType(CEffectMesh::Type()))
    {
        m_roMesh.Clear();
        return;
    }
    m_roMesh.SetPointer(static_cast<CEffectMesh*>(resource));
    CEffectMesh* mesh = m_roMesh.GetPointer();

    m_MeshFrameController.Init();
    m_MeshFrameController.SetMaxFrame(uint32_t(mesh->GetFrameCount()));
    m_MeshFrameController.SetFrameTime(m_pMeshScript->GetMeshAnimationFrameDelay());
    m_MeshFrameController.SetLoopFlag(m_pMeshScript->isMeshAnimationLoop());
    m_MeshFrameController.SetLoopCount(m_pMeshScript->GetMeshAnimationLoopCount());
    m_MeshFrameController.SetStartFrame(0);

    const uint32_t meshCount = uint32_t(mesh->GetMeshCount());
    m_TextureInstanceVector.resize(meshCount);
    for (uint32_t i = 0; i < meshCount; ++i)
    {
        TTextureInstance& track = m_TextureInstanceVector[i];
        // A sub-mesh without a script element keeps a zeroed track: inactive, never drawn.
        track.TextureFrameController.SetActive(false);

        const CEffectMeshScript::SMeshElementData* data = nullptr;
        const std::vector<CGraphicImage*>* textures = mesh->GetMeshTexturesPointer(i);
        if (!m_pMeshScript->GetMeshDataPointer(i, &data) || !textures)
            continue;

        CFrameController& controller = track.TextureFrameController;
        controller.Init();
        controller.SetMaxFrame(uint32_t(textures->size()));
        controller.SetFrameTime(data->fTextureFrameDelay);
        controller.SetLoopFlag(data->bTextureLoop != 0);
        controller.SetStartFrame(data->dwTextureStartFrame);
        // One image instance per mesh texture, in the same order, so the controller's current
        // frame can serve directly as an index into the track.
        for (CGraphicImage* texture : *textures)
        {
            CGraphicImageInstance* image = CGraphicImageInstance::New();
            image->SetImage(texture);
            track.TextureInstanceVector.push_back(image);
        }
    }
}

void CEffectMeshInstance::OnDestroy()
{
    ReleaseTracks();
    m_roMesh.Clear();
}

// Needs the instance, the geometry controller and at least one texture track to be active. Tracks
// are asked about the current geometry frame, so the answer can change as the geometry advances.
bool CEffectMeshInstance::IsRunning() const
{
    if (!IsActive() || !m_MeshFrameController.IsActive())
        return false;
    const uint32_t frame = m_MeshFrameController.GetCurrentFrame();
    for (const TTextureInstance& track : m_TextureInstanceVector)
        if (track.TextureFrameController.IsActive(frame))
            return true;
    return false;
}

// Running is tested before the step, so the update in which the effect ends still returns true and
// the following one returns false.
bool CEffectMeshInstance::OnUpdate(float elapsedTime)
{
    if (!IsRunning())
        return false;
    if (m_MeshFrameController.IsActive(0))
        m_MeshFrameController.Update(elapsedTime);
    // Read after the geometry has advanced, so that a track is tested against the frame about to
    // be drawn, not the previous one.
    const uint32_t frame = m_MeshFrameController.GetCurrentFrame();
    for (TTextureInstance& track : m_TextureInstanceVector)
        if (track.TextureFrameController.IsActive(frame))
            track.TextureFrameController.Update(elapsedTime);
    return true;
}

// Gives the sub-mesh's turn towards the camera or along its path; other billboard types get the
// identity. The fourth row may hold the camera position from the inverted view, which does no harm
// because RenderSubMesh overwrites it with the element's position.
D3DXMATRIX CEffectMeshInstance::Orientation(uint32_t element) const
{
    D3DXMATRIX r;
    D3DXMatrixIdentity(&r);
    const D3DXMATRIX& view = CGraphicBase::GetViewMatrix();
    switch (m_pMeshScript->GetBillboardType(element))
    {
    case CEffectMeshScript::MESH_BILLBOARD_TYPE_ALL: {
        // The rotation routine takes radians: this is 90 radians, as the effect files expect.
        D3DXMATRIX rotation, inverse;
        D3DXMatrixRotationX(&rotation, 90.0f);
        D3DXMatrixInverse(&inverse, nullptr, &view);
        D3DXMatrixMultiply(&r, &rotation, &inverse);
        break;
    }
    case CEffectMeshScript::MESH_BILLBOARD_TYPE_Y: {
        D3DXMATRIX inverse;
        D3DXMatrixInverse(&inverse, nullptr, &view);
        // Only the x and y parts of the camera's first two axes are taken. The third row and
        // column stay as in the identity, so the mesh's z axis remains the local z axis.
        r._11 = inverse._11;
        r._12 = inverse._12;
        r._21 = inverse._21;
        r._22 = inverse._22;
        break;
    }
    case CEffectMeshScript::MESH_BILLBOARD_TYPE_MOVE: {
        const CTimer* timer = CTimer::InstancePtr();
        const float elapsed = timer ? timer->GetElapsedSecond() : 0.0f;
        D3DXVECTOR3 now, before;
        m_pMeshScript->GetPosition(m_fLocalTime, now);
        // The direction of travel is the difference between the script positions now and one timer
        // step ago; without a timer both are equal and the mesh is not turned.
        m_pMeshScript->GetPosition(m_fLocalTime - elapsed, before);
        D3DXVECTOR3 d = now - before;
        // A step of about 0.03 units or less has no dependable direction, and a zero step could
        // not be normalised, so the identity is kept.
        if (D3DXVec3LengthSq(&d) <= 0.001f)
            break;
        const D3DXVECTOR3 raw = d;
        D3DXVec3Normalize(&d, &raw);
        D3DXQUATERNION q;
        // The two directions along y are handled apart. For (0, 1, 0) the general formula would
        // divide by zero, so a half turn about z is used instead; (0, -1, 0) needs no turn.
        if (d == D3DXVECTOR3(0.0f, -1.0f, 0.0f))
            q = D3DXQUATERNION(0.0f, 0.0f, 0.0f, 1.0f);
        else if (d == D3DXVECTOR3(0.0f, 1.0f, 0.0f))
            q = D3DXQUATERNION(0.0f, 0.0f, 1.0f, 0.0f);
        else
        {
            // Builds the shortest turn that takes (0, -1, 0) onto d. For d = (1, 0, 0), s is about
            // 1.414 and the quaternion about (0, 0, 0.707, 0.707), a quarter turn about z.
            const float s = std::sqrt(2.0f * (1.0f - d.y));
            q = D3DXQUATERNION(-d.z / s, 0.0f, d.x / s, s / 2.0f);
        }
        D3DXMatrixRotationQuaternion(&r, &q);
        break;
    }
    default: break;
    }
    return r;
}

// Sets the render states for one sub-mesh and draws its current frame. The mesh must be present
// and index must be valid for both the mesh and the tracks; OnRender ensures this.
void CEffectMeshInstance::RenderSubMesh(uint32_t index)
{
    CStateManager& states = CStateManager::Instance();
    CEffectMesh* mesh = m_roMesh.GetPointer();
    const CEffectMesh::SEffectMeshData* data = mesh->GetMeshDataPointer(index);
    const uint32_t meshFrame = m_MeshFrameController.GetCurrentFrame();
    if (meshFrame >= data->EffectFrameDataVector.size())
        return;

    D3DXMATRIX world = Orientation(index);
    // Blending is set in both branches, so that one sub-mesh's choice does not carry over to the
    // next.
    if (m_pMeshScript->isBlendingEnable(index))
    {
        states.SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
        states.SetRenderState(D3DRS_SRCBLEND, m_pMeshScript->GetBlendingSrcType(index));
        states.SetRenderState(D3DRS_DESTBLEND, m_pMeshScript->GetBlendingDestType(index));
    }
    else
        states.SetRenderState(D3DRS_ALPHABLENDENABLE, 0);

    D3DXVECTOR3 position;
    m_pMeshScript->GetPosition(m_fLocalTime, position);
    world._41 = position.x;
    world._42 = position.y;
    world._43 = position.z;
    // With row vectors the left matrix acts first: the mesh is turned and placed within the
    // effect, then moved by the effect's own matrix.
    if (m_pmatGlobal)
        world = world * *m_pmatGlobal;
    states.SetTransform(D3DTS_WORLD, &world);

    uint8_t colorOperation = 0;
    if (m_pMeshScript->GetColorOperationType(index, &colorOperation))
        states.SetTextureStageState(0, D3DTSS_COLOROP, colorOperation);

    // Stays fully opaque when the script has no alpha table or an empty one; the frame's own
    // visibility is multiplied in further down.
    float alpha = 1.0f;
    const TTimeEventTableFloat* alphaTable = nullptr;
    if (m_pMeshScript->GetTimeTableAlphaPointer(index, &alphaTable) && !alphaTable->empty())
        GetTimeEventBlendValue(m_fLocalTime, *alphaTable, &alpha);

    const CEffectMesh::SEffectFrameData& frame = data->EffectFrameDataVector[meshFrame];
    const TTextureInstance& track = m_TextureInstanceVector[index];
    const uint32_t textureFrame = track.TextureFrameController.GetCurrentFrame();
    if (textureFrame < track.TextureInstanceVector.size())
        if (const CGraphicTexture* texture = track.TextureInstanceVector[textureFrame]->GetTexture())
            texture->SetTextureStage(0);

    alpha *= frame.fVisibility;
    float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    m_pMeshScript->GetColorFactor(index, color);
    // Packed as alpha, red, green, blue from the top byte down. Alpha 0.5 with colour (1, 0.5, 0)
    // gives 0x80FF8000. The fourth colour value is not used, since alpha comes from the time table
    // and the frame.
    const uint32_t factor =
        ChannelByte(alpha) << 24 | ChannelByte(color[0]) << 16 | ChannelByte(color[1]) << 8 | ChannelByte(color[2]);
    states.SetRenderState(D3DRS_TEXTUREFACTOR, factor);

    // The format must match TEffectMeshVertex: three position floats and one pair of texture
    // coordinates, 12 + 8 = 20 bytes.
    states.SetFVF(D3DFVF_XYZ | D3DFVF_TEX1);
    if (!frame.vertices.empty())
        states.DrawPrimitiveUP(D3DPT_TRIANGLELIST, uint32_t(frame.vertices.size() / 3), frame.vertices.data(),
                               sizeof(CEffectMesh::TEffectMeshVertex));
}

void CEffectMeshInstance::OnRender()
{
    if (!IsRunning() || !CStateManager::InstancePtr())
        return;
    CEffectMesh* mesh = m_roMesh.GetPointer();
    const uint32_t meshFrame = m_MeshFrameController.GetCurrentFrame();
    // Indices must be valid in both the mesh and the track list, so the smaller count sets the
    // limit.
    const uint32_t count = std::min<uint32_t>(uint32_t(mesh->GetMeshCount()), uint32_t(m_TextureInstanceVector.size()));
    for (uint32_t i = 0; i < count; ++i)
        if (m_TextureInstanceVector[i].TextureFrameController.IsActive(meshFrame))
            RenderSubMesh(i);
}
