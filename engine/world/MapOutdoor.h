#pragma once

#include "base/DynamicPool.h"
#include "graphics/GraphicImageInstance.h"
#include "graphics/GraphicIndexBuffer.h"
#include "graphics/GraphicVertexBuffer.h"
#include "graphics/LensFlare.h"
#include "graphics/ScreenFilter.h"
#include "graphics/SkyBox.h"
#include "graphics/TextData.h"
#include "world/MapBase.h"
#include "world/MonsterAreaInfo.h"
#include "world/TerrainPatchProxy.h"
#include "world/TerrainQuadtree.h"
#include "world/TextureSet.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CArea;
class CGraphicObjectInstance;
class CSpeedTreeWrapper;
class CTerrain;

// The map object of an outdoor map, the only kind the map manager creates: the terrain cells of
// the 3 x 3 window of 25600-unit cells around the centre cell (slot = column + 3 x row, centre
// slot 4), the window of patch proxies around the centre patch with its quadtree and the three
// shared LOD index buffers, the terrain texture set, the height cache, and the map-wide lists
// (monster areas, guild areas, special effects). Cell lookups use x and |y|. Terrains come from
// the terrain pool; Destroy returns them and deletes the pool. Main thread only.
class CMapOutdoor : public CMapBase
{
public:
    static constexpr int32_t kCellSize = 25600;
    static constexpr uint32_t kWindowSlotCount = 9;
    static constexpr uint8_t kCentreSlot = 4;
    static constexpr int32_t kMaxTerrainCount = 256;
    static constexpr int32_t kDefaultSplatLimit = 50000;
    static constexpr float kDefaultWaterDepth = 400.0f;
    static constexpr float kTerrainTexCoordBase = 1.0f / 3200.0f;
    static constexpr uint32_t kHeightCacheBucketCount = 100;
    static constexpr uint32_t kHeightCacheBucketLimit = 200;
    static constexpr int32_t kHeightCacheRange = 480000;
    static constexpr float kNoObjectHeight = -25000.0f;
    static constexpr float kPickRayLength = 51200.0f;

    enum EPart
    {
        PART_TERRAIN,
        PART_OBJECT,
        PART_CLOUD,
        PART_WATER,
        PART_TREE,
        PART_SKY,
        PART_NUM,
    };

    enum ELOD
    {
        LOD_0,
        LOD_1,
        LOD_2,
        LOD_COUNT,
    };

    // A ray: origin, end point (origin + direction x length), unit direction and length.
    struct SRay
    {
        D3DXVECTOR3 origin;
        D3DXVECTOR3 end;
        D3DXVECTOR3 direction;
        float length = 0.0f;

        SRay() = default;
        SRay(const D3DXVECTOR3& start, const D3DXVECTOR3& unitDirection, float rayLength);
    };

    // A guild area rectangle in world units (y as the map's positive y).
    struct SGuildArea
    {
        int32_t x1, y1, x2, y2;
    };

    // The attribute-cell coordinates of a world position (see GetCellCoordinates).
    struct SCellCoordinates
    {
        int16_t terrainX = 0, terrainY = 0;
        uint8_t cellX = 0, cellY = 0;
        uint8_t halfX = 0, halfY = 0;
    };

    CMapOutdoor();
    ~CMapOutdoor() override;

    // Lifecycle.
    void Clear() override;
    bool Initialize() override;
    bool Destroy() override;
    virtual void DestroyTerrain();
    virtual void DestroyArea();

    // Loading: the setting file, the patch window, then the cells around the start position
    // (a world position, y negated). Always true; a bad setting file is only logged.
    bool Load(float x, float y, float z) override;
    bool LoadSetting(const char* fileName);
    // The same from the file's bytes; fileName only names it in log lines.
    bool LoadSettingFromMemory(const char* fileName, const void* data, uint32_t size);
    bool LoadTerrain(uint16_t x, uint16_t y, uint16_t localX, uint16_t localY);
    bool LoadArea(uint16_t x, uint16_t y, uint16_t localX, uint16_t localY);
    bool LoadWaterMap(CTerrain* terrain, const char* fileName);
    bool isTerrainLoaded(uint16_t x, uint16_t y) const;
    bool isAreaLoaded(uint16_t x, uint16_t y) const;
    // The folder every map file is looked up under: the parent map's, else the map's own.
    std::string GetDataFolder() const;
    const std::string& GetEnvironmentName() const { return m_envName; }
    const std::string& GetEnvironmentFileName() const { return m_envFileName; }
    static std::string GetCellFolder(const std::string& dataFolder, uint16_t x, uint16_t y);

