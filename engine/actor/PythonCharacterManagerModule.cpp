// The chrmgr script module: the game scripts register race data (models, skins, bones, motion
// modes, motions and combos), character effects, name and title colours, and query or poke the
// character registry by VID. A missing or ill-typed argument raises the bad-argument error;
// the race-data functions need a selected race ("RaceData has not selected!" otherwise).
#include "script/ScriptArguments.h"

#include "actor/ActorInstance.h"
#include "actor/ActorModules.h"
#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "actor/RaceData.h"
#include "actor/RaceManager.h"
#include "base/LogFile.h"
#include "model/GraphicThing.h"
#include "resource/ResourceManager.h"
#include "world/PythonBackground.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

namespace
{
using scriptbind::BindOrNone;
using scriptbind::BindOrRaise;

// Provider for the bindings in s_methods: it hands the manager to functions bound with it. When
// there is no manager it sets a Python RuntimeError and returns null, so the functions below take
// a reference and have no null check of their own.
CPythonCharacterManager* Characters()
{
    // InstancePtr is asked again on each call and the pointer is not kept in a static, so no stale
    // pointer is used if the manager is destroyed and built again.
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    if (!characters)
        Py_RaiseRuntimeError("chrmgr: the character manager does not exist");
    return characters;
}

// Same contract as Characters, for functions that work on the race manager itself. They need no
// selected race; those bound with SelectedRace do.
CRaceManager* Races()
{
    CRaceManager* races = CRaceManager::InstancePtr();
    if (!races)
        Py_RaiseRuntimeError("chrmgr: the race manager does not exist");
    return races;
}

// Provider for functions that edit one race. The race is no script argument but whatever the race
// manager has selected at the moment of the call, so the same script call edits another race after
// a SelectRace.
CRaceData* SelectedRace()
{
    CRaceManager* races = CRaceManager::InstancePtr();
    // A missing race manager and a missing selection both end as a null race, so the script sees
    // the same error for either.
    CRaceData* race = races ? races->GetSelectRaceDataPointer() : nullptr;
    if (!race)
        Py_RaiseRuntimeError("RaceData has not selected!");
    return race;
}

// A negative VID names the selected (or, for point effects, the main) instance.
int32_t ScriptVID(int vid)
{
    return vid < 0 ? -1 : vid;
}

// Shared by the motion functions. The clamp has to come before the narrowing cast: 300 becomes 100
// here, but cast directly to eight bits it would become 44.
uint8_t MotionWeight(int weight)
{
    // Weights are percentages; a negative one would wrap into a huge percentage.
    return static_cast<uint8_t>(std::clamp(weight, 0, 100));
}

// --- Registry -------------------------------------------------------------------------------------

void SetEmpireNameMode(CPythonCharacterManager& characters, int on)
{
    // The mode is a static of CInstanceBase, so it holds for all instances. It is set before the
    // refresh so that the name tails are refreshed under the new mode and not the old one.
    CInstanceBase::SetEmpireNameMode(on != 0);
    characters.RefreshAllPCTextTail();
}

// Builds one line of text for a VID. The three flags are printed for any number, known or not; the
// position follows only when GetInstancePtr finds an instance.
std::string GetVIDInfo(CPythonCharacterManager& characters, int vid)
{
    // The registry is keyed by unsigned VIDs. A script value of -1 is looked up as 4294967295 but
    // still printed as -1; it does not mean the selected instance here.
    const auto key = static_cast<uint32_t>(vid);
    char text[256];
    // isRegistered and isAlive show the same digit, because IsAliveVID just forwards to
    // IsRegisteredVID. isDead is a separate query. Even with an eleven-character number this part
    // stays far below 256 bytes.
    std::snprintf(text, sizeof(text), "VID %d (isRegistered=%d, isAlive=%d, isDead=%d) ", vid,
                  characters.IsRegisteredVID(key) ? 1 : 0, characters.IsAliveVID(key) ? 1 : 0,
                  characters.IsDeadVID(key) ? 1 : 0);
    // Copied into a string now, because the same buffer is written again for the position below.
    std::string info = text;
    if (CInstanceBase* instance = characters.GetInstancePtr(key))
    {
        TPixelPosition position;
        instance->GetPixelPosition(&position);
        // The cast drops the fraction toward zero, so 1234.9 is shown as 1234. It happens before
        // the conversion to global coordinates, which works on these integers.
        auto x = static_cast<int32_t>(position.x);
        auto y = static_cast<int32_t>(position.y);
        // The conversion rewrites x and y in place. Without a background object they keep the
        // local values, and the text does not tell the two cases apart.
        if (const CPythonBackground* background = CPythonBackground::InstancePtr())
            background->LocalPositionToGlobalPosition(x, y);
        std::snprintf(text, sizeof(text), "pos=(%d, %d)", x, y);
        info += text;
    }
    return info;
}

// No picked instance is reported as -1, whereas GetMainVID reports a missing instance as 0; a
// script has to test each with its own value.
int GetPickedVID(CPythonCharacterManager& characters)
{
    uint32_t vid = 0;
    return characters.GetPickedVID(&vid) ? static_cast<int>(vid) : -1;
}

// Returns 0 while there is no main instance, so scripts may call it before the player's character
// has been set.
int GetMainVID(CPythonCharacterManager& characters)
{
    CInstanceBase* main = characters.GetMainInstancePtr();
    return main ? static_cast<int>(main->GetVirtualID()) : 0;
}

// A negative VID goes to the selected instance through ScriptVID. Any non-zero value of the last
// argument switches the affect on, not just 1.
void SetAffect(CPythonCharacterManager& characters, int vid, int affect, int on)
{
    characters.SetAffect(ScriptVID(vid), static_cast<uint32_t>(affect), on != 0);
}

// As in SetAffect, a negative VID means the selected instance, not the main one.
void SetEmoticon(CPythonCharacterManager& characters, int vid, int emoticon)
{
    characters.SetEmoticon(ScriptVID(vid), static_cast<uint32_t>(emoticon));
}

bool IsPossibleEmoticon(CPythonCharacterManager& characters, int vid)
{
    return characters.IsPossibleEmoticon(ScriptVID(vid));
}

// Indices 0 to 254 are accepted. The cast turns -1 into 4294967295, which the manager refuses just
// like 255. Its true or false answer is not passed on, so the script gets None in both cases.
void RegisterPointEffect(CPythonCharacterManager& characters, int index, std::string file)
{
    characters.RegisterPointEffect(static_cast<uint32_t>(index), file.c_str());
}

// Scripts give the VID first, the manager takes the type first, so the arguments swap places here.
// A negative VID means the main instance in this call, unlike SetAffect and SetEmoticon, where it
// means the selected one.
void ShowPointEffect(CPythonCharacterManager& characters, int vid, int type)
{
    characters.ShowPointEffect(static_cast<uint32_t>(type), ScriptVID(vid));
}

// The VID is looked up as it stands, with no fallback to the selected instance for a negative one.
// An unknown VID gives 0, the same answer as an instance without the affect.
int HasAffectByVID(CPythonCharacterManager& characters, int vid, int affect)
{
    CInstanceBase* instance = characters.GetInstancePtr(static_cast<uint32_t>(vid));
    return instance ? static_cast<int>(instance->HasAffect(static_cast<uint32_t>(affect))) : 0;
}

// Gives 0 both for an unknown VID and for a character without a mount, so 0 does not prove that
// the character exists.
int GetHorseVnumByVID(CPythonCharacterManager& characters, int vid)
{
    CInstanceBase* instance = characters.GetInstancePtr(static_cast<uint32_t>(vid));
    if (!instance)
        return 0;
    // The mount is an actor held by the character's own actor, not looked up in the registry; the
    // number returned is that mount actor's race.
    const CActorInstance* mount = instance->GetGraphicThingInstanceRef().GetMountActor();
    return mount ? static_cast<int>(mount->GetRace()) : 0;
}

// --- Races ----------------------------------------------------------------------------------------

void SetPathName(CRaceManager& races, std::string path)
{
    // The string is this call's own copy and is gone on return, so the pointer from c_str is good
    // only during the call. The same holds for the other string arguments in this module.
    races.SetPathName(path.c_str());
}

void CreateRace(CRaceManager& races, int race)
{
    races.CreateRace(static_cast<uint32_t>(race));
}

// SelectedRace reads this selection on each later call. A script therefore selects a race first
// and then registers its shapes, bones, motion modes, motions and combos.
void SelectRace(CRaceManager& races, int race)
{
    races.SelectRace(static_cast<uint32_t>(race));
}

void RegisterRaceName(CRaceManager& races, int race, std::string name)
{
    races.RegisterRaceName(static_cast<uint32_t>(race), name.c_str());
}

void RegisterRaceSrcName(CRaceManager& races, std::string name, std::string sourceName)
{
    races.RegisterRaceSrcName(name.c_str(), sourceName.c_str());
}

// Names its race by number, so it neither needs nor uses the selected race, unlike the shape and
// motion functions.
void SetRaceHeight(CRaceManager& races, int race, float height)
{
    races.SetRaceHeight(static_cast<uint32_t>(race), height);
}

void SetShapeModel(CRaceData& race, int shape, std::string model)
{
    race.SetShapeModel(static_cast<uint32_t>(shape), model.c_str());
}

void AppendShapeSkin(CRaceData& race, int shape, int modelIndex, std::string source, std::string target)
{
    race.AppendShapeSkin(static_cast<uint32_t>(shape), modelIndex, source.c_str(), target.c_str());
}

// Common end of LoadRaceData and LoadLocalRaceData. A failed load only writes a log line and
// raises no Python error, so the script goes on with its next statement.
void LoadRaceFile(CRaceData& race, const std::string& path)
{
    if (!race.LoadRaceData(path.c_str()))
        TraceError("Failed to load race data : %s\n", path.c_str());
}

// The script passes only the file. The race and the manager come from the SelectedRace and Races
// providers, and the file name is first expanded by the manager's GetFullPathFileName.
void LoadRaceData(CRaceData& race, CRaceManager& races, std::string file)
{
    LoadRaceFile(race, races.GetFullPathFileName(file.c_str()));
}

// Differs from LoadRaceData in that the name is used exactly as the script gave it, without the
// race manager's path expansion.
void LoadLocalRaceData(CRaceData& race, std::string file)
{
    LoadRaceFile(race, file);
}

void RegisterAttachingBoneName(CRaceData& race, int part, std::string bone)
{
    race.RegisterAttachingBoneName(static_cast<uint32_t>(part), bone.c_str());
}

// Mode numbers are narrowed to 16 bits here and in the functions below, so they have to stay
// within 0 to 65535; 65536 would arrive as 0.
void RegisterMotionMode(CRaceData& race, int mode)
{
    race.RegisterMotionMode(static_cast<uint16_t>(mode));
}

// Returns a Python object itself, because it has to choose between None and a RuntimeError when
// the race refuses the weight. The other bound functions return plain values or nothing.
PyObject* SetMotionRandomWeight(CRaceData& race, int mode, int motion, int variant, int weight)
{
    if (!race.SetMotionRandomWeight(static_cast<uint16_t>(mode), static_cast<uint16_t>(motion),
                                    static_cast<uint16_t>(variant), MotionWeight(weight)))
        return Py_RaiseRuntimeError("Failed to SetMotionRandomWeight");
    return Py_BuildNone();
}

void RegisterNormalAttack(CRaceData& race, int mode, int motion)
{
    race.RegisterNormalAttack(static_cast<uint16_t>(mode), static_cast<uint16_t>(motion));
}

// The short form for combo type 0: it does the same as ReserveComboAttackNew with a comboType of
// 0.
void ReserveComboAttack(CRaceData& race, int mode, int count)
{
    race.ReserveComboAttack(static_cast<uint16_t>(mode), 0, static_cast<uint32_t>(count));
}

// Also fixed to combo type 0, so it fills the combo that ReserveComboAttack reserved. Combos of
// other types go through RegisterComboAttackNew.
void RegisterComboAttack(CRaceData& race, int mode, int comboIndex, int motion)
{
    race.RegisterCombo(static_cast<uint16_t>(mode), 0, static_cast<uint32_t>(comboIndex),
                       static_cast<uint32_t>(motion));
}

void ReserveComboAttackNew(CRaceData& race, int mode, int comboType, int count)
{
    race.ReserveComboAttack(static_cast<uint16_t>(mode), static_cast<uint16_t>(comboType),
                            static_cast<uint32_t>(count));
}

// The mode and combo type must be the pair given to ReserveComboAttackNew for the entry to land in
// the combo reserved there; the index then picks the place within it.
void RegisterComboAttackNew(CRaceData& race, int mode, int comboType, int comboIndex, int motion)
{
    race.RegisterCombo(static_cast<uint16_t>(mode), static_cast<uint16_t>(comboType), static_cast<uint32_t>(comboIndex),
                       static_cast<uint32_t>(motion));
}

// Shared by the plain and the caching registration. It writes the expanded file name to path,
// which must not be null, and returns the race's model for the motion, which may be null.
CGraphicThing* RegisterMotion(CRaceData& race, CRaceManager& races, int mode, int motion, const std::string& file,
                              std::optional<int> weight, std::string* path)
{
    *path = races.GetFullPathFileName(file.c_str());
    // An omitted weight counts as 0 and a given one is clamped, so no weight, 40 and 250 reach the
    // race as 0, 40 and 100.
    return race.RegisterMotionData(static_cast<uint16_t>(mode), static_cast<uint16_t>(motion), path->c_str(),
                                   MotionWeight(weight.value_or(0)));
}

// Registers the motion and ignores the returned model, so a null result is not reported to the
// script. The local path exists only because RegisterMotion needs somewhere to write.
void RegisterMotionData(CRaceData& race, CRaceManager& races, int mode, int motion, std::string file,
                        std::optional<int> weight)
{
    std::string path;
    RegisterMotion(race, races, mode, motion, file, weight, &path);
}

// Does the same registration as RegisterMotionData and then also puts the motion's model file in
// the resource manager's static cache.
void RegisterCacheMotionData(CRaceData& race, CRaceManager& races, int mode, int motion, std::string file,
                             std::optional<int> weight)
{
    std::string path;
    CGraphicThing* model = RegisterMotion(race, races, mode, motion, file, weight, &path);
    // Without a model there is no file name to cache. The function just returns, and the script
    // gets no error.
    if (!model)
        return;
    // What stays cached is the model file the description names; the description itself is
    // no resource.
    if (CResourceManager* resources = CResourceManager::InstancePtr())
        resources->LoadStaticCache(model->GetFileName());
}

// --- Effects, colours and switches -------------------------------------------------------------------

void RegisterEffect(int type, std::string bone, std::string file)
{
    // Effects are registered on the class and not on one instance, so no manager or VID is needed.
    // The last flag is the only difference from RegisterCacheEffect.
    CInstanceBase::RegisterEffect(static_cast<uint32_t>(type), bone.c_str(), file.c_str(), false);
}

void RegisterCacheEffect(int type, std::string bone, std::string file)
{
    CInstanceBase::RegisterEffect(static_cast<uint32_t>(type), bone.c_str(), file.c_str(), true);
}

// Holds what the next toggle will pass, not what is showing now. It starts as true, so the first
// call shows the line, the second hides it and the third shows it again.
bool s_isDirectionLine = true;

void ToggleDirectionLine()
{
    // Passed on before the flip below; the other order would make the first call hide the line.
    CActorInstance::ShowDirectionLine(s_isDirectionLine);
    s_isDirectionLine = !s_isDirectionLine;
}

// Accepted with any arguments; the speeds come from the server.
void SetMovingSpeed() {}

// The gap is a static of CInstanceBase, so one call changes it for all characters. Mounted dust
// has its own value, set by SetHorseDustGap.
void SetDustGap(int gap)
{
    CInstanceBase::SetDustGap(static_cast<float>(gap));
}

void SetHorseDustGap(int gap)
{
    CInstanceBase::SetHorseDustGap(static_cast<float>(gap));
}

void RegisterTitleName(int index, std::string title)
{
    CInstanceBase::RegisterTitleName(index, title.c_str());
}

// Each colour part keeps only its low eight bits and is not clamped as motion weights are: 255
// stays 255, but 256 becomes 0 and -1 becomes 255.
void RegisterNameColor(int index, int r, int g, int b)
{
    CInstanceBase::RegisterNameColor(static_cast<uint32_t>(index), r & 0xFF, g & 0xFF, b & 0xFF);
}

// Takes its colour parts by the same masking as RegisterNameColor, but fills the separate title
// colours.
void RegisterTitleColor(int index, int r, int g, int b)
{
    CInstanceBase::RegisterTitleColor(static_cast<uint32_t>(index), r & 0xFF, g & 0xFF, b & 0xFF);
}

// The first template argument is the function, the rest are providers that fill its leading
// parameters in the same order; the script supplies what remains. For LoadRaceData, SelectedRace
// gives race, Races gives races and the script gives file. A provider list that does not match the
// signature is therefore wrong. Python keeps pointers into this table, so it must live as long as
// the module, and the null entry marks its end.
PyMethodDef s_methods[] = {
    {"SetEmpireNameMode", BindOrRaise<SetEmpireNameMode, Characters>, METH_VARARGS, nullptr},
    {"GetVIDInfo", BindOrRaise<GetVIDInfo, Characters>, METH_VARARGS, nullptr},
    {"GetPickedVID", BindOrRaise<GetPickedVID, Characters>, METH_VARARGS, nullptr},
    {"SetShapeModel", BindOrRaise<SetShapeModel, SelectedRace>, METH_VARARGS, nullptr},
    {"AppendShapeSkin", BindOrRaise<AppendShapeSkin, SelectedRace>, METH_VARARGS, nullptr},
    {"SetPathName", BindOrRaise<SetPathName, Races>, METH_VARARGS, nullptr},
    {"LoadRaceData", BindOrRaise<LoadRaceData, SelectedRace, Races>, METH_VARARGS, nullptr},
    {"LoadLocalRaceData", BindOrRaise<LoadLocalRaceData, SelectedRace>, METH_VARARGS, nullptr},
    {"CreateRace", BindOrRaise<CreateRace, Races>, METH_VARARGS, nullptr},
    {"SelectRace", BindOrRaise<SelectRace, Races>, METH_VARARGS, nullptr},
    {"RegisterAttachingBoneName", BindOrRaise<RegisterAttachingBoneName, SelectedRace>, METH_VARARGS, nullptr},
    {"RegisterMotionMode", BindOrRaise<RegisterMotionMode, SelectedRace>, METH_VARARGS, nullptr},
    {"SetMotionRandomWeight", BindOrRaise<SetMotionRandomWeight, SelectedRace>, METH_VARARGS, nullptr},
    {"RegisterNormalAttack", BindOrRaise<RegisterNormalAttack, SelectedRace>, METH_VARARGS, nullptr},
    {"ReserveComboAttack", BindOrRaise<ReserveComboAttack, SelectedRace>, METH_VARARGS, nullptr},
    {"RegisterComboAttack", BindOrRaise<RegisterComboAttack, SelectedRace>, METH_VARARGS, nullptr},
    {"ReserveComboAttackNew", BindOrRaise<ReserveComboAttackNew, SelectedRace>, METH_VARARGS, nullptr},
    {"RegisterComboAttackNew", BindOrRaise<RegisterComboAttackNew, SelectedRace>, METH_VARARGS, nullptr},
    {"RegisterMotionData", BindOrRaise<RegisterMotionData, SelectedRace, Races>, METH_VARARGS, nullptr},
    {"RegisterRaceName", BindOrRaise<RegisterRaceName, Races>, METH_VARARGS, nullptr},
    {"RegisterRaceSrcName", BindOrRaise<RegisterRaceSrcName, Races>, METH_VARARGS, nullptr},
    {"RegisterCacheMotionData", BindOrRaise<RegisterCacheMotionData, SelectedRace, Races>, METH_VARARGS, nullptr},
    {"SetAffect", BindOrRaise<SetAffect, Characters>, METH_VARARGS, nullptr},
    {"SetEmoticon", BindOrRaise<SetEmoticon, Characters>, METH_VARARGS, nullptr},
    {"IsPossibleEmoticon", BindOrRaise<IsPossibleEmoticon, Characters>, METH_VARARGS, nullptr},
    {"RegisterEffect", BindOrRaise<RegisterEffect>, METH_VARARGS, nullptr},
    {"RegisterCacheEffect", BindOrRaise<RegisterCacheEffect>, METH_VARARGS, nullptr},
    {"RegisterPointEffect", BindOrRaise<RegisterPointEffect, Characters>, METH_VARARGS, nullptr},
    {"ShowPointEffect", BindOrRaise<ShowPointEffect, Characters>, METH_VARARGS, nullptr},
    {"ToggleDirectionLine", BindOrRaise<ToggleDirectionLine>, METH_VARARGS, nullptr},
    {"SetMovingSpeed", BindOrNone<SetMovingSpeed>, METH_VARARGS, nullptr},
    {"SetDustGap", BindOrRaise<SetDustGap>, METH_VARARGS, nullptr},
    {"SetHorseDustGap", BindOrRaise<SetHorseDustGap>, METH_VARARGS, nullptr},
    {"RegisterTitleName", BindOrRaise<RegisterTitleName>, METH_VARARGS, nullptr},
    {"RegisterNameColor", BindOrRaise<RegisterNameColor>, METH_VARARGS, nullptr},
    {"RegisterTitleColor", BindOrRaise<RegisterTitleColor>, METH_VARARGS, nullptr},
    {"HasAffectByVID", BindOrRaise<HasAffectByVID, Characters>, METH_VARARGS, nullptr},
    {"GetHorseVnumByVID", BindOrRaise<GetHorseVnumByVID, Characters>, METH_VARARGS, nullptr},
    {"GetMainVID", BindOrRaise<GetMainVID, Characters>, METH_VARARGS, nullptr},
    {"SetRaceHeight", BindOrRaise<SetRaceHeight, Races>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

using scriptbind::SConstant;

// The NAMECOLOR numbers are written out here and have to be kept in step by hand with the code
// that uses them. The EFFECT values are taken from CInstanceBase, so renumbering them there
// reaches the scripts after a rebuild.
constexpr SConstant kConstants[] = {
    {"NAMECOLOR_MOB", 7},
    {"NAMECOLOR_NPC", 8},
    {"NAMECOLOR_PC", 9},
    {"NAMECOLOR_EMPIRE_MOB", 14},
    {"NAMECOLOR_EMPIRE_NPC", 15},
    {"NAMECOLOR_EMPIRE_PC", 16},
    {"NAMECOLOR_FUNC", 21},
    {"NAMECOLOR_PK", 22},
    {"NAMECOLOR_PVP", 23},
    {"NAMECOLOR_PARTY", 24},
    {"NAMECOLOR_WARP", 25},
    {"NAMECOLOR_WAYPOINT", 26},
    {"NAMECOLOR_SKILL_SCROLL", 27},
    {"NAMECOLOR_EXTRA", 31},
    {"EFFECT_SPAWN_DISAPPEAR", CInstanceBase::EFFECT_SPAWN_DISAPPEAR},
    {"EFFECT_SPAWN_APPEAR", CInstanceBase::EFFECT_SPAWN_APPEAR},
    {"EFFECT_DUST", CInstanceBase::EFFECT_DUST},
    {"EFFECT_HORSE_DUST", CInstanceBase::EFFECT_HORSE_DUST},
    {"EFFECT_STUN", CInstanceBase::EFFECT_STUN},
    {"EFFECT_HIT", CInstanceBase::EFFECT_HIT},
    {"EFFECT_FLAME_ATTACK", CInstanceBase::EFFECT_FLAME_ATTACK},
    {"EFFECT_FLAME_HIT", CInstanceBase::EFFECT_FLAME_HIT},
    {"EFFECT_FLAME_ATTACH", CInstanceBase::EFFECT_FLAME_ATTACH},
    {"EFFECT_ELECTRIC_ATTACK", CInstanceBase::EFFECT_ELECTRIC_ATTACK},
    {"EFFECT_ELECTRIC_HIT", CInstanceBase::EFFECT_ELECTRIC_HIT},
    {"EFFECT_ELECTRIC_ATTACH", CInstanceBase::EFFECT_ELECTRIC_ATTACH},
    {"EFFECT_SELECT", CInstanceBase::EFFECT_SELECT},
    {"EFFECT_TARGET", CInstanceBase::EFFECT_TARGET},
    {"EFFECT_CRITICAL", CInstanceBase::EFFECT_CRITICAL},
    {"EFFECT_DAMAGE_TARGET", CInstanceBase::EFFECT_DAMAGE_TARGET},
    {"EFFECT_DAMAGE_NOT_TARGET", CInstanceBase::EFFECT_DAMAGE_NOT_TARGET},
    {"EFFECT_DAMAGE_SELFDAMAGE", CInstanceBase::EFFECT_DAMAGE_SELFDAMAGE},
    {"EFFECT_DAMAGE_SELFDAMAGE2", CInstanceBase::EFFECT_DAMAGE_SELFDAMAGE2},
    {"EFFECT_DAMAGE_POISON", CInstanceBase::EFFECT_DAMAGE_POISON},
    {"EFFECT_DAMAGE_MISS", CInstanceBase::EFFECT_DAMAGE_MISS},
    {"EFFECT_DAMAGE_TARGETMISS", CInstanceBase::EFFECT_DAMAGE_TARGETMISS},
    {"EFFECT_DAMAGE_CRITICAL", CInstanceBase::EFFECT_DAMAGE_CRITICAL},
    {"EFFECT_LEVELUP", CInstanceBase::EFFECT_LEVELUP},
    {"EFFECT_SKILLUP", CInstanceBase::EFFECT_SKILLUP},
    {"EFFECT_HPUP_RED", CInstanceBase::EFFECT_HPUP_RED},
    {"EFFECT_SPUP_BLUE", CInstanceBase::EFFECT_SPUP_BLUE},
    {"EFFECT_SPEEDUP_GREEN", CInstanceBase::EFFECT_SPEEDUP_GREEN},
    {"EFFECT_DXUP_PURPLE", CInstanceBase::EFFECT_DXUP_PURPLE},
    {"EFFECT_PENETRATE", CInstanceBase::EFFECT_PENETRATE},
    {"EFFECT_BLOCK", CInstanceBase::EFFECT_BLOCK},
    {"EFFECT_DODGE", CInstanceBase::EFFECT_DODGE},
    {"EFFECT_FIRECRACKER", CInstanceBase::EFFECT_FIRECRACKER},
    {"EFFECT_SPIN_TOP", CInstanceBase::EFFECT_SPIN_TOP},
    {"EFFECT_WEAPON", CInstanceBase::EFFECT_WEAPON},
    {"EFFECT_AFFECT", CInstanceBase::EFFECT_AFFECT},
    // The character state effects are the affect effects: a state number counts from their first slot.
    {"EFFECT_STATE", CInstanceBase::EFFECT_AFFECT},
    {"EFFECT_EMOTICON", CInstanceBase::EFFECT_EMOTICON},
    {"EFFECT_EMPIRE", CInstanceBase::EFFECT_EMPIRE},
    {"EFFECT_REFINED", CInstanceBase::EFFECT_REFINED},
    {"EFFECT_BOSS", CInstanceBase::EFFECT_BOSS},
    {"EFFECT_SUCCESS", CInstanceBase::EFFECT_SUCCESS},
    {"EFFECT_FAIL", CInstanceBase::EFFECT_FAIL},
    {"EFFECT_FR_SUCCESS", CInstanceBase::EFFECT_FR_SUCCESS},
    {"EFFECT_LEVELUP_ON_14_FOR_GERMANY", CInstanceBase::EFFECT_LEVELUP_ON_14_FOR_GERMANY},
    {"EFFECT_LEVELUP_UNDER_15_FOR_GERMANY", CInstanceBase::EFFECT_LEVELUP_UNDER_15_FOR_GERMANY},
    {"EFFECT_PERCENT_DAMAGE1", CInstanceBase::EFFECT_PERCENT_DAMAGE1},
    {"EFFECT_PERCENT_DAMAGE2", CInstanceBase::EFFECT_PERCENT_DAMAGE2},
    {"EFFECT_PERCENT_DAMAGE3", CInstanceBase::EFFECT_PERCENT_DAMAGE3},
    {"EFFECT_AUTO_HPUP", CInstanceBase::EFFECT_AUTO_HPUP},
    {"EFFECT_AUTO_SPUP", CInstanceBase::EFFECT_AUTO_SPUP},
    {"EFFECT_RAMADAN_RING_EQUIP", CInstanceBase::EFFECT_RAMADAN_RING_EQUIP},
    {"EFFECT_HALLOWEEN_CANDY_EQUIP", CInstanceBase::EFFECT_HALLOWEEN_CANDY_EQUIP},
    {"EFFECT_HAPPINESS_RING_EQUIP", CInstanceBase::EFFECT_HAPPINESS_RING_EQUIP},
    {"EFFECT_LOVE_PENDANT_EQUIP", CInstanceBase::EFFECT_LOVE_PENDANT_EQUIP},
    {"EFFECT_ACCE_SUCESS_ABSORB", CInstanceBase::EFFECT_ACCE_SUCESS_ABSORB},
    {"EFFECT_ACCE_EQUIP", CInstanceBase::EFFECT_ACCE_EQUIP},
    {"EFFECT_ACCE_BACK", CInstanceBase::EFFECT_ACCE_BACK},
    {"EFFECT_STONE_QUQUE", CInstanceBase::EFFECT_STONE_QUQUE},
};

// The size of -1 tells Python that the module keeps its state in globals, such as
// s_isDirectionLine, and so cannot be used in sub-interpreters. Python also writes to this
// structure, so it must be neither const nor temporary.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "chrmgr", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

// Stands outside the unnamed namespace so that other source files can link to it. Python's own
// import of an extension library looks for a PyInit_ name, so the program has to register or call
// this function itself to make chrmgr available.
PyObject* initchrmgr()
{
    return scriptbind::CreateModuleWithConstants(s_module, kConstants);
}
