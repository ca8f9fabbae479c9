// The test-only script module wndMgrTest, linked into the script test runner only: it gives a
// Python test the input and frame calls the client's application makes on the window manager.
//
//   wndMgrTest.SetResolution(width, height)     client-area size (mouse positions map 1:1)
//   wndMgrTest.MouseMove(x, y)                  RunMouseMove
//   wndMgrTest.LeftButtonDown(x, y)             RunMouseLeftButtonDown
//   wndMgrTest.LeftButtonUp(x, y)               RunMouseLeftButtonUp
//   wndMgrTest.RightButtonDown(x, y)            RunMouseRightButtonDown
//   wndMgrTest.RightButtonUp(x, y)              RunMouseRightButtonUp
//   wndMgrTest.MouseWheel(delta)                RunMouseWheel; whether a window took it
//   wndMgrTest.PressEscapeKey()                 RunPressEscapeKey; whether a window took it
//   wndMgrTest.LeftButtonDoubleClick(x, y)      RunMouseLeftButtonDoubleClick
//   wndMgrTest.Update()                         the frame's update (deletes destroyed windows)
//   wndMgrTest.Render()                         the frame's window drawing
//   wndMgrTest.PressEscapeKey()                 RunPressEscapeKey; True when a window took the key
//   wndMgrTest.IMEReturn()                      RunIMEReturn; True when a window took the key
#include "app/PythonLauncher.h"
#include "script/PythonUtils.h"
#include "ui/WindowManager.h"

namespace
{
using UI::CWindowManager;

template <void (CWindowManager::*Run)(int32_t, int32_t)>
PyObject* AtPoint(PyObject*, PyObject* args)
{
    int x = 0, y = 0;
    CWindowManager* manager = CWindowManager::InstancePtr();
    if (!manager || !PyTuple_GetInteger(args, 0, &x) || !PyTuple_GetInteger(args, 1, &y))
        return Py_RaiseRuntimeError(nullptr);
    (manager->*Run)(x, y);
    return Py_BuildNone();
}

PyObject* MouseWheel(PyObject*, PyObject* args)
{
    int delta = 0;
    CWindowManager* manager = CWindowManager::InstancePtr();
    if (!manager || !PyTuple_GetInteger(args, 0, &delta))
        return Py_RaiseRuntimeError(nullptr);
    return PyBool_FromLong(manager->RunMouseWheel(delta) ? 1 : 0);
}

PyObject* PressEscapeKey(PyObject*, PyObject*)
{
    CWindowManager* manager = CWindowManager::InstancePtr();
    if (!manager)
        return Py_RaiseRuntimeError(nullptr);
    return PyBool_FromLong(manager->RunPressEscapeKey() ? 1 : 0);
}

template <void (CWindowManager::*Run)()>
PyObject* Frame(PyObject*, PyObject*)
{
    if (CWindowManager* manager = CWindowManager::InstancePtr())
        (manager->*Run)();
    return Py_BuildNone();
}

template <bool (CWindowManager::*Run)()>
PyObject* Key(PyObject*, PyObject*)
{
    CWindowManager* manager = CWindowManager::InstancePtr();
    return PyBool_FromLong(manager && (manager->*Run)());
}

PyMethodDef s_methods[] = {
    {"SetResolution", AtPoint<&CWindowManager::SetResolution>, METH_VARARGS, nullptr},
    {"MouseMove", AtPoint<&CWindowManager::RunMouseMove>, METH_VARARGS, nullptr},
    {"LeftButtonDown", AtPoint<&CWindowManager::RunMouseLeftButtonDown>, METH_VARARGS, nullptr},
    {"LeftButtonUp", AtPoint<&CWindowManager::RunMouseLeftButtonUp>, METH_VARARGS, nullptr},
    {"RightButtonDown", AtPoint<&CWindowManager::RunMouseRightButtonDown>, METH_VARARGS, nullptr},
    {"RightButtonUp", AtPoint<&CWindowManager::RunMouseRightButtonUp>, METH_VARARGS, nullptr},
    {"LeftButtonDoubleClick", AtPoint<&CWindowManager::RunMouseLeftButtonDoubleClick>, METH_VARARGS, nullptr},
    {"MouseWheel", MouseWheel, METH_VARARGS, nullptr},
    {"PressEscapeKey", PressEscapeKey, METH_VARARGS, nullptr},
    {"Update", Frame<&CWindowManager::Update>, METH_VARARGS, nullptr},
    {"Render", Frame<&CWindowManager::Render>, METH_VARARGS, nullptr},
    {"PressEscapeKey", Key<&CWindowManager::RunPressEscapeKey>, METH_VARARGS, nullptr},
    {"IMEReturn", Key<&CWindowManager::RunIMEReturn>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {
    PyModuleDef_HEAD_INIT, "wndMgrTest", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

PyObject* initwndMgrTest()
{
    return PyModule_Create(&s_module);
}

// Joins the host's modules when the program is loaded, before the runner registers them.
const bool s_registered = CPythonLauncher::AppendModule("wndMgrTest", initwndMgrTest);
} // namespace
