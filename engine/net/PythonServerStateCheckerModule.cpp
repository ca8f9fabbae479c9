// The ServerStateChecker script module: channel states for the server list.
#include "net/NetModules.h"
#include "net/ServerStateChecker.h"
#include "script/ScriptArguments.h"

namespace
{
using namespace scriptbind;

// Exposes the channel state checker to scripts: each table entry binds a free function whose first
// parameter is the checker that this accessor supplies, and the remaining parameters come from the
// script's arguments.
CServerStateChecker* Checker()
{
    return Require<CServerStateChecker>("the channel state checker");
}

void Create(CServerStateChecker& checker, TObject handler)
{
    checker.Create(handler.object);
}

void AddChannel(CServerStateChecker& checker, uint32_t key, const std::string& host, uint32_t port)
{
    checker.AddChannel(key, host.c_str(), port);
}

// Wraps a checker method without arguments as a free function, the form the binders take; the
// method is a template argument, so each one yields its own function.
template <void (CServerStateChecker::*Operation)()>
void Run(CServerStateChecker& checker)
{
    (checker.*Operation)();
}

PyMethodDef s_methods[] = {
    // Unlike the others, a missing handler raises the bad-argument error.
    {"Create", BindOrRaise<Create, Checker>, METH_VARARGS, nullptr},
    {"AddChannel", BindOrNone<AddChannel, Checker>, METH_VARARGS, nullptr},
    {"Request", BindOrNone<Run<&CServerStateChecker::Request>, Checker>, METH_VARARGS, nullptr},
    {"Update", BindOrNone<Run<&CServerStateChecker::Update>, Checker>, METH_VARARGS, nullptr},
    {"Initialize", BindOrNone<Run<&CServerStateChecker::Initialize>, Checker>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The -1 says the module keeps its state in globals and cannot be loaded separately per
// sub-interpreter.
PyModuleDef s_module = {
    PyModuleDef_HEAD_INIT, "ServerStateChecker", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initServerStateChecker()
{
    return PyModule_Create(&s_module);
}
