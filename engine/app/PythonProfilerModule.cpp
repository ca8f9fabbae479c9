// The profiler script module: scripts mark scopes; the marks are accepted and ignored.
#include "app/ScriptHostModules.h"
#include "script/ScriptArguments.h"

#include <string>

namespace
{
using scriptbind::BindOrNone;

// The scope's name must be text; it is not kept.
void Scope(const std::string&) {}

PyMethodDef s_methods[] = {
    {"Push", BindOrNone<Scope>, METH_VARARGS, nullptr},
    {"Pop", BindOrNone<Scope>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "profiler", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initprofiler()
{
    return PyModule_Create(&s_module);
}
