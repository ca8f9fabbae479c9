#pragma once

#include "base/PropertyManager.h"
#include "graphics/Screen.h"
#include "world/EnvironmentData.h"
#include "world/MapBase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Owns the current map object, the environment records by index, the list of world maps from
// the atlas file and the property manager of placeable objects. The background facade derives
// from it; through it the game reaches the map's height queries and the environment applied
// around the render passes. Map-side operations without a (ready) map do nothing and give a
// neutral value. Main thread only.
class CMapManager : public CScreen
{
public:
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

    // Needs a map: without one it logs and gives 0.
    float GetHeight(float x, float y);
    // The map's per-frame update and ambience around (x, -y, z).
    void UpdateMap(float x, float y, float z);
    void PlayAmbienceAround(float x, float y, float z);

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

    // Atlas.
    void SetAtlasInfoFileName(const std::string& fileName) { m_atlasInfoFileName = fileName; }
    // Reads the atlas file (or "AtlasInfo.txt"); both missing leaves the list as it was.
    void LoadAtlasInfo();
    bool LoadAtlasInfoFromMemory(const void* bytes, uint32_t size);
    const std::vector<TMapInfo>& GetAtlasInfo() const { return m_atlasInfo; }

    CPropertyManager& GetPropertyManager() { return m_propertyManager; }

protected:
    // Makes the map object. The only kind ever made is the outdoor map.
    virtual std::unique_ptr<CMapBase> AllocMap() = 0;

    CPropertyManager m_propertyManager;
    std::map<int32_t, std::unique_ptr<EnvironmentData>> m_environmentDataMap;
    EnvironmentData* mc_pcurEnvironmentData = nullptr;
    std::unique_ptr<CMapBase> m_map;
    int32_t m_skyBoxMode = 0;
    std::vector<TMapInfo> m_atlasInfo;
    bool m_softwareTilingRequest = false;
    std::string m_atlasInfoFileName;

private:
    void MakeCurrent(EnvironmentData* environment, bool set);

    static inline bool ms_softwareTiling = true;
    static inline bool ms_isFogForced = false;
    static inline bool ms_forcedFogOn = false;
};
