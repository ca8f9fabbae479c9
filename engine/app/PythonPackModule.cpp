// The pack script module: script and text files from the packs.
#include "app/ScriptHostModules.h"
#include "base/LogFile.h"
#include "config/ClientPath.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "script/ScriptArguments.h"

#include <string>
#include <strings.h>

namespace
{
using scriptbind::BindOrNone;

// Scripts may read sources and texts; compiled code is never handed out (it is never run).
// Layout files named without an extension (the game options' pages) are sources too: they are
// read from the packs, as every layout is, never from a copy on disk.
bool IsServedExtension(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return true;
    const char* extension = name.c_str() + dot;
    return strcasecmp(extension, ".py") == 0 || strcasecmp(extension, ".txt") == 0;
}

bool IsPackName(const std::string& name)
{
    if (IsClientRelativePath(name))
        return true;
    TraceError("pack: %s is outside the client folder", name.c_str());
    return false;
}

bool Exist(const std::string& name)
{
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    return packs && IsPackName(name) && packs->IsExistInPack(name.c_str());
}

PyObject* Get(const std::string& name)
{
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    if (!packs || !IsServedExtension(name) || !IsPackName(name))
        return Py_BuildNone();
    CMappedFile file;
    const void* data = nullptr;
    if (!packs->Get(file, name.c_str(), &data))
        return Py_BuildNone();
    return PyBytes_FromStringAndSize(static_cast<const char*>(data), static_cast<Py_ssize_t>(file.Size()));
}

PyMethodDef s_methods[] = {
    {"Exist", BindOrNone<Exist>, METH_VARARGS, nullptr},
    {"Get", BindOrNone<Get>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "pack", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initpack()
{
    return PyModule_Create(&s_module);
}
