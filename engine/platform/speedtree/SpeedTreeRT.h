#pragma once

// The tree runtime: reads a tree file, generates its geometry (branch strips, frond strips,
// leaf cards, two billboards) for a seed, and keeps the library-wide camera, light, wind and
// time state the tree wrapper and the forest set. Nothing outside the bytes handed over is
// opened, except by LoadTree(fileName), which reads only relative paths without "..".
// Main thread only (the library-wide state is shared).
//
// Tree file ("LTRE"), all numbers little-endian, floats IEEE 754 single precision, strings a
// 16-bit length followed by that many bytes (at most 259, no zero byte):
//   char[4]  "LTRE"
//   u16      version, 1
//   u16      reserved
//   f32[6]   bounding box: min x, y, z, max x, y, z (z up, the trunk's foot at the origin)
//   f32[13]  branch, frond and leaf materials, one after the other: diffuse, ambient, specular
//            and emissive red, green, blue, then the shininess
//   string   branch texture; u8 n + n strings leaf textures; u8 m + m strings frond textures
//            (n, m at most 8); string composite texture; string self-shadow texture
//   generation parameters:
//   f32 trunk height (0 < h <= 100000), f32 trunk radius (> 0), u8 trunk segments (1..32),
//   u8 sides (3..32), u8 branch count (0..64), u8 branch segments (1..16), f32 branch length,
//   f32 branch radius (> 0 when there are branches), f32 branch start (0..1 of the trunk
//   height), f32 branch angle (degrees from the vertical, 0..180), u16 leaf count (0..4096),
//   f32 leaf size, f32 crown radius, f32 crown centre height, u8 frond count (0..64),
//   f32 frond length, f32 frond width, u8 level-of-detail count (1..8), u32 branch, frond and
//   leaf colours (ABGR), f32 branch, frond, leaf and billboard alpha-test values (0..255),
//   f32[4] leaf, frond and billboard rectangles in the composite texture (u0, v0, u1, v1;
//   v counts from the bottom row, and the texture flip turns it into the device's top-down v),
//   f32 branch texture length (> 0, trunk units per repeat), u8 leaf normals (0 or 1)
//   u8       collision object count (at most 16), then per object: u8 type (0 sphere,
//            1 cylinder, 2 box), f32[3] position, f32[3] dimensions (sphere: radius; cylinder:
//            radius, height; box: width, depth, height)
// Every float must be finite and every size within the stated range; nothing may follow the
// last collision object. A file that breaks a rule is refused with an error text.
//
// Generation: the trunk is a tapering tube along z; branches are thinner tubes leaving it
// between the branch start and the top; fronds are ribbons hanging outward from the crown;
// leaves are cards scattered in the crown sphere, each turned to face the camera when the
// geometry is fetched. Level of detail k of n keeps the first ceil(count x (n - k) / n)
// branches, fronds and leaves (the trunk always). Each branch and frond level is one triangle
// strip joined by repeated indices. The seed alone decides the random placement.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct STreeFile;
struct STreeModel;

// Geometry parts a fetch asks for.
enum ESpeedTreeGeometry : uint32_t
{
    SpeedTree_BranchGeometry = 1,
    SpeedTree_FrondGeometry = 2,
    SpeedTree_LeafGeometry = 4,
    SpeedTree_BillboardGeometry = 8,
    SpeedTree_AllGeometry = 15,
};

// The texture names of a tree file, as written there.
struct STextures
{
    std::string BranchTextureFilename;
    std::vector<std::string> LeafTextureFilenames;
    std::vector<std::string> FrondTextureFilenames;
    std::string CompositeFilename;
    std::string SelfShadowFilename;
};

// What a fetch gives. Arrays point into the tree's model (shared by a tree and its instances)
// and stay valid until the model's last tree is deleted; leaf corners and billboards are
// rewritten by the next fetch.
struct SGeometry
{
    // Branches or fronds: one vertex array and one strip per level of detail.
    struct SIndexed
    {
        int32_t DiscreteLodLevel = -1; // the level to draw now; -1 draws nothing
        uint32_t NumLodLevels = 0;
        const uint32_t* StripLengths = nullptr;  // per level; 0 for an empty level
        const uint16_t* const* Strips = nullptr; // per level
        uint32_t VertexCount = 0;
        const float* Coords = nullptr;     // 3 per vertex
        const float* Normals = nullptr;    // 3 per vertex
        const uint32_t* Colors = nullptr;  // ABGR per vertex
        const float* TexCoords0 = nullptr; // 2 per vertex: the part's own texture
        const float* TexCoords1 = nullptr; // 2 per vertex: the self-shadow texture
        float AlphaTestValue = 0.0f;
    };

    // One leaf set: level k draws the first LeafCounts[k] leaves.
    struct SLeaf
    {
        bool IsActive = false;
        int32_t DiscreteLodLevel = -1;
        uint32_t NumLodLevels = 0;
        const uint32_t* LeafCounts = nullptr; // per level
        float AlphaTestValue = 0.0f;
        const float* CenterCoords = nullptr;  // 3 per leaf
        const uint32_t* Colors = nullptr;     // ABGR per leaf
        const float* Normals = nullptr;       // 3 per leaf; null when the file has none
        const uint8_t* CardIndices = nullptr; // per leaf: its card
        const float* CardCorners = nullptr;   // per card: 4 corners x 3, offsets from the centre
        const float* CardTexCoords = nullptr; // per card: 4 corners x 2
    };

