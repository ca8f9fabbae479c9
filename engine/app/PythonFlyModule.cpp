// The fly script module: the game window's handlers advance and draw the flying objects.
#include "script/PythonUtils.h"

#include "actor/FlyingManager.h"

PyObject* initfly();

namespace
{
// Ignores its arguments, and without a flying manager does nothing but answer None.
PyObject* flyUpdate(PyObject*, PyObject*)
{
    if (CFlyingManager* manager = CFlyingManager::InstancePtr())
        manager->Update();
    return Py_BuildNone();
}

PyObject* flyRender(PyObject*, PyObject*)
{
    if (CFlyingManager* manager = CFlyingManager::InstancePtr())
        manager->Render();
    return Py_BuildNone();
}

// CPython reads entries until the null one, so it must stay last.
PyMethodDef s_methods[] = {
    {"Update", flyUpdate, METH_VARARGS, nullptr},
    {"Render", flyRender, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "fly", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

// Returns a new reference, or null with an exception set if the module cannot be created.
PyObject* initfly()
{
    return PyModule_Create(&s_module);
}
