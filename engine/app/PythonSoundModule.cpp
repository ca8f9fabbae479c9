// The snd script module: interface sounds, music and volumes through the sound manager. A
// missing or wrong argument does nothing; every function returns None.
#include "app/ScriptHostModules.h"
#include "script/ScriptArguments.h"
#include "sound/SoundManager.h"

#include <string>

namespace
{
using scriptbind::BindOrNone;

// Fade step per frame of the fades scripts start.
constexpr float kScriptFadeStep = 0.016f;

// Runs the call before returning, so the lambdas below may capture their arguments by reference; a
// call kept for later would hold dangling references.
template <typename Call>
void WithSoundManager(Call call)
{
    // Without a sound manager the call is dropped silently and the script goes on.
    if (CSoundManager* sound = CSoundManager::InstancePtr())
        call(*sound);
}

void PlaySound(const std::string& fileName)
{
    WithSoundManager([&](CSoundManager& sound) { sound.PlaySound2D(fileName.c_str()); });
}

void PlaySound3D(float x, float y, float z, const std::string& fileName)
{
    // Scripts choose the position and the file; the last argument is fixed at 1 here.
    WithSoundManager([&](CSoundManager& sound) { sound.PlaySound3D(x, y, z, fileName.c_str(), 1); });
}

// The member function is a template argument because each method table entry needs the address of
// a plain function of its own.
template <void (CSoundManager::*Play)(const char*)>
void CallWithName(const std::string& fileName)
{
    WithSoundManager([&](CSoundManager& sound) { (sound.*Play)(fileName.c_str()); });
}

// Both fades share the fixed step, so scripts cannot choose the speed: at 0.016 a frame, a change
// of 1.0 takes 63 frames (1 / 0.016 = 62.5).
template <void (CSoundManager::*Fade)(const char*, float)>
void CallWithNameAndFadeStep(const std::string& fileName)
{
    WithSoundManager([&](CSoundManager& sound) { (sound.*Fade)(fileName.c_str(), kScriptFadeStep); });
}

// Written out because the limit stands between the name and the step, where the template above has
// no place for it.
void FadeLimitOutMusic(const std::string& fileName, float limit)
{
    WithSoundManager([&](CSoundManager& sound) { sound.FadeLimitOutMusic(fileName.c_str(), limit, kScriptFadeStep); });
}

template <void (CSoundManager::*Call)()>
void CallWithoutArguments()
{
    WithSoundManager([](CSoundManager& sound) { (sound.*Call)(); });
}

template <void (CSoundManager::*Set)(float)>
void CallWithFloat(float value)
{
    WithSoundManager([&](CSoundManager& sound) { (sound.*Set)(value); });
}

// Takes a whole grade, while SetSoundVolumef takes a decimal, so scripts cannot swap the two
// names.
void SetSoundVolume(int grade)
{
    WithSoundManager([&](CSoundManager& sound) { sound.SetSoundVolumeGrade(grade); });
}

// SetMusicVolumef and SetMusicVolume are two names for one function. Python reads the table up to
// the null entry, so new functions go before it.
PyMethodDef s_methods[] = {
    {"PlaySound", BindOrNone<&PlaySound>, METH_VARARGS, nullptr},
    {"PlaySound3D", BindOrNone<&PlaySound3D>, METH_VARARGS, nullptr},
    {"PlayMusic", BindOrNone<&CallWithName<&CSoundManager::PlayMusicOnFirstChannel>>, METH_VARARGS, nullptr},
    {"FadeInMusic", BindOrNone<&CallWithNameAndFadeStep<&CSoundManager::FadeInMusic>>, METH_VARARGS, nullptr},
    {"FadeOutMusic", BindOrNone<&CallWithNameAndFadeStep<&CSoundManager::FadeOutMusic>>, METH_VARARGS, nullptr},
    {"FadeOutAllMusic", BindOrNone<&CallWithoutArguments<&CSoundManager::FadeOutAllMusic>>, METH_VARARGS, nullptr},
    {"FadeLimitOutMusic", BindOrNone<&FadeLimitOutMusic>, METH_VARARGS, nullptr},
    {"StopAllSound", BindOrNone<&CallWithoutArguments<&CSoundManager::StopAllSound>>, METH_VARARGS, nullptr},
    {"SetMusicVolumef", BindOrNone<&CallWithFloat<&CSoundManager::SetMusicVolume>>, METH_VARARGS, nullptr},
    {"SetMusicVolume", BindOrNone<&CallWithFloat<&CSoundManager::SetMusicVolume>>, METH_VARARGS, nullptr},
    {"SetSoundVolumef", BindOrNone<&CallWithFloat<&CSoundManager::SetSoundVolumef>>, METH_VARARGS, nullptr},
    {"SetSoundVolume", BindOrNone<&SetSoundVolume>, METH_VARARGS, nullptr},
    {"SetSoundScale", BindOrNone<&CallWithFloat<&CSoundManager::SetSoundScale>>, METH_VARARGS, nullptr},
    {"SetAmbienceSoundScale", BindOrNone<&CallWithFloat<&CSoundManager::SetAmbienceSoundScale>>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "snd", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

// Has the signature of CPythonLauncher::ModuleInit; returns null with a Python error pending when
// the module cannot be made.
PyObject* initsnd()
{
    return PyModule_Create(&s_module);
}
