#pragma once

// Owns the race data of every character race by race number. Scripts create and fill races
// explicitly (CreateRace, SelectRace, then the race data's registration calls); a race that
// nobody created is loaded on first request from its shape file and motion list, searched in
// a fixed list of asset folders chosen by the race number and the registered race name.
// Main thread only; GetFullPathFileName hands out one shared buffer.

#include "base/Singleton.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CRaceData;

class CRaceManager : public CSingleton<CRaceManager>
{
public:
    static constexpr uint32_t kRaceDataPoolCapacity = 256;
    static constexpr uint32_t kMotionModePoolCapacity = 1024;
    static constexpr uint32_t kMotionDataPoolCapacity = 4096;
    static constexpr std::size_t kMaxPathLength = 255;

    CRaceManager();
    ~CRaceManager() override;

    void CreateRace(uint32_t race);
    void SelectRace(uint32_t race);
    CRaceData* GetSelectRaceDataPointer() const { return m_selectedRaceData; }

    void SetPathName(const char* pathName) { m_pathName = pathName ? pathName : ""; }
    const char* GetFullPathFileName(const char* fileName);

    void RegisterRaceName(uint32_t race, const char* name);
    void RegisterRaceSrcName(const char* name, const char* srcName);
    void SetRaceHeight(uint32_t race, float height);
    float GetRaceHeight(uint32_t race) const;

    // Loads the race on first request; false (with a log line) when it cannot be found.
    bool GetRaceDataPointer(uint32_t race, CRaceData** data);

    // Returns every race data to the pool and clears the selection; names, heights and the
    // base path stay.
    void Destroy();

    // The folders searched for a race's shape file, in order.
    static std::vector<std::string> GetCandidateFolders(uint32_t race);
    // Registers the motions of a motion list in the general mode; false when the list cannot
    // be opened.
    static bool LoadMotionList(CRaceData* raceData, const char* folder, const char* motionListFileName);

private:
    CRaceData* RegisterRacePath(uint32_t race);
    CRaceData* LoadDirectPath(uint32_t race, const std::string& prefix);
    CRaceData* SearchFolders(uint32_t race, const std::string& raceName);

    std::map<uint32_t, CRaceData*> m_raceDataMap;
    std::map<std::string, std::string> m_raceSrcNames;
    std::map<uint32_t, std::string> m_raceNames;
    std::string m_pathName;
    CRaceData* m_selectedRaceData = nullptr;
    std::map<uint32_t, float> m_raceHeights;
    std::string m_fullPathBuffer;
};
