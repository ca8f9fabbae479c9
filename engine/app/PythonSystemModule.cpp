// The systemSetting script module: scripts read and change the settings object.
#include "app/PythonSystem.h"
#include "app/ScriptHostModules.h"

#include <string>

namespace
{
CPythonSystem* Settings()
{
    CPythonSystem* settings = CPythonSystem::InstancePtr();
    if (!settings)
        PyErr_SetString(PyExc_RuntimeError, "the settings object does not exist");
    return settings;
}

template <auto Get>
PyObject* GetInteger(PyObject*, PyObject*)
{
    CPythonSystem* settings = Settings();
    if (!settings)
        return nullptr;
    return PyLong_FromLong(static_cast<long>((settings->*Get)()));
}

template <auto Get>
PyObject* GetDecimal(PyObject*, PyObject*)
{
    CPythonSystem* settings = Settings();
    if (!settings)
        return nullptr;
    return PyFloat_FromDouble(static_cast<double>((settings->*Get)()));
}

template <auto Set>
PyObject* SetInteger(PyObject*, PyObject* args)
{
    int value = 0;
    if (!PyTuple_GetInteger(args, 0, &value))
        return Py_RaiseRuntimeError(nullptr);
    CPythonSystem* settings = Settings();
    if (!settings)
        return nullptr;
    (settings->*Set)(value);
    return Py_BuildNone();
}

template <auto Set>
PyObject* SetDecimal(PyObject*, PyObject* args)
{
    float value = 0.0f;
    if (!PyTuple_GetFloat(args, 0, &value))
        return Py_RaiseRuntimeError(nullptr);
    CPythonSystem* settings = Settings();
    if (!settings)
        return nullptr;
    (settings->*Set)(value);
    return Py_BuildNone();
}

PyObject* BuildResolution(uint32_t width, uint32_t height, uint32_t bpp)
{
    return Py_BuildValue("(III)", width, height, bpp);
}

PyObject* systemGetResolution(PyObject*, PyObject* args)
{
    int index = 0;
    if (!PyTuple_GetInteger(args, 0, &index))
        return Py_RaiseRuntimeError(nullptr);
    CPythonSystem* settings = Settings();
    if (!settings)
        return nullptr;
    uint32_t width = 0, height = 0, bpp = 0;
    settings->GetResolution(index, &width, &height, &bpp);
    return BuildResolution(width, height, bpp);
}

PyObject* systemGetCurrentResolution(PyObject*, PyObject*)
{
    CPythonSystem* settings = Settings();
    if (!settings)
        return nullptr;
    const CPythonSystem::TConfig* config = settings->GetConfig();
    return BuildResolution(config->width, config->height, config->bpp);
}

PyObject* systemGetFrequencyCount(PyObject*, PyObject* args)
{
    int index = 0;
    if (!PyTuple_GetInteger(args, 0, &index))
        return Py_RaiseRuntimeError(nullptr);
    CPythonSystem* settings = Settings();
    if (!settings)
        return nullptr;
    return PyLong_FromLong(settings->GetFrequencyCount(index));
}

PyObject* systemGetFrequency(PyObject*, PyObject* args)
{
    int index = 0;
    int freqIndex = 0;
    if (!PyTuple_GetInteger(args, 0, &index) || !PyTuple_GetInteger(args, 1, &freqIndex))
        return Py_RaiseRuntimeError(nullptr);
    CPythonSystem* settings = Settings();
    if (!settings)
        return nullptr;
    uint32_t frequency = 0;
    settings->GetFrequency(index, freqIndex, &frequency);
    return PyLong_FromUnsignedLong(frequency);
}

PyObject* systemGetConfig(PyObject*, PyObject*)
{
    CPythonSystem* settings = Settings();
    if (!settings)
        return nullptr;
    const CPythonSystem::TConfig* c = settings->GetConfig();
    const int mode = settings->FindResolutionIndex(c->width, c->height, c->bpp);
    const int rate = settings->FindFrequencyIndex(mode, c->frequency);
    const float volume = c->music_volume;
    const int volumeInt = (volume > -2147483648.0f && volume < 2147483648.0f) ? static_cast<int>(volume) : 0;
    return Py_BuildValue("(iiiiiiii)", mode, rate, static_cast<int>(c->is_software_cursor), static_cast<int>(c->is_object_culling),
                         volumeInt, static_cast<int>(c->voice_volume), c->gamma, c->iVisibility);
}

PyObject* systemSetConfig(PyObject*, PyObject* args)
{
    int values[9] = {};
    for (int i = 0; i < 9; ++i)
    {
        if (!PyTuple_GetInteger(args, i, &values[i]))
            return Py_RaiseRuntimeError(nullptr);
    }
    CPythonSystem* settings = Settings();
    if (!settings)
        return nullptr;
    const int mode = values[0];
    const int rate = values[1];
    CPythonSystem::TConfig config = *settings->GetConfig();
    uint32_t frequency = 0;
    if (!settings->GetResolution(mode, &config.width, &config.height, &config.bpp) || !settings->GetFrequency(mode, rate, &frequency))
        return Py_BuildNone();
    config.frequency = frequency;
    config.is_software_cursor = values[2] != 0;
    // values[3] is not used.
    config.is_object_culling = values[4] != 0;
    config.music_volume = static_cast<float>(static_cast<int8_t>(values[5]));
    config.voice_volume = static_cast<uint8_t>(values[6]);
    config.gamma = values[7];
    config.iVisibility = values[8];
    settings->SetConfig(&config);
    return Py_BuildNone();
}

PyObject* systemApplyConfig(PyObject*, PyObject*)
{
    CPythonSystem* settings = Settings();
    if (!settings)
        return nullptr;
    settings->ApplyConfig();
    return Py_BuildNone();
}

PyObject* systemSaveConfig(PyObject*, PyObject*)
{
    CPythonSystem* settings = Settings();
    if (!settings)
        return nullptr;
    return PyLong_FromLong(settings->SaveConfig() ? 1 : 0);
}

PyObject* systemSetInterfaceHandler(PyObject*, PyObject* args)
{
    PyObject* handler = nullptr;
    if (!PyTuple_GetObject(args, 0, &handler))
        return Py_RaiseRuntimeError(nullptr);
    CPythonSystem* settings = Settings();
    if (!settings)
        return nullptr;
    settings->SetInterfaceHandler(handler);
    return Py_BuildNone();
}

PyObject* systemDestroyInterfaceHandler(PyObject*, PyObject*)
{
    CPythonSystem* settings = Settings();
    if (!settings)
        return nullptr;
    settings->DestroyInterfaceHandler();
    return Py_BuildNone();
}

PyObject* systemReserveResource(PyObject*, PyObject*)
{
    // The reservation list is empty: nothing is reserved.
    return Py_BuildNone();
}

PyObject* systemSaveWindowStatus(PyObject*, PyObject* args)
{
    int index = 0;
    CPythonSystem::TWindowStatus status;
    if (!PyTuple_GetInteger(args, 0, &index))
        return Py_RaiseRuntimeError(nullptr);
    for (int i = 0; i < 5; ++i)
    {
        if (!PyTuple_GetInteger(args, i + 1, &status.value[i]))
            return Py_RaiseRuntimeError(nullptr);
    }
    CPythonSystem* settings = Settings();
    if (!settings)
        return nullptr;
    settings->SetWindowStatus(index, status);
    return Py_BuildNone();
}

PyObject* systemGetWindowStatus(PyObject*, PyObject* args)
{
    int index = 0;
    if (!PyTuple_GetInteger(args, 0, &index))
        return Py_RaiseRuntimeError(nullptr);
    CPythonSystem* settings = Settings();
    if (!settings)
        return nullptr;
    const CPythonSystem::TWindowStatus status = settings->GetWindowStatus(index);
    return Py_BuildValue("(iiiii)", status.value[0], status.value[1], status.value[2], status.value[3], status.value[4]);
}

PyObject* systemSetSaveID(PyObject*, PyObject* args)
{
    int flag = 0;
    std::string id;
    if (!PyTuple_GetInteger(args, 0, &flag) || !PyTuple_GetString(args, 1, &id))
        return Py_RaiseRuntimeError(nullptr);
    CPythonSystem* settings = Settings();
    if (!settings)
        return nullptr;
    settings->SetSaveID(flag, id.c_str());
    return Py_BuildNone();
}

PyObject* systemGetSaveID(PyObject*, PyObject*)
{
    CPythonSystem* settings = Settings();
    if (!settings)
        return nullptr;
    return Py_BuildText(settings->GetSaveID());
}

PyObject* systemSetShadowLevel(PyObject*, PyObject* args)
{
    int level = 0;
    if (!PyTuple_GetInteger(args, 0, &level))
        return Py_RaiseRuntimeError(nullptr);
    CPythonSystem* settings = Settings();
    if (!settings)
        return nullptr;
    if (level > 0)
        settings->SetShadowLevel(level);
    return Py_BuildNone();
}

PyObject* systemSetShopRangeView(PyObject*, PyObject* args)
{
    float range = 0.0f;
    if (!PyTuple_GetFloat(args, 0, &range))
        return Py_BadArgument();
    CPythonSystem* settings = Settings();
    if (!settings)
        return nullptr;
    settings->SetShopRangeView(range);
    return Py_BuildNone();
}

#define FN(name, fn) {name, fn, METH_VARARGS, nullptr}
#define INT_PAIR(get, set) FN(#get, GetInteger<&CPythonSystem::get>), FN(#set, SetInteger<&CPythonSystem::set>)
#define DEC_PAIR(get, set) FN(#get, GetDecimal<&CPythonSystem::get>), FN(#set, SetDecimal<&CPythonSystem::set>)

PyMethodDef s_methods[] = {
    FN("GetWidth", GetInteger<&CPythonSystem::GetWidth>),
    FN("GetHeight", GetInteger<&CPythonSystem::GetHeight>),
    FN("SetInterfaceHandler", systemSetInterfaceHandler),
    FN("DestroyInterfaceHandler", systemDestroyInterfaceHandler),
    FN("ReserveResource", systemReserveResource),
    FN("isInterfaceConfig", GetInteger<&CPythonSystem::IsInterfaceConfig>),
    FN("SaveWindowStatus", systemSaveWindowStatus),
    FN("GetWindowStatus", systemGetWindowStatus),
    FN("GetResolutionCount", GetInteger<&CPythonSystem::GetResolutionCount>),
    FN("GetFrequencyCount", systemGetFrequencyCount),
    FN("GetCurrentResolution", systemGetCurrentResolution),
    FN("GetResolution", systemGetResolution),
    FN("GetFrequency", systemGetFrequency),
    FN("ApplyConfig", systemApplyConfig),
    FN("SetConfig", systemSetConfig),
    FN("SaveConfig", systemSaveConfig),
    FN("GetConfig", systemGetConfig),
    FN("SetSaveID", systemSetSaveID),
    FN("isSaveID", GetInteger<&CPythonSystem::IsSaveID>),
    FN("GetSaveID", systemGetSaveID),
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
    FN("SetShadowLevel", systemSetShadowLevel),
    INT_PAIR(GetEffectLevel, SetEffectLevel),
    INT_PAIR(GetHideOtherGlow, SetHideOtherGlow),

    INT_PAIR(IsViewChat, SetViewChatFlag),
    INT_PAIR(IsAlwaysShowName, SetAlwaysShowNameFlag),
    INT_PAIR(IsShowDamage, SetShowDamageFlag),
    INT_PAIR(IsShowSalesText, SetShowSalesTextFlag),
    INT_PAIR(IsShowNameOutlineMobNpc, SetShowNameOutlineMobNpcFlag),
    INT_PAIR(IsGreenTexturesMode, SetGreenTexturesMode),
    INT_PAIR(IsShowMobAIFlag, SetShowMobAIFlag),
    INT_PAIR(IsShowMobLevel, SetShowMobLevel),
    INT_PAIR(IsShowZaveChat, SetShowZaveChat),
    INT_PAIR(IsEnablePremiumAffect, SetPremiumAffect),
    INT_PAIR(GetChatStop, SetChatStop),
    INT_PAIR(GetDynamicFieldOfView, SetDynamicFieldOfView),
    INT_PAIR(GetDogMode, SetDogMode),
    INT_PAIR(GetFogMode, SetFogMode),
    INT_PAIR(GetLevelTextIsShow, SetLevelTextIsShow),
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
    FN("SetShopRangeView", systemSetShopRangeView),
    DEC_PAIR(GetFieldPerspective, SetFieldPerspective),
    {nullptr, nullptr, 0, nullptr},
};

#undef DEC_PAIR
#undef INT_PAIR
#undef FN

int AddWindowConstants(PyObject* module)
{
    static const struct
    {
        const char* name;
        int value;
    } constants[] = {
        {"WINDOW_STATUS", 0}, {"WINDOW_INVENTORY", 1}, {"WINDOW_ABILITY", 2}, {"WINDOW_SOCIETY", 3},
        {"WINDOW_JOURNAL", 4}, {"WINDOW_COMMAND", 5}, {"WINDOW_QUICK", 6}, {"WINDOW_GAUGE", 7},
        {"WINDOW_MINIMAP", 8}, {"WINDOW_CHAT", 9},
    };
    for (const auto& constant : constants)
    {
        if (PyModule_AddIntConstant(module, constant.name, constant.value) != 0)
            return -1;
    }
    return 0;
}

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "systemSetting", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initsystemSetting()
{
    PyObject* module = PyModule_Create(&s_module);
    if (module && AddWindowConstants(module) != 0)
    {
        Py_DECREF(module);
        return nullptr;
    }
    return module;
}
