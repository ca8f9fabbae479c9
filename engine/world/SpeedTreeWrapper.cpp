/*
 * Loads a tree, builds its vertex and index buffers, and draws its branches, fronds, leaves and
 * billboards with wind and leaf light. A main tree comes from LoadFromFile; NewInstance then makes
 * placed copies that share its geometry record, textures and buffers. Because the geometry record
 * is shared, a draw method refreshes its part with GetGeometry before reading it. The bind methods
 * must run before the matching draw methods, either through DrawAllParts for one tree or once per
 * main tree for the forest. Wind level, light and colour factors are static and so apply to all
 * trees.
 */
#include "world/SpeedTreeWrapper.h"

#include "base/LogFile.h"
#include "graphics/BaseCollisionInstance.h"
#include "graphics/GraphicImage.h"
#include "graphics/GraphicTexture.h"
#include "graphics/StateManager.h"
#include "platform/time/Clock.h"
#include "resource/ResourceManager.h"
#include "world/SavedPassStates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace
{
constexpr uint32_t kMaxFolderLength = 1023;
constexpr uint32_t kLeafVertices = 6;
// Leaf card corners of the two triangles of a leaf.
constexpr int kLeafCorners[kLeafVertices] = {0, 1, 2, 0, 2, 3};

// One wind level. amplitude is the sideways shift per unit of height and speed turns seconds into
// radians. leafAmplitude is a distance in world units, and leafSpeed multiplies a time that speed
// has already scaled.
struct SWindTable
{
    float amplitude, speed, leafAmplitude, leafSpeed;
};
// Wind levels 1 to 3.
constexpr SWindTable kWind[4] = {
    {0.0f, 0.0f, 0.0f, 0.0f}, {0.025f, 0.6f, 6.0f, 2.0f}, {0.05f, 0.85f, 12.0f, 3.0f}, {0.085f, 1.25f, 20.0f, 4.5f}};

float WindTime(uint32_t milliseconds, float speed)
{
    // Wrapping at one hour keeps the number below 2^24, so the milliseconds convert to float
    // exactly. For example, 5,400,000 ms wraps to 1,800,000, which is 1800 seconds, and at speed
    // 0.6 gives 1080.
    return static_cast<float>(milliseconds % 3600000u) / 1000.0f * speed;
}
float WindPhase(const float position[3])
{
    // Makes the phase depend on the place, so that neighbouring trees do not swing in step: a tree
    // at (1000, 1000) runs 3.0 radians ahead of one at the origin.
    return position[1] * 0.0017f + position[0] * 0.0013f;
}

CStateManager& States()
{
    return CStateManager::Instance();
}

void BindImage(uint32_t stage, const CGraphicImageInstance& image)
{
    // An empty image binds null, so the texture of the tree drawn before does not stay on the
    // stage.
    const CGraphicTexture* texture = image.IsEmpty() ? nullptr : image.GetTexture();
    States().SetTexture(stage, texture ? texture->GetD3DTexture() : nullptr);
}

// Texture names come from the tree file: a name that climbs out of the tree's folder is refused.
bool ClimbsOut(const std::string& name)
{
    // Walks the name component by component, splitting at both kinds of slash. "a/../b" is caught
    // at its second component, while "..a" passes because the whole component has to equal "..".
    // After a trailing slash, start equals the length, which compare still accepts.
    size_t start = 0;
    while (true)
    {
        const size_t end = name.find_first_of("/\\", start);
        if (name.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0)
            return true;
        if (end == std::string::npos)
            return false;
        start = end + 1;
    }
}

CGraphicImage* LoadTreeImage(const std::string& folder, const std::string& textureName)
{
    if (textureName.empty())
        return nullptr;
    if (ClimbsOut(textureName))
    {
        TraceError("CSpeedTreeWrapper::LoadTexture - refused texture name %s", textureName.c_str());
        return nullptr;
    }
    const size_t dot = textureName.find_last_of('.');
    const size_t slash = textureName.find_last_of("/\\");
    // A dot counts as an extension only behind the last slash: "bark.tga" becomes "bark.dds", and
    // "set.1/bark" becomes "set.1/bark.dds" instead of being cut at "set".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string fileName = folder + (hasExtension ? textureName.substr(0, dot) : textureName) + ".dds";
    CResourceManager* resources = CResourceManager::InstancePtr();
    CResource* resource = resources ? resources->GetResourcePointer(fileName.c_str()) : nullptr;
    // The type is checked here because the static_cast below does no check of its own.
    if (!resource || !resource->IsType(CGraphicImage::Type()))
        return nullptr;
    return static_cast<CGraphicImage*>(resource);
}
} // namespace

CSpeedTreeWrapper::CSpeedTreeWrapper()
{
    // Counts main trees and instances alike; the destructor takes the count back.
    ++ms_liveCount;
    m_boxCorners[0] = D3DXVECTOR4(0, 0, 0, 1);
    std::fill(std::begin(m_boxCorners), std::end(m_boxCorners), m_boxCorners[0]);
}

CSpeedTreeWrapper::~CSpeedTreeWrapper()
{
    // The instances go first, while the tree that m_parent of each of them points to is still
    // whole.
    m_instances.clear();
    --ms_liveCount;
    Clear();
}

void CSpeedTreeWrapper::SetLeafLight(const float vector[3], bool valid)
{
    std::copy(vector, vector + 3, ms_leafLight);
    // The flag goes with the vector: WriteLeafVertices skips the shading when it is false, so the
    // vector needs unit length only when valid is true.
    ms_leafLightValid = valid;
}

