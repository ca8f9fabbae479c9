/*
 * Turns a Granny runtime model into Direct3D buffers and mesh lists that the draw code can walk.
 * LoadMeshes runs first and works out the totals, base positions and vertex format; LoadVertices
 * and LoadIndices then size one buffer each from those totals and fill it mesh by mesh. Deformable
 * meshes get no space in the vertex buffer, since DeformVertices skins them into memory the caller
 * supplies. CreateDeviceObjects refills the buffers from the meshes, which stay loaded through
 * DestroyDeviceObjects.
 */
#include "model/GrannyModel.h"

#include <cstring>

CGrannyModel::~CGrannyModel()
{
    Destroy();
}

int CGrannyModel::GetMeshCount() const
{
    return m_pgrnModel ? static_cast<int>(m_pgrnModel->Meshes.size()) : 0;
}

const char* CGrannyModel::GetName() const
{
    return m_pgrnModel ? m_pgrnModel->Name.c_str() : "";
}

const CGrannyModel::TMeshNode* CGrannyModel::GetMeshNodeList(int meshType, int materialType) const
{
    if (meshType < 0 || meshType >= CGrannyMesh::TYPE_MAX_NUM || materialType < 0 || materialType > 1)
        return nullptr;
    return m_meshNodeLists[meshType][materialType];
}

IDirect3DVertexBuffer9* CGrannyModel::GetD3DVertexBuffer() const
{
    return m_rigidVertexCount > 0 ? m_vertexBuffer.GetD3DVertexBuffer() : nullptr;
}

bool CGrannyModel::CreateFromRuntimeModel(const granny_model* model)
{
    Destroy();
    m_pgrnModel = model;
    // The two buffer steps read totals that LoadMeshes sets, so it has to come first. A failed
    // step leaves the parts already loaded in place until Destroy or the next creation removes
    // them.
    if (!model || !LoadMeshes() || !LoadVertices() || !LoadIndices())
        return false;
    AddReference();
    return true;
}

bool CGrannyModel::LoadMeshes()
{
    const int meshCount = GetMeshCount();
    if (meshCount <= 0)
        return true;
    m_meshes = std::make_unique<CGrannyMesh[]>(size_t(meshCount));
    // Rigid and deformable vertices live in different buffers, so each kind has its own running
    // base, while all meshes share one index base. Rigid, deformable and rigid meshes of 100, 50
    // and 30 vertices get bases 0, 0 and 100.
    int32_t rigidBase = 0, deformBase = 0, indexBase = 0, vertexCount = 0;
    int32_t nodeCount = 0;
    for (int i = 0; i < meshCount; ++i)
    {
        const granny_mesh* runtimeMesh = m_pgrnModel->Meshes[size_t(i)];
        const bool rigid = GrannyMeshIsRigid(runtimeMesh);
        CGrannyMesh& mesh = m_meshes[size_t(i)];
        if (!mesh.CreateFromRuntimeMesh(m_pgrnModel->Skeleton, runtimeMesh, rigid ? rigidBase : deformBase, indexBase,
                                        m_materialPalette))
            return false;
        (rigid ? rigidBase : deformBase) += mesh.GetVertexCount();
        vertexCount += mesh.GetVertexCount();
        indexBase += mesh.GetIndexCount();
        m_canDeform = m_canDeform || mesh.CanDeform();
        m_twoTexture = m_twoTexture || mesh.IsTwoSide();
        m_vertexFormat |= mesh.GetVertexFormatFlags();
        // Counts one node per non-empty triangle group list, so the array gets its final size at
        // once. The lists link straight into it, so it must not be reallocated later.
        nodeCount += (mesh.GetTriGroupNodeList(0) ? 1 : 0) + (mesh.GetTriGroupNodeList(1) ? 1 : 0);
    }

    m_meshNodeCapacity = nodeCount;
    m_meshNodes = std::make_unique<TMeshNode[]>(size_t(nodeCount));
    for (int i = 0; i < meshCount; ++i)
    {
        const CGrannyMesh& mesh = m_meshes[size_t(i)];
        const int kind = mesh.CanDeform() ? CGrannyMesh::TYPE_DEFORM : CGrannyMesh::TYPE_RIGID;
        for (int type = 0; type < 2; ++type)
        {
            if (!mesh.GetTriGroupNodeList(type))
                continue;
            TMeshNode& node = m_meshNodes[size_t(m_meshNodeCount++)];
            node.iMesh = i;
            node.pMesh = &mesh;
            // Inserting at the head reverses the order: meshes 0, 1 and 2 of one list are visited
            // as 2, 1, 0.
            node.pNextMesh = m_meshNodeLists[kind][type];
            m_meshNodeLists[kind][type] = &node;
        }
    }
    // The format is the union over all meshes and the shared buffer has one stride, so every mesh
    // must write the two-pair layout once the union calls for it.
    if (m_vertexFormat == CGrannyMesh::kTwoPairVertexFormat)
        for (int i = 0; i < meshCount; ++i)
            m_meshes[size_t(i)].SetOutputVertexType(CGrannyMesh::kTwoPairVertexType);

    m_rigidVertexCount = rigidBase;
    m_deformVertexCount = deformBase;
    m_vertexCount = vertexCount;
    m_indexCount = indexBase;
    return true;
}

