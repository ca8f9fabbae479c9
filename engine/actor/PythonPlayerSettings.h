#pragma once

// The player-character data the game registers natively before it can show characters: the
// intro motions of the eight playable races, the common character effects, the indexed fly
// data, and per job the motion modes, motion files with their random weights, combos, skill
// and emotion motions and attaching bones. Each function is a fixed list of calls into the race
// manager (on the race it selects), CInstanceBase's effect table and the flying manager, the
// same operations the chrmgr module offers one by one. Missing files are logged by those
// operations and the list goes on. Main thread only; the script module "cpsm" calls these.

#include <cstdint>
#include <initializer_list>
#include <string>

class CRaceData;
class CRaceManager;

namespace playersettings
{
// Dust gaps, the cached common effects, the player's pick effect, and the eight races created
// with their race data files and intro motions. Stops at the first race it cannot select.
void LoadInitData();
// The character effect table, the indexed fly data and the emoticon effects.
void LoadGameEffect();
// Each job registers its "pc" race and then its "pc2" race; a race that has not been created is
// skipped.
void LoadGameWarrior();
void LoadGameAssassin();
void LoadGameSura();
void LoadGameShaman();

// Registration into one race, with motion files named relative to the folder last set (the
// race manager's path name, a sub-folder of the race's motion root).
class CMotionRegistrar
{
public:
    struct SMotionFile
    {
        uint16_t motion;
        const char* file;
        uint8_t weight = 100;
    };

    // Selects the race; Ready() is false when that race has not been created.
    CMotionRegistrar(CRaceManager& races, uint32_t race, std::string root);

    bool Ready() const { return m_race != nullptr; }
    const std::string& Root() const { return m_root; }

    // Sets the folder root + subFolder and registers the mode, which later motions go to.
    void BeginMode(uint16_t mode, const char* subFolder);
    // Sets the folder and the mode of later motions without registering the mode.
    void UseFolder(uint16_t mode, const char* subFolder);

    // Motion data whose model stays in the static cache until the program ends.
    void Cached(uint16_t motion, const char* file, uint8_t weight = 100);
    void Cached(std::initializer_list<SMotionFile> motions);
    void Uncached(uint16_t motion, const char* file, uint8_t weight = 100);
    void Uncached(std::initializer_list<SMotionFile> motions);

    void SetRandomWeight(uint16_t motion, uint16_t variant, uint8_t weight);
    // Reserves the combo of the given type with one step per motion, in order.
    void Combo(uint16_t mode, uint16_t comboType, std::initializer_list<uint32_t> steps);
    void Bone(uint32_t part, const char* bone);
    bool LoadRaceData(const char* fileName);

private:
    CRaceManager& m_races;
    CRaceData* m_race = nullptr;
    std::string m_root;
    uint16_t m_mode = 0;
};
} // namespace playersettings
