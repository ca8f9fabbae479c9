/*
 * Writes motions, combo chains and attachment bones into the data of one race. The constructor
 * selects the race, UseFolder or BeginMode then sets the folder and the current mode, and the file
 * registrations that follow depend on both. The folder is kept in the shared race manager, so two
 * registrars must not be used interleaved.
 */
#include "actor/PythonPlayerSettings.h"

#include "actor/RaceData.h"
#include "actor/RaceManager.h"
#include "base/LogFile.h"
#include "model/GraphicThing.h"
#include "resource/Resource.h"
#include "resource/ResourceManager.h"

#include <utility>

namespace playersettings
{
// m_race is set only if the requested race was really selected. The other methods dereference it
// unchecked, so callers ask Ready() first.
CMotionRegistrar::CMotionRegistrar(CRaceManager& races, uint32_t race, std::string root)
    : m_races(races), m_root(std::move(root))
{
    races.SelectRace(race);
    CRaceData* selected = races.GetSelectRaceDataPointer();
    // Selecting a race that was never created keeps the previous selection; registering into
    // that one would mix another race's motions into it.
    if (selected && selected->GetRace() == race)
        m_race = selected;
}

void CMotionRegistrar::UseFolder(uint16_t mode, const char* subFolder)
{
    m_races.SetPathName((m_root + subFolder).c_str());
    m_mode = mode;
}

// The mode is also registered with the race here, which UseFolder alone does not do.
void CMotionRegistrar::BeginMode(uint16_t mode, const char* subFolder)
{
    UseFolder(mode, subFolder);
    m_race->RegisterMotionMode(mode);
}

void CMotionRegistrar::Cached(uint16_t motion, const char* file, uint8_t weight)
{
    // Without a model there is nothing to cache, so the motion is skipped quietly.
    CGraphicThing* model = m_race->RegisterMotionData(m_mode, motion, m_races.GetFullPathFileName(file), weight);
    if (!model)
        return;
    if (CResourceManager* resources = CResourceManager::InstancePtr())
        resources->LoadStaticCache(model->GetFileName());
}

void CMotionRegistrar::Cached(std::initializer_list<SMotionFile> motions)
{
    for (const SMotionFile& motion : motions)
        Cached(motion.motion, motion.file, motion.weight);
}

void CMotionRegistrar::Uncached(uint16_t motion, const char* file, uint8_t weight)
{
    m_race->RegisterMotionData(m_mode, motion, m_races.GetFullPathFileName(file), weight);
}

void CMotionRegistrar::Uncached(std::initializer_list<SMotionFile> motions)
{
    for (const SMotionFile& motion : motions)
        Uncached(motion.motion, motion.file, motion.weight);
}

void CMotionRegistrar::SetRandomWeight(uint16_t motion, uint16_t variant, uint8_t weight)
{
    m_race->SetMotionRandomWeight(m_mode, motion, variant, weight);
}

// Room for all steps is reserved first; the steps are then filled in from index 0 in list order.
void CMotionRegistrar::Combo(uint16_t mode, uint16_t comboType, std::initializer_list<uint32_t> steps)
{
    m_race->ReserveComboAttack(mode, comboType, static_cast<uint32_t>(steps.size()));
    uint32_t step = 0;
    for (const uint32_t motion : steps)
        m_race->RegisterCombo(mode, comboType, step++, motion);
}

void CMotionRegistrar::Bone(uint32_t part, const char* bone)
{
    m_race->RegisterAttachingBoneName(part, bone);
}

bool CMotionRegistrar::LoadRaceData(const char* fileName)
{
    // A failure is logged and reported to the caller.
    if (m_race->LoadRaceData(fileName))
        return true;
    TraceError("Failed to load race data : %s\n", fileName);
    return false;
}
} // namespace playersettings