void CSpeedTreeWrapper::SetColorFactors(const float factors[3])
{
    std::copy(factors, factors + 3, ms_colorFactors);
}

uint32_t CSpeedTreeWrapper::ToARGB(uint32_t abgr)
{
    // Alpha and green stay in place while red and blue change sides: 0xFF112233 becomes
    // 0xFF332211. Applying it twice gives the input back.
    return (abgr & 0xFF00FF00u) | ((abgr & 0xFFu) << 16) | ((abgr >> 16) & 0xFFu);
}

uint32_t CSpeedTreeWrapper::LightLeafColor(uint32_t argb, const float normal[3])
{
    // Maps the cosine between normal and light from -1..1 to 0..1, so leaves facing away darken
    // gradually instead of all turning equally dark at the side.
    const float s =
        (normal[0] * ms_leafLight[0] + normal[1] * ms_leafLight[1] + normal[2] * ms_leafLight[2]) * 0.5f + 0.5f;
    // The comparison is written so that NaN fails it as well and gets the middle shade, which
    // keeps the integer conversion below defined.
    const float shade = s >= 0.0f ? std::min(1.0f, s) : 0.5f;
    const float d = 0.6f * shade;
    uint32_t out = argb & 0xFF000000u;
    for (int channel = 0; channel < 3; ++channel) // red, green, blue from the high byte down
    {
        const int shift = 16 - 8 * channel;
        // With a colour factor of 1 the multiplier runs from 0.65 in full shade to 1.25 in full
        // light. A channel of 200 becomes 130 or 250, and one of 255 would reach 319 and is
        // clamped. The added 0.5 rounds to nearest. Alpha passes through unchanged.
        const float value = static_cast<float>((argb >> shift) & 0xFFu) * (d * ms_colorFactors[channel] + 0.65f) + 0.5f;
        out |= static_cast<uint32_t>(std::clamp(static_cast<int>(value), 0, 255)) << shift;
    }
    return out;
}

void CSpeedTreeWrapper::BuildTreeMatrix(const float position[3], float partScale, int32_t windLevel,
                                        uint32_t milliseconds, D3DXMATRIX& out)
{
    // The translation is complete before the early returns, so a calm tree or a part with scale 0
    // still lands in its place.
    D3DXMatrixTranslation(&out, position[0], position[1], position[2]);
    if (windLevel < 1)
        return;
    // Levels above 3 use the strongest row, which also keeps the index inside the table.
    const SWindTable& wind = kWind[std::min(windLevel, 3)];
    const float t = WindTime(milliseconds, wind.speed);
    const float phi = WindPhase(position);
    // g is the main swing: the slow first sine varies its strength between 0.5 and 1, so g stays
    // within -0.5 and 0.5. h is a weaker swing of at most 0.15, applied across the main direction.
    const float g = (std::sin(0.37f * t + 0.5f * phi) * 0.25f + 0.75f) * std::sin(t + phi) * 0.5f;
    const float h = std::sin(0.8f * t + 1.3f * phi) * 0.15f;
    const float m = partScale * wind.amplitude;
    if (m <= 0.0f)
        return;
    // Row 3 of the matrix multiplies the local z, so the shift grows with height and the foot of
    // the tree stays still. (0.8, 0.6) is the wind's unit direction and (-0.6, 0.8) the one across
    // it. At level 1 with partScale 1, a vertex 1000 up moves at most about 12 units along x.
    out._31 = (0.8f * g - 0.6f * h) * m;
    out._32 = (0.8f * h + 0.6f * g) * m;
}

D3DXVECTOR3 CSpeedTreeWrapper::LeafSway(uint32_t leaf, float amplitude, float speed, float t, float phi)
{
    // Taken at load time and in calm air; the leaf then stays exactly on its centre.
    if (amplitude == 0.0f)
        return D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    const float i = static_cast<float>(leaf);
    // The leaf number enters the phase, so leaves of one tree move apart from each other. w runs
    // along the wind and v, with 0.6 of its strength, across it; 0.4 of v also lifts and lowers
    // the leaf. Nothing is random, so the same leaf and time give the same offset.
    const float w = amplitude * std::sin(0.73f * i + speed * t + phi);
    const float v = 0.6f * amplitude * std::cos(1.31f * i + 1.3f * speed * t + phi);
    return D3DXVECTOR3(0.8f * w - 0.6f * v, 0.6f * w + 0.8f * v, 0.4f * v);
}

