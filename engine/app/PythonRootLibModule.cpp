// The rootlib and uiscriptlib script modules: the built-in module tables.
#include "app/BuiltinScriptTable.h"
#include "app/ScriptHostModules.h"

#include <marshal.h>

#include <string>
#include <strings.h>

namespace
{
using TableGetter = std::span<const SBuiltinScript> (*)();

const SBuiltinScript* FindScript(std::span<const SBuiltinScript> table, const std::string& name)
{
    for (const SBuiltinScript& script : table)
    {
        if (strcasecmp(script.name, name.c_str()) == 0)
            return &script;
    }
    return nullptr;
}

PyObject* IsExist(TableGetter table, PyObject* args)
{
    std::string name;
    if (!PyTuple_GetString(args, 0, &name))
        return Py_RaiseRuntimeError(nullptr);
    return PyLong_FromLong(FindScript(table(), name) ? 1 : 0);
}

// Runs the module's code in a module registered under the record's own name and returns that
// module (as the import machinery does, a module whose code raised is removed again).
PyObject* ModuleImport(TableGetter table, PyObject* args)
{
    std::string name;
    if (!PyTuple_GetString(args, 0, &name))
        return Py_RaiseRuntimeError(nullptr);
    const SBuiltinScript* script = FindScript(table(), name);
    if (!script)
    {
        PyObject* text = Py_BuildText(name);
        PyErr_Format(PyExc_SystemError, "no built-in module named %R", text);
        Py_XDECREF(text);
        return nullptr;
    }
    PyObject* code = PyMarshal_ReadObjectFromString(reinterpret_cast<const char*>(script->code),
                                                    static_cast<Py_ssize_t>(script->size));
    if (!code)
        return nullptr;
    if (!PyCode_Check(code))
    {
        Py_DECREF(code);
        PyErr_SetString(PyExc_SystemError, "bad code object in the built-in module table");
        return nullptr;
    }
    PyObject* module = PyImport_ExecCodeModule(script->name, code);
    Py_DECREF(code);
    if (!module)
        return nullptr;
    Py_DECREF(module);

    PyObject* registered = PyDict_GetItemString(PyImport_GetModuleDict(), script->name);
    if (!registered)
    {
        PyErr_SetString(PyExc_SystemError, "dynamic module not initialized properly");
        return nullptr;
    }
    Py_INCREF(registered);
    return registered;
}

PyObject* GetList(TableGetter table)
{
    const auto scripts = table();
    PyObject* names = PyTuple_New(static_cast<Py_ssize_t>(scripts.size()));
    if (!names)
        return nullptr;
    for (std::size_t i = 0; i < scripts.size(); ++i)
    {
        PyObject* name = PyUnicode_FromString(scripts[i].name);
        if (!name)
        {
            Py_DECREF(names);
            return nullptr;
        }
        PyTuple_SET_ITEM(names, static_cast<Py_ssize_t>(i), name);
    }
    return names;
}

template <TableGetter Table>
PyObject* isExist(PyObject*, PyObject* args)
{
    return IsExist(Table, args);
}

template <TableGetter Table>
PyObject* moduleImport(PyObject*, PyObject* args)
{
    return ModuleImport(Table, args);
}

template <TableGetter Table>
PyObject* getList(PyObject*, PyObject*)
{
    return GetList(Table);
}

template <TableGetter Table>
PyMethodDef s_methods[] = {
    {"isExist", isExist<Table>, METH_VARARGS, nullptr},
    {"moduleImport", moduleImport<Table>, METH_VARARGS, nullptr},
    {"getList", getList<Table>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_rootlib = {PyModuleDef_HEAD_INIT, "rootlib", nullptr, -1, s_methods<GetBuiltinScriptTable_rootlib>,
                         nullptr, nullptr, nullptr, nullptr};
PyModuleDef s_uiscriptlib = {PyModuleDef_HEAD_INIT, "uiscriptlib", nullptr, -1, s_methods<GetBuiltinScriptTable_uiscriptlib>,
                             nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initrootlib()
{
    return PyModule_Create(&s_rootlib);
}

PyObject* inituiscriptlib()
{
    return PyModule_Create(&s_uiscriptlib);
}
