// The profiler script module: scripts mark scopes; the marks are accepted and ignored.
#include "app/ScriptHostModules.h"

#include <string>

namespace
{
PyObject* profilerScope(PyObject*, PyObject* args)
{
    std::string scope;
    if (!PyTuple_GetString(args, 0, &scope))
        return Py_RaiseRuntimeError(nullptr);
    return Py_BuildNone();
}

PyMethodDef s_methods[] = {
    {"Push", profilerScope, METH_VARARGS, nullptr},
    {"Pop", profilerScope, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "profiler", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initprofiler()
{
    return PyModule_Create(&s_module);
}