bool CSpeedTreeWrapper::LoadFromFile(const char* fileName, const void* data, uint32_t size, uint32_t seed,
                                     float treeSize, float sizeVariance)
{
    CSpeedTreeRT::SetTextureFlip(true);
    m_speedTree = std::make_unique<CSpeedTreeRT>();
    // The bytes in memory are tried first; the runtime opens the file by name only if they cannot
    // be read as a tree.
    if (!m_speedTree->LoadTree(static_cast<const uint8_t*>(data), size) && !m_speedTree->LoadTree(fileName))
    {
        TraceError("SpeedTreeRT Error: %s", CSpeedTreeRT::GetCurrentError());
        // An empty m_speedTree marks the wrapper as not loaded: NewInstance and the draw methods
        // check for it and do nothing.
        m_speedTree.reset();
        return false;
    }
    m_speedTree->SetBranchLightingMethod(CSpeedTreeRT::kLightLibrary);
    m_speedTree->SetFrondLightingMethod(CSpeedTreeRT::kLightLibrary);
    // BuildLeafBuffers reads this method back to decide whether the leaves are shaded here, so it
    // has to be chosen before the buffers are built.
    m_speedTree->SetLeafLightingMethod(ms_treeLight < 1 ? CSpeedTreeRT::kLightLibrary : CSpeedTreeRT::kLightCaller);
    // The runtime's own wind is off for the three parts, since the sway comes from SetTreeMatrix
    // and LeafSway. Leaving it on would add a second movement.
    m_speedTree->SetBranchWindMethod(CSpeedTreeRT::kWindNone);
    m_speedTree->SetLeafWindMethod(CSpeedTreeRT::kWindNone);
    m_speedTree->SetFrondWindMethod(CSpeedTreeRT::kWindNone);
    m_speedTree->SetNumLeafRockingGroups(1);
    // Both values must be zero or more; a negative one keeps the size from the tree file.
    if (treeSize >= 0.0f && sizeVariance >= 0.0f)
        m_speedTree->SetTreeSize(treeSize, sizeVariance);

    if (!m_speedTree->Compute(nullptr, seed, true))
    {
        TraceError("Fatal Error, cannot compute tree [%s]", CSpeedTreeRT::GetCurrentError());
        m_speedTree.reset();
        return false;
    }

    // Valid only after Compute. The order is minimum x, y, z and then maximum x, y, z, as
    // UpdateBoundBox and GetBoundingSphere read it.
    m_speedTree->GetBoundingBox(m_box);
    m_speedTree->SetLeafRockingState(true);
    CSpeedTreeRT::SetDropToBillboard(true);
    m_branchMaterial.Set(m_speedTree->GetBranchMaterial());
    m_frondMaterial.Set(m_speedTree->GetFrondMaterial());
    m_leafMaterial.Set(m_speedTree->GetLeafMaterial());

    LoadTextures(fileName ? fileName : "");
    BuildBuffers();
    return true;
}

void CSpeedTreeWrapper::LoadTextures(const char* fileName)
{
    auto textures = std::make_shared<STextures>();
    m_speedTree->GetTextures(*textures);
    m_textures = textures;

    const std::string name = fileName;
    const size_t slash = name.find_last_of("/\\");
    // The folder keeps its trailing slash so that a texture name can be appended directly:
    // "tree/oak/oak.spt" gives "tree/oak/". A name without a slash gives an empty folder.
    const std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
    if (folder.size() > kMaxFolderLength)
    {
        TraceError("CSpeedTreeWrapper::LoadTexture - folder of %s too long", fileName);
        return;
    }
    if (CGraphicImage* image = LoadTreeImage(folder, textures->BranchTextureFilename))
        m_branchImage.SetImage(image);
    if (textures->SelfShadowFilename.empty())
        return;
    if (CGraphicImage* image = LoadTreeImage(folder, textures->SelfShadowFilename))
        m_shadowImage.SetImage(image);
    if (CGraphicImage* image = LoadTreeImage(folder, textures->CompositeFilename))
        m_compositeImage.SetImage(image);
}

void CSpeedTreeWrapper::BuildBuffers()
{
    m_geometry = std::make_shared<SGeometry>();
    m_buffers = std::make_shared<SBuffers>();
    // Full detail is asked for first, so the buffers are made from the most detailed geometry. The
    // three builders below then read the one record filled here.
    m_speedTree->SetLodLevel(1.0f);
    m_speedTree->GetGeometry(*m_geometry, SpeedTree_AllGeometry);
    BuildBranchBuffers();
    BuildFrondBuffers();
    BuildLeafBuffers();
}

void CSpeedTreeWrapper::BuildBranchBuffers()
{
    const SGeometry::SIndexed& branches = m_geometry->Branches;
    SBuffers& buffers = *m_buffers;
    buffers.branchVertexCount = branches.VertexCount;
    // Leaves the strip lengths empty, and DrawBranchPart then finds no level to draw.
    if (branches.VertexCount < 2)
        return;
    void* data = nullptr;
    if (buffers.branchVertices.Create(branches.VertexCount, kBranchFVF, D3DUSAGE_WRITEONLY | D3DUSAGE_DYNAMIC,
                                      D3DPOOL_DEFAULT) &&
        buffers.branchVertices.Lock(&data))
    {
        auto* vertices = static_cast<SBranchVertex*>(data);
        // The runtime delivers separate arrays with three floats per position and two per texture
        // coordinate, so vertex 4 starts at float 12 and float 8. They are woven into one stream
        // here, with the colours turned into Direct3D's byte order.
        for (uint32_t i = 0; i < branches.VertexCount; ++i)
            vertices[i] = {{branches.Coords[i * 3], branches.Coords[i * 3 + 1], branches.Coords[i * 3 + 2]},
                           ToARGB(branches.Colors[i]),
                           {branches.TexCoords0[i * 2], branches.TexCoords0[i * 2 + 1]},
                           {branches.TexCoords1[i * 2], branches.TexCoords1[i * 2 + 1]}};
        buffers.branchVertices.Unlock();
    }
    for (uint32_t level = 0; level < branches.NumLodLevels; ++level)
        buffers.branchStripLengths.push_back(
            static_cast<uint16_t>(std::min<uint32_t>(branches.StripLengths[level], 0xFFFF)));
    // Only the strip of level 0 is stored. The lengths of the other levels are kept as well, and
    // DrawBranchPart draws such a level as the first part of this one strip.
    const uint32_t length = buffers.branchStripLengths.empty() ? 0 : buffers.branchStripLengths[0];
    if (length > 0 && buffers.branchIndices.Create(length, D3DFMT_INDEX16))
        buffers.branchIndices.Copy(length * sizeof(uint16_t), branches.Strips[0]);
}