    // Per frame around the centre (x, y negated, z): keeps the 3 x 3 cells loaded, lets far
    // cells go after a delay, advances the tree clock, re-targets the patch window, collects
    // the shadow receivers and view blockers, updates the nine areas and the sky box.
    bool Update(float x, float y, float z) override;
    void PlayAmbienceAround(float x, float y, float z) override;
    virtual void OnPreUpdate() {}
    void UpdatePatchWindow(float x, float y);
    void QueueFarCellsForDelete(int32_t centrePatchSampleX, int32_t centrePatchSampleY);
    void UpdatePendingDeletes();
    void FlushPendingDeletes();
    void UpdateAreas(const D3DXVECTOR3& centre);
    // The object lists and the areas; without a camera only the lists are emptied.
    void UpdateAroundCenter(const D3DXVECTOR3& centre);
    void DropReleasedObjects();
    const std::vector<CTerrain*>& GetLoadedTerrains() const { return m_TerrainVector; }
    const std::vector<CArea*>& GetLoadedAreas() const { return m_AreaVector; }
    std::size_t GetPendingTerrainDeleteCount() const { return m_TerrainDeleteVector.size(); }
    std::size_t GetPendingAreaDeleteCount() const { return m_AreaDeleteVector.size(); }
    // The millisecond clock the deletion delay is measured with (TimerGetMSec unless a test
    // injects one).
    void SetClock(std::function<uint32_t()> clock) { m_clock = std::move(clock); }
    int32_t GetCenterPatchX() const { return m_lCenterX; }
    int32_t GetCenterPatchY() const { return m_lCenterY; }

    // Remembers the environment for the terrain passes and sets device light 0.
    void ApplyLight(const EnvironmentData* environment, const D3DLIGHT9& light) override;
    // Hands the environment's fog, character light and wind to the tree forest.
    void OnBeginEnvironment() override;

    // The terrain pass: the visible patches through the quadtree, nearest first, drawn as one
    // opaque layer and one blended layer per further texture, then the static shadow layer.
    void RenderTerrain();
    void BuildViewFrustum(const D3DXMATRIX& viewProjection);
    // 0 outside, 1 intersecting, 2 inside (y enters negated, as the map keeps it positive).
    int FrustumTestSphere(const D3DXVECTOR3& centre, float radius) const;
    void CollectVisiblePatches(CTerrainQuadtreeNode* node, bool test);
    void SelectIndexBuffer(uint8_t lod, uint16_t* primitiveCount, D3DPRIMITIVETYPE* primitiveType);
    void RenderTerrainHardwareTiling();
    void DrawPatchHardwareTiling(int32_t patchIndex, uint16_t primitiveCount, D3DPRIMITIVETYPE primitiveType);
    // The patch's proxy and the terrain of its cell, when the patch is in use and the cell loaded.
    bool FindPatchTerrain(int32_t patchIndex, const CTerrainPatchProxy** proxy, CTerrain** terrain);
    // Both patch renderers' texture layers: each active texture of the patch after the base one,
    // in stage 0 with its alpha map in stage 1, until the frame's layer limit; prepareLayer sets
    // the renderer's own state for a layer (first: the patch's first layer). Returns the layers
    // drawn and records each texture drawn.
    using SplatLayerSetup = std::function<void(const TTerrainTexture& texture, bool first)>;
    int32_t DrawSplatLayers(const CTerrain& terrain, uint32_t patch, uint16_t primitiveCount,
                            D3DPRIMITIVETYPE primitiveType, const SplatLayerSetup& prepareLayer);
    void DrawPatchLOD(int32_t patchIndex, uint16_t primitiveCount, D3DPRIMITIVETYPE primitiveType);
    // Debug drawing: the patch's triangles again as lines of one colour, over what is drawn.
    void DrawWireFramePatch(int32_t patchIndex, uint16_t primitiveCount, D3DPRIMITIVETYPE primitiveType);
    // Layers and patches of the last frame, (sum of squared layers per patch) / layers, and
    // the texture indexes drawn, ascending.
    std::vector<int32_t> GetRenderedSplatNum(int32_t* layers, int32_t* patches, float* ratio) const;
    // The shaded terrain draws a frame in place of the patch renderers and hands its counts
    // over, so the frame's statistics read the same whichever drew it.
    void SetRenderedSplatNum(int32_t layers, int32_t patches, int32_t squareSum, std::vector<int32_t> textures);
    // The world and texture-generation transform of the terrain's patches.
    const D3DXMATRIX& GetTerrainMatrix() const { return m_matWorldForCommonUse; }
    // What the last RenderArea drew (it zeroes the counts first): first the shadow receivers,
    // second the area objects; and its list, which stays empty.
    std::vector<int32_t> GetRenderedGraphicThingInstanceNum(int32_t* first, int32_t* second) const;

