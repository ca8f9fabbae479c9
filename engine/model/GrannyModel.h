#pragma once

#include "base/ReferenceObject.h"
#include "graphics/GraphicIndexBuffer.h"
#include "graphics/GraphicVertexBuffer.h"
#include "model/GrannyMaterialPalette.h"
#include "model/GrannyMesh.h"

#include <cstdint>
#include <memory>

// One model of a model file made drawable: its meshes, one vertex buffer for all rigid
// meshes, one index buffer for every mesh, its material palette and the mesh lists of the draw
// passes by kind (rigid, deformable) and material type. Instances share it; it never changes
// once built. The model array of the model resource owns it (it keeps a reference on itself).
// Main thread only.
class CGrannyModel : public CReferenceObject
{
public:
    struct TMeshNode
    {
        int32_t iMesh = 0;
        const CGrannyMesh* pMesh = nullptr;
        TMeshNode* pNextMesh = nullptr;
    };

    CGrannyModel() = default;
    ~CGrannyModel() override;

    // Meshes, vertex buffer and index buffer in that order; false at the first failing step.
    bool CreateFromRuntimeModel(const granny_model* model);
    bool CreateDeviceObjects();
    void DestroyDeviceObjects();
    void Destroy();
    // Skins every deformable mesh into destination, each with the binding of the same index.
    void DeformVertices(void* destination, const float* matrices4x4, granny_mesh_binding* const* meshBindings) const;

    const granny_model* GetRuntimeModel() const { return m_pgrnModel; }
    int GetMeshCount() const;
    const CGrannyMesh* GetMeshPointer(int index) const { return &m_meshes[size_t(index)]; }
    int32_t GetDeformVertexCount() const { return m_deformVertexCount; }
    int32_t GetRigidVertexCount() const { return m_rigidVertexCount; }
    int32_t GetVertexCount() const { return m_vertexCount; }
    int32_t GetIndexCount() const { return m_indexCount; }
    bool CanDeform() const { return m_canDeform; }
    bool IsTwoSide() const { return m_twoTexture; }
    uint32_t GetVertexFormatFlags() const { return m_vertexFormat; }
    CGrannyMaterialPalette& GetMaterialPalette() { return m_materialPalette; }
    const CGrannyMaterialPalette& GetMaterialPalette() const { return m_materialPalette; }
    const TMeshNode* GetMeshNodeList(int meshType, int materialType) const;
    IDirect3DIndexBuffer9* GetD3DIndexBuffer() const { return m_indexBuffer.GetD3DIndexBuffer(); }
    IDirect3DVertexBuffer9* GetD3DVertexBuffer() const;
    const char* GetName() const;

protected:
    // The model array of the resource owns every model: the last release deletes nothing.
    void OnSelfDestruct() override {}

private:
    bool LoadMeshes();
    bool LoadVertices();
    bool LoadIndices();
    bool FillVertices();
    bool FillIndices();

    const granny_model* m_pgrnModel = nullptr;
    std::unique_ptr<CGrannyMesh[]> m_meshes;
    CGraphicVertexBuffer m_vertexBuffer;
    CGraphicIndexBuffer m_indexBuffer;
    std::unique_ptr<TMeshNode[]> m_meshNodes;
    TMeshNode* m_meshNodeLists[CGrannyMesh::TYPE_MAX_NUM][2] = {};
    int32_t m_deformVertexCount = 0;
    int32_t m_rigidVertexCount = 0;
    int32_t m_vertexCount = 0;
    int32_t m_indexCount = 0;
    int32_t m_meshNodeCount = 0;
    int32_t m_meshNodeCapacity = 0;
    bool m_canDeform = false;
    CGrannyMaterialPalette m_materialPalette;
    bool m_twoTexture = false;
    uint32_t m_vertexFormat = 0;
};
