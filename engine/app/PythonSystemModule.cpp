// The systemSetting script module: scripts read and change the settings object.
#include "actor/PythonCharacterManager.h"
#include "script/ScriptArguments.h"
#include "config/PythonSystem.h"
#include "app/ScriptHostModules.h"

#include <string>

namespace
{
using scriptbind::BindOrNone;

CPythonSystem* Settings()
{
    return scriptbind::Require<CPythonSystem>("the settings object");
}

template <auto Get>
int GetInteger(CPythonSystem& settings)
{
    return static_cast<int>((settings.*Get)());
}

template <auto Get>
float GetDecimal(CPythonSystem& settings)
{
    return static_cast<float>((settings.*Get)());
}

template <auto Set>
void SetInteger(CPythonSystem& settings, int value)
{
    (settings.*Set)(value);
}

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
    uint32_t width = 0, height = 0, bpp = 0;
    settings.GetResolution(index, &width, &height, &bpp);
    return BuildResolution(width, height, bpp);
}

PyObject* GetCurrentResolution(CPythonSystem& settings)
{
    const CPythonSystem::TConfig* config = settings.GetConfig();
    return BuildResolution(config->width, config->height, config->bpp);
}

int GetFrequencyCount(CPythonSystem& settings, int index)
{
    return settings.GetFrequencyCount(index);
}

uint32_t GetFrequency(CPythonSystem& settings, int index, int freqIndex)
{
    uint32_t frequency = 0;
    settings.GetFrequency(index, freqIndex, &frequency);
    return frequency;
}

PyObject* GetConfig(CPythonSystem& settings)
{
    const CPythonSystem::TConfig* c = settings.GetConfig();
    const int mode = settings.FindResolutionIndex(c->width, c->height, c->bpp);
    const int rate = settings.FindFrequencyIndex(mode, c->frequency);
    const float volume = c->music_volume;
    const int volumeInt = (volume > -2147483648.0f && volume < 2147483648.0f) ? static_cast<int>(volume) : 0;
    return Py_BuildValue("(iiiiiiii)", mode, rate, static_cast<int>(c->is_software_cursor), static_cast<int>(c->is_object_culling),
                         volumeInt, static_cast<int>(c->voice_volume), c->gamma, c->iVisibility);
}

// The fourth value is not used.
void SetConfig(CPythonSystem& settings, int mode, int rate, int softwareCursor, int, int objectCulling, int musicVolume,
               int voiceVolume, int gamma, int visibility)
{
    CPythonSystem::TConfig config = *settings.GetConfig();
    uint32_t frequency = 0;
    if (!settings.GetResolution(mode, &config.width, &config.height, &config.bpp) || !settings.GetFrequency(mode, rate, &frequency))
        return;
    config.frequency = frequency;
    config.is_software_cursor = softwareCursor != 0;
    config.is_object_culling = objectCulling != 0;
    config.music_volume = static_cast<float>(static_cast<int8_t>(musicVolume));
    config.voice_volume = static_cast<uint8_t>(voiceVolume);
    config.gamma = gamma;
    config.iVisibility = visibility;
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

int SaveConfig(CPythonSystem& settings)
{
    return settings.SaveConfig() ? 1 : 0;
}

void SetInterfaceHandler(CPythonSystem& settings, scriptbind::TObject handler)
{
    settings.SetInterfaceHandler(handler.object);
}

// The reservation list is empty: nothing is reserved.
void ReserveResource() {}

void SaveWindowStatus(CPythonSystem& settings, int index, int v0, int v1, int v2, int v3, int v4)
{
    CPythonSystem::TWindowStatus status;
    status.value[0] = v0;
    status.value[1] = v1;
    status.value[2] = v2;
    status.value[3] = v3;
    status.value[4] = v4;
    settings.SetWindowStatus(index, status);
}

PyObject* GetWindowStatus(CPythonSystem& settings, int index)
{
    const CPythonSystem::TWindowStatus status = settings.GetWindowStatus(index);
    return Py_BuildValue("(iiiii)", status.value[0], status.value[1], status.value[2], status.value[3], status.value[4]);
}

void SetSaveID(CPythonSystem& settings, int flag, std::string id)
{
    settings.SetSaveID(flag, id.c_str());
}

std::string GetSaveID(CPythonSystem& settings)
{
    return settings.GetSaveID();
}

void SetShadowLevel(CPythonSystem& settings, int level)
{
    if (level > 0)
        settings.SetShadowLevel(level);
}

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
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    if (!characters)
        return;
    for (const auto& [vid, instance] : characters->GetAliveInstances())
    {
        if ((instance->*IsKind)())
            (instance->*Refresh)();
    }
}

