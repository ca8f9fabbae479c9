#pragma once

#include "model/GrannyMaterialPalette.h"
#include "platform/gfx/D3DTypes.h"
#include "platform/granny/GrannyRuntime.h"

#include <cstdint>
#include <memory>
#include <vector>

// One mesh of a model: its binding to the model's skeleton, its deformer when it is skinned,
// the palette indices of its materials and its triangle groups sorted by material type. Vertex
// base and index base place it in the model's buffers. Main thread only.
class CGrannyMesh
{
public:
    enum EType
    {
        TYPE_RIGID = 0,
        TYPE_DEFORM = 1,
        TYPE_MAX_NUM = 2,
    };

    struct TTriGroupNode
    {
        TTriGroupNode* pNextTriGroupNode = nullptr;
        int32_t idxPos = 0; // first index in the model's index buffer
        int32_t triCount = 0;
        int32_t mtrlIndex = 0; // palette index
    };

    // The two vertex layouts of a model's buffers, with their device format bits: position,
    // normal and one texture pair (Granny's PNT332, 32 bytes), or two texture pairs (40 bytes).
    static constexpr uint32_t kVertexFormat = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1;
    static constexpr uint32_t kVertexSize = 32;
    static constexpr uint32_t kTwoPairVertexFormat = kVertexFormat | D3DFVF_TEX2;
    static constexpr uint32_t kTwoPairVertexSize = 40;
    static const granny_data_type_definition kTwoPairVertexType[];

    CGrannyMesh() = default;
    virtual ~CGrannyMesh();
    CGrannyMesh(const CGrannyMesh&) = delete;
    CGrannyMesh& operator=(const CGrannyMesh&) = delete;

    bool CreateFromRuntimeMesh(const granny_skeleton* skeleton, const granny_mesh* mesh, int32_t vertexBase,
                               int32_t indexBase, CGrannyMaterialPalette& palette);
    void Destroy();

    // Skins the mesh into destination at its vertex base (kVertexSize vertices).
    void Deform(void* destination, const float* matrices4x4, const int32_t* boneIndices) const;
    // Copies the vertices in the output layout to destination (already offset by the caller).
    void CopyVertices(void* destination) const;
    void CopyIndices(uint16_t* destination) const;

    void SetOutputVertexType(const granny_data_type_definition* type) { m_outputVertexType = type; }
    const granny_data_type_definition* GetOutputVertexType() const { return m_outputVertexType; }
    const granny_mesh* GetRuntimeMesh() const { return m_pgrnMesh; }
    const granny_mesh_binding* GetMeshBinding() const { return m_pgrnMeshBinding; }
    int32_t GetVertexBasePosition() const { return m_vertexBase; }
    int32_t GetIndexBasePosition() const { return m_indexBase; }
    int32_t GetVertexCount() const { return GrannyGetMeshVertexCount(m_pgrnMesh); }
    int32_t GetIndexCount() const { return GrannyGetMeshIndexCount(m_pgrnMesh); }
    bool CanDeform() const { return m_canDeform; }
    bool IsTwoSide() const { return m_twoTexture; }
    const TTriGroupNode* GetTriGroupNodeList(int materialType) const;
    // The vertex members as device format bits: position, normal, and a bit for each texture
    // pair (kVertexFormat or kTwoPairVertexFormat for the usual meshes).
    uint32_t GetVertexFormatFlags() const;

private:
    const granny_data_type_definition* m_outputVertexType = GrannyPNT332VertexType;
    const granny_mesh* m_pgrnMesh = nullptr;
    granny_mesh_binding* m_pgrnMeshBinding = nullptr;
    granny_mesh_deformer* m_pgrnMeshDeformer = nullptr;
    std::vector<uint32_t> m_materialIndices;
    std::unique_ptr<TTriGroupNode[]> m_triGroupNodes;
    TTriGroupNode* m_triGroupNodeLists[2] = {nullptr, nullptr};
    int32_t m_vertexBase = 0;
    int32_t m_indexBase = 0;
    bool m_canDeform = false;
    bool m_twoTexture = false;
};