    // Software tiling: the patches' system vertices are transformed and lit on the processor
    // into pre-transformed vertices, written into ring buffers.
    struct SSoftwareTilingFrame
    {
        D3DXMATRIX matWorldViewProjection;
        D3DXMATRIX matView;
        D3DXMATRIX matProjection;
        D3DLIGHT9 light{};
        D3DMATERIAL9 material{};
        uint32_t fogColor = 0xFFFFFFFF;
        float fogNear = 0.0f;
        float fogFar = 0.0f;
        float halfWidth = 0.0f;
        float minusHalfHeight = 0.0f;
        float fogStart = 0.0f;
        float fogEnd = 0.0f;
        float inverseFogRange = 0.0f;
    };
    // Position and reciprocal w, fog-faded colour, fog value, texture and alpha coordinates.
    struct STransformedVertex
    {
        float x, y, z, rhw;
        uint32_t diffuse;
        uint32_t specular;
        float u0, v0;
        float u1, v1;
    };
    // The far patches' vertices: position and reciprocal w only.
    struct STransformedPosition
    {
        float x, y, z, rhw;
    };
    static constexpr uint32_t kSoftwareTilingRingSize = 8;
    void CreateSoftwareTilingVertexBuffers();
    void ReleaseSoftwareTilingVertexBuffers();
    void RenderTerrainSoftwareTiling();
    void PrepareSoftwareTilingFrame();
    void BuildSoftwareTilingMatrices(SSoftwareTilingFrame* frame) const;
    void DrawPatchSoftwareTiling(const SSoftwareTilingFrame& frame, int32_t patchIndex, uint16_t primitiveCount,
                                 D3DPRIMITIVETYPE primitiveType, bool fog);
    bool TransformPatchVertices(const SSoftwareTilingFrame& frame, STransformedVertex* out,
                                const CTerrainPatchProxy& proxy, int32_t cellX, int32_t cellY, bool fog) const;
    // Far ground under software tiling: flat, in the fog colour of the texture factor.
    void DrawPatchFarSoftwareTiling(const SSoftwareTilingFrame& frame, int32_t patchIndex, uint16_t primitiveCount,
                                    D3DPRIMITIVETYPE primitiveType);
    void FinishTerrainPass();
    void SetLightVersion(int32_t version) { m_iLightVersion = version; }
    const std::vector<std::pair<float, int32_t>>& GetPatchRenderList() const { return m_PatchVector; }
    float GetViewRadiusHalf() const { return float(m_lViewRadius) * 200.0f * 0.5f; }
    float GetViewRadiusThreeQuarters() const { return float(m_lViewRadius) * 200.0f * 0.75f; }

    // Cells of the window.
    bool GetTerrainPointer(uint8_t index, CTerrain** terrain) const;
    bool GetAreaPointer(uint8_t index, CArea** area) const;
    // The window slot of a cell; false for a cell outside the 3 x 3 window.
    bool GetTerrainNum(int32_t cellX, int32_t cellY, uint8_t* index) const;
    bool GetTerrainNum(float x, float y, uint8_t* index) const;
    // Places a loaded terrain in a slot (the centre-cell update fills the window this way).
    void SetTerrainSlot(uint8_t index, CTerrain* terrain);
    void SetCenterCell(int16_t x, int16_t y);
    int16_t GetCenterCellX() const { return m_sTerrainCenterX; }
    int16_t GetCenterCellY() const { return m_sTerrainCenterY; }

