// The systemSetting script module: scripts read and change the settings object.
#include "config/PythonSystem.h"
#include "actor/PythonCharacterManager.h"
#include "app/ScriptHostModules.h"
#include "script/ScriptArguments.h"

#include <string>

namespace
{
using scriptbind::BindOrNone;
using scriptbind::BindOrRaise;

// Given to the binder as its second argument, this supplies the settings reference that the
// functions below take first, so scripts pass only what follows it: GetFrequency(2, 1) in a script
// arrives here as GetFrequency(settings, 2, 1).
CPythonSystem* Settings()
{
    return scriptbind::Require<CPythonSystem>("the settings object");
}

// Makes a binding out of a settings getter that takes no arguments. The getter is a template
// argument, so each table entry gets its own plain function and a new integer option needs no more
// code here than its two table lines.
template <auto Get>
int GetInteger(CPythonSystem& settings)
{
    // The cast lets getters of different result types share this template: a bool reaches the
    // script as 0 or 1, and a decimal result would lose its fraction, so decimal options belong
    // with GetDecimal.
    return static_cast<int>((settings.*Get)());
}

// The decimal counterpart of GetInteger. The value passes through float, so a script sees about
// seven significant digits and should not compare the result for exact equality with a literal
// such as 0.1.
template <auto Get>
float GetDecimal(CPythonSystem& settings)
{
    return static_cast<float>((settings.*Get)());
}

// The int converts to the setter's own parameter type at the call, so a setter that takes a bool
// treats every value but 0 as true. No range is checked here; an option that needs a check gets
// its own function, as SetShadowLevel does.
template <auto Set>
void SetInteger(CPythonSystem& settings, int value)
{
    (settings.*Set)(value);
}

// As SetInteger, for options with a fraction; binding such an option through SetInteger instead
// would lose the part after the point.
template <auto Set>
void SetDecimal(CPythonSystem& settings, float value)
{
    (settings.*Set)(value);
}

PyObject* BuildResolution(uint32_t width, uint32_t height, uint32_t bpp)
{
    return Py_BuildValue("(III)", width, height, bpp);
}

PyObject* GetResolution(CPythonSystem& settings, int index)
{
    // The lookup's result is not checked below, so these zeros are the answer when it writes
    // nothing: the script then gets (0, 0, 0), not None.
    uint32_t width = 0, height = 0, bpp = 0;
    settings.GetResolution(index, &width, &height, &bpp);
    return BuildResolution(width, height, bpp);
}

PyObject* GetCurrentResolution(CPythonSystem& settings)
{
    // Reads the configured size itself and not an entry of the mode list, so the answer does not
    // depend on the size being found in that list; GetConfig is the one that turns it into an
    // index.
    const CPythonSystem::TConfig* config = settings.GetConfig();
    return BuildResolution(config->width, config->height, config->bpp);
}

int GetFrequencyCount(CPythonSystem& settings, int index)
{
    return settings.GetFrequencyCount(index);
}

// The second index counts within the frequencies of the mode given by the first, so a pair belongs
// together: after a change of mode the old freqIndex may stand for another rate or for none.
uint32_t GetFrequency(CPythonSystem& settings, int index, int freqIndex)
{
    // Stays 0 when the lookup writes nothing, so a script can take 0 as no such frequency.
    uint32_t frequency = 0;
    settings.GetFrequency(index, freqIndex, &frequency);
    return frequency;
}

// Gives the configuration in the form the options pages work with: list indices in place of sizes
// and rates, and whole numbers throughout. The tuple has eight items while SetConfig takes nine
// arguments, with an unused one after the cursor flag, so it cannot be passed back as it is:
// object culling is item 3 here but argument 4 there, counting from 0.
PyObject* GetConfig(CPythonSystem& settings)
{
    const CPythonSystem::TConfig* c = settings.GetConfig();
    // The mode must be found first, because the frequency is then searched for among the rates of
    // that mode.
    const int mode = settings.FindResolutionIndex(c->width, c->height, c->bpp);
    const int rate = settings.FindFrequencyIndex(mode, c->frequency);
    const float volume = c->music_volume;
    // Converting a float outside the range of int is undefined behaviour, so such a volume becomes
    // 0. NaN fails both comparisons and becomes 0 too. Other values lose their fraction: 3.7 gives
    // 3 and 0.7 gives 0.
    const int volumeInt = (volume > -2147483648.0f && volume < 2147483648.0f) ? static_cast<int>(volume) : 0;
    // Each i in the format reads one int. The music volume has to be converted beforehand, since a
    // float passed here would travel as a double and the format would misread it and what follows.
    return Py_BuildValue("(iiiiiiii)", mode, rate, static_cast<int>(c->is_software_cursor),
                         static_cast<int>(c->is_object_culling), volumeInt, static_cast<int>(c->voice_volume), c->gamma,
                         c->iVisibility);
}

// The fourth value is not used.
void SetConfig(CPythonSystem& settings, int mode, int rate, int softwareCursor, int, int objectCulling, int musicVolume,
               int voiceVolume, int gamma, int visibility)
{
    // Works on a copy of the current configuration, so fields that have no argument here keep
    // their values, and an early return leaves the settings as they were.
    CPythonSystem::TConfig config = *settings.GetConfig();
    uint32_t frequency = 0;
    // Both indices must be good before anything is handed over. The size goes straight into the
    // copy, which is thrown away if the frequency lookup then fails, so a new size is never stored
    // with the old rate. The script gets no sign of the refusal and has to read the configuration
    // back to notice it.
    if (!settings.GetResolution(mode, &config.width, &config.height, &config.bpp) ||
        !settings.GetFrequency(mode, rate, &frequency))
        return;
    config.frequency = frequency;
    // Scripts send flags as numbers; any value but 0 turns the option on.
    config.is_software_cursor = softwareCursor != 0;
    config.is_object_culling = objectCulling != 0;
    // The volume passes through a signed byte, so what is stored is a whole number from -128 to
    // 127: 100 becomes 100.0. Fractions need the separate SetMusicVolume, which takes a decimal.
    config.music_volume = static_cast<float>(static_cast<int8_t>(musicVolume));
    // Kept in an unsigned byte, so the argument should lie between 0 and 255; only the low eight
    // bits survive, and 256 would be stored as 0.
    config.voice_volume = static_cast<uint8_t>(voiceVolume);
    config.gamma = gamma;
    config.iVisibility = visibility;
    // Only hands the configuration over. ApplyConfig and SaveConfig are separate script functions
    // and are not called from here, so a script that wants either must call it after this.
    settings.SetConfig(&config);
}

void ApplyConfig(CPythonSystem& settings)
{
    settings.ApplyConfig();
}

void DestroyInterfaceHandler(CPythonSystem& settings)
{
    settings.DestroyInterfaceHandler();
}

// Reports success to the script as 1 and failure as 0, so the caller can tell when the settings
// were not saved.
int SaveConfig(CPythonSystem& settings)
{
    return settings.SaveConfig() ? 1 : 0;
}

// TObject lets the binder pass a script object through unconverted. No reference is added here, so
// the handler's lifetime is a matter between the script and the settings object.
void SetInterfaceHandler(CPythonSystem& settings, scriptbind::TObject handler)
{
    settings.SetInterfaceHandler(handler.object);
}

// The reservation list is empty: nothing is reserved.
void ReserveResource() {}

// Takes the window's index and five numbers whose meaning is left to the scripts; GetWindowStatus
// returns them in the same order, so v0 comes back as item 0 and v4 as item 4.
void SaveWindowStatus(CPythonSystem& settings, int index, int v0, int v1, int v2, int v3, int v4)
{
    // The values are not initialised here in a visible way, so each of the five that
    // GetWindowStatus reads is assigned before the struct is passed on.
    CPythonSystem::TWindowStatus status;
    status.value[0] = v0;
    status.value[1] = v1;
    status.value[2] = v2;
    status.value[3] = v3;
    status.value[4] = v4;
    settings.SetWindowStatus(index, status);
}

// The index is passed on unchecked; the WINDOW_ constants at the end of the module give the values
// scripts can use, 0 to 9.
PyObject* GetWindowStatus(CPythonSystem& settings, int index)
{
    const CPythonSystem::TWindowStatus status = settings.GetWindowStatus(index);
    return Py_BuildValue("(iiiii)", status.value[0], status.value[1], status.value[2], status.value[3],
                         status.value[4]);
}

void SetSaveID(CPythonSystem& settings, int flag, std::string id)
{
    // The pointer is good only until this function returns, because the string is a local
    // parameter. Text after an embedded null character would not be seen by a reader of a C
    // string.
    settings.SetSaveID(flag, id.c_str());
}

// Returns a string object of its own, so the binder does not depend on the settings keeping their
// text unchanged while the Python string is built.
std::string GetSaveID(CPythonSystem& settings)
{
    return settings.GetSaveID();
}

void SetShadowLevel(CPythonSystem& settings, int level)
{
    // Zero and negative levels are ignored and the earlier level stays, so a script cannot switch
    // shadows off by passing 0 here; SetShadowShow is a separate option.
    if (level > 0)
        settings.SetShadowLevel(level);
}

// The one function in the table bound with BindOrRaise and not BindOrNone. That is why it is
// written out and not made from SetDecimal; keep the binder in mind when moving it.
void SetShopRangeView(CPythonSystem& settings, float range)
{
    settings.SetShopRangeView(range);
}

// The names and levels already shown follow the options at once: the monsters' two options
// refresh the monsters, the level-text option the players.
template <auto Set, auto Refresh, auto IsKind>
void SetAndRefresh(CPythonSystem& settings, int value)
{
    (settings.*Set)(value);
    // The option is already stored at this point, so a change made while there is no character
    // manager is kept and only the refresh is left out. Storing first also means that a refresh
    // which reads the option finds the new value.
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    if (!characters)
        return;
    // The loop walks the manager's own container when a reference is returned, so a Refresh method
    // used here must not add or remove instances.
    for (const auto& [vid, instance] : characters->GetAliveInstances())
    {
        // IsKind limits the work to the instances the option concerns. For SetShowMobLevel, with
        // two enemies and one player alive, RefreshMobLevel runs twice and the player is skipped.
        if ((instance->*IsKind)())
            (instance->*Refresh)();
    }
}

// Options mostly come in pairs, a getter through GetInteger or GetDecimal and a setter through the
// matching template; the exceptions are setters that check a value or refresh characters.
// SetHideOtherGlow refreshes players through ApplyEffectItems. The names are what scripts call, so
// renaming one breaks its callers. ReserveResource needs no settings and so is bound without the
// Settings argument. The null entry must stay last, as it ends the table.
PyMethodDef s_methods[] = {
    {"GetWidth", BindOrNone<&GetInteger<&CPythonSystem::GetWidth>, &Settings>, METH_VARARGS, nullptr},
    {"GetHeight", BindOrNone<&GetInteger<&CPythonSystem::GetHeight>, &Settings>, METH_VARARGS, nullptr},
    {"SetInterfaceHandler", BindOrNone<&SetInterfaceHandler, &Settings>, METH_VARARGS, nullptr},
    {"DestroyInterfaceHandler", BindOrNone<&DestroyInterfaceHandler, &Settings>, METH_VARARGS, nullptr},
    {"ReserveResource", BindOrNone<&ReserveResource>, METH_VARARGS, nullptr},
    {"isInterfaceConfig", BindOrNone<&GetInteger<&CPythonSystem::IsInterfaceConfig>, &Settings>, METH_VARARGS, nullptr},
    {"SaveWindowStatus", BindOrNone<&SaveWindowStatus, &Settings>, METH_VARARGS, nullptr},
    {"GetWindowStatus", BindOrNone<&GetWindowStatus, &Settings>, METH_VARARGS, nullptr},
    {"GetResolutionCount", BindOrNone<&GetInteger<&CPythonSystem::GetResolutionCount>, &Settings>, METH_VARARGS,
     nullptr},
    {"GetFrequencyCount", BindOrNone<&GetFrequencyCount, &Settings>, METH_VARARGS, nullptr},
    {"GetCurrentResolution", BindOrNone<&GetCurrentResolution, &Settings>, METH_VARARGS, nullptr},
    {"GetResolution", BindOrNone<&GetResolution, &Settings>, METH_VARARGS, nullptr},
    {"GetFrequency", BindOrNone<&GetFrequency, &Settings>, METH_VARARGS, nullptr},
    {"ApplyConfig", BindOrNone<&ApplyConfig, &Settings>, METH_VARARGS, nullptr},
    {"SetConfig", BindOrNone<&SetConfig, &Settings>, METH_VARARGS, nullptr},
    {"SaveConfig", BindOrNone<&SaveConfig, &Settings>, METH_VARARGS, nullptr},
    {"GetConfig", BindOrNone<&GetConfig, &Settings>, METH_VARARGS, nullptr},
    {"SetSaveID", BindOrNone<&SetSaveID, &Settings>, METH_VARARGS, nullptr},
    {"isSaveID", BindOrNone<&GetInteger<&CPythonSystem::IsSaveID>, &Settings>, METH_VARARGS, nullptr},
    {"GetSaveID", BindOrNone<&GetSaveID, &Settings>, METH_VARARGS, nullptr},
    {"GetMusicVolume", BindOrNone<&GetDecimal<&CPythonSystem::GetMusicVolume>, &Settings>, METH_VARARGS, nullptr},
    {"GetSoundVolume", BindOrNone<&GetInteger<&CPythonSystem::GetSoundVolume>, &Settings>, METH_VARARGS, nullptr},
    {"SetMusicVolume", BindOrNone<&SetDecimal<&CPythonSystem::SetMusicVolume>, &Settings>, METH_VARARGS, nullptr},
    {"SetSoundVolumef", BindOrNone<&SetDecimal<&CPythonSystem::SetSoundVolumef>, &Settings>, METH_VARARGS, nullptr},
    {"IsSoftwareCursor", BindOrNone<&GetInteger<&CPythonSystem::IsSoftwareCursor>, &Settings>, METH_VARARGS, nullptr},

    {"GetSkyBoxMode", BindOrNone<&GetInteger<&CPythonSystem::GetSkyBoxMode>, &Settings>, METH_VARARGS, nullptr},
    {"SetSkyBoxMode", BindOrNone<&SetInteger<&CPythonSystem::SetSkyBoxMode>, &Settings>, METH_VARARGS, nullptr},
    {"GetRainLevel", BindOrNone<&GetInteger<&CPythonSystem::GetRainLevel>, &Settings>, METH_VARARGS, nullptr},
    {"SetRainLevel", BindOrNone<&SetInteger<&CPythonSystem::SetRainLevel>, &Settings>, METH_VARARGS, nullptr},
    {"GetAnisotropy", BindOrNone<&GetInteger<&CPythonSystem::GetAnisotropy>, &Settings>, METH_VARARGS, nullptr},
    {"SetAnisotropy", BindOrNone<&SetInteger<&CPythonSystem::SetAnisotropy>, &Settings>, METH_VARARGS, nullptr},
    {"GetWindLevel", BindOrNone<&GetInteger<&CPythonSystem::GetWindLevel>, &Settings>, METH_VARARGS, nullptr},
    {"SetWindLevel", BindOrNone<&SetInteger<&CPythonSystem::SetWindLevel>, &Settings>, METH_VARARGS, nullptr},
    {"GetGraphicsLevel", BindOrNone<&GetInteger<&CPythonSystem::GetGraphicsLevel>, &Settings>, METH_VARARGS, nullptr},
    {"SetGraphicsLevel", BindOrNone<&SetInteger<&CPythonSystem::SetGraphicsLevel>, &Settings>, METH_VARARGS, nullptr},
    {"GetFarView", BindOrNone<&GetInteger<&CPythonSystem::GetFarView>, &Settings>, METH_VARARGS, nullptr},
    {"SetFarView", BindOrNone<&SetInteger<&CPythonSystem::SetFarView>, &Settings>, METH_VARARGS, nullptr},
    {"GetTreeLight", BindOrNone<&GetInteger<&CPythonSystem::GetTreeLight>, &Settings>, METH_VARARGS, nullptr},
    {"SetTreeLight", BindOrNone<&SetInteger<&CPythonSystem::SetTreeLight>, &Settings>, METH_VARARGS, nullptr},
    {"GetTerrainLightSky", BindOrNone<&GetInteger<&CPythonSystem::GetTerrainLightSky>, &Settings>, METH_VARARGS,
     nullptr},
    {"SetTerrainLightSky", BindOrNone<&SetInteger<&CPythonSystem::SetTerrainLightSky>, &Settings>, METH_VARARGS,
     nullptr},
    {"GetNormalMapFull", BindOrNone<&GetInteger<&CPythonSystem::GetNormalMapFull>, &Settings>, METH_VARARGS, nullptr},
    {"SetNormalMapFull", BindOrNone<&SetInteger<&CPythonSystem::SetNormalMapFull>, &Settings>, METH_VARARGS, nullptr},
    {"GetWetGround", BindOrNone<&GetInteger<&CPythonSystem::GetWetGround>, &Settings>, METH_VARARGS, nullptr},
    {"SetWetGround", BindOrNone<&SetInteger<&CPythonSystem::SetWetGround>, &Settings>, METH_VARARGS, nullptr},
    {"GetSharpen", BindOrNone<&GetInteger<&CPythonSystem::GetSharpen>, &Settings>, METH_VARARGS, nullptr},
    {"SetSharpen", BindOrNone<&SetInteger<&CPythonSystem::SetSharpen>, &Settings>, METH_VARARGS, nullptr},
    {"GetDeathGray", BindOrNone<&GetInteger<&CPythonSystem::GetDeathGray>, &Settings>, METH_VARARGS, nullptr},
    {"SetDeathGray", BindOrNone<&SetInteger<&CPythonSystem::SetDeathGray>, &Settings>, METH_VARARGS, nullptr},
    {"GetDungeonLight", BindOrNone<&GetInteger<&CPythonSystem::GetDungeonLight>, &Settings>, METH_VARARGS, nullptr},
    {"SetDungeonLight", BindOrNone<&SetInteger<&CPythonSystem::SetDungeonLight>, &Settings>, METH_VARARGS, nullptr},
    {"GetGrass", BindOrNone<&GetInteger<&CPythonSystem::GetGrass>, &Settings>, METH_VARARGS, nullptr},
    {"SetGrass", BindOrNone<&SetInteger<&CPythonSystem::SetGrass>, &Settings>, METH_VARARGS, nullptr},
    {"GetTerrainTile", BindOrNone<&GetInteger<&CPythonSystem::GetTerrainTile>, &Settings>, METH_VARARGS, nullptr},
    {"SetTerrainTile", BindOrNone<&SetInteger<&CPythonSystem::SetTerrainTile>, &Settings>, METH_VARARGS, nullptr},
    {"GetShadowFine", BindOrNone<&GetInteger<&CPythonSystem::GetShadowFine>, &Settings>, METH_VARARGS, nullptr},
    {"SetShadowFine", BindOrNone<&SetInteger<&CPythonSystem::SetShadowFine>, &Settings>, METH_VARARGS, nullptr},
    {"GetShadowLevel", BindOrNone<&GetInteger<&CPythonSystem::GetShadowLevel>, &Settings>, METH_VARARGS, nullptr},
    {"SetShadowLevel", BindOrNone<&SetShadowLevel, &Settings>, METH_VARARGS, nullptr},
    {"GetEffectLevel", BindOrNone<&GetInteger<&CPythonSystem::GetEffectLevel>, &Settings>, METH_VARARGS, nullptr},
    {"SetEffectLevel", BindOrNone<&SetInteger<&CPythonSystem::SetEffectLevel>, &Settings>, METH_VARARGS, nullptr},
    {"GetHideOtherGlow", BindOrNone<&GetInteger<&CPythonSystem::GetHideOtherGlow>, &Settings>, METH_VARARGS, nullptr},
    {"SetHideOtherGlow",
     BindOrNone<
         &SetAndRefresh<&CPythonSystem::SetHideOtherGlow, &CInstanceBase::ApplyEffectItems, &CInstanceBase::IsPC>,
         &Settings>,
     METH_VARARGS, nullptr},

    {"IsViewChat", BindOrNone<&GetInteger<&CPythonSystem::IsViewChat>, &Settings>, METH_VARARGS, nullptr},
    {"SetViewChatFlag", BindOrNone<&SetInteger<&CPythonSystem::SetViewChatFlag>, &Settings>, METH_VARARGS, nullptr},
    {"IsAlwaysShowName", BindOrNone<&GetInteger<&CPythonSystem::IsAlwaysShowName>, &Settings>, METH_VARARGS, nullptr},
    {"SetAlwaysShowNameFlag", BindOrNone<&SetInteger<&CPythonSystem::SetAlwaysShowNameFlag>, &Settings>, METH_VARARGS,
     nullptr},
    {"IsShowDamage", BindOrNone<&GetInteger<&CPythonSystem::IsShowDamage>, &Settings>, METH_VARARGS, nullptr},
    {"SetShowDamageFlag", BindOrNone<&SetInteger<&CPythonSystem::SetShowDamageFlag>, &Settings>, METH_VARARGS, nullptr},
    {"IsShowSalesText", BindOrNone<&GetInteger<&CPythonSystem::IsShowSalesText>, &Settings>, METH_VARARGS, nullptr},
    {"SetShowSalesTextFlag", BindOrNone<&SetInteger<&CPythonSystem::SetShowSalesTextFlag>, &Settings>, METH_VARARGS,
     nullptr},
    {"IsShowNameOutlineMobNpc", BindOrNone<&GetInteger<&CPythonSystem::IsShowNameOutlineMobNpc>, &Settings>,
     METH_VARARGS, nullptr},
    {"SetShowNameOutlineMobNpcFlag", BindOrNone<&SetInteger<&CPythonSystem::SetShowNameOutlineMobNpcFlag>, &Settings>,
     METH_VARARGS, nullptr},
    {"IsGreenTexturesMode", BindOrNone<&GetInteger<&CPythonSystem::IsGreenTexturesMode>, &Settings>, METH_VARARGS,
     nullptr},
    {"SetGreenTexturesMode", BindOrNone<&SetInteger<&CPythonSystem::SetGreenTexturesMode>, &Settings>, METH_VARARGS,
     nullptr},
    {"IsShowMobAIFlag", BindOrNone<&GetInteger<&CPythonSystem::IsShowMobAIFlag>, &Settings>, METH_VARARGS, nullptr},
    {"SetShowMobAIFlag",
     BindOrNone<
         &SetAndRefresh<&CPythonSystem::SetShowMobAIFlag, &CInstanceBase::RefreshMobName, &CInstanceBase::IsEnemy>,
         &Settings>,
     METH_VARARGS, nullptr},
    {"IsShowMobLevel", BindOrNone<&GetInteger<&CPythonSystem::IsShowMobLevel>, &Settings>, METH_VARARGS, nullptr},
    {"SetShowMobLevel",
     BindOrNone<
         &SetAndRefresh<&CPythonSystem::SetShowMobLevel, &CInstanceBase::RefreshMobLevel, &CInstanceBase::IsEnemy>,
         &Settings>,
     METH_VARARGS, nullptr},
    {"IsShowZaveChat", BindOrNone<&GetInteger<&CPythonSystem::IsShowZaveChat>, &Settings>, METH_VARARGS, nullptr},
    {"SetShowZaveChat", BindOrNone<&SetInteger<&CPythonSystem::SetShowZaveChat>, &Settings>, METH_VARARGS, nullptr},
    {"IsEnablePremiumAffect", BindOrNone<&GetInteger<&CPythonSystem::IsEnablePremiumAffect>, &Settings>, METH_VARARGS,
     nullptr},
    {"SetPremiumAffect", BindOrNone<&SetInteger<&CPythonSystem::SetPremiumAffect>, &Settings>, METH_VARARGS, nullptr},
    {"GetChatStop", BindOrNone<&GetInteger<&CPythonSystem::GetChatStop>, &Settings>, METH_VARARGS, nullptr},
    {"SetChatStop", BindOrNone<&SetInteger<&CPythonSystem::SetChatStop>, &Settings>, METH_VARARGS, nullptr},
    {"GetDynamicFieldOfView", BindOrNone<&GetInteger<&CPythonSystem::GetDynamicFieldOfView>, &Settings>, METH_VARARGS,
     nullptr},
    {"SetDynamicFieldOfView", BindOrNone<&SetInteger<&CPythonSystem::SetDynamicFieldOfView>, &Settings>, METH_VARARGS,
     nullptr},
    {"GetDogMode", BindOrNone<&GetInteger<&CPythonSystem::GetDogMode>, &Settings>, METH_VARARGS, nullptr},
    {"SetDogMode", BindOrNone<&SetInteger<&CPythonSystem::SetDogMode>, &Settings>, METH_VARARGS, nullptr},
    {"GetFogMode", BindOrNone<&GetInteger<&CPythonSystem::GetFogMode>, &Settings>, METH_VARARGS, nullptr},
    {"SetFogMode", BindOrNone<&SetInteger<&CPythonSystem::SetFogMode>, &Settings>, METH_VARARGS, nullptr},
    {"GetLevelTextIsShow", BindOrNone<&GetInteger<&CPythonSystem::GetLevelTextIsShow>, &Settings>, METH_VARARGS,
     nullptr},
    {"SetLevelTextIsShow",
     BindOrNone<
         &SetAndRefresh<&CPythonSystem::SetLevelTextIsShow, &CInstanceBase::RefreshLevelText, &CInstanceBase::IsPC>,
         &Settings>,
     METH_VARARGS, nullptr},
    {"GetAnimatedWnd", BindOrNone<&GetInteger<&CPythonSystem::GetAnimatedWnd>, &Settings>, METH_VARARGS, nullptr},
    {"SetAnimatedWnd", BindOrNone<&SetInteger<&CPythonSystem::SetAnimatedWnd>, &Settings>, METH_VARARGS, nullptr},
    {"GetRenderTargetPreview", BindOrNone<&GetInteger<&CPythonSystem::GetRenderTargetPreview>, &Settings>, METH_VARARGS,
     nullptr},
    {"SetRenderTargetPreview", BindOrNone<&SetInteger<&CPythonSystem::SetRenderTargetPreview>, &Settings>, METH_VARARGS,
     nullptr},
    {"GetMobEffect", BindOrNone<&GetInteger<&CPythonSystem::GetMobEffect>, &Settings>, METH_VARARGS, nullptr},
    {"SetMobEffect", BindOrNone<&SetInteger<&CPythonSystem::SetMobEffect>, &Settings>, METH_VARARGS, nullptr},
    {"GetMobHitEffect", BindOrNone<&GetInteger<&CPythonSystem::GetMobHitEffect>, &Settings>, METH_VARARGS, nullptr},
    {"SetMobHitEffect", BindOrNone<&SetInteger<&CPythonSystem::SetMobHitEffect>, &Settings>, METH_VARARGS, nullptr},
    {"GetHitEffectMob", BindOrNone<&GetInteger<&CPythonSystem::GetHitEffectMob>, &Settings>, METH_VARARGS, nullptr},
    {"SetHitEffectMob", BindOrNone<&SetInteger<&CPythonSystem::SetHitEffectMob>, &Settings>, METH_VARARGS, nullptr},
    {"GetHitEffectPC", BindOrNone<&GetInteger<&CPythonSystem::GetHitEffectPC>, &Settings>, METH_VARARGS, nullptr},
    {"SetHitEffectPC", BindOrNone<&SetInteger<&CPythonSystem::SetHitEffectPC>, &Settings>, METH_VARARGS, nullptr},
    {"GetPetShow", BindOrNone<&GetInteger<&CPythonSystem::GetPetShow>, &Settings>, METH_VARARGS, nullptr},
    {"SetPetShow", BindOrNone<&SetInteger<&CPythonSystem::SetPetShow>, &Settings>, METH_VARARGS, nullptr},
    {"GetMountShow", BindOrNone<&GetInteger<&CPythonSystem::GetMountShow>, &Settings>, METH_VARARGS, nullptr},
    {"SetMountShow", BindOrNone<&SetInteger<&CPythonSystem::SetMountShow>, &Settings>, METH_VARARGS, nullptr},
    {"GetTreeShow", BindOrNone<&GetInteger<&CPythonSystem::GetTreeShow>, &Settings>, METH_VARARGS, nullptr},
    {"SetTreeShow", BindOrNone<&SetInteger<&CPythonSystem::SetTreeShow>, &Settings>, METH_VARARGS, nullptr},
    {"GetStructureShow", BindOrNone<&GetInteger<&CPythonSystem::GetStructureShow>, &Settings>, METH_VARARGS, nullptr},
    {"SetStructureShow", BindOrNone<&SetInteger<&CPythonSystem::SetStructureShow>, &Settings>, METH_VARARGS, nullptr},
    {"GetShadowShow", BindOrNone<&GetInteger<&CPythonSystem::GetShadowShow>, &Settings>, METH_VARARGS, nullptr},
    {"SetShadowShow", BindOrNone<&SetInteger<&CPythonSystem::SetShadowShow>, &Settings>, METH_VARARGS, nullptr},

    {"GetDamageScale", BindOrNone<&GetDecimal<&CPythonSystem::GetDamageScale>, &Settings>, METH_VARARGS, nullptr},
    {"SetDamageScale", BindOrNone<&SetDecimal<&CPythonSystem::SetDamageScale>, &Settings>, METH_VARARGS, nullptr},
    {"GetStoneScale", BindOrNone<&GetDecimal<&CPythonSystem::GetStoneScale>, &Settings>, METH_VARARGS, nullptr},
    {"SetStoneScale", BindOrNone<&SetDecimal<&CPythonSystem::SetStoneScale>, &Settings>, METH_VARARGS, nullptr},
    {"GetShopRangeView", BindOrNone<&GetDecimal<&CPythonSystem::GetShopRangeView>, &Settings>, METH_VARARGS, nullptr},
    {"SetShopRangeView", BindOrRaise<&SetShopRangeView, &Settings>, METH_VARARGS, nullptr},
    {"GetFieldPerspective", BindOrNone<&GetDecimal<&CPythonSystem::GetFieldPerspective>, &Settings>, METH_VARARGS,
     nullptr},
    {"SetFieldPerspective", BindOrNone<&SetDecimal<&CPythonSystem::SetFieldPerspective>, &Settings>, METH_VARARGS,
     nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// Window indices for scripts, added to the module as integers: SaveWindowStatus called with
// WINDOW_INVENTORY arrives with index 1. A changed number would make a script that uses the name
// reach another window's values.
constexpr scriptbind::SConstant kWindowConstants[] = {
    {"WINDOW_STATUS", 0},  {"WINDOW_INVENTORY", 1}, {"WINDOW_ABILITY", 2}, {"WINDOW_SOCIETY", 3}, {"WINDOW_JOURNAL", 4},
    {"WINDOW_COMMAND", 5}, {"WINDOW_QUICK", 6},     {"WINDOW_GAUGE", 7},   {"WINDOW_MINIMAP", 8}, {"WINDOW_CHAT", 9},
};

// Static because Python keeps using the definition and its method table after the module is made.
// The -1 declares that the module keeps its state in globals and has none per module object.
PyModuleDef s_module = {
    PyModuleDef_HEAD_INIT, "systemSetting", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

// Goes through the helper and not plain PyModule_Create, as initsnd does, because the window
// constants have to be added to the new module.
PyObject* initsystemSetting()
{
    return scriptbind::CreateModuleWithConstants(s_module, kWindowConstants);
}