void CSpeedTreeWrapper::BuildFrondBuffers()
{
    const SGeometry::SIndexed& fronds = m_geometry->Fronds;
    SBuffers& buffers = *m_buffers;
    buffers.frondVertexCount = fronds.VertexCount;
    if (fronds.VertexCount < 2)
        return;
    void* data = nullptr;
    if (buffers.frondVertices.Create(fronds.VertexCount, kBranchFVF, D3DUSAGE_WRITEONLY | D3DUSAGE_DYNAMIC,
                                     D3DPOOL_SYSTEMMEM) &&
        SUCCEEDED(buffers.frondVertices.GetD3DVertexBuffer()->Lock(0, 0, &data, D3DLOCK_DISCARD | D3DLOCK_NOSYSLOCK)))
    {
        auto* vertices = static_cast<SBranchVertex*>(data);
        for (uint32_t i = 0; i < fronds.VertexCount; ++i)
            vertices[i] = {{fronds.Coords[i * 3], fronds.Coords[i * 3 + 1], fronds.Coords[i * 3 + 2]},
                           ToARGB(fronds.Colors[i]),
                           {fronds.TexCoords0[i * 2], fronds.TexCoords0[i * 2 + 1]},
                           {fronds.TexCoords1[i * 2], fronds.TexCoords1[i * 2 + 1]}};
        buffers.frondVertices.Unlock();
    }
    // Unlike the branches, the fronds get an index buffer for each level.
    for (uint32_t level = 0; level < fronds.NumLodLevels; ++level)
    {
        const uint32_t length = fronds.StripLengths[level];
        std::unique_ptr<CGraphicIndexBuffer> indices;
        if (length > 0)
        {
            indices = std::make_unique<CGraphicIndexBuffer>();
            if (indices->Create(length, D3DFMT_INDEX16))
                indices->Copy(length * sizeof(uint16_t), fronds.Strips[level]);
        }
        // An empty level still adds a null entry, so that the position in both lists remains the
        // level number. DrawFrondPart checks for the null.
        buffers.frondIndexBuffers.push_back(std::move(indices));
        buffers.frondIndexCounts.push_back(length);
    }
}

void CSpeedTreeWrapper::BuildLeafBuffers()
{
    const SGeometry::SLeaf& leaves = m_geometry->Leaves0;
    SBuffers& buffers = *m_buffers;
    // Shading the leaves here needs the light setting, the matching method in the runtime, and
    // normals and colours for the levels that have leaves. If one of these is absent, the leaves
    // keep the colours the runtime gives.
    bool lightable = ms_treeLight > 0 && m_speedTree->GetLeafLightingMethod() == CSpeedTreeRT::kLightCaller;
    for (uint32_t level = 0; level < leaves.NumLodLevels; ++level)
        if (leaves.LeafCounts[level] > 0 && (!leaves.Normals || !leaves.Colors))
            lightable = false;
    // Stored before the loop below, because WriteLeafVertices reads it.
    m_leafLighting = lightable;

    for (uint32_t level = 0; level < leaves.NumLodLevels; ++level)
    {
        const uint32_t count = leaves.LeafCounts[level];
        std::unique_ptr<CGraphicVertexBuffer> buffer;
        if (count > 0)
        {
            buffer = std::make_unique<CGraphicVertexBuffer>();
            void* data = nullptr;
            if (buffer->Create(count * kLeafVertices, kLeafFVF, D3DUSAGE_WRITEONLY | D3DUSAGE_DYNAMIC,
                               D3DPOOL_DEFAULT) &&
                buffer->Lock(&data))
            {
                // Amplitude 0 writes the leaves at rest. DrawLeafPart rewrites the buffer before
                // it draws, so what matters most here is the capacity: six vertices per leaf of
                // the level.
                WriteLeafVertices(static_cast<PDTVertex*>(data), leaves, count, 0.0f, 0.0f, 0.0f, 0.0f);
                buffer->Unlock();
            }
        }
        buffers.leafBuffers.push_back(std::move(buffer));
    }
}

