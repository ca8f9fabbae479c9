#pragma once

#include "world/TerrainSplatPatch.h"

#include <array>
#include <cstdint>

class CTextureSet;

// The file-level part of a terrain cell (25600 x 25600 world units): the height samples and
// their normals, the tile map (texture-set index per 100-unit tile), the attribute flags, the
// water map with its levels, the shadow colour samples and the per-texture alpha textures. The
// readers take the cell's files through the pack manager; every file is untrusted and a bad one
// is refused with a log line, leaving the map it would have filled as it was. One texture set
// is current for all terrains. Main thread only.
class CTerrainImpl
{
public:
    static constexpr int32_t kCellSize = 25600;
    static constexpr int32_t HEIGHTMAP_RAW_XSIZE = 131;
    static constexpr int32_t HEIGHTMAP_RAW_YSIZE = 131;
    static constexpr int32_t NORMALMAP_XSIZE = 129;
    static constexpr int32_t NORMALMAP_YSIZE = 129;
    static constexpr int32_t TILEMAP_RAW_XSIZE = 258;
    static constexpr int32_t TILEMAP_RAW_YSIZE = 258;
    static constexpr int32_t ATTRMAP_XSIZE = 256;
    static constexpr int32_t ATTRMAP_YSIZE = 256;
    static constexpr int32_t WATERMAP_XSIZE = 128;
    static constexpr int32_t WATERMAP_YSIZE = 128;
    static constexpr int32_t SHADOWMAP_XSIZE = 256;
    static constexpr int32_t SHADOWMAP_YSIZE = 256;
    static constexpr int32_t MAX_WATER_NUM = 256;
    static constexpr uint16_t ATTRMAP_MAGIC = 2634;
    static constexpr uint16_t WATERMAP_MAGIC = 5426;
    static constexpr uint8_t kNoWater = 255;
    static constexpr uint32_t kHeightMapBytes = HEIGHTMAP_RAW_XSIZE * HEIGHTMAP_RAW_YSIZE * 2;
    static constexpr uint32_t kTileMapBytes = TILEMAP_RAW_XSIZE * TILEMAP_RAW_YSIZE;
    static constexpr uint32_t kAttrMapBytes = ATTRMAP_XSIZE * ATTRMAP_YSIZE;
    static constexpr uint32_t kWaterMapBytes = WATERMAP_XSIZE * WATERMAP_YSIZE;
    static constexpr uint32_t kShadowMapBytes = SHADOWMAP_XSIZE * SHADOWMAP_YSIZE * 2;

    using TNormal = std::array<int8_t, 3>;

    CTerrainImpl();
    virtual ~CTerrainImpl();

    CTerrainImpl(const CTerrainImpl&) = delete;
    CTerrainImpl& operator=(const CTerrainImpl&) = delete;

    // Releases the alpha textures below the current set's count and resets the values that
    // have a default; the height, tile, attribute, water and normal maps keep their content.
    virtual void Clear();

    // "height.raw": 131 x 131 16-bit samples (only the first 34322 bytes are used).
    bool LoadHeightMap(const char* fileName);
    bool LoadHeightMapFromMemory(const char* fileName, const void* data, uint32_t size);
    // "tile.raw": 258 x 258 texture-set indexes.
    bool RAW_LoadTileMap(const char* fileName);
    bool RAW_LoadTileMapFromMemory(const char* fileName, const void* data, uint32_t size);
    // "attr.atr": magic 2634, 256 x 256, then exactly 65536 bytes.
    bool LoadAttrMap(const char* fileName);
    bool LoadAttrMapFromMemory(const char* fileName, const void* data, uint32_t size);
    // "water.wtr": magic 5426, 128 x 128, count n, the map, then n 16- or 32-bit levels.
    bool LoadWaterMap(const char* fileName);
    bool LoadWaterMapFromMemory(const char* fileName, const void* data, uint32_t size);
    // No water anywhere: map 255, count 0, every level -1.
    void ResetWaterMap();

    // x, y local world units; white outside the cell.
    uint32_t GetShadowMapColor(float x, float y) const;

    // The current terrain texture set; null installs the default empty set (made once).
    static void SetTextureSet(CTextureSet* textureSet);
    static CTextureSet* GetTextureSet();

    uint16_t GetRawHeight(int32_t sx, int32_t sy) const
    {
        return m_awRawHeightMap[std::size_t(sy) * HEIGHTMAP_RAW_XSIZE + std::size_t(sx)];
    }
    const uint8_t* GetTileMap() const { return m_abyTileMap.data(); }
    const uint8_t* GetAttrMap() const { return m_abyAttrMap.data(); }
    const uint8_t* GetWaterMap() const { return m_abyWaterMap.data(); }
    uint8_t GetWaterCount() const { return m_byNumWater; }
    int32_t GetWaterLevel(uint8_t index) const { return m_lWaterHeight[index]; }
    const TNormal& GetRawNormal(int32_t sx, int32_t sy) const
    {
        return m_acNormalMap[std::size_t(sy) * NORMALMAP_XSIZE + std::size_t(sx)];
    }
    const TTerrainSplatPatch& GetSplatPatch() const { return m_TerrainSplatPatch; }
    IDirect3DTexture9* GetAlphaTexture(uint32_t index) const
    {
        return index < m_lpAlphaTexture.size() ? m_lpAlphaTexture[index] : nullptr;
    }
    IDirect3DTexture9* GetShadowTexture() const { return m_lpShadowTexture; }
    int32_t GetViewRadius() const { return m_lViewRadius; }
    float GetHeightScale() const { return m_fHeightScale; }

protected:
    void Initialize();
    // Loads the file through the pack manager and hands its bytes to the parser.
    template <typename TParser>
    bool ReadFile(const char* fileName, const char* openErrorFormat, bool traceError, TParser parse);

    std::array<IDirect3DTexture9*, 256> m_lpAlphaTexture{};
    std::array<uint16_t, HEIGHTMAP_RAW_XSIZE * HEIGHTMAP_RAW_YSIZE> m_awRawHeightMap{};
    std::array<uint8_t, TILEMAP_RAW_XSIZE * TILEMAP_RAW_YSIZE> m_abyTileMap{};
    std::array<uint8_t, ATTRMAP_XSIZE * ATTRMAP_YSIZE> m_abyAttrMap{};
    std::array<uint8_t, WATERMAP_XSIZE * WATERMAP_YSIZE> m_abyWaterMap{};
    std::array<TNormal, NORMALMAP_XSIZE * NORMALMAP_YSIZE> m_acNormalMap{};
    int32_t m_lViewRadius = 0;
    float m_fHeightScale = 0.0f;
    TTerrainSplatPatch m_TerrainSplatPatch;
    uint8_t m_byNumWater = 0;
    std::array<int32_t, MAX_WATER_NUM> m_lWaterHeight{};
    IDirect3DTexture9* m_lpShadowTexture = nullptr;
    std::array<uint16_t, SHADOWMAP_XSIZE * SHADOWMAP_YSIZE> m_awShadowMap{};

private:
    static inline CTextureSet* ms_pTextureSet = nullptr;
};