    // Settings.
    bool SetTerrainCount(int32_t x, int32_t y);
    int16_t GetTerrainCountX() const { return m_sTerrainCountX; }
    int16_t GetTerrainCountY() const { return m_sTerrainCountY; }
    void SetBaseXY(int32_t x, int32_t y);
    void GetBaseXY(int32_t* x, int32_t* y) const;
    void SetViewRadius(int32_t radius) { m_lViewRadius = radius; }
    int32_t GetViewRadius() const { return m_lViewRadius; }
    void SetHeightScale(float scale) { m_fHeightScale = scale; }
    float GetHeightScale() const { return m_fHeightScale; }
    float GetWaterDepthScale() const { return m_fWaterDepth; }
    void SetDrawShadow(bool draw) { m_bDrawShadow = draw; }
    bool GetDrawShadow() const { return m_bDrawShadow; }
    void SetDrawCharacterShadow(bool draw) { m_bDrawChrShadow = draw; }
    bool GetDrawCharacterShadow() const { return m_bDrawChrShadow; }
    // While set, the hardware-tiling terrain pass draws every patch it draws again as a wire
    // frame; the software-tiling pass draws none.
    void SetDrawWireFrame(bool draw) { m_bDrawWireFrame = draw; }
    bool GetDrawWireFrame() const { return m_bDrawWireFrame; }
    void SetSplatLimit(int32_t limit) { m_iSplatLimit = limit; }
    int32_t GetSplatLimit() const { return m_iSplatLimit; }
    void SetVisiblePart(int32_t part, bool visible);
    bool IsVisiblePart(int32_t part) const;
    void SetPortalFilter(bool enable);
    bool GetPortalFilter() const { return m_bEnablePortal; }
    void SetDungeonMap(bool dungeon) { m_bDungeonMap = dungeon; }
    bool IsDungeonMap() const { return m_bDungeonMap; }
    void SetTransparentTree(bool transparent) { m_bTransparentTree = transparent; }
    bool GetTransparentTree() const { return m_bTransparentTree; }
    void SetRenderSort(int32_t mode) { m_eRenderSort = mode; }
    int32_t GetRenderSort() const { return m_eRenderSort; }
    bool IsTerrainVisible() const { return m_bTerrainVisible; }
    bool TakeObjectsChangedFlag();
    void SetAreasUnfinished(bool unfinished) { m_bAreasUnfinished = unfinished; }
    uint32_t GetShadowTextureSize() const { return m_wShadowMapSize; }
    // The water pass (see MapOutdoorWater.cpp): 30 frames of 70 ms over the visible patches.
    static constexpr uint32_t kWaterFrameCount = 30;
    void LoadWaterTexture();
    void ReleaseWaterTexture();
    void RenderWater();
    void DrawWater(int32_t patchIndex);
    static uint32_t GetWaterFrame(uint32_t milliseconds);
    const CGraphicImageInstance& GetWaterFrameImage(uint32_t index) const
    {
        return m_WaterInstances[index % kWaterFrameCount];
    }
    // The placed objects (see MapOutdoorObjects.cpp): dungeon blocks and opaque objects nearest
    // first, the trees, and the blended objects after the terrain. The flag asks for the
    // character shadow on the objects, which the add-on shaders would draw.
    void RenderArea(bool renderCharacterShadow);
    // The add-on building pass: true when it drew the area objects itself (through RenderArea,
    // with the character shadow switch off); false when no such pass can open this frame.
    bool RenderAreaWithShader(bool renderCharacterShadow);
    void RenderTree();
    void RenderBlendedObjects();
    const std::vector<CGraphicObjectInstance*>& GetRenderedObjects() const { return m_RenderingObjects; }
    // The view blockers (see MapOutdoorPCBlocker.cpp): trees and buildings between the camera's
    // eye and the centre, farthest first, drawn see-through by RenderPCBlocker.
    void UpdatePCBlocker(const D3DXVECTOR3& eye, const D3DXVECTOR3& centre, float distance);
    bool isPCBlocker(const CGraphicObjectInstance* object) const;
    void RenderPCBlocker();
    static bool IsSegmentHittingObjectBox(CGraphicObjectInstance* object, const D3DXVECTOR3& start,
                                          const D3DXVECTOR3& end);
    const std::vector<CGraphicObjectInstance*>& GetPCBlockers() const { return m_PCBlockerVector; }
    // The objects the main character's shadow may fall on (see MapOutdoorShadowReceiver.cpp):
    // those with ground under the centre or under the shadow's offset along the light, and
    // those the shadow's sweep along the light touches.
    void UpdateShadowReceiversFromHeightData(const D3DXVECTOR3& centre, const D3DXVECTOR3& light);
    void UpdateShadowReceiversFromCollisionData(const D3DXVECTOR3& centre, const D3DXVECTOR3& light);
    bool isShadowReceiver(const CGraphicObjectInstance* object) const;
    const std::vector<CGraphicObjectInstance*>& GetShadowReceivers() const { return m_ShadowReceiverVector; }
    void RenderShadowReceivers();
    // The environment around the map (see MapOutdoorSky.cpp): screen filter, sky box and lens
    // flare configured from the current environment record, and their passes.
    void SetEnvironmentScreenFilter();
    void SetEnvironmentSkyBox();
    void SetEnvironmentLensFlare();
    void RenderSky();
    void RenderCloud();
    void RenderBeforeLensFlare();
    void RenderAfterLensFlare();
    const CSkyBox& GetSkyBox() const { return m_SkyBox; }
    const CLensFlare& GetLensFlare() const { return m_LensFlare; }
    const CScreenFilter& GetScreenFilter() const { return m_ScreenFilter; }
    // The guild-area overlay (see MapOutdoorMarkedArea.cpp): the marked cells blink white,
    // alpha 0.35 at the start of each 3-second period and 0.1 at its middle.
    void RenderMarkedArea();
    void RenderMarkedAreaNode(CTerrainQuadtreeNode* node, uint16_t primitiveCount, D3DPRIMITIVETYPE primitiveType);
    void DrawMarkedAreaPatch(int32_t patchIndex, uint16_t primitiveCount, D3DPRIMITIVETYPE primitiveType);
    static float GetMarkedAreaAlpha(uint32_t elapsedMs);
    // The character shadow texture (see MapOutdoorShadow.cpp). A new size is logged and makes
    // the next Begin create the texture again.
    void SetShadowTextureSize(uint32_t size);
    static bool IsShadowTextureRecreateRequested();
    void CreateCharacterShadowTexture();
    void ReleaseCharacterShadowTexture();
    void CalculateShadowTextureMatrix();
    // The light's view of the camera's target; Begin gives false (logged) when a device step
    // failed. End is called after Begin whether or not it succeeded.
    bool BeginRenderCharacterShadowToTexture();
    void EndRenderCharacterShadowToTexture();
    static void BuildLightViewMatrix(const D3DXVECTOR3& target, D3DXMATRIX* view);
    IDirect3DTexture9* GetCharacterShadowTexture() const { return m_lpCharacterShadowMapTexture; }
    const D3DXMATRIX& GetShadowTextureMatrix() const { return m_matShadowTexture; }
    const D3DVIEWPORT9& GetShadowMapViewport() const { return m_ShadowMapViewport; }
    // Grass, wheat and flowers around the camera on the maps that have them, in the style of the
    // add-on shaders' grass setting.
    void RenderGroundCover();
    // The areas' object effects (when "PART_OBJECT" is visible) and their collision shapes.
    void RenderEffect();
    void RenderCollision();

