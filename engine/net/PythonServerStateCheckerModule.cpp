// The ServerStateChecker script module: channel states for the server list.
#include "script/PythonUtils.h"
#include "net/NetModules.h"
#include "net/ServerStateChecker.h"

namespace
{
CServerStateChecker* Checker()
{
    CServerStateChecker* checker = CServerStateChecker::InstancePtr();
    if (!checker)
        PyErr_SetString(PyExc_RuntimeError, "the channel state checker does not exist");
    return checker;
}

PyObject* Create(PyObject*, PyObject* args)
{
    PyObject* handler = nullptr;
    if (!PyTuple_GetObject(args, 0, &handler))
        return Py_BadArgument();
    CServerStateChecker* checker = Checker();
    if (!checker)
        return nullptr;
    checker->Create(handler);
    return Py_BuildNone();
}

PyObject* AddChannel(PyObject*, PyObject* args)
{
    unsigned int key = 0;
    std::string host;
    unsigned int port = 0;
    if (!PyTuple_GetUnsignedInteger(args, 0, &key) || !PyTuple_GetString(args, 1, &host) ||
        !PyTuple_GetUnsignedInteger(args, 2, &port))
        return Py_RaiseRuntimeError(nullptr);
    CServerStateChecker* checker = Checker();
    if (!checker)
        return nullptr;
    checker->AddChannel(key, host.c_str(), port);
    return Py_BuildNone();
}

template <void (CServerStateChecker::*Operation)()>
PyObject* Run(PyObject*, PyObject*)
{
    CServerStateChecker* checker = Checker();
    if (!checker)
        return nullptr;
    (checker->*Operation)();
    return Py_BuildNone();
}

PyMethodDef s_methods[] = {
    {"Create", Create, METH_VARARGS, nullptr},
    {"AddChannel", AddChannel, METH_VARARGS, nullptr},
    {"Request", Run<&CServerStateChecker::Request>, METH_VARARGS, nullptr},
    {"Update", Run<&CServerStateChecker::Update>, METH_VARARGS, nullptr},
    {"Initialize", Run<&CServerStateChecker::Initialize>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "ServerStateChecker", nullptr, -1, s_methods,
                        nullptr,               nullptr,              nullptr, nullptr};
} // namespace

PyObject* initServerStateChecker()
{
    return PyModule_Create(&s_module);
}
