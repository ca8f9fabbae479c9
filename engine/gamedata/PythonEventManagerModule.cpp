// The eventMgr script module: the game window hands the game events the player's position every
// frame. A bad argument list does nothing and answers None.
#include "gamedata/GameDataModules.h"

#include "actor/GameEventManager.h"
#include "script/ScriptArguments.h"

namespace
{
using namespace scriptbind;

CGameEventManager* GameEvents()
{
    return Require<CGameEventManager>("eventMgr: the game event manager");
}

void Update(CGameEventManager& events, float x, float y, float z)
{
    events.SetCenterPosition(x, y, z);
    events.Update();
}

PyMethodDef s_methods[] = {
    {"Update", BindOrNone<Update, GameEvents>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "eventMgr", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initeventMgr()
{
    return PyModule_Create(&s_module);
}
