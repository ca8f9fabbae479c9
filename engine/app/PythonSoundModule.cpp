// The snd script module: interface sounds, music and volumes through the sound manager. A
// missing or wrong argument does nothing; every function returns None.
#include "app/ScriptHostModules.h"
#include "app/SoundManager.h"

#include <string>

namespace
{
// Fade step per frame of the fades scripts start.
constexpr float kScriptFadeStep = 0.016f;

// Does nothing in a host that has no sound manager (tools, tests).
template <typename Call>
PyObject* WithSoundManager(Call call)
{
    if (CSoundManager* sound = CSoundManager::InstancePtr())
        call(*sound);
    return Py_BuildNone();
}

PyObject* sndPlaySound(PyObject*, PyObject* args)
{
    std::string fileName;
    if (!PyTuple_GetString(args, 0, &fileName))
        return Py_RaiseRuntimeError(nullptr);
    return WithSoundManager([&](CSoundManager& sound) { sound.PlaySound2D(fileName.c_str()); });
}

PyObject* sndPlaySound3D(PyObject*, PyObject* args)
{
    float x = 0.0f, y = 0.0f, z = 0.0f;
    std::string fileName;
    if (!PyTuple_GetFloat(args, 0, &x) || !PyTuple_GetFloat(args, 1, &y) || !PyTuple_GetFloat(args, 2, &z) ||
        !PyTuple_GetString(args, 3, &fileName))
        return Py_RaiseRuntimeError(nullptr);
    return WithSoundManager([&](CSoundManager& sound) { sound.PlaySound3D(x, y, z, fileName.c_str(), 1); });
}

template <void (CSoundManager::*Play)(const char*)>
PyObject* CallWithName(PyObject*, PyObject* args)
{
    std::string fileName;
    if (!PyTuple_GetString(args, 0, &fileName))
        return Py_RaiseRuntimeError(nullptr);
    return WithSoundManager([&](CSoundManager& sound) { (sound.*Play)(fileName.c_str()); });
}

template <void (CSoundManager::*Fade)(const char*, float)>
PyObject* CallWithNameAndFadeStep(PyObject*, PyObject* args)
{
    std::string fileName;
    if (!PyTuple_GetString(args, 0, &fileName))
        return Py_RaiseRuntimeError(nullptr);
    return WithSoundManager([&](CSoundManager& sound) { (sound.*Fade)(fileName.c_str(), kScriptFadeStep); });
}

PyObject* sndFadeLimitOutMusic(PyObject*, PyObject* args)
{
    std::string fileName;
    float limit = 0.0f;
    if (!PyTuple_GetString(args, 0, &fileName) || !PyTuple_GetFloat(args, 1, &limit))
        return Py_RaiseRuntimeError(nullptr);
    return WithSoundManager([&](CSoundManager& sound) { sound.FadeLimitOutMusic(fileName.c_str(), limit, kScriptFadeStep); });
}

template <void (CSoundManager::*Call)()>
PyObject* CallWithoutArguments(PyObject*, PyObject*)
{
    return WithSoundManager([](CSoundManager& sound) { (sound.*Call)(); });
}

template <void (CSoundManager::*Set)(float)>
PyObject* CallWithFloat(PyObject*, PyObject* args)
{
    float value = 0.0f;
    if (!PyTuple_GetFloat(args, 0, &value))
        return Py_RaiseRuntimeError(nullptr);
    return WithSoundManager([&](CSoundManager& sound) { (sound.*Set)(value); });
}

PyObject* sndSetSoundVolume(PyObject*, PyObject* args)
{
    int grade = 0;
    if (!PyTuple_GetInteger(args, 0, &grade))
        return Py_RaiseRuntimeError(nullptr);
    return WithSoundManager([&](CSoundManager& sound) { sound.SetSoundVolumeGrade(grade); });
}

PyMethodDef s_methods[] = {
    {"PlaySound", sndPlaySound, METH_VARARGS, nullptr},
    {"PlaySound3D", sndPlaySound3D, METH_VARARGS, nullptr},
    {"PlayMusic", CallWithName<&CSoundManager::PlayMusicOnFirstChannel>, METH_VARARGS, nullptr},
    {"FadeInMusic", CallWithNameAndFadeStep<&CSoundManager::FadeInMusic>, METH_VARARGS, nullptr},
    {"FadeOutMusic", CallWithNameAndFadeStep<&CSoundManager::FadeOutMusic>, METH_VARARGS, nullptr},
    {"FadeOutAllMusic", CallWithoutArguments<&CSoundManager::FadeOutAllMusic>, METH_VARARGS, nullptr},
    {"FadeLimitOutMusic", sndFadeLimitOutMusic, METH_VARARGS, nullptr},
    {"StopAllSound", CallWithoutArguments<&CSoundManager::StopAllSound>, METH_VARARGS, nullptr},
    {"SetMusicVolumef", CallWithFloat<&CSoundManager::SetMusicVolume>, METH_VARARGS, nullptr},
    {"SetMusicVolume", CallWithFloat<&CSoundManager::SetMusicVolume>, METH_VARARGS, nullptr},
    {"SetSoundVolumef", CallWithFloat<&CSoundManager::SetSoundVolumef>, METH_VARARGS, nullptr},
    {"SetSoundVolume", sndSetSoundVolume, METH_VARARGS, nullptr},
    {"SetSoundScale", CallWithFloat<&CSoundManager::SetSoundScale>, METH_VARARGS, nullptr},
    {"SetAmbienceSoundScale", CallWithFloat<&CSoundManager::SetAmbienceSoundScale>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "snd", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initsnd()
{
    return PyModule_Create(&s_module);
}
