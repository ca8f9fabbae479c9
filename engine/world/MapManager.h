#pragma once

#include "graphics/CameraTerrain.h"
#include "graphics/Screen.h"
#include "interface/AbstractPhysicsWorld.h"
#include "resource/PropertyManager.h"
#include "world/EnvironmentData.h"
#include "world/MapBase.h"
#include "world/SpeedTreeDirectX.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CArea;
class CGraphicObjectInstance;
class CMapOutdoor;

// Owns the current map object, the environment records by index, the list of world maps from
// the atlas file and the property manager of placeable objects. The background facade derives
// from it; through it the game reaches the map's height queries and the environment applied
// around the render passes. It owns the tree forest and is the physics world of the actors.
// Map-side operations without a (ready) map do nothing and give a neutral value. Main thread only.
class CMapManager : public CScreen, public IAbstractPhysicsWorld, public ICameraTerrain
{
public:
    // What the map's collision checks need of a character. The character layer adapts its
    // instances to it (the map layer does not know them).
    class ICollisionCharacter
    {
    public:
        virtual ~ICollisionCharacter() = default;
        // The character's bounding sphere in world coordinates (the culling tree's).
        virtual void GetBoundingSphere(D3DXVECTOR3& centre, float& radius) = 0;
        // The character's own scene object, skipped by the queries (null: none registered).
        virtual const CGraphicObjectInstance* GetSceneObject() const = 0;
        // Slides the character's pending movement out of the object; true when it adjusted.
        virtual bool AdjustCollisionWith(CGraphicObjectInstance& object) = 0;
        // True when the character, at its pending position, touches the object.
        virtual bool TestCollisionWith(CGraphicObjectInstance& object) = 0;
        // Drops the movement of this frame.
        virtual void CancelFrameMovement() = 0;
    };

    // One line of the atlas file: a world map and its global rectangle (one cell is 25600 units).
    struct TMapInfo
    {
        std::string m_strName;
        int32_t m_lBaseX = 0;
        int32_t m_lBaseY = 0;
        int32_t m_dwSizeX = 0;
        int32_t m_dwSizeY = 0;
        int32_t m_dwEndX = 0;
        int32_t m_dwEndY = 0;
    };

    static constexpr int32_t kCellSize = 25600;
    // Sky box modes 1 to 22 name an environment file that replaces the map's own.
    static constexpr int32_t kSkyBoxModeCount = 23;
    // The sky box mode that is also the rain environment of the weather.
    static constexpr int32_t kRainSkyBoxMode = 11;

    CMapManager();
    ~CMapManager() override;

    CMapManager(const CMapManager&) = delete;
    CMapManager& operator=(const CMapManager&) = delete;

    // Map object and loading.
    // Clears the map object when there is one; otherwise latches the software-tiling request and
    // creates the object.
    void Initialize();
    // Deletes every environment record, then the map object.
    void Destroy();
    virtual void Clear();
    // Clears the map when it is the named one (or unnamed); otherwise a log box and false.
    bool UnloadMap(const std::string& name);
    bool HasMap() const { return m_map != nullptr; }
    bool IsMapReady() const { return m_map && m_map->IsReady(); }
    CMapBase* GetMapOutdoorPtr() const { return m_map.get(); }
    // The map object as the outdoor map it always is in the game (null without one).
    CMapOutdoor* GetOutdoorMap() const { return m_outdoor; }
    // Reads the map's property file and loads an outdoor map at (x, y, z), then selects its
    // environment (index 0) and marks it ready. False with a log line otherwise.
    virtual bool LoadMap(const std::string& name, float x, float y, float z);

    // Queries. Those that need a map log (heights) or give false/0 without one; the others
    // also need the map to be ready. y is the map's y (the negated world y).
    float GetHeight(float x, float y) override;
    // The camera's terrain probe: true with the hit point when the segment meets the terrain of
    // a ready map. The map manager is the cameras' terrain while it exists.
    bool PickTerrainSegment(const D3DXVECTOR3& origin, const D3DXVECTOR3& end, const D3DXVECTOR3& direction,
                            float length, D3DXVECTOR3* hit) override;
    float GetTerrainHeight(float x, float y);
    bool GetWaterHeight(int32_t x, int32_t y, int32_t* height);
    bool isAttrOn(float x, float y, uint8_t flag);
    bool isAttrOn(int32_t x, int32_t y, uint8_t flag);
    bool GetAttr(float x, float y, uint8_t* attr);
    bool GetAttr(int32_t x, int32_t y, uint8_t* attr);
    // -1 without a ready map.
    int32_t GetShadowMapColor(float x, float y);
    bool GetNormal(int32_t x, int32_t y, D3DXVECTOR3* normal);
    // Statistics of the last rendered frame (zeros and an empty list without a map).
    std::vector<int32_t> GetRenderedSplatNum(int32_t* layers, int32_t* patches, float* ratio);
    // Zeros without a map.
    std::vector<int32_t> GetRenderedGraphicThingInstanceNum(int32_t* first, int32_t* second);
    void GetBaseXY(int32_t* x, int32_t* y);
    // Block bit (1) at the position, world y negated; false without a ready map.
    bool isPhysicalCollision(const D3DXVECTOR3& position) override;
    // The character against the scene objects around it: their collision shapes that it
    // touches at its pending position cancel its movement of this frame. True on a hit.
    bool CheckCharacterCollision(ICollisionCharacter& character);

