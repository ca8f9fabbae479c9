/*
 * Lets scripts read, write and delete user registry values and protect or restore text. A call
 * enters through BindExact, which unpacks the arguments into strings; the wrapper hands them to
 * the platform layer and turns the answer into a Python object. The wrappers keep no state between
 * calls.
 */
#include "app/PythonApplicationModuleUserStore.h"

#include "platform/protect/UserDataProtection.h"
#include "platform/registry/UserRegistry.h"
#include "script/ScriptArguments.h"

#include <array>
#include <optional>
#include <string>

namespace
{
using namespace scriptbind;

// Tests the optional, not the string, so a value that is present but empty still comes back as
// text; only an absent one becomes None.
PyObject* TextOrNone(const std::optional<std::string>& text)
{
    return text ? Py_BuildText(*text) : Py_BuildNone();
}

PyObject* GetUserRegistryValue(const std::string& keyPath, const std::string& valueName)
{
    return TextOrNone(platform::ReadUserRegistryValue(keyPath, valueName));
}

PyObject* SetUserRegistryValue(const std::string& keyPath, const std::string& valueName, const std::string& text)
{
    return PyBool_FromLong(platform::WriteUserRegistryValue(keyPath, valueName, text) ? 1 : 0);
}

PyObject* DeleteUserRegistryValue(const std::string& keyPath, const std::string& valueName)
{
    return PyBool_FromLong(platform::DeleteUserRegistryValue(keyPath, valueName) ? 1 : 0);
}

PyObject* ProtectUserData(const std::string& text)
{
    return TextOrNone(platform::ProtectUserData(text));
}

PyObject* UnprotectUserData(const std::string& text)
{
    return TextOrNone(platform::UnprotectUserData(text));
}

// Checks the form only and does not try to restore the text, so True is no promise that
// UnprotectUserData will succeed.
PyObject* IsProtectedUserData(const std::string& text)
{
    return PyBool_FromLong(platform::HasProtectedForm(text) ? 1 : 0);
}

const PyMethodDef kMethods[] = {
    {"GetUserRegistryValue", BindExact<Py_BadArgument, GetUserRegistryValue>, METH_VARARGS, nullptr},
    {"SetUserRegistryValue", BindExact<Py_BadArgument, SetUserRegistryValue>, METH_VARARGS, nullptr},
    {"DeleteUserRegistryValue", BindExact<Py_BadArgument, DeleteUserRegistryValue>, METH_VARARGS, nullptr},
    {"ProtectUserData", BindExact<Py_BadArgument, ProtectUserData>, METH_VARARGS, nullptr},
    {"UnprotectUserData", BindExact<Py_BadArgument, UnprotectUserData>, METH_VARARGS, nullptr},
    {"IsProtectedUserData", BindExact<Py_BadArgument, IsProtectedUserData>, METH_VARARGS, nullptr},
};
} // namespace

std::span<const PyMethodDef> AppModuleUserStoreMethods()
{
    // The span takes its length from the array, and stays valid because the table has static
    // storage.
    return kMethods;
}
