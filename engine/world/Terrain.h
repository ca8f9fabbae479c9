#pragma once

#include "graphics/GraphicBase.h"
#include "graphics/GraphicImageInstance.h"
#include "world/TerrainImpl.h"
#include "world/TerrainPatch.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CMapOutdoor;

// One loaded cell of an outdoor map (25600 x 25600 world units): the files of CTerrainImpl plus
// the cell's place in the map, its area name, its shadow and minimap textures, its 64 render
// patches, the splat alpha textures built from the tile map and the marked-area texture.
// Terrains come from a static pool (New, Delete) and are reused from cell to cell; only
// DestroySystem deletes them. Main thread only.
class CTerrain : public CTerrainImpl, public CGraphicBase
{
public:
    static constexpr uint32_t kPatchesPerSide = 8;
    static constexpr uint32_t kPatchCount = kPatchesPerSide * kPatchesPerSide;
    static constexpr int32_t kPatchSamples = 16;
    static constexpr int32_t kSampleSpacing = 200;
    static constexpr uint16_t kNoCell = 0xFFFF;

    CTerrain();
    ~CTerrain() override;

    // Pool: New gives a cleared terrain (the last one returned, else a new one).
    static CTerrain* New();
    static void Delete(CTerrain* terrain);
    // Every terrain ever made becomes free again (uncleared: New's caller clears it).
    static void FreeAll();
    static void DestroySystem();
    static std::size_t GetPoolSize() { return ms_all.size(); }
    static std::size_t GetFreeCount() { return ms_free.size(); }

    void Clear() override;

    void SetOwnerMap(CMapOutdoor* map) { m_pOwnerOutdoorMap = map; }
    CMapOutdoor* GetOwnerMap() const { return m_pOwnerOutdoorMap; }
    void SetCellCoordinates(uint16_t x, uint16_t y);
    void GetCellCoordinates(uint16_t* x, uint16_t* y) const;
    uint16_t GetCellX() const { return m_wX; }
    uint16_t GetCellY() const { return m_wY; }
    // View radius and height scale of the owning map.
    void CopyMapSettings();
    void SetHeightScale(float scale) { m_fHeightScale = scale; }
    void SetAreaName(const std::string& name) { m_strAreaName = name; }
    const std::string& GetAreaName() const { return m_strAreaName; }
    void SetReady(bool ready = true) { m_isReady = ready; }
    bool IsReady() const { return m_isReady; }

    // Loads the samples, then computes every normal; true whatever the load gave.
    bool LoadHeightMap(const char* fileName);
    bool LoadShadowMap(const char* fileName);
    bool LoadShadowMapFromMemory(const char* fileName, const void* data, uint32_t size);
    void LoadShadowTexture(const char* fileName);
    void LoadMiniMapTexture(const char* fileName);
    IDirect3DTexture9* GetMiniMapTexture() const { return m_lpMiniMapTexture; }
    void CalculateNormal(int32_t sx, int32_t sy);

    // x, y world coordinates (y as a positive map coordinate); 0 outside the cell.
    float GetHeight(int32_t x, int32_t y) const;
    // The normal at world (x, y), wrapped into the cell; always true.
    bool GetNormal(int32_t x, int32_t y, D3DXVECTOR3* normal) const;
    // x, y attribute cells 0..255.
    uint8_t GetAttr(uint16_t x, uint16_t y) const;
    bool isAttrOn(uint16_t x, uint16_t y, uint8_t flag) const;
    bool GetWaterHeight(uint8_t index, int32_t* height) const;
    // x, y water cells 0..127 (outside: false); half the stored level.
    bool GetWaterHeight(uint16_t x, uint16_t y, int32_t* height) const;
    // Raw sample (sx, sy) with sx, sy allowed to leave the cell into the loaded neighbours.
    uint16_t WE_GetHeightMapValue(int16_t sx, int16_t sy) const;

    CTerrainPatch* GetTerrainPatchPtr(uint8_t px, uint8_t py);
    void BuildTerrainPatches();
    void BuildTerrainPatch(uint8_t px, uint8_t py);

    // Splats (the tile map's alpha textures).
    bool RAW_AllocateSplats(const char* tileFileName);
    void RAW_PrepareSplats();
    void DeallocateSplats();
    virtual void RAW_CountTiles();
    void RAW_GenerateSplat();
    IDirect3DTexture9* AddTexture32(uint8_t index, const std::vector<uint8_t>& mask);
    // 256 x 256 alpha bytes over the attribute cells.
    void AllocateMarkedSplats(const uint8_t* alpha);
    void DeallocateMarkedSplats();
    bool IsMarked() const { return m_isMarked; }
    IDirect3DTexture9* GetMarkedTexture() const { return m_lpMarkedTexture; }
    const TTerrainSplatPatch& GetMarkedSplatPatch() const { return m_MarkedSplatPatch; }

private:
    static void ReleaseTexture(IDirect3DTexture9*& texture);
    // Releases every reference that is left, tracing the count left after each release.
    static void ReleaseTextureFully(IDirect3DTexture9*& texture, const char* traceFormat);
    float ScaledHeight(int32_t sx, int32_t sy) const { return float(GetRawHeight(sx + 1, sy + 1)) * m_fHeightScale; }
    float GetWaterDepth() const;

    static inline std::vector<std::unique_ptr<CTerrain>> ms_all;
    static inline std::vector<CTerrain*> ms_free;

    CMapOutdoor* m_pOwnerOutdoorMap = nullptr;
    std::string m_strAreaName;
    uint16_t m_wX = kNoCell;
    uint16_t m_wY = kNoCell;
    bool m_isReady = false;
    CGraphicImageInstance m_ShadowGraphicImageInstance;
    CGraphicImageInstance m_MiniMapGraphicImageInstance;
    IDirect3DTexture9* m_lpMiniMapTexture = nullptr;
    std::array<CTerrainPatch, kPatchCount> m_TerrainPatchList;
    bool m_isMarked = false;
    TTerrainSplatPatch m_MarkedSplatPatch;
    IDirect3DTexture9* m_lpMarkedTexture = nullptr;
};
