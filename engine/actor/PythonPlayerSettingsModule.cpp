// The cpsm script module: the game's scripts call it once per loading stage to have the native
// player-character registration run. Every function ignores its arguments and returns None;
// failures are logged by the registration operations themselves.
#include "actor/PythonPlayerSettings.h"
#include "actor/ActorModules.h"
#include "script/ScriptArguments.h"

namespace
{
using scriptbind::BindOrNone;
using scriptbind::NoEffect;

PyMethodDef s_methods[] = {
    {"LoadInitData", BindOrNone<playersettings::LoadInitData>, METH_VARARGS, nullptr},
    // Loading stages the scripts still call; nothing of theirs is registered natively.
    {"LoadGameSound", BindOrNone<NoEffect>, METH_VARARGS, nullptr},
    {"LoadGameEffect", BindOrNone<playersettings::LoadGameEffect>, METH_VARARGS, nullptr},
    {"LoadGameWarrior", BindOrNone<playersettings::LoadGameWarrior>, METH_VARARGS, nullptr},
    {"LoadGameAssassin", BindOrNone<playersettings::LoadGameAssassin>, METH_VARARGS, nullptr},
    {"LoadGameSura", BindOrNone<playersettings::LoadGameSura>, METH_VARARGS, nullptr},
    {"LoadGameShaman", BindOrNone<playersettings::LoadGameShaman>, METH_VARARGS, nullptr},
    {"LoadGameSkill", BindOrNone<NoEffect>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "cpsm", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initcpsm()
{
    return PyModule_Create(&s_module);
}