    // Monster areas of the regeneration list.
    CMonsterAreaInfo* AddMonsterAreaInfo(int32_t originX, int32_t originY, int32_t sizeX, int32_t sizeY);
    void ClearMonsterAreaInfo();
    const std::vector<CMonsterAreaInfo*>& GetMonsterAreaInfos() const { return m_MonsterAreaInfoPtrVector; }

    // Guild areas.
    void RegisterGuildArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void ClearGuildArea();
    const std::vector<SGuildArea>& GetGuildAreas() const { return m_rkList_kGuildArea; }
    void VisibleMarkedArea();
    void DisableMarkedArea();
    static SCellCoordinates GetCellCoordinates(float x, float y);

    // Special effects by numeric id (the server's target marks).
    void CreateSpecialEffect(uint32_t id, float x, float y, float z, const char* effectFileName);
    void DeleteSpecialEffect(uint32_t id);
    void DestroySpecialEffects();

    // The seasonal tree with its effect (one at a time; a new one replaces the old).
    void CreateXMasTree(float x, float y, float z, const char* treeFileName, const char* effectFileName);
    void DeleteXMasTree();
    CSpeedTreeWrapper* GetXMasTree() const { return m_pXMasTree; }
    int32_t GetXMasTreeEffect() const { return m_iXMasTreeEffect; }

