// The dbg script module: log output from scripts.
#include "script/PythonExceptionSender.h"
#include "app/ScriptHostModules.h"
#include "base/LogFile.h"

#include <string>

namespace
{
PyObject* dbgLogBox(PyObject*, PyObject* args)
{
    std::string text;
    if (!PyTuple_GetString(args, 0, &text))
        return Py_RaiseRuntimeError(nullptr);
    std::string caption;
    if (PyTuple_GetString(args, 1, &caption))
        LogBox(text.c_str(), caption.c_str());
    else
        LogBox(text.c_str());
    return Py_BuildNone();
}

PyObject* dbgTrace(PyObject*, PyObject* args)
{
    std::string text;
    if (!PyTuple_GetString(args, 0, &text))
        return Py_RaiseRuntimeError(nullptr);
    Trace(text.c_str());
    return Py_BuildNone();
}

PyObject* dbgTracen(PyObject*, PyObject* args)
{
    std::string text;
    if (!PyTuple_GetString(args, 0, &text))
        return Py_RaiseRuntimeError(nullptr);
    Tracen(text.c_str());
    return Py_BuildNone();
}

PyObject* dbgTraceError(PyObject*, PyObject* args)
{
    std::string text;
    if (!PyTuple_GetString(args, 0, &text))
        return Py_RaiseRuntimeError(nullptr);
    TraceError("%s", text.c_str());
    return Py_BuildNone();
}

PyObject* dbgRegisterExceptionString(PyObject*, PyObject* args)
{
    std::string text;
    if (!PyTuple_GetString(args, 0, &text))
        return Py_RaiseRuntimeError(nullptr);
    if (IPythonExceptionSender* sender = GetExceptionSender())
        sender->RegisterExceptionString(text.c_str());
    return Py_BuildNone();
}

PyMethodDef s_methods[] = {
    {"LogBox", dbgLogBox, METH_VARARGS, nullptr},
    {"Trace", dbgTrace, METH_VARARGS, nullptr},
    {"Tracen", dbgTracen, METH_VARARGS, nullptr},
    {"TraceError", dbgTraceError, METH_VARARGS, nullptr},
    {"RegisterExceptionString", dbgRegisterExceptionString, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "dbg", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initdbg()
{
    return PyModule_Create(&s_module);
}