void CSpeedTreeWrapper::WriteLeafVertices(PDTVertex* out, const SGeometry::SLeaf& set, uint32_t count, float amplitude,
                                          float speed, float t, float phi) const
{
    const bool lit = m_leafLighting && ms_leafLightValid && set.Normals;
    for (uint32_t i = 0; i < count; ++i)
    {
        const D3DXVECTOR3 sway = LeafSway(i, amplitude, speed, t, phi);
        const D3DXVECTOR3 centre(set.CenterCoords[i * 3] + sway.x, set.CenterCoords[i * 3 + 1] + sway.y,
                                 set.CenterCoords[i * 3 + 2] + sway.z);
        // An index past the end falls back to the last card, so the two offsets below stay inside
        // the card tables.
        const uint32_t card = std::min<uint32_t>(set.CardIndices[i], CSpeedTreeRT::kCardCount - 1);
        // A card has four corners with three coordinates and two texture values each. Card 2
        // therefore starts at float 24 of the corners and float 16 of the texture coordinates.
        const float* corners = set.CardCorners + card * 12;
        const float* texCoords = set.CardTexCoords + card * 8;
        uint32_t color = ToARGB(set.Colors[i]);
        if (lit)
            color = LightLeafColor(color, set.Normals + i * 3);
        for (uint32_t v = 0; v < kLeafVertices; ++v)
        {
            const int corner = kLeafCorners[v];
            // Leaf i owns the vertices from i * 6 to i * 6 + 5, so leaf 5 fills 30 to 35. Both
            // triangles use corners 0 and 2, the diagonal of the card.
            PDTVertex& vertex = out[i * kLeafVertices + v];
            vertex.position =
                centre + D3DXVECTOR3(corners[corner * 3], corners[corner * 3 + 1], corners[corner * 3 + 2]);
            vertex.diffuse = color;
            vertex.texCoord = D3DXVECTOR2(texCoords[corner * 2], texCoords[corner * 2 + 1]);
        }
    }
}

CSpeedTreeWrapper* CSpeedTreeWrapper::NewInstance()
{
    // Only a loaded main tree makes instances, so ownership is never more than one level deep.
    if (m_isInstance || !m_speedTree)
        return nullptr;
    auto instance = std::make_unique<CSpeedTreeWrapper>();
    instance->m_isInstance = true;
    instance->m_speedTree = m_speedTree->MakeInstance();
    if (!instance->m_speedTree)
    {
        TraceError("SpeedTreeRT Error: %s", CSpeedTreeRT::GetCurrentError());
        return nullptr;
    }
    instance->m_branchMaterial = m_branchMaterial;
    instance->m_frondMaterial = m_frondMaterial;
    instance->m_leafMaterial = m_leafMaterial;
    instance->m_branchImage.SetImage(m_branchImage.GetImage());
    instance->m_compositeImage.SetImage(m_compositeImage.GetImage());
    if (!m_shadowImage.IsEmpty())
        instance->m_shadowImage.SetImage(m_shadowImage.GetImage());
    // From here on the textures, geometry record and buffers are shared, not copied. A new
    // instance costs little, but whatever one tree writes into the record or a leaf buffer is seen
    // by its siblings.
    instance->m_textures = m_textures;
    instance->m_geometry = m_geometry;
    instance->m_buffers = m_buffers;
    instance->m_leafLighting = m_leafLighting;
    std::copy(std::begin(m_position), std::end(m_position), instance->m_position);
    std::copy(std::begin(m_box), std::end(m_box), instance->m_box);
    instance->m_parent = this;
    m_instances.push_back(std::move(instance));
    // The main tree keeps ownership. Growth of the vector moves the unique_ptrs and not the trees,
    // so pointers handed out earlier stay good until RemoveInstance or the end of the main tree.
    return m_instances.back().get();
}

void CSpeedTreeWrapper::RemoveInstance(CSpeedTreeWrapper* instance)
{
    const auto it = std::find_if(m_instances.begin(), m_instances.end(),
                                 [instance](const auto& owned) { return owned.get() == instance; });
    // A pointer that this tree does not own is ignored. Erasing frees the instance and keeps the
    // order of the others.
    if (it != m_instances.end())
        m_instances.erase(it);
}

const std::unique_ptr<CSpeedTreeWrapper>* CSpeedTreeWrapper::GetInstanceArray(uint32_t& count) const
{
    count = static_cast<uint32_t>(m_instances.size());
    // Adding or removing an instance can move the array, so it should be fetched again after such
    // a change and not kept.
    return m_instances.empty() ? nullptr : m_instances.data();
}

void CSpeedTreeWrapper::SetPosition(float x, float y, float z)
{
    m_position[0] = x;
    m_position[1] = y;
    m_position[2] = z;
    // The position is held in three places that must agree: m_position for the matrices and the
    // wind phase, the runtime for its own distance-based choices, and the base class.
    if (m_speedTree)
        m_speedTree->SetTreePosition(x, y, z);
    CGraphicObjectInstance::SetPosition(x, y, z);
}

void CSpeedTreeWrapper::UpdateBoundBox()
{
    // Only the extents of the box are used. It is centred on the tree's origin in x and y and
    // stands on it in z: x from -200 to 300 becomes -250 to 250.
    const float halfX = (m_box[3] - m_box[0]) * 0.5f;
    const float halfY = (m_box[4] - m_box[1]) * 0.5f;
    const float height = m_box[5] - m_box[2];
    for (int i = 0; i < 8; ++i)
    {
        // Bits 0, 1 and 2 of i choose the side in x, y and z. Corner 5, binary 101, is (halfX,
        // -halfY, height).
        const D3DXVECTOR3 local((i & 1) ? halfX : -halfX, (i & 2) ? halfY : -halfY, (i & 4) ? height : 0.0f);
        D3DXVECTOR3 corner;
        D3DXVec3TransformCoord(&corner, &local, &m_worldMatrix);
        m_boxCorners[i] = D3DXVECTOR4(corner.x, corner.y, corner.z, 1.0f);
        // The first corner starts both limits, so no stale or artificial value takes part in the
        // comparisons.
        if (i == 0)
            m_worldBoxMin = m_worldBoxMax = corner;
        m_worldBoxMin = D3DXVECTOR3(std::min(m_worldBoxMin.x, corner.x), std::min(m_worldBoxMin.y, corner.y),
                                    std::min(m_worldBoxMin.z, corner.z));
        m_worldBoxMax = D3DXVECTOR3(std::max(m_worldBoxMax.x, corner.x), std::max(m_worldBoxMax.y, corner.y),
                                    std::max(m_worldBoxMax.z, corner.z));
    }
}