#define FN(name, fn) {name, BindOrNone<&fn, &Settings>, METH_VARARGS, nullptr}
#define INT_PAIR(get, set) FN(#get, GetInteger<&CPythonSystem::get>), FN(#set, SetInteger<&CPythonSystem::set>)
#define DEC_PAIR(get, set) FN(#get, GetDecimal<&CPythonSystem::get>), FN(#set, SetDecimal<&CPythonSystem::set>)

PyMethodDef s_methods[] = {
    FN("GetWidth", GetInteger<&CPythonSystem::GetWidth>),
    FN("GetHeight", GetInteger<&CPythonSystem::GetHeight>),
    FN("SetInterfaceHandler", SetInterfaceHandler),
    FN("DestroyInterfaceHandler", DestroyInterfaceHandler),
    {"ReserveResource", BindOrNone<&ReserveResource>, METH_VARARGS, nullptr},
    FN("isInterfaceConfig", GetInteger<&CPythonSystem::IsInterfaceConfig>),
    FN("SaveWindowStatus", SaveWindowStatus),
    FN("GetWindowStatus", GetWindowStatus),
    FN("GetResolutionCount", GetInteger<&CPythonSystem::GetResolutionCount>),
    FN("GetFrequencyCount", GetFrequencyCount),
    FN("GetCurrentResolution", GetCurrentResolution),
    FN("GetResolution", GetResolution),
    FN("GetFrequency", GetFrequency),
    FN("ApplyConfig", ApplyConfig),
    FN("SetConfig", SetConfig),
    FN("SaveConfig", SaveConfig),
    FN("GetConfig", GetConfig),
    FN("SetSaveID", SetSaveID),
    FN("isSaveID", GetInteger<&CPythonSystem::IsSaveID>),
    FN("GetSaveID", GetSaveID),
    FN("GetMusicVolume", GetDecimal<&CPythonSystem::GetMusicVolume>),
    FN("GetSoundVolume", GetInteger<&CPythonSystem::GetSoundVolume>),
    FN("SetMusicVolume", SetDecimal<&CPythonSystem::SetMusicVolume>),
    FN("SetSoundVolumef", SetDecimal<&CPythonSystem::SetSoundVolumef>),
    FN("IsSoftwareCursor", GetInteger<&CPythonSystem::IsSoftwareCursor>),

    INT_PAIR(GetSkyBoxMode, SetSkyBoxMode),
    INT_PAIR(GetRainLevel, SetRainLevel),
    INT_PAIR(GetAnisotropy, SetAnisotropy),
    INT_PAIR(GetWindLevel, SetWindLevel),
    INT_PAIR(GetGraphicsLevel, SetGraphicsLevel),
    INT_PAIR(GetFarView, SetFarView),
    INT_PAIR(GetTreeLight, SetTreeLight),
    INT_PAIR(GetTerrainLightSky, SetTerrainLightSky),
    INT_PAIR(GetNormalMapFull, SetNormalMapFull),
    INT_PAIR(GetWetGround, SetWetGround),
    INT_PAIR(GetSharpen, SetSharpen),
    INT_PAIR(GetDeathGray, SetDeathGray),
    INT_PAIR(GetDungeonLight, SetDungeonLight),
    INT_PAIR(GetGrass, SetGrass),
    INT_PAIR(GetTerrainTile, SetTerrainTile),
    INT_PAIR(GetShadowFine, SetShadowFine),
    FN("GetShadowLevel", GetInteger<&CPythonSystem::GetShadowLevel>),
    FN("SetShadowLevel", SetShadowLevel),
    INT_PAIR(GetEffectLevel, SetEffectLevel),
    FN("GetHideOtherGlow", GetInteger<&CPythonSystem::GetHideOtherGlow>),
    FN("SetHideOtherGlow",
       (SetAndRefresh<&CPythonSystem::SetHideOtherGlow, &CInstanceBase::ApplyEffectItems, &CInstanceBase::IsPC>)),

    INT_PAIR(IsViewChat, SetViewChatFlag),
    INT_PAIR(IsAlwaysShowName, SetAlwaysShowNameFlag),
    INT_PAIR(IsShowDamage, SetShowDamageFlag),
    INT_PAIR(IsShowSalesText, SetShowSalesTextFlag),
    INT_PAIR(IsShowNameOutlineMobNpc, SetShowNameOutlineMobNpcFlag),
    INT_PAIR(IsGreenTexturesMode, SetGreenTexturesMode),
    FN("IsShowMobAIFlag", GetInteger<&CPythonSystem::IsShowMobAIFlag>),
    FN("SetShowMobAIFlag",
       (SetAndRefresh<&CPythonSystem::SetShowMobAIFlag, &CInstanceBase::RefreshMobName, &CInstanceBase::IsEnemy>)),
    FN("IsShowMobLevel", GetInteger<&CPythonSystem::IsShowMobLevel>),
    FN("SetShowMobLevel",
       (SetAndRefresh<&CPythonSystem::SetShowMobLevel, &CInstanceBase::RefreshMobLevel, &CInstanceBase::IsEnemy>)),
    INT_PAIR(IsShowZaveChat, SetShowZaveChat),
    INT_PAIR(IsEnablePremiumAffect, SetPremiumAffect),
    INT_PAIR(GetChatStop, SetChatStop),
    INT_PAIR(GetDynamicFieldOfView, SetDynamicFieldOfView),
    INT_PAIR(GetDogMode, SetDogMode),
    INT_PAIR(GetFogMode, SetFogMode),
    FN("GetLevelTextIsShow", GetInteger<&CPythonSystem::GetLevelTextIsShow>),
    FN("SetLevelTextIsShow",
       (SetAndRefresh<&CPythonSystem::SetLevelTextIsShow, &CInstanceBase::RefreshLevelText, &CInstanceBase::IsPC>)),
    INT_PAIR(GetAnimatedWnd, SetAnimatedWnd),
    INT_PAIR(GetRenderTargetPreview, SetRenderTargetPreview),
    INT_PAIR(GetMobEffect, SetMobEffect),
    INT_PAIR(GetMobHitEffect, SetMobHitEffect),
    INT_PAIR(GetHitEffectMob, SetHitEffectMob),
    INT_PAIR(GetHitEffectPC, SetHitEffectPC),
    INT_PAIR(GetPetShow, SetPetShow),
    INT_PAIR(GetMountShow, SetMountShow),
    INT_PAIR(GetTreeShow, SetTreeShow),
    INT_PAIR(GetStructureShow, SetStructureShow),
    INT_PAIR(GetShadowShow, SetShadowShow),

    DEC_PAIR(GetDamageScale, SetDamageScale),
    DEC_PAIR(GetStoneScale, SetStoneScale),
    FN("GetShopRangeView", GetDecimal<&CPythonSystem::GetShopRangeView>),
    {"SetShopRangeView", scriptbind::BindOrRaise<&SetShopRangeView, &Settings>, METH_VARARGS, nullptr},
    DEC_PAIR(GetFieldPerspective, SetFieldPerspective),
    {nullptr, nullptr, 0, nullptr},
};

#undef DEC_PAIR
#undef INT_PAIR
#undef FN

constexpr scriptbind::SConstant kWindowConstants[] = {
    {"WINDOW_STATUS", 0},  {"WINDOW_INVENTORY", 1}, {"WINDOW_ABILITY", 2}, {"WINDOW_SOCIETY", 3},
    {"WINDOW_JOURNAL", 4}, {"WINDOW_COMMAND", 5},   {"WINDOW_QUICK", 6},   {"WINDOW_GAUGE", 7},
    {"WINDOW_MINIMAP", 8}, {"WINDOW_CHAT", 9},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "systemSetting", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initsystemSetting()
{
    return scriptbind::CreateModuleWithConstants(s_module, kWindowConstants);
}
