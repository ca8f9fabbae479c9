#pragma once

#include "graphics/GraphicImageInstance.h"
#include "graphics/GraphicIndexBuffer.h"
#include "graphics/GraphicObjectInstance.h"
#include "graphics/GraphicVertexBuffer.h"
#include "platform/speedtree/SpeedTreeRT.h"
#include "world/TreeMaterial.h"

#include <cstdint>
#include <memory>
#include <vector>

// One tree as a scene object: the main tree, loaded once per tree file, which owns the device
// buffers built from the tree runtime's geometry, or a light instance of it placed in the
// world, which shares the main tree's buffers, geometry and texture names and draws them at its
// own position. The forest owns the main trees; a main tree owns its instances. Main thread
// only: the wind, leaf light and part-scale values below are shared by every tree.
class CSpeedTreeWrapper : public CGraphicObjectInstance
{
public:
    static constexpr uint32_t kType = 0x8AC9F7A6;
    // Vertex formats: branches and fronds (position, colour, two texture pairs; 32 bytes),
    // leaves and billboards (position, colour, one texture pair; 24 bytes).
    static constexpr uint32_t kBranchFVF = D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX2;
    static constexpr uint32_t kLeafFVF = D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1;
    static constexpr float kBranchPartScale = 0.0f;
    static constexpr float kFrondPartScale = 0.7f;
    static constexpr float kLeafPartScale = 0.7f;
    static constexpr float kBillboardPartScale = 0.4f;

    struct SBranchVertex
    {
        float position[3];
        uint32_t color; // ARGB
        float texCoords[2];
        float shadowCoords[2];
    };

    CSpeedTreeWrapper();
    ~CSpeedTreeWrapper() override;

    // The settings the tree code reads on every draw: "WIND_LEVEL" (0 none, 1..3 the wind
    // tables, above 3 as 3 for leaning without leaf sway) and "TREE_LIGHT" (1 or more: the
    // trees light their leaves themselves).
    static void SetWindLevel(int32_t level) { ms_windLevel = level; }
    static int32_t GetWindLevel() { return ms_windLevel; }
    static void SetTreeLight(int32_t level) { ms_treeLight = level; }
    static int32_t GetTreeLight() { return ms_treeLight; }
    // The environment's leaf light (the forest sets them): the unit vector toward the light
    // and whether it is valid, and the red, green and blue colour factors.
    static void SetLeafLight(const float vector[3], bool valid);
    static bool IsLeafLightValid() { return ms_leafLightValid; }
    static const float* GetLeafLight() { return ms_leafLight; }
    static void SetColorFactors(const float factors[3]);
    static const float* GetColorFactors() { return ms_colorFactors; }
    static int32_t GetLiveCount() { return ms_liveCount; }

    // Library colour (ABGR) to the device's ARGB.
    static uint32_t ToARGB(uint32_t abgr);
    // The program's own leaf lighting of an ARGB colour with the leaf's normal.
    static uint32_t LightLeafColor(uint32_t argb, const float normal[3]);
    // The world matrix of a tree part at the given clock.
    static void BuildTreeMatrix(const float position[3], float partScale, int32_t windLevel, uint32_t milliseconds,
                                D3DXMATRIX& out);
    // How far leaf number `leaf` moves at sway amplitude A, speed S, time t and phase phi.
    static D3DXVECTOR3 LeafSway(uint32_t leaf, float amplitude, float speed, float t, float phi);

    // Main tree: loads, computes and builds the buffers. The forest passes seed 1 and size -1.
    bool LoadFromFile(const char* fileName, const void* data, uint32_t size, uint32_t seed = 1, float treeSize = -1.0f,
                      float sizeVariance = -1.0f);
    // Main tree only; null (with an error line) when the runtime cannot make one.
    CSpeedTreeWrapper* NewInstance();
    void RemoveInstance(CSpeedTreeWrapper* instance);
    // Null when there is none.
    const std::unique_ptr<CSpeedTreeWrapper>* GetInstanceArray(uint32_t& count) const;
    bool IsInstance() const { return m_isInstance; }
    CSpeedTreeWrapper* GetParent() const { return m_parent; }
    CSpeedTreeRT* GetSpeedTree() const { return m_speedTree.get(); }

    void SetPosition(float x, float y, float z);
    const float* GetTreePosition() const { return m_position; }
    void UpdateBoundBox();
    const D3DXVECTOR4* GetBoundBoxCorners() const { return m_boxCorners; }
    const D3DXVECTOR3& GetWorldBoundBoxMinimum() const { return m_worldBoxMin; }
    const D3DXVECTOR3& GetWorldBoundBoxMaximum() const { return m_worldBoxMax; }

