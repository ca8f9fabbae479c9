#pragma once

#include "base/Singleton.h"
#include "interface/AbstractGameMap.h"
#include "world/MapManager.h"
#include "world/MapOutdoor.h"
#include "world/RainEnvironment.h"
#include "world/SnowEnvironment.h"
#include "world/WeatherBlending.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The world map as the game sees it: the map manager plus everything that depends on where the
// player is in the world (warping through the atlas, the current map's name and base position,
// view-distance sets, shadow level, snow, rain and weather, guild areas, the seasonal tree,
// dungeon maps with portal visibility, target marks and the height of characters on object
// floors). The application owns the one instance; it updates it every frame around the main
// character and calls its render passes in a fixed order. Map-side operations without a
// (ready) map do nothing and give a neutral value. Main thread only.
class CPythonBackground : public CMapManager, public IAbstractGameMap, public CSingleton<CPythonBackground>
{
public:
    enum EShadowLevel
    {
        SHADOW_NONE,
        SHADOW_GROUND,
        SHADOW_GROUND_AND_SOLO,
        SHADOW_ALL,
        SHADOW_ALL_HIGH,
        SHADOW_ALL_MAX,
    };

    enum
    {
        kViewDistanceSetCount = 5,
    };

    struct TViewDistanceSet
    {
        float m_fFogStart = 0.0f;
        float m_fFogEnd = 0.0f;
        float m_fFarClip = 0.0f;
        D3DXVECTOR3 m_v3SkyBoxScale{0.0f, 0.0f, 0.0f};
    };

    // The system settings the world reads; the application supplies them (the world layer does
    // not know the settings object). Without a source every value is its default.
    struct SSystemSettings
    {
        CWeatherBlending::SSettings weather; // "RAIN_LEVEL", "SKYBOX_MODE", "WET_GROUND"
        int32_t shadowLevel = 0;             // "SHADOW_LEVEL"
        bool terrainLightSky = false;        // "TERRAIN_LIGHT_SKY"
    };
    using TSettingsSource = std::function<SSystemSettings()>;
    // The position of a character by its VID (world y negated, as actors keep it); false when
    // there is none. The application supplies it (the world layer does not know the characters).
    using TCharacterPositionSource = std::function<bool(uint32_t vid, D3DXVECTOR3* position)>;

    // What the advancing check needs of a moving character beyond the collision operations.
    class IAdvancingCharacter : public ICollisionCharacter
    {
    public:
        // A walking player character that carries affect 0, or walks while the automatic hunt
        // runs, is not tested.
        virtual bool IsAdvancingCheckSkipped() = 0;
        // Stops the character where it stands (its mount's movement when riding).
        virtual void Stop() = 0;
        // Walks on to the stored destination.
        virtual void MoveToDestination() = 0;
    };

    static constexpr const char* kTargetEffectFileName = "d:/quor vuva/effect/etc/direction/direction_land.mse";
    static constexpr float kDefaultFarClip = 25600.0f;
    static constexpr float kNoMapFarClip = 50000.0f;

    CPythonBackground();
    ~CPythonBackground() override;

    // Lifecycle. Initialize fills the property manager on the first call, then makes or clears
    // the map object and the snow's device objects. Destroy keeps the view-distance sets, the
    // dungeon names, the seasonal tree level, the shadow level and the atlas.
    void Initialize();
    void Destroy();
    void SetSettingsSource(TSettingsSource source) { m_settingsSource = std::move(source); }
    void SetCharacterPositionSource(TCharacterPositionSource source) { m_characterPositionSource = std::move(source); }
    SSystemSettings GetSystemSettings() const;

    // Warp and positions (global world units).
    void Warp(int32_t x, int32_t y);
    const TMapInfo* GlobalPositionToMapInfo(int32_t x, int32_t y) const;
    void GlobalPositionToLocalPosition(int32_t& x, int32_t& y) const;
    void LocalPositionToGlobalPosition(int32_t& x, int32_t& y) const;
    const char* GetCurrentMapName() override { return m_strMapName.c_str(); }
    const std::string& GetCurrentMapNameString() const { return m_strMapName; }
    void RegisterDungeonMapName(const char* name);
    bool IsDungeonMap() const;

    // Per frame: the main character's position in actor coordinates (world y negated).
    void Update(float x, float y, float z);
    // Render passes, in the order of the application's render step.
    void Render();
    // The characters' shadows into the map's shadow texture (levels 2 to 5), timed.
    void RenderCharacterShadowToTexture();
    void RenderSky();
    void RenderCloud();
    void RenderBeforeLensFlare();
    void RenderAfterLensFlare();
    void RenderWater();
    void RenderPCBlocker();
    void RenderSnowAndRain();
    void RenderEffect();
    void RenderCollision();
    void SetCharacterDirLight();
    void SetBackgroundDirLight();

    // View distance.
    void SetViewDistanceSet(int32_t index, float farClip);
    void SelectViewDistanceNum(int32_t index);
    float GetFarClip();
    void GetDistanceSetInfo(int32_t* index, float* fogStart, float* fogEnd, float* farClip) const;