    // Makes the file the current terrain texture set (the name gets the "textureset\" folder
    // unless its first letter is one of the word's letters).
    void TextureChange(const char* fileName);
    static std::string BuildTextureSetPath(const std::string& name);
    CTextureSet& GetTextureSet() { return m_TextureSet; }
    float GetTerrainTexCoordBase() const { return m_fTerrainTexCoordBase; }

    // Heights and picking.
    float GetTerrainHeight(float x, float y);
    float GetHeight(float x, float y, bool* onObject, bool* areasUnfinished);
    float GetHeight(float x, float y) override;
    virtual float GetCacheHeight(float x, float y);
    void EnableHeightCache();
    void DisableHeightCache();
    bool IsHeightCacheEnabled() const { return m_bHeightCacheEnable; }
    bool GetPickingPoint(D3DXVECTOR3* point);
    bool GetPickingPointWithRay(const SRay& ray, D3DXVECTOR3* point);
    bool GetTerrainPickingPoint(const SRay& ray, D3DXVECTOR3* point);
    bool GetAttr(int32_t x, int32_t y, uint8_t* attr);
    bool GetAttr(float x, float y, uint8_t* attr);
    bool isAttrOn(int32_t x, int32_t y, uint8_t flag);
    bool isAttrOn(float x, float y, uint8_t flag);
    bool GetNormal(int32_t x, int32_t y, D3DXVECTOR3* normal);
    bool GetWaterHeight(int32_t x, int32_t y, int32_t* height);
    uint32_t GetShadowMapColor(float x, float y);