    // Per-part state for a main tree, bound once before drawing all its instances.
    void BindBranchState() const;
    void BindFrondState() const;
    void BindLeafState() const;
    // Parts of this tree, drawn with the state bound above.
    void DrawBranchPart();
    void DrawFrondPart();
    void DrawLeafPart();
    void DrawBillboardPart();

    const CTreeMaterial& GetBranchMaterial() const { return m_branchMaterial; }
    const CTreeMaterial& GetFrondMaterial() const { return m_frondMaterial; }
    const CTreeMaterial& GetLeafMaterial() const { return m_leafMaterial; }
    const CGraphicImageInstance& GetBranchImage() const { return m_branchImage; }
    const CGraphicImageInstance& GetShadowImage() const { return m_shadowImage; }
    const CGraphicImageInstance& GetCompositeImage() const { return m_compositeImage; }
    bool HasLeafLighting() const { return m_leafLighting; }
    uint32_t GetBranchVertexCount() const;
    uint32_t GetFrondVertexCount() const;
    // The leaf buffer of a level; null for a level without leaves.
    const CGraphicVertexBuffer* GetLeafBuffer(uint32_t level) const;

    // Scene-object operations.
    uint32_t GetType() const override { return kType; }
    void GetBoundingSphere(D3DXVECTOR3& center, float& radius) override;
    void OnRender() override;
    void OnBlendRender() override {}
    void OnRenderToShadowMap() override {}
    void OnRenderShadow() override {}
    void OnRenderPCBlocker() override;
    void OnUpdateCollisionData(const std::vector<SCollisionShapeRecord>* records) override;
    void OnUpdateHeightInstance(CAttributeData*) override {}
    bool OnGetObjectHeight(float, float, float*) override { return false; }

private:
    // The device buffers of a tree file, made by the main tree and shared with its instances.
    struct SBuffers
    {
        CGraphicVertexBuffer branchVertices;
        uint32_t branchVertexCount = 0;
        CGraphicIndexBuffer branchIndices;
        std::vector<uint16_t> branchStripLengths;
        CGraphicVertexBuffer frondVertices;
        uint32_t frondVertexCount = 0;
        std::vector<std::unique_ptr<CGraphicIndexBuffer>> frondIndexBuffers;
        std::vector<uint32_t> frondIndexCounts;
        std::vector<std::unique_ptr<CGraphicVertexBuffer>> leafBuffers;
    };

    void LoadTextures(const char* fileName);
    void BuildBuffers();
    void BuildBranchBuffers();
    void BuildFrondBuffers();
    void BuildLeafBuffers();
    void SetTreeMatrix(float partScale) const;
    void WriteLeafVertices(PDTVertex* out, const SGeometry::SLeaf& set, uint32_t count, float amplitude, float speed,
                           float t, float phi) const;
    void RenderWithStates(bool blocker);
    void DrawAllParts(bool blocker);

    static inline int32_t ms_windLevel = 0;
    static inline int32_t ms_treeLight = 0;
    static inline float ms_leafLight[3] = {0.0f, 0.0f, 1.0f};
    static inline bool ms_leafLightValid = false;
    static inline float ms_colorFactors[3] = {1.0f, 1.0f, 1.0f};
    static inline float ms_partScale = 0.0f;
    static inline int32_t ms_liveCount = 0;

    std::unique_ptr<CSpeedTreeRT> m_speedTree;
    std::shared_ptr<const STextures> m_textures;
    bool m_isInstance = false;
    CSpeedTreeWrapper* m_parent = nullptr;
    std::shared_ptr<SGeometry> m_geometry;
    std::shared_ptr<SBuffers> m_buffers;
    bool m_leafLighting = false;
    bool m_blockerPass = false;
    float m_position[3] = {0.0f, 0.0f, 0.0f};
    float m_box[6] = {};
    D3DXVECTOR4 m_boxCorners[8];
    D3DXVECTOR3 m_worldBoxMin;
    D3DXVECTOR3 m_worldBoxMax;
    CTreeMaterial m_branchMaterial;
    CTreeMaterial m_leafMaterial;
    CTreeMaterial m_frondMaterial;
    CGraphicImageInstance m_branchImage;
    CGraphicImageInstance m_shadowImage;
    CGraphicImageInstance m_compositeImage;
    // Last, so that the instances go before the buffers they draw with.
    std::vector<std::unique_ptr<CSpeedTreeWrapper>> m_instances;
};
