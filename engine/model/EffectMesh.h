#pragma once

#include "base/DynamicPool.h"
#include "resource/Resource.h"

#include <cstdint>
#include <vector>

class CGraphicImage;

// A mesh effect file (".mde"): sub-meshes, each with a texture (or an ".ifl" image list of
// animation frames) and the same number of geometry frames, played as a flip-book. Two forms
// are read: "MDEData002" (counts per frame) and the older "EffectData" (counts per sub-mesh).
// The drawable vertices are expanded at load time, one per corner with v negated. A file whose
// counts or indices point outside its data is refused. Main thread only.
class CEffectMesh : public CResource
{
public:
    struct TEffectMeshVertex
    {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        float u = 0.0f, v = 0.0f;
    };
    static_assert(sizeof(TEffectMeshVertex) == 20);

    struct SEffectFrameData
    {
        uint8_t byChangedFrame = 0;
        float fVisibility = 1.0f;
        uint32_t dwVertexCount = 0;
        uint32_t dwTextureVertexCount = 0;
        uint32_t dwIndexCount = 0;
        std::vector<TEffectMeshVertex> vertices;
    };

    struct SEffectMeshData
    {
        char szObjectName[32] = {};
        char szDiffuseMapFileName[128] = {};
        std::vector<SEffectFrameData> EffectFrameDataVector;
        std::vector<CGraphicImage*> pImageVector;

        static SEffectMeshData* New();
        static void Delete(SEffectMeshData* data);
        static void DestroySystem();

    private:
        static CDynamicPool<SEffectMeshData>& Pool();
    };

    static uint32_t Type();

    explicit CEffectMesh(const char* fileName);
    ~CEffectMesh() override;

    int32_t GetMeshCount() const { return m_iGeomCount; }
    int32_t GetFrameCount() const { return m_iFrameCount; }
    // index must be below GetMeshCount().
    SEffectMeshData* GetMeshDataPointer(uint32_t index) const { return m_vec_pEffectMeshData[index]; }
    // Null when index is not below the sub-mesh count.
    const std::vector<CGraphicImage*>* GetMeshTexturesPointer(uint32_t index) const;

protected:
    bool OnLoad(uint32_t size, const void* data) override;
    void OnClear() override;
    bool OnIsEmpty() const override { return !m_isData; }
    bool OnIsType(uint32_t type) const override;

private:
    bool Parse(uint32_t size, const uint8_t* data, bool currentForm);
    void LoadTextures(SEffectMeshData* mesh);
    void ReleaseMeshes();

    int32_t m_iGeomCount = 0;
    int32_t m_iFrameCount = 0;
    std::vector<SEffectMeshData*> m_vec_pEffectMeshData;
    bool m_isData = false;
};
