/*
 * Forms the script-facing layer over the user registry and the user data protection. Each table
 * row pairs a script name with a bound wrapper, which makes one platform call and reports failure
 * through its return value, None or False, instead of raising an exception itself.
 */
#include "app/PythonApplicationUserStore.h"

#include "platform/protect/UserDataProtection.h"
#include "platform/registry/UserRegistry.h"
#include "script/ScriptArguments.h"

#include <array>
#include <optional>
#include <string>

namespace
{
using namespace scriptbind;

// Fixes the error policy in one place: a function bound through this alias treats bad arguments by
// way of Py_BadArgument.
template <auto Fn>
constexpr PyCFunction BindStrict = scriptbind::BindExact<Py_BadArgument, Fn>;

// Maps an empty optional to None, so scripts can tell a failed lookup from a value that holds no
// characters.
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

PyObject* IsProtectedUserData(const std::string& text)
{
    return PyBool_FromLong(platform::HasProtectedForm(text) ? 1 : 0);
}

// The array's type and size are deduced from the rows, which is why each one must spell out
// PyMethodDef; a bare braced row would not compile.
const std::array kMethods = {
    PyMethodDef{"GetUserRegistryValue", BindStrict<GetUserRegistryValue>, METH_VARARGS, nullptr},
    PyMethodDef{"SetUserRegistryValue", BindStrict<SetUserRegistryValue>, METH_VARARGS, nullptr},
    PyMethodDef{"DeleteUserRegistryValue", BindStrict<DeleteUserRegistryValue>, METH_VARARGS, nullptr},
    PyMethodDef{"ProtectUserData", BindStrict<ProtectUserData>, METH_VARARGS, nullptr},
    PyMethodDef{"UnprotectUserData", BindStrict<UnprotectUserData>, METH_VARARGS, nullptr},
    PyMethodDef{"IsProtectedUserData", BindStrict<IsProtectedUserData>, METH_VARARGS, nullptr},
};
} // namespace

std::span<const PyMethodDef> AppModuleUserStoreMethods()
{
    return kMethods;
}
