/*
 * Turns the bytes of a mesh effect into pooled sub-mesh records that can be drawn directly. OnLoad
 * checks the signature, drops the records of an earlier load and lets Parse read names, counts and
 * geometry through a bounds-checked reader; only then does it fetch the images each sub-mesh
 * names. Parse may stop half-way, so OnLoad releases whatever was built before it reports failure.
 * The mesh owns the records and gives them back to their pool, while the images in them are plain
 * pointers from the resource manager. An image that cannot be found is logged and does not fail
 * the load.
 */
#include "model/EffectMesh.h"

#include "base/LogFile.h"
#include "base/MemoryTextFileLoader.h"
#include "base/StringUtil.h"
#include "graphics/GraphicImage.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "resource/ResourceManager.h"

#include <cstring>
#include <string>

namespace
{
// Both accepted signatures are ten characters followed by a zero byte, and that zero is part of
// what must match.
constexpr std::size_t kSignatureSize = 11;

// Reads little-endian fields from a byte range; any read past the end fails and stays failed.
class CByteReader
{
public:
    CByteReader(const uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool Read(void* out, std::size_t bytes)
    {
        // An empty array has no storage to copy into.
        if (bytes == 0)
            return m_ok;
        // The position never passes the size, so this subtraction cannot wrap, whereas adding
        // bytes to the position could. With 20 bytes of data and the position at 11, a request for
        // 12 fails because only 9 are left.
        if (!m_ok || bytes > m_size - m_position)
        {
            m_ok = false;
            return false;
        }
        if (bytes == 0) // an empty array has no storage to copy into
            return true;
        std::memcpy(out, m_data + m_position, bytes);
        m_position += bytes;
        return true;
    }
    template <typename T>
    bool Read(T& out)
    {
        return Read(&out, sizeof(T));
    }
    // Whether count records of recordSize bytes can still follow.
    bool Fits(uint64_t count, uint64_t recordSize) const { return m_ok && count * recordSize <= m_size - m_position; }
    bool Seek(std::size_t position)
    {
        if (position > m_size)
            return m_ok = false;
        m_position = position;
        return true;
    }

private:
    const uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
    bool m_ok = true;
};

struct TFloat3
{
    float x, y, z;
};
struct TFloat2
{
    float u, v;
};

// Reads one frame's four arrays and joins the two index lists into a flat vertex list. The three
// counts in frame must be set beforehand. On failure the frame may be left partly filled, and the
// caller must discard the mesh.
bool ReadFrameArrays(CByteReader& reader, CEffectMesh::SEffectFrameData& frame)
{
    const uint32_t positions = frame.dwVertexCount;
    const uint32_t corners = frame.dwIndexCount;
    const uint32_t uvs = frame.dwTextureVertexCount;
    // Checked before the vectors are sized, so that a damaged count cannot demand a huge
    // allocation. A position takes 12 bytes, a corner two 4-byte indices and a texture coordinate
    // 8, so three of each need 36 + 24 + 24 = 84 bytes. The sum is done in 64 bits because 32
    // could wrap.
    if (!reader.Fits(uint64_t(positions) * 12 + uint64_t(corners) * 8 + uint64_t(uvs) * 8, 1))
        return false;

    std::vector<TFloat3> positionArray(positions);
    std::vector<uint32_t> positionIndices(corners);
    std::vector<TFloat2> uvArray(uvs);
    std::vector<uint32_t> uvIndices(corners);
    // The reads follow the order of the arrays in the file: each index list comes right after the
    // array it points into.
    if (!reader.Read(positionArray.data(), positions * sizeof(TFloat3)) ||
        !reader.Read(positionIndices.data(), corners * sizeof(uint32_t)) ||
        !reader.Read(uvArray.data(), uvs * sizeof(TFloat2)) ||
        !reader.Read(uvIndices.data(), corners * sizeof(uint32_t)))
        return false;

    frame.vertices.resize(corners);
    for (uint32_t j = 0; j < corners; ++j)
    {
        // Both indices come from the file and must be checked before use; an empty position or
        // texture array therefore refuses any frame that has corners.
        if (positionIndices[j] >= positions || uvIndices[j] >= uvs)
            return false;
        const TFloat3& p = positionArray[positionIndices[j]];
        const TFloat2& t = uvArray[uvIndices[j]];
        // A corner with position index 2 and texture index 0 takes the third position and the
        // first coordinate pair; (0.25, 0.75) is stored as (0.25, -0.75).
        frame.vertices[j] = {p.x, p.y, p.z, t.u, -t.v};
    }
    return true;
}

std::string ExtensionOf(const char* fileName)
{
    const std::string name = fileName;
    const std::size_t slash = name.find_last_of("/\\");
    const std::size_t dot = name.find_last_of('.');
    // A dot before the last slash belongs to a folder: "a.b/c" has no extension, while "a.b/c.IFL"
    // gives "ifl".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string extension = name.substr(dot + 1);
    StringToLower(extension);
    return extension;
}

std::string FolderOf(const char* fileName)
{
    const std::string name = fileName;
    const std::size_t slash = name.find_last_of("/\\");
    // The slash is kept so that a file name can be appended directly; a name without a folder
    // gives an empty prefix.
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

std::string Trimmed(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const std::size_t last = line.find_last_not_of(" \t\r\n");
    return line.substr(first, last - first + 1);
}

CGraphicImage* ImageResource(const char* fileName)
{
    CResourceManager* manager = CResourceManager::InstancePtr();
    CResource* resource = manager ? manager->GetResourcePointer(fileName) : nullptr;
    if (!resource || !resource->IsType(CGraphicImage::Type()))
    {
        TraceError("CEffectMesh::OnLoad - %s is not an image resource", fileName);
        return nullptr;
    }
    return static_cast<CGraphicImage*>(resource);
}
} // namespace

CDynamicPool<CEffectMesh::SEffectMeshData>& CEffectMesh::SEffectMeshData::Pool()
{
    static CDynamicPool<SEffectMeshData> pool;
    return pool;
}

CEffectMesh::SEffectMeshData* CEffectMesh::SEffectMeshData::New()
{
    SEffectMeshData* data = Pool().Alloc();
    data->EffectFrameDataVector.clear();
    data->pImageVector.clear();
    return data;
}

void CEffectMesh::SEffectMeshData::Delete(SEffectMeshData* data)
{
    data->EffectFrameDataVector.clear();
    data->pImageVector.clear();
    // The object is reused by a later New, which clears only the vectors, so the names have to be
    // wiped here.
    std::memset(data->szObjectName, 0, sizeof(data->szObjectName));
    std::memset(data->szDiffuseMapFileName, 0, sizeof(data->szDiffuseMapFileName));
    Pool().Free(data);
}

void CEffectMesh::SEffectMeshData::DestroySystem()
{
    Pool().Destroy();
}

uint32_t CEffectMesh::Type()
{
    static const uint32_t type = CResource::StringToType("CEffectMesh");
    return type;
}

CEffectMesh::CEffectMesh(const char* fileName) : CResource(fileName) {}

CEffectMesh::~CEffectMesh()
{
    ReleaseMeshes();
}

bool CEffectMesh::OnIsType(uint32_t type) const
{
    return type == Type() || CResource::OnIsType(type);
}

const std::vector<CGraphicImage*>* CEffectMesh::GetMeshTexturesPointer(uint32_t index) const
{
    if (index >= m_vec_pEffectMeshData.size())
        return nullptr;
    return &m_vec_pEffectMeshData[index]->pImageVector;
}

bool CEffectMesh::OnLoad(uint32_t size, const void* data)
{
    if (!data || size < kSignatureSize)
        return false;

    char signature[kSignatureSize + 1] = {};
    std::memcpy(signature, data, kSignatureSize);
    bool currentForm = false;
    if (std::strcmp(signature, "EffectData") == 0)
        currentForm = false;
    else if (std::strcmp(signature, "MDEData002") == 0)
        currentForm = true;
    else
    {
        TraceError("CEffectMesh::OnLoad(%s) - unknown signature", GetFileName());
        return false;
    }

    // A reload starts from an empty list, since Parse appends. This happens after the signature
    // check, so data with a foreign signature leaves the present meshes alone.
    ReleaseMeshes();
    if (!Parse(size, static_cast<const uint8_t*>(data), currentForm))
    {
        TraceError("CEffectMesh::OnLoad(%s) - damaged mesh data", GetFileName());
        ReleaseMeshes();
        return false;
    }
    for (SEffectMeshData* mesh : m_vec_pEffectMeshData)
        LoadTextures(mesh);
    m_isData = true;
    return true;
}

bool CEffectMesh::Parse(uint32_t size, const uint8_t* data, bool currentForm)
{
    CByteReader reader(data, size);
    reader.Seek(kSignatureSize);
    int32_t meshCount = 0, frameCount = 0;
    if (!reader.Read(meshCount) || !reader.Read(frameCount) || meshCount < 0 || frameCount < 0)
        return false;
    // Every sub-mesh record holds its two names; every frame at least its alpha.
    const uint64_t meshHeader = currentForm ? 160 : 172;
    // The names take 32 + 128 = 160 bytes, and the older form adds three 4-byte counts, giving
    // 172. A frame of the current form has one byte, its alpha and three counts, 1 + 4 + 12 = 17;
    // an older frame has at least its 4-byte alpha.
    const uint64_t frameMinimum = currentForm ? 17 : 4;
    if (!reader.Fits(uint64_t(meshCount), meshHeader + uint64_t(frameCount) * frameMinimum))
        return false;

    m_iGeomCount = meshCount;
    m_iFrameCount = frameCount;
    m_vec_pEffectMeshData.reserve(std::size_t(meshCount));
    for (int32_t i = 0; i < meshCount; ++i)
    {
        SEffectMeshData* mesh = SEffectMeshData::New();
        // Stored before anything is read into it, so that after an early return ReleaseMeshes
        // still finds the record and returns it to the pool.
        m_vec_pEffectMeshData.push_back(mesh);
        if (!reader.Read(mesh->szObjectName, sizeof(mesh->szObjectName)) ||
            !reader.Read(mesh->szDiffuseMapFileName, sizeof(mesh->szDiffuseMapFileName)))
            return false;
        // A name that fills its whole field has no terminator in the file, so the last byte is
        // forced to zero before the name is used as a string.
        mesh->szObjectName[sizeof(mesh->szObjectName) - 1] = '\0';
        mesh->szDiffuseMapFileName[sizeof(mesh->szDiffuseMapFileName) - 1] = '\0';

        uint32_t positions = 0, corners = 0, uvs = 0;
        if (!currentForm && (!reader.Read(positions) || !reader.Read(corners) || !reader.Read(uvs)))
            return false;

        mesh->EffectFrameDataVector.resize(std::size_t(frameCount));
        for (SEffectFrameData& frame : mesh->EffectFrameDataVector)
        {
            if (currentForm)
            {
                if (!reader.Read(frame.byChangedFrame) || !reader.Read(frame.fVisibility) ||
                    !reader.Read(frame.dwVertexCount) || !reader.Read(frame.dwIndexCount) ||
                    !reader.Read(frame.dwTextureVertexCount))
                    return false;
            }
            else
            {
                if (!reader.Read(frame.fVisibility))
                    return false;
                // The older form states its counts once per sub-mesh, yet every frame still has
                // its own arrays; copying the counts lets ReadFrameArrays treat both forms alike.
                frame.dwVertexCount = positions;
                frame.dwIndexCount = corners;
                frame.dwTextureVertexCount = uvs;
            }
            if (!ReadFrameArrays(reader, frame))
                return false;
        }
    }
    return true;
}

// Fills the image list in playing order. An ordinary texture name gives at most one image; an
// image list gives one per usable line.
void CEffectMesh::LoadTextures(SEffectMeshData* mesh)
{
    const char* textureName = mesh->szDiffuseMapFileName;
    if (ExtensionOf(textureName) != "ifl")
    {
        if (CGraphicImage* image = ImageResource(textureName))
            mesh->pImageVector.push_back(image);
        return;
    }

    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    CMappedFile file;
    const void* data = nullptr;
    if (!packs || !packs->Get(file, textureName, &data))
    {
        TraceError("CEffectMesh::OnLoad - cannot open image list %s", textureName);
        return;
    }
    CMemoryTextFileLoader lines;
    lines.Bind(int(file.Size()), data);
    const std::string folder = FolderOf(textureName);
    for (std::size_t i = 0; i < lines.GetLineCount(); ++i)
    {
        const std::string line = Trimmed(lines.GetLineString(i));
        if (line.empty())
            continue;
        // Names in the list are relative to the list's own folder: "01.tga" in "fire/a.ifl"
        // becomes "fire/01.tga". A failed image leaves no gap, so later images move up one texture
        // frame.
        if (CGraphicImage* image = ImageResource((folder + line).c_str()))
            mesh->pImageVector.push_back(image);
    }
}

void CEffectMesh::ReleaseMeshes()
{
    for (SEffectMeshData* mesh : m_vec_pEffectMeshData)
        SEffectMeshData::Delete(mesh);
    m_vec_pEffectMeshData.clear();
    m_iGeomCount = 0;
    m_iFrameCount = 0;
}

void CEffectMesh::OnClear()
{
    if (!m_isData)
        return;
    ReleaseMeshes();
    m_isData = false;
}