void CSpeedTreeWrapper::GetBoundingSphere(D3DXVECTOR3& center, float& radius)
{
    const float dx = m_box[3] - m_box[0], dy = m_box[4] - m_box[1], dz = m_box[5] - m_box[2];
    // The position is at the foot, so the centre moves up by half the height.
    center = D3DXVECTOR3(m_position[0], m_position[1], m_position[2] + dz * 0.5f);
    // A tenth less than half the diagonal, so the corners of the box stick out of the sphere. A
    // box of 300 by 400 by 1200 has a diagonal of 1300 and gets a radius of 585.
    radius = 0.9f * 0.5f * std::sqrt(dx * dx + dy * dy + dz * dz);
}

void CSpeedTreeWrapper::OnUpdateCollisionData(const std::vector<SCollisionShapeRecord>* /*records*/)
{
    if (!m_speedTree)
        return;
    D3DXMATRIX matrix;
    // Just the translation, without the wind shear, so collision shapes stand still while the tree
    // sways.
    D3DXMatrixTranslation(&matrix, m_position[0], m_position[1], m_position[2]);
    for (uint32_t i = 0; i < m_speedTree->GetCollisionObjectCount(); ++i)
    {
        int32_t type = 0;
        SCollisionShapeRecord record;
        if (!m_speedTree->GetCollisionObject(i, type, record.position, record.dimensions))
            continue;
        // Of the runtime's shapes only types 0 and 1 are taken over; the others add no collision.
        if (type == 0)
            record.type = COLLISION_SHAPE_SPHERE;
        else if (type == 1)
            record.type = COLLISION_SHAPE_CYLINDER;
        else
            continue;
        AddCollision(record, matrix);
    }
}

uint32_t CSpeedTreeWrapper::GetBranchVertexCount() const
{
    return m_buffers ? m_buffers->branchVertexCount : 0;
}
uint32_t CSpeedTreeWrapper::GetFrondVertexCount() const
{
    return m_buffers ? m_buffers->frondVertexCount : 0;
}

const CGraphicVertexBuffer* CSpeedTreeWrapper::GetLeafBuffer(uint32_t level) const
{
    // Null stands for a tree without buffers and for a level beyond the last one. A level without
    // leaves gives null too, through its empty entry.
    if (!m_buffers || level >= m_buffers->leafBuffers.size())
        return nullptr;
    return m_buffers->leafBuffers[level].get();
}

void CSpeedTreeWrapper::SetTreeMatrix(float partScale) const
{
    ms_partScale = partScale;
    D3DXMATRIX matrix;
    // The clock is read anew for each part, so the shear follows real time and not the runtime's
    // SetTime.
    BuildTreeMatrix(m_position, partScale, ms_windLevel, platform::MillisecondClock(), matrix);
    States().SetTransform(D3DTS_WORLD, &matrix);
    const float position[4] = {m_position[0], m_position[1], m_position[2], 0.0f};
    States().SetVertexShaderConstant(52, position, 1);
}

void CSpeedTreeWrapper::BindBranchState() const
{
    BindImage(0, m_branchImage);
    BindImage(1, m_shadowImage);
    if (!m_buffers)
        return;
    // Instances share these buffers with their main tree, so binding the main tree once serves
    // them all.
    States().SetStreamSource(0, m_buffers->branchVertices.GetD3DVertexBuffer(), sizeof(SBranchVertex));
    States().SetIndices(m_buffers->branchIndices.GetD3DIndexBuffer(), 0);
}

void CSpeedTreeWrapper::BindFrondState() const
{
    BindImage(0, m_compositeImage);
    BindImage(1, m_shadowImage);
    // No index buffer is bound here, because it depends on the level that DrawFrondPart finds for
    // the single tree.
    if (m_buffers)
        States().SetStreamSource(0, m_buffers->frondVertices.GetD3DVertexBuffer(), sizeof(SBranchVertex));
}

void CSpeedTreeWrapper::BindLeafState() const
{
    BindImage(0, m_compositeImage);
    // Clears the self-shadow image that the branch or frond bind left on stage 1. The vertex
    // stream is missing here on purpose: DrawLeafPart picks it by level.
    States().SetTexture(1, nullptr);
}

void CSpeedTreeWrapper::DrawBranchPart()
{
    if (!m_speedTree || !m_buffers)
        return;
    // Refreshes the shared record for this tree; without it the level and alpha value of the
    // sibling drawn before would be used.
    m_speedTree->GetGeometry(*m_geometry, SpeedTree_BranchGeometry);
    const SGeometry::SIndexed& branches = m_geometry->Branches;
    // The matrix is set even without an alpha-test value, so that no tree is drawn at the
    // position of the one before it.
    SetTreeMatrix(kBranchPartScale);
    if (branches.AlphaTestValue > 0.0f)
        States().SetRenderState(D3DRS_ALPHAREF, static_cast<uint32_t>(branches.AlphaTestValue));
    const int32_t level = branches.DiscreteLodLevel;
    // A negative level means that no branches are to be drawn at this distance. The size check
    // also covers trees for which BuildBranchBuffers stopped early.
    if (level < 0 || static_cast<uint32_t>(level) >= m_buffers->branchStripLengths.size() ||
        !m_buffers->branchIndices.GetD3DIndexBuffer())
        return;
    const uint32_t length = m_buffers->branchStripLengths[level];
    if (length <= 2)
        return;
    // A strip of n indices makes n - 2 triangles, so 10 indices give 8; the check above keeps this
    // unsigned subtraction from wrapping.
    States().DrawIndexedPrimitive(D3DPT_TRIANGLESTRIP, 0, m_buffers->branchVertexCount, 0, length - 2);
    AddFaceCount(length - 2);
}

