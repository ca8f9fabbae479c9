/*
 * Resolves a race number to its race data, loading it from asset files the first time it is asked
 * for. A request checks the race map, then turns the registered name into either one direct path
 * or a walk over candidate folders; the first shape file that loads wins, and its motion list is
 * read into the general mode. Names and source names must therefore be registered before a race is
 * first requested. The map owns the race data in it, and the selection only borrows a pointer from
 * it.
 */
#include "actor/RaceManager.h"

#include "actor/RaceData.h"
#include "actor/RaceMotionData.h"
#include "base/LogFile.h"
#include "base/MemoryTextFileLoader.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <unordered_map>

namespace
{
constexpr uint16_t kMotionModeGeneral = 1;
constexpr uint16_t kMotionDamage = 5;
constexpr uint16_t kMotionNormalAttack = 13;
constexpr uint16_t kMotionSpawn = 25;

const std::unordered_map<std::string, uint16_t>& MotionNameTable()
{
    static const std::unordered_map<std::string, uint16_t> table = [] {
        std::unordered_map<std::string, uint16_t> names = {
            {"SPAWN", 25},
            {"WAIT", 1},
            {"WAIT1", 1},
            {"WAIT2", 1},
            {"WALK", 2},
            {"WALK1", 2},
            {"WALK2", 2},
            {"RUN", 3},
            {"RUN1", 3},
            {"RUN2", 3},
            {"STOP", 32},
            {"DEAD", 11},
            {"COMBO_ATTACK", 14},
            {"COMBO_ATTACK1", 15},
            {"COMBO_ATTACK2", 16},
            {"NORMAL_ATTACK", 13},
            {"NORMAL_ATTACK1", 13},
            {"NORMAL_ATTACK2", 13},
            {"FRONT_DAMAGE", 5},
            {"FRONT_DAMAGE1", 5},
            {"FRONT_DAMAGE2", 5},
            {"FRONT_DAMAGE3", 5},
            {"FRONT_DEAD", 11},
            {"FRONT_DEAD1", 11},
            {"FRONT_DEAD2", 11},
            {"FRONT_KNOCKDOWN", 6},
            {"FRONT_KNOCKDOWN1", 6},
            {"FRONT_STANDUP", 7},
            {"FRONT_STANDUP1", 7},
            {"BACK_DAMAGE", 8},
            {"BACK_DAMAGE1", 8},
            {"BACK_DEAD", 12},
            {"BACK_DEAD1", 12},
            {"BACK_DEAD2", 12},
            {"BACK_KNOCKDOWN", 9},
            {"BACK_KNOCKDOWN1", 9},
            {"BACK_STANDUP", 10},
            {"BACK_STANDUP1", 10},
            {"SPECIAL", 33},
        };
        // SPECIAL1 to SPECIAL5 become 34 to 38, following plain SPECIAL at 33, and SKILL1 to
        // SKILL5 become 171 to 175.
        for (int i = 1; i <= 5; ++i)
        {
            names.emplace("SPECIAL" + std::to_string(i), static_cast<uint16_t>(33 + i));
            names.emplace("SKILL" + std::to_string(i), static_cast<uint16_t>(170 + i));
        }
        return names;
    }();
    return table;
}

// The motion of a list name, trying the name without its last one or two characters when the
// whole name is unknown (so "WAIT3" is a wait and "RUN12" a run).
bool FindMotionIndex(const std::string& name, uint16_t* motion)
{
    const auto& table = MotionNameTable();
    // The whole name goes first, so COMBO_ATTACK2 finds its own 16 while COMBO_ATTACK3 loses one
    // character and falls back to COMBO_ATTACK, 14. SKILL6 finds nothing, since neither SKILL nor
    // SKIL is in the table.
    for (std::size_t drop = 0; drop <= 2; ++drop)
    {
        if (drop > 0 && name.size() < 2)
            return false;
        if (drop >= name.size())
            return false;
        const auto found = table.find(name.substr(0, name.size() - drop));
        if (found != table.end())
        {
            *motion = found->second;
            return true;
        }
    }
    return false;
}

// A weight field: its leading decimal number; false when it starts with none.
bool ParseWeight(const std::string& field, int32_t* weight)
{
    // strtol reports overflow through errno and does not clear it on success, so a stale ERANGE
    // would reject a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(field.c_str(), &end, 10);
    // Text after the digits is ignored, so "70x" gives 70. The range test matters where long is
    // wider than 32 bits. On failure the caller's weight keeps its value.
    if (end == field.c_str() || errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        return false;
    *weight = static_cast<int32_t>(value);
    return true;
}

bool HasLongField(const std::vector<std::string>& fields)
{
    for (const std::string& field : fields)
        if (field.size() > CRaceManager::kMaxPathLength)
            return true;
    return false;
}
} // namespace

CRaceManager::CRaceManager()
{
    // The pools are set up here because CreateRace and the loaders take their objects from them.
    CRaceData::CreateSystem(kRaceDataPoolCapacity, kMotionModePoolCapacity);
    CRaceMotionData::CreateSystem(kMotionDataPoolCapacity);
}

CRaceManager::~CRaceManager()
{
    Destroy();
}

// Adds a new race data for scripts to fill. It does not become the selection, so SelectRace has to
// follow; a race already in the map, created or loaded, is logged and left as it is.
void CRaceManager::CreateRace(uint32_t race)
{
    if (m_raceDataMap.count(race))
    {
        TraceError("RaceManager::CreateRace : Race %u already created", race);
        return;
    }
    CRaceData* raceData = CRaceData::New();
    raceData->SetRace(race);
    m_raceDataMap.emplace(race, raceData);
    Tracenf("CRaceManager::CreateRace(dwRaceIndex=%d)", static_cast<int>(race));
}

// Looks only in the map and never loads; an unknown number leaves the previous selection in place.
void CRaceManager::SelectRace(uint32_t race)
{
    const auto found = m_raceDataMap.find(race);
    if (found != m_raceDataMap.end())
        m_selectedRaceData = found->second;
}

const char* CRaceManager::GetFullPathFileName(const char* fileName)
{
    const std::string name = fileName ? fileName : "";
    // A name starting with a dot is taken as it stands: base "a/" turns "b.msm" into "a/b.msm" but
    // leaves "./b.msm" alone. The pointer returned is good only until the next call.
    m_fullPathBuffer = !name.empty() && name[0] == '.' ? name : m_pathName + name;
    return m_fullPathBuffer.c_str();
}

void CRaceManager::RegisterRaceName(uint32_t race, const char* name)
{
    // emplace keeps the first name registered for a race. A null name is stored as an empty one,
    // which RegisterRacePath treats as no name.
    m_raceNames.emplace(race, name ? name : "");
}

// Lets several races share one asset folder: SearchFolders uses the source name for the folder and
// the race's own name for the shape file.
void CRaceManager::RegisterRaceSrcName(const char* name, const char* srcName)
{
    m_raceSrcNames.emplace(name ? name : "", srcName ? srcName : "");
}

void CRaceManager::SetRaceHeight(uint32_t race, float height)
{
    m_raceHeights.emplace(race, height);
}

float CRaceManager::GetRaceHeight(uint32_t race) const
{
    const auto found = m_raceHeights.find(race);
    return found == m_raceHeights.end() ? 0.0f : found->second;
}

bool CRaceManager::GetRaceDataPointer(uint32_t race, CRaceData** data)
{
    const auto found = m_raceDataMap.find(race);
    if (found != m_raceDataMap.end())
    {
        *data = found->second;
        return true;
    }
    // A failed load is not remembered, so the next request for the race searches the files again;
    // *data is left untouched.
    CRaceData* loaded = RegisterRacePath(race);
    if (!loaded)
    {
        TraceError("CRaceManager::GetRaceDataPointer: cannot load data by dwRaceIndex %lu",
                   static_cast<unsigned long>(race));
        return false;
    }
    m_raceDataMap.emplace(race, loaded);
    *data = loaded;
    return true;
}

void CRaceManager::Destroy()
{
    for (auto& [race, raceData] : m_raceDataMap)
        CRaceData::Delete(raceData);
    m_raceDataMap.clear();
    // The selection may point at one of the objects just given back, so it must not outlive them.
    m_selectedRaceData = nullptr;
}

// A name starting with '#' carries its own path prefix; other names are searched for in the
// folders chosen by race number. The test for an empty name also guards the look at its first
// character.
CRaceData* CRaceManager::RegisterRacePath(uint32_t race)
{
    const auto found = m_raceNames.find(race);
    if (found == m_raceNames.end() || found->second.empty())
        return nullptr;
    const std::string& raceName = found->second;
    if (raceName[0] == '#')
        return LoadDirectPath(race, raceName.substr(1));
    return SearchFolders(race, raceName);
}

// The prefix is joined without a separator, so "#npc/wolf/" reads "npc/wolf/shape.msm" and
// "npc/wolf/motlist.txt". The shape file is required; the motion list is not, as the result of
// LoadMotionList is ignored.
CRaceData* CRaceManager::LoadDirectPath(uint32_t race, const std::string& prefix)
{
    const std::string shapeFileName = prefix + "shape.msm";
    const std::string motionListFileName = prefix + "motlist.txt";
    CRaceData* raceData = CRaceData::New();
    raceData->SetRace(race);
    // A name too long for the path buffers cannot name a file: refused like a missing one.
    const bool fits = shapeFileName.size() <= kMaxPathLength && motionListFileName.size() <= kMaxPathLength;
    if (!fits || !raceData->LoadRaceData(shapeFileName.c_str()))
    {
        TraceError("CRaceManager::RegisterRacePath(race=%u).LoadRaceData(%s)", race, shapeFileName.c_str());
        CRaceData::Delete(raceData);
        return nullptr;
    }
    LoadMotionList(raceData, prefix.c_str(), motionListFileName.c_str());
    return raceData;
}

CRaceData* CRaceManager::SearchFolders(uint32_t race, const std::string& raceName)
{
    const std::vector<std::string> folders = GetCandidateFolders(race);
    if (folders.empty())
    {
        TraceError("CRaceManager::RegisterRacePath : RACE[%u] HAVE NO PATH ERROR", race);
        return nullptr;
    }
    const auto source = m_raceSrcNames.find(raceName);
    const std::string& srcName = source == m_raceSrcNames.end() ? raceName : source->second;

    CRaceData* raceData = CRaceData::New();
    raceData->SetRace(race);
    for (std::size_t i = 0; i < folders.size(); ++i)
    {
        std::string folder = folders[i] + srcName + "/";
        std::string shapeFileName;
        // A '#' marks a folder whose shape file has a fixed name: "#season1/npc/" with source name
        // wolf gives "season1/npc/wolf/shape.msm". In an unmarked folder, race wolf2 with that
        // source name looks for "wolf/wolf2.msm".
        if (folder[0] == '#')
        {
            folder.erase(0, 1);
            shapeFileName = folder + "shape.msm";
        }
        else
        {
            shapeFileName = folder + raceName + ".msm";
        }

        if (raceData->LoadRaceData(shapeFileName.c_str()))
        {
            // The loaded race data names its motion list, so this can only follow a successful
            // load.
            const std::string motionListFileName = folder + raceData->GetMotionListFileName();
            LoadMotionList(raceData, folder.c_str(), motionListFileName.c_str());
            return raceData;
        }
        if (i + 1 == folders.size())
        {
            TraceError("CRaceManager::RegisterRacePath : RACE[%u] LOAD MSMFILE[%s] ERROR", race, shapeFileName.c_str());
            CRaceData::Delete(raceData);
            return nullptr;
        }
        Tracenf("CRaceManager::RegisterRacePath : RACE[%u] LOAD MSMFILE[%s] ERROR. Will Find Another Path.", race,
                shapeFileName.c_str());
        // What a failed file left behind must not leak into the next candidate's race data.
        raceData->Destroy();
        raceData->SetRace(race);
    }
    CRaceData::Delete(raceData);
    return nullptr;
}

std::vector<std::string> CRaceManager::GetCandidateFolders(uint32_t race)
{
    const std::string G = "d:/quor vuva/guild/";
    const std::string N = "d:/quor vuva/npc/";
    const std::string N2 = "d:/quor vuva/npc2/";
    const std::string NP = "d:/quor vuva/npc_pet/";
    const std::string NM = "d:/quor vuva/npc_mount/";
    const std::string M = "d:/quor vuva/monster/";
    const std::string M2 = "d:/quor vuva/monster2/";

    std::vector<std::string> folders;
    // Each branch lists the same seven folders, and only the order differs, which decides the
    // winner when several hold the race. Narrow ranges must be tested before the wider ones around
    // them: 20250 starts with the mount folder, but after the 9001 to 29999 test it would start
    // with the npc folder.
    if ((race >= 14000 && race <= 14999) || race == 20043)
        folders = {G, N, N2, NP, NM, M, M2};
    else if (race >= 20233 && race <= 20299)
        folders = {NM, N, N2, NP, M, M2, G};
    else if (race >= 9001 && race <= 29999)
        folders = {N, NM, N2, NP, M, M2, G};
    else if (race >= 34028 && race <= 34099)
        folders = {NP, N2, N, NM, M, M2, G};
    else if (race >= 30000)
        folders = {N2, NP, N, NM, M, M2, G};
    else if (race == 8507 || race == 8510 || (race >= 2001 && race <= 8000) || (race >= 1400 && race <= 1700))
        folders = {M2, M, N, N2, NP, NM, G};
    else
        folders = {M, M2, N, N2, NP, NM, G};
    for (const char* season : {"#season1/npc/", "#season2/npc/", "#season1/monster/", "#season2/monster/"})
        folders.emplace_back(season);
    return folders;
}

bool CRaceManager::LoadMotionList(CRaceData* raceData, const char* folder, const char* motionListFileName)
{
    MotionNameTable();
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    if (!raceData || !packs || !motionListFileName)
        return false;
    CMappedFile file;
    const void* bytes = nullptr;
    if (!packs->Get(file, motionListFileName, &bytes))
        return false;

    CMemoryTextFileLoader lines;
    lines.Bind(static_cast<int>(file.Size()), bytes);
    // The mode is registered only once the list is open, so a failed call leaves the race data as
    // it was.
    raceData->RegisterMotionMode(kMotionModeGeneral);

    const std::string folderName = folder ? folder : "";
    // Kept outside the loop: a line without a readable fourth field takes the last weight read, or
    // 0 before there was one.
    int32_t weight = 0;
    std::string damageFileName;
    bool hasSpawn = false;
    for (std::size_t i = 0; i < lines.GetLineCount(); ++i)
    {
        std::istringstream line(lines.GetLineString(i));
        std::vector<std::string> fields;
        // The count is tested before the read, so text after the fourth field is left alone. The
        // first field must be present but is not used; then come motion name, file and weight, as
        // in "GENERAL WAIT wait.msa 70".
        for (std::string field; fields.size() < 4 && line >> field;)
            fields.push_back(field);
        // A line needs a motion name and a file; over-long fields refuse the line.
        if (fields.size() < 3 || HasLongField(fields))
            continue;
        if (fields.size() == 4)
            ParseWeight(fields[3], &weight);

        uint16_t motion = 0;
        if (!FindMotionIndex(fields[1], &motion))
            continue;
        const std::string fileName = folderName + fields[2];
        raceData->RegisterMotionData(kMotionModeGeneral, motion, fileName.c_str(), static_cast<uint8_t>(weight));
        if (motion == kMotionDamage)
            damageFileName = fileName;
        else if (motion == kMotionSpawn)
            hasSpawn = true;
    }
    // Without a spawn line the race spawns with its last front damage file and the last weight
    // read. Back damage, motion 8, does not count.
    if (!hasSpawn && !damageFileName.empty())
        raceData->RegisterMotionData(kMotionModeGeneral, kMotionSpawn, damageFileName.c_str(),
                                     static_cast<uint8_t>(weight));
    raceData->RegisterNormalAttack(kMotionModeGeneral, kMotionNormalAttack);
    return true;
}
