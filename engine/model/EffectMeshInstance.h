#pragma once

#include "base/DynamicPool.h"
#include "base/ReferencePointer.h"
#include "model/EffectElementBaseInstance.h"
#include "model/EffectMesh.h"
#include "model/FrameController.h"

#include <vector>

class CEffectMeshScript;
class CGraphicImageInstance;

// The live mesh element: plays the mesh's geometry frames as a flip-book and each sub-mesh's
// texture animation, fades each sub-mesh by its alpha table, turns it as its billboard type
// asks and draws it with the element's blending. Finishes when the geometry frames stop or no
// texture track is active at the current geometry frame. Pooled.
class CEffectMeshInstance : public CEffectElementBaseInstance
{
public:
    struct TTextureInstance
    {
        CFrameController TextureFrameController;
        std::vector<CGraphicImageInstance*> TextureInstanceVector;
    };

    CEffectMeshInstance() { Initialize(); }
    ~CEffectMeshInstance() override = default;

    static CEffectMeshInstance* New();
    static void Delete(CEffectMeshInstance* instance);
    static void DestroySystem();
    static uint32_t GetCreatedCount();

    bool IsRunning() const;
    uint8_t GetCurrentMeshFrame() const { return m_MeshFrameController.GetCurrentFrame(); }
    const std::vector<TTextureInstance>& GetTextureTracks() const { return m_TextureInstanceVector; }

protected:
    void OnSetDataPointer(CEffectElementBase* element) override;
    void OnInitialize() override {}
    void OnDestroy() override;
    bool OnUpdate(float elapsedTime) override;
    void OnRender() override;

private:
    void ReleaseTracks();
    D3DXMATRIX Orientation(uint32_t element) const;
    void RenderSubMesh(uint32_t index);

    CEffectMeshScript* m_pMeshScript = nullptr;
    CReferencePointer<CEffectMesh> m_roMesh;
    CFrameController m_MeshFrameController;
    std::vector<TTextureInstance> m_TextureInstanceVector;

    static CDynamicPool<CEffectMeshInstance>& Pool();
};