void CSpeedTreeWrapper::DrawFrondPart()
{
    if (!m_speedTree || !m_buffers)
        return;
    m_speedTree->GetGeometry(*m_geometry, SpeedTree_FrondGeometry);
    const SGeometry::SIndexed& fronds = m_geometry->Fronds;
    SetTreeMatrix(kFrondPartScale);
    if (fronds.AlphaTestValue > 0.0f)
        States().SetRenderState(D3DRS_ALPHAREF, static_cast<uint32_t>(fronds.AlphaTestValue));
    const int32_t level = fronds.DiscreteLodLevel;
    if (level < 0 || static_cast<uint32_t>(level) >= m_buffers->frondIndexBuffers.size())
        return;
    const CGraphicIndexBuffer* indices = m_buffers->frondIndexBuffers[level].get();
    const uint32_t count = m_buffers->frondIndexCounts[level];
    // Covers an empty level as well as an index buffer that could not be created.
    if (!indices || !indices->GetD3DIndexBuffer() || count <= 2)
        return;
    States().SetIndices(indices->GetD3DIndexBuffer(), 0);
    States().DrawIndexedPrimitive(D3DPT_TRIANGLESTRIP, 0, m_buffers->frondVertexCount, 0, count - 2);
    AddFaceCount(count - 2);
}

void CSpeedTreeWrapper::DrawLeafPart()
{
    if (!m_speedTree || !m_buffers)
        return;
    m_speedTree->GetGeometry(*m_geometry, SpeedTree_LeafGeometry);
    SetTreeMatrix(kLeafPartScale);
    float amplitude = 0.0f, speed = 0.0f, t = 0.0f, phi = 0.0f;
    // Outside levels 1 to 3 the amplitude stays 0 and the leaves are written at rest.
    if (ms_windLevel >= 1 && ms_windLevel <= 3)
    {
        const SWindTable& wind = kWind[ms_windLevel];
        amplitude = wind.leafAmplitude;
        speed = wind.leafSpeed;
        t = WindTime(platform::MillisecondClock(), wind.speed);
        phi = WindPhase(m_position);
    }
    // The runtime can have two leaf sets active at once while it changes from one level of detail
    // to the next. Each set is drawn from the buffer of its own level.
    for (const SGeometry::SLeaf* set : {&m_geometry->Leaves0, &m_geometry->Leaves1})
    {
        const int32_t level = set->DiscreteLodLevel;
        if (!set->IsActive || level < 0 || static_cast<uint32_t>(level) >= set->NumLodLevels ||
            static_cast<uint32_t>(level) >= m_buffers->leafBuffers.size())
            continue;
        CGraphicVertexBuffer* buffer = m_buffers->leafBuffers[level].get();
        const uint32_t count = set->LeafCounts[level];
        void* data = nullptr;
        // The buffers were sized from the counts at load time, so a larger count is skipped and
        // not written past the end. Siblings refill the same buffer within a frame; the discard
        // lock lets the driver supply fresh memory while an earlier draw still uses the old
        // contents.
        if (!buffer || count == 0 || count * kLeafVertices > buffer->GetVertexCount() ||
            FAILED(buffer->GetD3DVertexBuffer()->Lock(0, 0, &data, D3DLOCK_DISCARD | D3DLOCK_NOSYSLOCK)))
            continue;
        WriteLeafVertices(static_cast<PDTVertex*>(data), *set, count, amplitude, speed, t, phi);
        buffer->Unlock();
        States().SetStreamSource(0, buffer->GetD3DVertexBuffer(), sizeof(PDTVertex));
        // The blocker pass uses the fixed reference 16, the same value RenderWithStates sets for
        // that pass, in place of the tree's own.
        States().SetRenderState(D3DRS_ALPHAREF, m_blockerPass ? 16u : static_cast<uint32_t>(set->AlphaTestValue));
        States().DrawPrimitive(D3DPT_TRIANGLELIST, 0, count * 2);
        AddFaceCount(count * 2);
    }
}

void CSpeedTreeWrapper::DrawBillboardPart()
{
    if (!m_speedTree || !m_geometry)
        return;
    m_speedTree->GetGeometry(*m_geometry, SpeedTree_BillboardGeometry);
    BindImage(0, m_compositeImage);
    SetTreeMatrix(kBillboardPartScale);
    // As with the leaves, two boards may be active together. An inactive one is skipped, so a tree
    // near enough for full geometry draws none.
    for (const SGeometry::SBillboard* board : {&m_geometry->Billboard0, &m_geometry->Billboard1})
    {
        if (!board->IsActive)
            continue;
        // Four corners straight from local memory need no vertex buffer; as a fan they make two
        // triangles.
        PDTVertex vertices[4];
        for (int i = 0; i < 4; ++i)
        {
            vertices[i].position =
                D3DXVECTOR3(board->Coords[i * 3], board->Coords[i * 3 + 1], board->Coords[i * 3 + 2]);
            vertices[i].diffuse = 0x00FFFFFF;
            vertices[i].texCoord = D3DXVECTOR2(board->TexCoords[i * 2], board->TexCoords[i * 2 + 1]);
        }
        States().SetRenderState(D3DRS_ALPHAREF, static_cast<uint32_t>(board->AlphaTestValue));
        States().DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, vertices, sizeof(PDTVertex));
        AddFaceCount(2);
    }
}

