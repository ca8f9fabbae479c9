// The test-only script module packtest, linked into the script test runner only: a script test
// makes a pack with our pack tool and mounts it, so that what the engine looks up only inside
// packs (item icons, the existence tests of the resource layer) is found as in a deployment.
//
//   packtest.CreatePack(pack name, folder)   every file below folder, stored plainly; the pack
//                                            name is the file name without ".eix"/".qel"
//   packtest.RegisterPack(pack name, mount)  registers a pack made before with the pack manager
//   packtest.RegisterRootPack(pack name)     makes it the root pack (names without a folder)
//
// Both return True on success; CreatePack's messages go to the standard output.
#include "app/PythonLauncher.h"
#include "pack/LumoPackManager.h"
#include "script/PythonUtils.h"

#include "PackTool.h"

#include <iostream>
#include <sstream>
#include <string>

namespace
{
PyObject* CreatePack(PyObject*, PyObject* args)
{
    SPackToolOptions options;
    if (!PyTuple_GetString(args, 0, &options.pack) || !PyTuple_GetString(args, 1, &options.folder))
        return Py_BadArgument();
    options.command = "create";
    // The pack tool lists every stored entry; a test wants only the failures.
    std::ostringstream listing;
    return PyBool_FromLong(RunPackTool(options, listing, std::cout) == 0 ? 1 : 0);
}

PyObject* RegisterPack(PyObject*, PyObject* args)
{
    std::string pack;
    std::string mount;
    if (!PyTuple_GetString(args, 0, &pack) || !PyTuple_GetString(args, 1, &mount))
        return Py_BadArgument();
    CLumoPackManager* manager = CLumoPackManager::InstancePtr();
    if (!manager)
        return Py_RaiseRuntimeError("packtest: no pack manager");
    return PyBool_FromLong(manager->RegisterPack(pack.c_str(), mount.c_str()) ? 1 : 0);
}

PyObject* RegisterRootPack(PyObject*, PyObject* args)
{
    std::string pack;
    if (!PyTuple_GetString(args, 0, &pack))
        return Py_BadArgument();
    CLumoPackManager* manager = CLumoPackManager::InstancePtr();
    if (!manager)
        return Py_RaiseRuntimeError("packtest: no pack manager");
    return PyBool_FromLong(manager->RegisterRootPack(pack.c_str()) ? 1 : 0);
}

PyMethodDef s_methods[] = {
    {"CreatePack", CreatePack, METH_VARARGS, nullptr},
    {"RegisterPack", RegisterPack, METH_VARARGS, nullptr},
    {"RegisterRootPack", RegisterRootPack, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "packtest", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

PyObject* initpacktest()
{
    return PyModule_Create(&s_module);
}

// Joins the host's modules when the program is loaded, before the runner registers them.
const bool s_registered = CPythonLauncher::AppendModule("packtest", initpacktest);
} // namespace
