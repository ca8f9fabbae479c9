/*
 * Connects a runtime mesh to its place in a model's shared vertex and index buffers and prepares
 * it for drawing. Creation binds it to the skeleton, makes a deformer if it is skinned, registers
 * its materials in the palette and sorts its triangle groups into one list per material type.
 * Afterwards the copy calls fill the buffers, and Deform writes skinned vertices each time a pose
 * changes.
 */
#include "model/GrannyMesh.h"

#include <cstring>

// 3 + 3 + 2 + 2 floats make 40 bytes, which must stay equal to kTwoPairVertexSize.
const granny_data_type_definition CGrannyMesh::kTwoPairVertexType[] = {
    {GrannyReal32Member, "Position", 3},
    {GrannyReal32Member, "Normal", 3},
    {GrannyReal32Member, "TextureCoordinates0", 2},
    {GrannyReal32Member, "TextureCoordinates1", 2},
    {GrannyEndMember, nullptr, 0},
};

CGrannyMesh::~CGrannyMesh()
{
    Destroy();
}

bool CGrannyMesh::CreateFromRuntimeMesh(const granny_skeleton* skeleton, const granny_mesh* mesh, int32_t vertexBase,
                                        int32_t indexBase, CGrannyMaterialPalette& palette)
{
    // Destroy also resets the output layout, so SetOutputVertexType has to be called after
    // creation.
    Destroy();
    if (!mesh || !skeleton)
        return false;
    m_vertexBase = vertexBase;
    m_indexBase = indexBase;
    m_pgrnMesh = mesh;
    // The same skeleton is source and target, so the mesh's bones are bound to the model's own
    // skeleton.
    m_pgrnMeshBinding = GrannyNewMeshBinding(mesh, skeleton, skeleton);
    if (!m_pgrnMeshBinding)
        return false;
    if (!GrannyMeshIsRigid(mesh))
    {
        m_canDeform = true;
        // The input may have any layout, but the output is PNT332, which is why Deform steps by
        // kVertexSize.
        m_pgrnMeshDeformer =
            GrannyNewMeshDeformer(GrannyGetMeshVertexType(mesh), GrannyPNT332VertexType, GrannyDeformPositionNormal, 0);
        if (!m_pgrnMeshDeformer)
            return false;
    }

    for (const granny_material_binding& binding : mesh->MaterialBindings)
    {
        const uint32_t index = palette.FindOrAddMaterial(binding.Material);
        m_materialIndices.push_back(index);
        if (palette.GetMaterialRef(index).GetType() == 1)
            m_twoTexture = true;
    }
    // Past this point the palette has at least one entry, so the fallback index 0 below is valid.
    if (m_materialIndices.empty())
        return true;

    const int32_t groupCount = GrannyGetMeshTriangleGroupCount(mesh);
    const granny_tri_material_group* groups = GrannyGetMeshTriangleGroups(mesh);
    m_triGroupNodes = std::make_unique<TTriGroupNode[]>(size_t(groupCount));
    for (int32_t i = 0; i < groupCount; ++i)
    {
        TTriGroupNode& node = m_triGroupNodes[size_t(i)];
        // Triangles become indices: TriFirst 10 with an index base of 300 gives 330.
        node.idxPos = groups[i].TriFirst * 3 + indexBase;
        node.triCount = groups[i].TriCount;
        const int32_t binding = groups[i].MaterialIndex;
        // A group names a binding, not a palette entry. If the bindings went to entries 4 and 2, a
        // group with MaterialIndex 1 uses entry 2.
        node.mtrlIndex = binding >= 0 && size_t(binding) < m_materialIndices.size()
                             ? int32_t(m_materialIndices[size_t(binding)])
                             : 0;
        const int type = palette.GetMaterialRef(uint32_t(node.mtrlIndex)).GetType();
        // Nodes are put in at the front, so each list runs in the reverse of the mesh's group
        // order.
        node.pNextTriGroupNode = m_triGroupNodeLists[type];
        m_triGroupNodeLists[type] = &node;
    }
    return true;
}

void CGrannyMesh::Destroy()
{
    if (m_pgrnMeshDeformer)
        GrannyFreeMeshDeformer(m_pgrnMeshDeformer);
    if (m_pgrnMeshBinding)
        GrannyFreeMeshBinding(m_pgrnMeshBinding);
    m_pgrnMeshDeformer = nullptr;
    m_pgrnMeshBinding = nullptr;
    m_pgrnMesh = nullptr;
    m_outputVertexType = GrannyPNT332VertexType;
    m_materialIndices.clear();
    m_triGroupNodes.reset();
    // The lists point into the node array just released, so they must be cleared with it.
    m_triGroupNodeLists[0] = m_triGroupNodeLists[1] = nullptr;
    m_vertexBase = m_indexBase = 0;
    m_canDeform = m_twoTexture = false;
}

void CGrannyMesh::Deform(void* destination, const float* matrices4x4, const int32_t* boneIndices) const
{
    if (!m_pgrnMeshDeformer || !destination || !matrices4x4 || !boneIndices)
        return;
    // The destination is the start of the whole buffer: a vertex base of 100 skips 3200 bytes.
    // Rigid meshes have no deformer and have already returned.
    auto* target = static_cast<unsigned char*>(destination) + size_t(m_vertexBase) * kVertexSize;
    GrannyDeformVertices(m_pgrnMeshDeformer, boneIndices, matrices4x4, GetVertexCount(),
                         GrannyGetMeshVertices(m_pgrnMesh), target);
}

void CGrannyMesh::CopyVertices(void* destination) const
{
    GrannyCopyMeshVertices(m_pgrnMesh, m_outputVertexType, destination);
}

void CGrannyMesh::CopyIndices(uint16_t* destination) const
{
    GrannyCopyMeshIndices(m_pgrnMesh, sizeof(*destination), destination);
}

const CGrannyMesh::TTriGroupNode* CGrannyMesh::GetTriGroupNodeList(int materialType) const
{
    return materialType == 0 || materialType == 1 ? m_triGroupNodeLists[materialType] : nullptr;
}

uint32_t CGrannyMesh::GetVertexFormatFlags() const
{
    uint32_t flags = 0;
    // The end marker is tested before the name is compared, since its name can be null. Members
    // with other names, such as bone weights, add no bits.
    for (const granny_data_type_definition* member = GrannyGetMeshVertexType(m_pgrnMesh);
         member && member->Type != GrannyEndMember; ++member)
    {
        if (std::strcmp(member->Name, "Position") == 0)
            flags |= D3DFVF_XYZ;
        else if (std::strcmp(member->Name, "Normal") == 0)
            flags |= D3DFVF_NORMAL;
        else if (std::strcmp(member->Name, "TextureCoordinates0") == 0)
            flags |= D3DFVF_TEX1;
        else if (std::strcmp(member->Name, "TextureCoordinates1") == 0)
            flags |= D3DFVF_TEX2;
    }
    return flags;
}