void CSpeedTreeWrapper::OnRender()
{
    RenderWithStates(false);
}

void CSpeedTreeWrapper::OnRenderPCBlocker()
{
    RenderWithStates(true);
}

void CSpeedTreeWrapper::RenderWithStates(bool blocker)
{
    if (!m_speedTree || !m_buffers)
        return;
    using TRenderStates = std::initializer_list<CSavedPassStates::SRenderState>;
    using TStageStates = std::initializer_list<CSavedPassStates::SStageState>;
    CStateManager& states = States();
    {
        // The optional lets one object be built from either of two lists and still live to the end
        // of this block. The normal pass combines colour on stage 1, the blocker pass alpha, with
        // blending switched on.
        std::optional<CSavedPassStates> saved;
        if (blocker)
            saved.emplace(TRenderStates{{D3DRS_LIGHTING, 0},
                                        {D3DRS_COLORVERTEX, 1},
                                        {D3DRS_ALPHABLENDENABLE, 1},
                                        {D3DRS_ALPHATESTENABLE, 1},
                                        {D3DRS_ALPHAFUNC, D3DCMP_GREATER},
                                        {D3DRS_CULLMODE, D3DCULL_CW},
                                        {D3DRS_FOGENABLE, 0},
                                        {D3DRS_ALPHAREF, 16}},
                          TStageStates{{0, D3DTSS_COLOROP, D3DTOP_MODULATE},
                                       {0, D3DTSS_COLORARG1, D3DTA_TEXTURE},
                                       {0, D3DTSS_COLORARG2, D3DTA_DIFFUSE},
                                       {0, D3DTSS_ALPHAOP, D3DTOP_MODULATE},
                                       {0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
                                       {0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE},
                                       {1, D3DTSS_ALPHAOP, D3DTOP_MODULATE},
                                       {1, D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
                                       {1, D3DTSS_ALPHAARG2, D3DTA_CURRENT}});
        else
            saved.emplace(TRenderStates{{D3DRS_LIGHTING, 0},
                                        {D3DRS_COLORVERTEX, 1},
                                        {D3DRS_ALPHATESTENABLE, 1},
                                        {D3DRS_ALPHAFUNC, D3DCMP_GREATER},
                                        {D3DRS_CULLMODE, D3DCULL_CW},
                                        {D3DRS_FOGENABLE, 0}},
                          TStageStates{{0, D3DTSS_COLOROP, D3DTOP_MODULATE},
                                       {0, D3DTSS_COLORARG1, D3DTA_TEXTURE},
                                       {0, D3DTSS_COLORARG2, D3DTA_DIFFUSE},
                                       {0, D3DTSS_ALPHAOP, D3DTOP_MODULATE},
                                       {0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
                                       {0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE},
                                       {1, D3DTSS_COLOROP, D3DTOP_MODULATE},
                                       {1, D3DTSS_COLORARG1, D3DTA_TEXTURE},
                                       {1, D3DTSS_COLORARG2, D3DTA_CURRENT}});
        states.SaveSamplerState(1, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
        states.SaveSamplerState(1, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
        states.SetVertexShader(nullptr);
        // Read by DrawLeafPart for its alpha reference, and cleared right after drawing so that a
        // later forest draw uses the tree's own value.
        m_blockerPass = blocker;
        DrawAllParts(blocker);
        m_blockerPass = false;
        states.RestoreSamplerState(1, D3DSAMP_ADDRESSU);
        states.RestoreSamplerState(1, D3DSAMP_ADDRESSV);
    }
    // Stands outside the block, so it is applied after saved has been destroyed and is left set
    // for the caller.
    if (blocker)
        states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
}

void CSpeedTreeWrapper::DrawAllParts(bool blocker)
{
    CStateManager& states = States();
    states.SetFVF(kBranchFVF);
    // The caller has already checked m_buffers, which is used here without a test of its own.
    if (!blocker || m_buffers->branchVertexCount > 0)
    {
        BindBranchState();
        DrawBranchPart();
    }
    if (!m_compositeImage.IsEmpty())
    {
        BindImage(0, m_compositeImage);
        // Fronds and leaves are thin cards that should show from both sides. The blocker pass
        // keeps the culling that RenderWithStates chose.
        if (!blocker)
            states.SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    }
    BindFrondState();
    DrawFrondPart();
    // Leaf vertices have another layout than the one branches and fronds share, so the format has
    // to change before the leaf draw.
    states.SetFVF(kLeafFVF);
    BindLeafState();
    DrawLeafPart();
    states.SetFVF(kLeafFVF);
    states.SetRenderState(D3DRS_LIGHTING, 0);
    states.SetRenderState(D3DRS_COLORVERTEX, 0);
    // Last, because it binds its own image and draws from local memory, so no later part depends
    // on the bindings it leaves.
    DrawBillboardPart();
}