    // Patch proxies, quadtree and LOD index buffers.
    void BuildTerrainPatchProxyList();
    void DestroyTerrainPatchProxyList();
    void RefreshTerrainPatchProxies(int32_t centreX, int32_t centreY);
    void AssignPatchProxy(int32_t index, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    void BuildQuadTree();
    std::unique_ptr<CTerrainQuadtreeNode> NewQuadTreeNode(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const;
    void SubDivideNode(CTerrainQuadtreeNode* node);
    void FreeQuadTree();
    void UpdateQuadTreeBounds(CTerrainQuadtreeNode* node);
    void SetIndexBuffer();
    uint16_t GetPatchCount() const { return m_wPatchCount; }
    CTerrainPatchProxy* GetPatchProxy(int32_t index);
    CTerrainQuadtreeNode* GetQuadTreeRoot() const { return m_pRootNode.get(); }
    const CGraphicIndexBuffer& GetIndexBuffer(uint32_t lod) const { return m_IndexBuffer[lod]; }
    uint16_t GetIndexCount(uint32_t lod) const { return m_wNumIndices[lod]; }

protected:
    void OnRender() override;
    void OnResetEnvironmentDataPtr() override;
    void OnSetEnvironmentDataPtr() override;

    // The loaded terrains, in load order (the window slots point into it).
    std::vector<CTerrain*> m_TerrainVector;
    std::vector<CTerrain*> m_TerrainDeleteVector;
    std::vector<CArea*> m_AreaVector;
    std::vector<CArea*> m_AreaDeleteVector;

private:
    using THeightCacheBucket = std::vector<std::pair<uint32_t, float>>;

    // Terrain step of picking: march the ray from t in growing steps; true with the hit point.
    bool MarchTerrainRay(float* t, const SRay& ray, float step, float limit, D3DXVECTOR3* hit);
    bool PickTerrain(const SRay& ray, D3DXVECTOR3* hit);
    // The hit on the height surfaces of the objects whose ground-plane circle holds the ray's
    // origin; never on a dungeon map.
    bool PickObject(const SRay& ray, D3DXVECTOR3* hit) const;
    // The floor of the highest placed object at (x, y) (the culling tree's ground-plane query).
    bool GetObjectHeight(float x, float y, float* height) const;
    CTerrain* GetTerrainOfCell(int32_t cellX, int32_t cellY) const;
    void FillWindow();
    bool ApplySetting(const char* fileName, const TTokenVectorMap& tokens);
    // The terrain vertex buffer of a patch proxy in use, or null.
    CGraphicVertexBuffer* GetUsedPatchVertexBuffer(int32_t patchIndex);
    // Fog distances and colour of the current environment record (5000, 10000, white without).
    float GetFogNear() const;
    float GetFogFar() const;
    uint32_t GetFogColor() const;
    // Draws one distance group, switching the LOD as the distance grows; false once the frame's
    // layers reach the splat limit.
    using TPatchDraw = std::function<void(int32_t patchIndex, uint16_t primitiveCount, D3DPRIMITIVETYPE primitiveType)>;
    bool DrawPatchGroup(std::size_t begin, std::size_t end, uint8_t* lod, uint16_t* primitiveCount,
                        D3DPRIMITIVETYPE* primitiveType, const TPatchDraw& draw);
    void ResolveEnvironmentFile();
    // Texture-space matrices of the terrain passes, from the coordinate base and screen size.
    void BuildTerrainMatrices();

    std::array<CTerrain*, kWindowSlotCount> m_pTerrain{};
    std::unique_ptr<CTerrainPatchProxy[]> m_pTerrainPatchProxyList;
    int32_t m_lViewRadius = 0;
    float m_fHeightScale = 0.0f;
    int16_t m_sTerrainCountX = 0;
    int16_t m_sTerrainCountY = 0;
    int16_t m_sTerrainCenterX = -1;
    int16_t m_sTerrainCenterY = -1;
    int32_t m_lCurCoordStartX = 0;
    int32_t m_lCurCoordStartY = 0;
    int16_t m_sOldTerrainCenterX = -1;
    int16_t m_sOldTerrainCenterY = -1;
    uint16_t m_wPatchCount = 0;
    std::array<CGraphicIndexBuffer, LOD_COUNT> m_IndexBuffer;
    std::array<uint16_t, LOD_COUNT> m_wNumIndices{};
    std::array<CArea*, kWindowSlotCount> m_pArea{};
    int32_t m_lCenterX = 0;
    int32_t m_lCenterY = 0;
    int32_t m_lOldReadX = -1;
    int32_t m_lOldReadY = -1;
    std::unique_ptr<CTerrainQuadtreeNode> m_pRootNode;
    bool m_bDrawShadow = false;
    bool m_bDrawChrShadow = false;
    bool m_bDrawWireFrame = false;
    CTextureSet m_TextureSet;
    D3DXMATRIX m_matWorldForCommonUse;
    D3DXMATRIX m_matSplatAlpha;
    D3DXMATRIX m_matStaticShadow;
    D3DXMATRIX m_matDynamicShadowScale;
    D3DXMATRIX m_matScreen;
    float m_fTerrainTexCoordBase = kTerrainTexCoordBase;
    float m_fWaterTexCoordBase = 0.0f;
    uint32_t m_dwVisiblePartFlags = 0xFFFFFFFF;
    int32_t m_iSplatLimit = kDefaultSplatLimit;
    int32_t m_iPatchTerrainVertexCount = 0;
    int32_t m_iPatchIndexCount = 0;
    int32_t m_iPatchTerrainVertexSize = 0;
    int32_t m_iPatchSize = 0;
    std::vector<SGuildArea> m_rkList_kGuildArea;
    float m_fWaterDepth = kDefaultWaterDepth;
    int32_t m_eRenderSort = 0;
    CDynamicPool<CMonsterAreaInfo> m_kPool_kMonsterAreaInfo;
    std::vector<CMonsterAreaInfo*> m_MonsterAreaInfoPtrVector;
    int32_t m_lBaseX = 0;
    int32_t m_lBaseY = 0;
    bool m_bTransparentTree = true;
    bool m_bDungeonMap = false;
    bool m_bEnablePortal = false;
    bool m_bObjectsChanged = false;
    bool m_bAreasUnfinished = false;
    CSpeedTreeWrapper* m_pXMasTree = nullptr;
    int32_t m_iXMasTreeEffect = -1;
    std::map<uint32_t, int32_t> m_kMap_dwID_iEffectInstanceIndex;
    std::array<THeightCacheBucket, kHeightCacheBucketCount> m_heightCache;
    bool m_bHeightCacheEnable = false;
    std::string m_envName;
    std::string m_envFileName;
    bool m_bTerrainVisible = false;
    uint32_t m_wShadowMapSize = 512;
    D3DXVECTOR3 m_v3Player{};
    std::function<uint32_t()> m_clock;
    std::vector<std::pair<float, int32_t>> m_PatchVector;
    float m_plane[6][4] = {};
    D3DXVECTOR3 m_v3Eye{};
    float m_fEyeX = 0.0f;
    float m_fEyeY = 0.0f;
    D3DXMATRIX m_matViewInverse;
    int32_t m_iRenderedSplatNum = 0;
    // What the last object pass drew: the area objects and the shadow receivers.
    enum ERenderedObjectCounter
    {
        kObjectsDrawn,
        kShadowReceiversDrawn,
    };
    std::array<int32_t, 2> m_renderedObjectCounters{};
    static std::vector<int32_t> ms_renderedObjectList;
    int32_t m_iRenderedPatchNum = 0;
    int32_t m_iRenderedSplatNumSqSum = 0;
    std::vector<int32_t> m_RenderedTextureNumVector;
    const EnvironmentData* mc_pLightEnvironment = nullptr;
    int32_t m_iLightVersion = 1;
    std::array<std::unique_ptr<CGraphicVertexBuffer>, kSoftwareTilingRingSize> m_softwareTilingBuffers;
    uint32_t m_nextSoftwareTilingBuffer = 0;
    std::array<std::unique_ptr<CGraphicVertexBuffer>, kSoftwareTilingRingSize> m_softwareTilingFarBuffers;
    uint32_t m_nextSoftwareTilingFarBuffer = 0;
    uint32_t m_lastDeleteTime = 0;
    bool m_hasDeleteTime = false;
    std::array<CGraphicImageInstance, kWaterFrameCount> m_WaterInstances;
    CGraphicImageInstance m_whiteImage;
    CSkyBox m_SkyBox;
    CLensFlare m_LensFlare;
    CScreenFilter m_ScreenFilter;
    std::vector<CGraphicObjectInstance*> m_RenderingObjects;
    std::vector<CGraphicObjectInstance*> m_BlendedObjects;
    std::vector<CGraphicObjectInstance*> m_PCBlockerVector;
    std::vector<CGraphicObjectInstance*> m_ShadowReceiverVector;
    CGraphicImageInstance m_PCBlockerImage;
    IDirect3DTexture9* m_lpCharacterShadowMapTexture = nullptr;
    IDirect3DSurface9* m_lpCharacterShadowMapRenderTargetSurface = nullptr;
    IDirect3DSurface9* m_lpCharacterShadowMapDepthSurface = nullptr;
    IDirect3DSurface9* m_lpBackupRenderTargetSurface = nullptr;
    IDirect3DSurface9* m_lpBackupDepthSurface = nullptr;
    D3DVIEWPORT9 m_ShadowMapViewport{1, 1, 510, 510, 0.0f, 1.0f};
    D3DVIEWPORT9 m_BackupViewport{};
    D3DXMATRIX m_matCameraToWorld;
    D3DXMATRIX m_matLightView;
    D3DXMATRIX m_matShadowTexture;

public:
    const D3DXMATRIX& GetSplatAlphaMatrix() const { return m_matSplatAlpha; }
    const D3DXMATRIX& GetStaticShadowMatrix() const { return m_matStaticShadow; }
    const D3DXMATRIX& GetCharacterShadowMatrix() const { return m_matDynamicShadowScale; }
    const D3DXMATRIX& GetScreenMatrix() const { return m_matScreen; }
    float GetWaterTexCoordBase() const { return m_fWaterTexCoordBase; }
};