    // Shadows and parts.
    bool SetShadowLevel(int32_t level);
    int32_t GetShadowLevel() const { return m_iShadowLevel; }
    void RefreshShadowLevel();
    uint32_t GetRenderShadowTime() const { return m_dwRenderShadowTime; }
    // Around a device reset the map lets go of its shadow render target and makes it again.
    void ReleaseCharacterShadowTexture();
    void CreateCharacterShadowTexture();
    bool SetSplatLimit(int32_t count);
    bool SetVisiblePart(int32_t part, bool visible);

    // Environment and sky box.
    void ChangeSkyBoxMode(int32_t mode);
    void RefreshEnvironment();
    void OnSkyBoxModeChanged(int32_t mode, bool changed);
    const CWeatherBlending& GetWeather() const { return m_weather; }
    void UpdateWeather(int32_t rainLevel);

    // Guild areas.
    void ClearGuildArea();
    void RegisterGuildArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void VisibleGuildArea();
    void DisableGuildArea();
    bool IsGuildAreaVisible() const { return m_bVisibleGuildArea; }

    // Seasonal tree and snow.
    void SetXMasTree(int32_t level);
    void EnableSnow();
    void DisableSnow();
    const CSnowEnvironment& GetSnow() const { return m_snow; }
    const CRainEnvironment& GetRain() const { return m_rain; }

    // Characters (map y convention unless said otherwise).
    float GetCharacterHeight(float x, float y, float z) override;
    bool CheckAdvancing(IAdvancingCharacter& character);
    float GetHeightAndFloorFlags(float x, float y, bool* onObjectFloor, bool* areasLoading);
    bool GetPickingPoint(D3DXVECTOR3* point);
    bool GetPickingPointWithRay(const CMapOutdoor::SRay& ray, D3DXVECTOR3* point);
    bool GetTerrainPickingPoint(const CMapOutdoor::SRay& ray, D3DXVECTOR3* point);

    // The map queries of the characters (IAbstractGameMap).
    float GetHeight(float x, float y) override { return CMapManager::GetHeight(x, y); }
    bool isAttrOn(float x, float y, uint8_t flag) override { return CMapManager::isAttrOn(x, y, flag); }
    bool isAttrOn(int32_t x, int32_t y, uint8_t flag) { return CMapManager::isAttrOn(x, y, flag); }
    uint32_t GetShadowMapColor(float x, float y) override { return uint32_t(CMapManager::GetShadowMapColor(x, y)); }
    bool GetWaterHeight(int32_t x, int32_t y, int32_t* height) override
    {
        return CMapManager::GetWaterHeight(x, y, height);
    }

    // Target marks (global positions from the server).
    void CreateTargetEffect(uint32_t id, int32_t x, int32_t y);
    void CreateCharacterTargetEffect(uint32_t id, uint32_t virtualId);
    void DeleteTargetEffect(uint32_t id);
    const std::map<uint32_t, uint32_t>& GetTargetEffects() const { return m_kMap_dwTargetID_dwChrID; }
    const std::map<uint32_t, std::pair<int32_t, int32_t>>& GetPendingTargetEffects() const
    {
        return m_kMap_dwID_kReserveTargetEffect;
    }
    const std::set<int32_t>& GetPortalIds() const { return m_kSet_iShowingPortalID; }

protected:
    std::unique_ptr<CMapBase> AllocMap() override;
    // Fills the property manager: from the "property" folder when files on disk come first and
    // the folder exists, else from the pack "pack/property".
    virtual void CreateProperty();

private:
    // The add-on shaders' shadow-map pass: both cascades drawn from the sun of the current
    // environment; false when it could not run this frame (the classic shadow pass runs then).
    bool RenderShadowMaps();
    void UpdatePortals(float x, float y, float z);
    void UpdateTargetEffects();
    // The seasonal tree of the stored level on "map_n_snowm_01" (none elsewhere).
    void RefreshXMasTree();

    std::string m_strMapName;
    CSnowEnvironment m_snow;
    CRainEnvironment m_rain;
    CWeatherBlending m_weather;
    int32_t m_iXMasTreeLevel = 0;
    int32_t m_iShadowLevel = 0;
    int32_t m_eViewDistanceNum = 0;
    // The view distance is chosen every frame: a missing environment is logged once until one
    // is there again.
    bool m_isMissingEnvironmentLogged = false;
    bool m_bVisibleGuildArea = false;
    uint32_t m_dwRenderShadowTime = 0;
    int32_t m_dwBaseX = 0;
    int32_t m_dwBaseY = 0;
    std::array<TViewDistanceSet, kViewDistanceSetCount> m_ViewDistanceSet{};
    std::set<int32_t> m_kSet_iShowingPortalID;
    std::set<std::string> m_kSet_strDungeonMapName;
    std::map<uint32_t, uint32_t> m_kMap_dwTargetID_dwChrID;
    std::map<uint32_t, std::pair<int32_t, int32_t>> m_kMap_dwID_kReserveTargetEffect;
    TSettingsSource m_settingsSource;
    TCharacterPositionSource m_characterPositionSource;
    bool m_isPropertyCreated = false;
};
