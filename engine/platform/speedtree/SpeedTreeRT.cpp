/*
 * Keeps one tree's parsed file and its generated model, and hands out pointers into that model as
 * drawable geometry. The order is load, Compute, then fetch: loading fills m_file and clears
 * m_model, Compute builds m_model from it, and geometry fetched before that is empty. MakeInstance
 * shares both pointers, so several trees can draw from one model while keeping their own position,
 * wind and detail level. Camera, lights, texture flip, billboard drop and error text form one
 * state for all trees; Compute takes in the flip and light 0, while camera and billboard drop are
 * read at fetch time.
 */
#include "platform/speedtree/SpeedTreeRT.h"

#include "platform/file/WholeFile.h"
#include "platform/speedtree/TreeFile.h"
#include "platform/speedtree/TreeModel.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace
{
struct SLibraryState
{
    // Holds the last failure. A later success does not clear it, so read it only after a call has
    // returned false or null.
    std::string error;
    bool textureFlip = false;
    bool dropToBillboard = false;
    int32_t windMatrices = 0;
    float time = 0.0f;
    float cameraPosition[3] = {0.0f, 0.0f, 0.0f};
    float cameraDirection[3] = {0.0f, 1.0f, 0.0f};
    STreeLight lights[CSpeedTreeRT::kMaxLights];
};

SLibraryState& Library()
{
    static SLibraryState state;
    return state;
}

void SetError(const std::string& text)
{
    Library().error = text;
}

// Relative names inside the working folder only: no root, no drive, no "..".
bool IsSafeRelativePath(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'))
        return false;
    size_t start = 0;
    while (start <= name.size())
    {
        // Splits at both kinds of slash and compares whole parts, so a/../b is refused at its
        // second part while a..b passes. A trailing slash gives one last empty part, which is
        // allowed.
        const size_t end = name.find_first_of("/\\", start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..")
            return false;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return true;
}

// Unit camera axes: right and up across the view direction (z is up in the world).
void CameraAxes(float right[3], float up[3])
{
    const float* d = Library().cameraDirection;
    float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    const float dir[3] = {length > 0.0f ? d[0] / length : 0.0f, length > 0.0f ? d[1] / length : 1.0f,
                          length > 0.0f ? d[2] / length : 0.0f};
    // The view direction crossed with world up, so right stays level however the camera is
    // pitched. Looking along (0, 1, 0) gives right (1, 0, 0) and up (0, 0, 1).
    right[0] = dir[1];
    right[1] = -dir[0];
    right[2] = 0.0f;
    length = std::sqrt(right[0] * right[0] + right[1] * right[1]);
    // Looking almost straight up or down leaves no level part to normalise, so world x stands in.
    // For (0, 0, -1) up then becomes (0, 1, 0).
    if (length < 1e-4f)
    {
        right[0] = 1.0f, right[1] = 0.0f;
        length = 1.0f;
    }
    right[0] /= length, right[1] /= length;
    // Right crossed with the view direction. Both are unit length and perpendicular, or nearly so
    // in the fallback case, so the result is not normalised again.
    up[0] = right[1] * dir[2] - right[2] * dir[1];
    up[1] = right[2] * dir[0] - right[0] * dir[2];
    up[2] = right[0] * dir[1] - right[1] * dir[0];
}
} // namespace

CSpeedTreeRT::CSpeedTreeRT() = default;
CSpeedTreeRT::~CSpeedTreeRT() = default;

const char* CSpeedTreeRT::GetCurrentError()
{
    // Points into the shared string, so copy the text if it is needed past the next failure.
    return Library().error.c_str();
}
void CSpeedTreeRT::SetTextureFlip(bool flip)
{
    Library().textureFlip = flip;
}
void CSpeedTreeRT::SetDropToBillboard(bool drop)
{
    Library().dropToBillboard = drop;
}
void CSpeedTreeRT::SetNumWindMatrices(int32_t count)
{
    Library().windMatrices = std::max(0, count);
}
int32_t CSpeedTreeRT::GetNumWindMatrices()
{
    return Library().windMatrices;
}
void CSpeedTreeRT::SetTime(float seconds)
{
    Library().time = seconds;
}
float CSpeedTreeRT::GetTime()
{
    return Library().time;
}

void CSpeedTreeRT::SetCamera(const float position[3], const float direction[3])
{
    std::copy(position, position + 3, Library().cameraPosition);
    std::copy(direction, direction + 3, Library().cameraDirection);
}

void CSpeedTreeRT::SetLightAttributes(uint32_t light, const float attributes[16])
{
    if (light < kMaxLights)
        std::copy(attributes, attributes + 16, Library().lights[light].attributes);
}

void CSpeedTreeRT::SetLightState(uint32_t light, bool on)
{
    if (light < kMaxLights)
        Library().lights[light].on = on;
}

bool CSpeedTreeRT::GetLightState(uint32_t light)
{
    return light < kMaxLights && Library().lights[light].on;
}

bool CSpeedTreeRT::LoadTree(const uint8_t* data, uint32_t size)
{
    // Parses into a fresh object, so a refused file leaves this tree's earlier file and model
    // untouched.
    auto file = std::make_shared<STreeFile>();
    std::string error;
    if (!ReadTreeFile(data, size, *file, error))
    {
        SetError(error);
        return false;
    }
    m_file = std::move(file);
    // The old model was generated from the file just replaced. Instances made earlier hold their
    // own references and go on drawing it.
    m_model.reset();
    return true;
}

bool CSpeedTreeRT::LoadTree(const char* fileName)
{
    const std::string name = fileName ? fileName : "";
    if (!IsSafeRelativePath(name))
    {
        SetError("refused tree file name " + name);
        return false;
    }
    const platform::WholeFile file = platform::WholeFile::Read(name);
    if (!file.IsRead())
    {
        SetError(file.IsMissing() ? "cannot open " + name : "cannot open " + name + ": it " + file.Reason());
        return false;
    }
    const std::string& bytes = file.Bytes();
    // The parser takes a 32-bit size, and this cap keeps the cast below from cutting the length
    // short.
    if (bytes.size() > 0x7FFFFFFFu)
    {
        SetError("tree file too large");
        return false;
    }
    // The bytes need to last only for this call, because the parser copies what it keeps.
    return LoadTree(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
}

bool CSpeedTreeRT::SetBranchWindMethod(EWindMethod method)
{
    return method == kWindNone;
}
bool CSpeedTreeRT::SetFrondWindMethod(EWindMethod method)
{
    return method == kWindNone;
}
bool CSpeedTreeRT::SetLeafWindMethod(EWindMethod method)
{
    return method == kWindNone;
}

void CSpeedTreeRT::SetTreeSize(float size, float variance)
{
    m_size = size;
    m_sizeVariance = variance;
}

bool CSpeedTreeRT::Compute(const float* transform, uint32_t seed, bool /*compositeStrips*/)
{
    if (!m_file)
    {
        SetError("no tree loaded");
        return false;
    }
    // Size, lighting methods, texture flip and light 0 are gathered here, so changing them later
    // does not show in the geometry until the next Compute.
    STreeBuildSettings settings;
    settings.seed = seed;
    settings.size = m_size;
    settings.variance = m_sizeVariance;
    settings.transform = transform;
    settings.branchesLit = m_branchLighting == kLightLibrary;
    settings.frondsLit = m_frondLighting == kLightLibrary;
    settings.leavesLit = m_leafLighting == kLightLibrary;
    settings.textureFlip = Library().textureFlip;
    settings.light = Library().lights[0];
    m_model = BuildTreeModel(*m_file, settings);
    return true;
}

std::unique_ptr<CSpeedTreeRT> CSpeedTreeRT::MakeInstance() const
{
    if (!m_model)
    {
        SetError("cannot make an instance of a tree that is not computed");
        return nullptr;
    }
    auto instance = std::make_unique<CSpeedTreeRT>();
    // Both pointers are shared, so no geometry is duplicated. Requested size, position and wind
    // strength are not carried over; the instance starts with the defaults, which matters if
    // Compute is later called on it.
    instance->m_file = m_file;
    instance->m_model = m_model;
    instance->m_branchLighting = m_branchLighting;
    instance->m_frondLighting = m_frondLighting;
    instance->m_leafLighting = m_leafLighting;
    instance->m_leafRockingGroups = m_leafRockingGroups;
    instance->m_leafRocking = m_leafRocking;
    instance->m_lod = m_lod;
    return instance;
}

void CSpeedTreeRT::SetTreePosition(float x, float y, float z)
{
    m_position[0] = x;
    m_position[1] = y;
    m_position[2] = z;
}

void CSpeedTreeRT::SetWindStrength(float strength, float /*leaderStrength*/, float /*swayStrength*/)
{
    m_windStrength = strength;
}

void CSpeedTreeRT::SetLodLevel(float level)
{
    // NaN and infinities become full detail. Without this test a NaN would pass through clamp and
    // reach the integer cast in DiscreteLevel.
    m_lod = std::isfinite(level) ? std::clamp(level, 0.0f, 1.0f) : 1.0f;
}

bool CSpeedTreeRT::Dropped() const
{
    // True only at the very bottom of the clamped range. DiscreteLevel then gives -1 and
    // FillBillboards switches its boards on, so the model and the billboards are not shown
    // together.
    return m_lod <= 0.0f && Library().dropToBillboard;
}

int32_t CSpeedTreeRT::DiscreteLevel() const
{
    if (!m_model || Dropped())
        return -1;
    const int32_t levels = static_cast<int32_t>(m_model->lodLevels);
    // Cuts the detail range into equal bands, with level 0 the finest. With 4 levels, 1.0 gives 0,
    // 0.5 gives 2, and 0.0 gives 4, which the min brings back to 3, the last level.
    return std::min(levels - 1, static_cast<int32_t>((1.0f - m_lod) * static_cast<float>(levels)));
}

void CSpeedTreeRT::GetBoundingBox(float box[6]) const
{
    for (int i = 0; i < 6; ++i)
        box[i] = m_model ? m_model->bounds[i] : (m_file ? m_file->bounds[i] : 0.0f);
}

const float* CSpeedTreeRT::GetBranchMaterial() const
{
    return m_file ? m_file->materials[0] : nullptr;
}
const float* CSpeedTreeRT::GetFrondMaterial() const
{
    return m_file ? m_file->materials[1] : nullptr;
}
const float* CSpeedTreeRT::GetLeafMaterial() const
{
    return m_file ? m_file->materials[2] : nullptr;
}

void CSpeedTreeRT::GetTextures(STextures& textures) const
{
    textures = STextures{};
    if (!m_file)
        return;
    textures.BranchTextureFilename = m_file->branchTexture;
    textures.LeafTextureFilenames = m_file->leafTextures;
    textures.FrondTextureFilenames = m_file->frondTextures;
    textures.CompositeFilename = m_file->compositeTexture;
    textures.SelfShadowFilename = m_file->selfShadowTexture;
}

void CSpeedTreeRT::FillIndexed(SGeometry::SIndexed& part, bool branches) const
{
    part = SGeometry::SIndexed{};
    if (!m_model)
        return;
    const STreeModel::SIndexedPart& source = branches ? m_model->branches : m_model->fronds;
    // The arrays below are filled in even when this is -1, so callers must go by the level and not
    // by null pointers.
    part.DiscreteLodLevel = DiscreteLevel();
    part.NumLodLevels = static_cast<uint32_t>(source.strips.size());
    part.StripLengths = source.stripLengths.data();
    part.Strips = source.stripPointers.data();
    part.VertexCount = source.VertexCount();
    part.Coords = source.coords.data();
    part.Normals = source.normals.data();
    part.Colors = source.colors.data();
    part.TexCoords0 = source.texCoords0.data();
    part.TexCoords1 = source.texCoords1.data();
    part.AlphaTestValue = source.alphaTest;
}

void CSpeedTreeRT::FillLeaves(SGeometry& geometry)
{
    geometry.Leaves0 = SGeometry::SLeaf{};
    // One leaf set: the second exists for fading between levels, which this runtime does not do.
    geometry.Leaves1 = SGeometry::SLeaf{};
    if (!m_model)
        return;
    // Not const, because the corners are written into the shared model: a fetch by one instance
    // rewrites what the others point at. The values depend on the camera and the model's cards,
    // not on the instance, so they agree while the camera stays put.
    STreeModel::SLeaves& leaves = m_model->leaves;
    float right[3], up[3];
    CameraAxes(right, up);
    static constexpr float kCorners[4][2] = {{-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}};
    for (uint32_t card = 0; card < kCardCount; ++card)
    {
        // Turns the card in its own plane by its angle and scales it to half its size. With angle
        // 0 and size 2 the first corner is (-1, 1), that is, minus right plus up.
        const float c = std::cos(leaves.cardAngles[card]), s = std::sin(leaves.cardAngles[card]);
        const float half = leaves.cardSizes[card] * 0.5f;
        for (int corner = 0; corner < 4; ++corner)
        {
            const float x = (kCorners[corner][0] * c - kCorners[corner][1] * s) * half;
            const float y = (kCorners[corner][0] * s + kCorners[corner][1] * c) * half;
            for (int axis = 0; axis < 3; ++axis)
                leaves.cardCorners[(card * 4 + corner) * 3 + axis] = right[axis] * x + up[axis] * y;
        }
    }
    SGeometry::SLeaf& set = geometry.Leaves0;
    const int32_t level = DiscreteLevel();
    set.IsActive = level >= 0;
    set.DiscreteLodLevel = level;
    set.NumLodLevels = static_cast<uint32_t>(leaves.counts.size());
    set.LeafCounts = leaves.counts.data();
    set.AlphaTestValue = leaves.alphaTest;
    set.CenterCoords = leaves.centres.data();
    set.Colors = leaves.colors.data();
    set.Normals = leaves.normals.empty() ? nullptr : leaves.normals.data();
    set.CardIndices = leaves.cardIndices.data();
    set.CardCorners = leaves.cardCorners.data();
    set.CardTexCoords = leaves.cardTexCoords.data();
}

void CSpeedTreeRT::FillBillboards(SGeometry& geometry)
{
    geometry.Billboard0 = SGeometry::SBillboard{};
    geometry.Billboard1 = SGeometry::SBillboard{};
    if (!m_model || !Dropped())
        return;
    float right[3], up[3];
    CameraAxes(right, up);
    const float* b = m_model->bounds;
    // Half the wider of the box's two ground extents: a box 6 by 8 gives 4. The boards are centred
    // on the tree's origin, not on the box, and run from z 0 to the box's top.
    const float half = 0.5f * std::max(b[3] - b[0], b[4] - b[1]);
    const float top = b[5];
    // The second billboard stands across the first.
    const float across[3] = {-right[1], right[0], 0.0f};
    for (SGeometry::SBillboard* board : {&geometry.Billboard0, &geometry.Billboard1})
    {
        const float* axis = board == &geometry.Billboard0 ? right : across;
        // Goes round the board from the bottom edge to the top edge; the texture coordinates
        // copied below are matched to these corners by position.
        const float corners[12] = {-axis[0] * half, -axis[1] * half, 0.0f, axis[0] * half,  axis[1] * half,  0.0f,
                                   axis[0] * half,  axis[1] * half,  top,  -axis[0] * half, -axis[1] * half, top};
        std::copy(corners, corners + 12, board->Coords);
        std::copy(m_model->billboardTexCoords, m_model->billboardTexCoords + 8, board->TexCoords);
        board->IsActive = true;
        board->AlphaTestValue = m_model->billboardAlpha;
    }
}

void CSpeedTreeRT::GetGeometry(SGeometry& geometry, uint32_t parts)
{
    // Parts not asked for keep whatever the structure held before.
    if (parts & SpeedTree_BranchGeometry)
        FillIndexed(geometry.Branches, true);
    if (parts & SpeedTree_FrondGeometry)
        FillIndexed(geometry.Fronds, false);
    if (parts & SpeedTree_LeafGeometry)
        FillLeaves(geometry);
    if (parts & SpeedTree_BillboardGeometry)
        FillBillboards(geometry);
}

uint32_t CSpeedTreeRT::GetCollisionObjectCount() const
{
    return m_file ? static_cast<uint32_t>(m_file->collisions.size()) : 0;
}

bool CSpeedTreeRT::GetCollisionObject(uint32_t index, int32_t& type, float position[3], float dimensions[3]) const
{
    // Also covers a tree with no file, whose count is 0. The outputs are then left as they were.
    if (index >= GetCollisionObjectCount())
        return false;
    const STreeCollisionObject& object = m_file->collisions[index];
    // Collision shapes follow the size of the computed tree: with a model scale of 2, a radius of
    // 1.5 comes back as 3. Before Compute the file's own values are returned. Positions are
    // relative to the tree, as m_position is not added.
    const float scale = m_model ? m_model->scale : 1.0f;
    type = object.type;
    for (int i = 0; i < 3; ++i)
    {
        position[i] = object.position[i] * scale;
        dimensions[i] = object.dimensions[i] * scale;
    }
    return true;
}