bool CGrannyModel::FillVertices()
{
    void* data = nullptr;
    if (!m_vertexBuffer.Lock(&data))
        return false;
    for (int i = 0; i < GetMeshCount(); ++i)
    {
        const CGrannyMesh& mesh = m_meshes[size_t(i)];
        if (mesh.CanDeform())
            continue;
        const int32_t stride = GrannyGetTotalTypeSize(mesh.GetOutputVertexType());
        // Base positions count vertices, not bytes: with a 40-byte stride, base 100 starts at byte
        // 4000.
        mesh.CopyVertices(static_cast<unsigned char*>(data) + size_t(mesh.GetVertexBasePosition()) * size_t(stride));
    }
    m_vertexBuffer.Unlock();
    return true;
}

bool CGrannyModel::FillIndices()
{
    void* data = nullptr;
    if (!m_indexBuffer.Lock(&data))
        return false;
    for (int i = 0; i < GetMeshCount(); ++i)
    {
        const CGrannyMesh& mesh = m_meshes[size_t(i)];
        mesh.CopyIndices(static_cast<uint16_t*>(data) + mesh.GetIndexBasePosition());
    }
    m_indexBuffer.Unlock();
    return true;
}

bool CGrannyModel::LoadVertices()
{
    if (m_rigidVertexCount <= 0)
        return true;
    if (!m_vertexBuffer.Create(uint32_t(m_rigidVertexCount), m_vertexFormat, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY,
                               D3DPOOL_DEFAULT))
        return false;
    return FillVertices();
}

bool CGrannyModel::LoadIndices()
{
    if (m_indexCount <= 0)
        return true;
    if (!m_indexBuffer.Create(uint32_t(m_indexCount), D3DFMT_INDEX16))
        return false;
    return FillIndices();
}

bool CGrannyModel::CreateDeviceObjects()
{
    // Default-pool memory does not survive a device reset, so the recreated vertex buffer has to
    // be filled again.
    if (m_rigidVertexCount > 0 && (!m_vertexBuffer.CreateDeviceObjects() || !FillVertices()))
        return false;
    if (m_indexCount > 0 && (!m_indexBuffer.CreateDeviceObjects() || !FillIndices()))
        return false;
    return true;
}

void CGrannyModel::DestroyDeviceObjects()
{
    m_vertexBuffer.DestroyDeviceObjects();
    m_indexBuffer.DestroyDeviceObjects();
}

void CGrannyModel::Destroy()
{
    m_materialPalette.Clear();
    m_meshNodes.reset();
    m_meshes.reset();
    m_vertexBuffer.Destroy();
    m_indexBuffer.Destroy();
    for (auto& lists : m_meshNodeLists)
        lists[0] = lists[1] = nullptr;
    m_pgrnModel = nullptr;
    m_deformVertexCount = m_rigidVertexCount = m_vertexCount = m_indexCount = 0;
    // LoadMeshes appends at m_meshNodeCount and combines into the flags below, so a rebuild relies
    // on all of them starting from zero.
    m_meshNodeCount = m_meshNodeCapacity = 0;
    m_canDeform = m_twoTexture = false;
    m_vertexFormat = 0;
}

void CGrannyModel::DeformVertices(void* destination, const float* matrices4x4,
                                  granny_mesh_binding* const* meshBindings) const
{
    if (!destination || !matrices4x4 || !meshBindings)
        return;
    for (int i = 0; i < GetMeshCount(); ++i)
    {
        const CGrannyMesh& mesh = m_meshes[size_t(i)];
        // Every mesh receives the same start of destination. The bindings are indexed by mesh
        // number, so the array needs an entry for rigid meshes too.
        if (mesh.CanDeform())
            mesh.Deform(destination, matrices4x4, GrannyGetMeshBindingToBoneIndices(meshBindings[i]));
    }
}
