// The fly script module: the game window's handlers advance and draw the flying objects.
#include "script/ScriptArguments.h"

#include "actor/ActorModules.h"
#include "actor/FlyingManager.h"

namespace
{
using scriptbind::BindOrNone;

// Without the flying manager the game window's handlers do nothing.
void Update()
{
    if (CFlyingManager* manager = CFlyingManager::InstancePtr())
        manager->Update();
}

void Render()
{
    if (CFlyingManager* manager = CFlyingManager::InstancePtr())
        manager->Render();
}

PyMethodDef s_methods[] = {
    {"Update", BindOrNone<Update>, METH_VARARGS, nullptr},
    {"Render", BindOrNone<Render>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "fly", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initfly()
{
    return PyModule_Create(&s_module);
}