    // The map's per-frame update and ambience around (x, -y, z).
    void UpdateMap(float x, float y, float z);
    void PlayAmbienceAround(float x, float y, float z);
    // Portal visibility of the nine areas (a ready map).
    void ClearAreaShowingPortalID();
    void AddAreaShowingPortalID(int32_t id);
    void RefreshAreaPortal();

    // Environment.
    bool RegisterEnvironmentData(int32_t index, const char* fileName);
    bool LoadEnvironmentData(const char* fileName, EnvironmentData* environment);
    bool GetEnvironmentData(int32_t index, const EnvironmentData** environment) const;
    void GetCurrentEnvironmentData(const EnvironmentData** environment) const { *environment = mc_pcurEnvironmentData; }
    const EnvironmentData* GetCurrentEnvironmentData() const { return mc_pcurEnvironmentData; }
    // Make a record current; Set has the map release its sky box textures first, Reset keeps them.
    void SetEnvironmentData(EnvironmentData* environment);
    void ResetEnvironmentData(EnvironmentData* environment);
    // Makes the record registered under the index current (nothing when there is none).
    void SelectEnvironmentData(int32_t index, bool set);
    // Stores the mode only; the caller selects environment 0 again when the change must show.
    void SetSkyBoxMode(int32_t mode) { m_skyBoxMode = mode; }
    int32_t GetSkyBoxMode() const { return m_skyBoxMode; }
    // Forces the fog of this and every later selected record on or off.
    void SetFogMode(bool on);
    bool GetFogMode() const;
    // Bracket the render passes that the environment lights.
    void BeginEnvironment();
    void EndEnvironment();

    // The environment file of a sky box mode (null for 0 and modes outside 1..22).
    static const char* GetSkyBoxEnvironmentFileName(int32_t mode);
    // The file of a map's environment: its own, or the sky box mode's, except that a map whose
    // terrain is hidden keeps its own while the dungeon-light option is on.
    static std::string ChooseEnvironmentFileName(const std::string& mapFileName, int32_t skyBoxMode, bool dungeonLight,
                                                 bool terrainVisible);

    // Switches. The request takes effect when the next map object is created.
    void EnableSoftwareTiling(bool on) { m_softwareTilingRequest = on; }
    static bool IsSoftwareTiling() { return ms_softwareTiling; }
    // Forwarded to a ready map (0 without one).
    void SetRenderSort(int32_t mode);
    int32_t GetRenderSort() const;
    void SetTransparentTree(bool on);

    // Atlas.
    void SetAtlasInfoFileName(const std::string& fileName) { m_atlasInfoFileName = fileName; }
    // Reads the atlas file (or "AtlasInfo.txt"); both missing leaves the list as it was.
    void LoadAtlasInfo();
    bool LoadAtlasInfoFromMemory(const void* bytes, uint32_t size);
    const std::vector<TMapInfo>& GetAtlasInfo() const { return m_atlasInfo; }

    CPropertyManager& GetPropertyManager() { return m_propertyManager; }
    CSpeedTreeDirectX& GetTreeForest() { return m_treeForest; }

protected:
    // Makes the map object. The only kind the game makes is the outdoor map.
    virtual std::unique_ptr<CMapBase> AllocMap() = 0;

    CPropertyManager m_propertyManager;
    std::map<int32_t, std::unique_ptr<EnvironmentData>> m_environmentDataMap;
    EnvironmentData* mc_pcurEnvironmentData = nullptr;
    CSpeedTreeDirectX m_treeForest;
    std::unique_ptr<CMapBase> m_map;
    // The same object seen as the outdoor map (null for other map kinds).
    CMapOutdoor* m_outdoor = nullptr;
    int32_t m_skyBoxMode = 0;
    std::vector<TMapInfo> m_atlasInfo;
    bool m_softwareTilingRequest = false;
    std::string m_atlasInfoFileName;

private:
    void MakeCurrent(EnvironmentData* environment, bool set);
    // The map's own environment file, or the sky box mode's (see ChooseEnvironmentFileName).
    std::string ChooseMapEnvironmentFileName() const;
    CMapOutdoor* ReadyOutdoor() const { return IsMapReady() ? m_outdoor : nullptr; }
    // Every area of the ready map's cell window.
    void ForEachReadyArea(const std::function<void(CArea&)>& step) const;

    static inline bool ms_softwareTiling = true;
    static inline bool ms_isFogForced = false;
    static inline bool ms_forcedFogOn = false;
};