    struct SBillboard
    {
        bool IsActive = false;
        float AlphaTestValue = 0.0f;
        float Coords[12] = {};   // 4 corners x 3, tree space
        float TexCoords[8] = {}; // 4 corners x 2
    };

    SIndexed Branches;
    SIndexed Fronds;
    SLeaf Leaves0;
    SLeaf Leaves1;
    SBillboard Billboard0;
    SBillboard Billboard1;
};

class CSpeedTreeRT
{
public:
    // Lighting methods: the runtime lights the part's colours itself with light 0 when the
    // tree is computed (kLightLibrary), or hands out the material colours and the normals for
    // the caller to light (kLightCaller).
    enum ELightingMethod : int32_t
    {
        kLightCaller = 0,
        kLightLibrary = 1,
    };
    // Wind methods: the runtime moves no geometry itself; 2 (kWindNone) is the only method it
    // knows, the caller sways the trees with the strength and time kept here.
    enum EWindMethod : int32_t
    {
        kWindNone = 2,
    };

    static constexpr uint32_t kMaxLights = 8;
    static constexpr uint32_t kCardCount = 4;

    CSpeedTreeRT();
    ~CSpeedTreeRT();
    CSpeedTreeRT(const CSpeedTreeRT&) = delete;
    CSpeedTreeRT& operator=(const CSpeedTreeRT&) = delete;

    // Library-wide state.
    static const char* GetCurrentError();
    static void SetTextureFlip(bool flip);
    static void SetDropToBillboard(bool drop);
    static void SetNumWindMatrices(int32_t count);
    static int32_t GetNumWindMatrices();
    static void SetTime(float seconds);
    static float GetTime();
    // The camera turns the leaf cards and billboards; the direction need not be unit length.
    static void SetCamera(const float position[3], const float direction[3]);
    // Light: direction toward the light (3), diffuse (3), ambient (3), specular (3), type (0
    // directional), constant, linear and quadratic attenuation. Indexes from 8 up are refused.
    static void SetLightAttributes(uint32_t light, const float attributes[16]);
    static void SetLightState(uint32_t light, bool on);
    static bool GetLightState(uint32_t light);

    // Loading: false with the error text set when the data is not a valid tree file.
    bool LoadTree(const uint8_t* data, uint32_t size);
    bool LoadTree(const char* fileName);

    // Settings applied by the next Compute.
    void SetBranchLightingMethod(ELightingMethod method) { m_branchLighting = method; }
    void SetFrondLightingMethod(ELightingMethod method) { m_frondLighting = method; }
    void SetLeafLightingMethod(ELightingMethod method) { m_leafLighting = method; }
    ELightingMethod GetLeafLightingMethod() const { return m_leafLighting; }
    // False (and nothing stored) for a method the runtime does not know.
    bool SetBranchWindMethod(EWindMethod method);
    bool SetFrondWindMethod(EWindMethod method);
    bool SetLeafWindMethod(EWindMethod method);
    void SetNumLeafRockingGroups(int32_t groups) { m_leafRockingGroups = groups; }
    void SetLeafRockingState(bool on) { m_leafRocking = on; }
    // Overall height and its random spread; negative values keep the file's height.
    void SetTreeSize(float size, float variance);

    // Generates the geometry. The matrix (16 floats, row-vector order) may be null; strips are
    // always composite (one per level).
    bool Compute(const float* transform, uint32_t seed, bool compositeStrips);
    bool IsComputed() const { return m_model != nullptr; }

    // A tree sharing this computed tree's model, with its own position and wind; null (error
    // text set) when this tree is not computed.
    std::unique_ptr<CSpeedTreeRT> MakeInstance() const;

    void SetTreePosition(float x, float y, float z);
    const float* GetTreePosition() const { return m_position; }
    void SetWindStrength(float strength, float leaderStrength, float swayStrength);
    float GetWindStrength() const { return m_windStrength; }

    // 1 full detail .. 0 lowest; at 0 with drop-to-billboard on, only the billboards show.
    void SetLodLevel(float level);
    void GetBoundingBox(float box[6]) const;
    // 13 floats as in the file; null before loading.
    const float* GetBranchMaterial() const;
    const float* GetFrondMaterial() const;
    const float* GetLeafMaterial() const;
    void GetTextures(STextures& textures) const;
    void GetGeometry(SGeometry& geometry, uint32_t parts = SpeedTree_AllGeometry);

    uint32_t GetCollisionObjectCount() const;
    // Type 0 sphere, 1 cylinder, 2 box; false for an index out of range.
    bool GetCollisionObject(uint32_t index, int32_t& type, float position[3], float dimensions[3]) const;

private:
    void FillIndexed(SGeometry::SIndexed& part, bool branches) const;
    void FillLeaves(SGeometry& geometry);
    void FillBillboards(SGeometry& geometry);
    int32_t DiscreteLevel() const;
    bool Dropped() const;

    std::shared_ptr<const STreeFile> m_file;
    std::shared_ptr<STreeModel> m_model;
    ELightingMethod m_branchLighting = kLightLibrary;
    ELightingMethod m_frondLighting = kLightLibrary;
    ELightingMethod m_leafLighting = kLightLibrary;
    int32_t m_leafRockingGroups = 1;
    bool m_leafRocking = false;
    float m_size = -1.0f;
    float m_sizeVariance = -1.0f;
    float m_lod = 1.0f;
    float m_position[3] = {0.0f, 0.0f, 0.0f};
    float m_windStrength = 0.0f;
};
