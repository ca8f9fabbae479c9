#include "app/ScriptTableModule.h"

#include "script/PythonBinding.h"

#include <marshal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <strings.h>

#ifdef CLIENT_SCRIPT_SOURCE_OVERRIDE
#ifdef NDEBUG
#error "Loading scripts from the checkout is for development and test builds only"
#endif
#endif

namespace
{
// The module object's own state: the table module it serves, and the code of the built-in
// modules it has run, by their own spelling (a dict, made at the first run).
struct SModuleState
{
    const CScriptTableModule* table;
    PyObject* codes;
};

SModuleState& StateOf(PyObject* module)
{
    return *static_cast<SModuleState*>(PyModule_GetState(module));
}

using scriptbind::BindWithModule;
using scriptbind::NoneOnBadArgument;

// Where the code of a module comes from, and the module's own spelling of its name.
struct SScriptSource
{
    std::string name;
    const SBuiltinScript* builtin = nullptr;
    std::string checkoutFile; // development builds: the source file in the checkout
};

const CScriptTableModule& TableOf(PyObject* module)
{
    return *StateOf(module).table;
}

const SBuiltinScript* FindBuiltin(std::span<const SBuiltinScript> table, const std::string& name)
{
    for (const SBuiltinScript& script : table)
    {
        if (strcasecmp(script.name, name.c_str()) == 0)
            return &script;
    }
    return nullptr;
}

#ifdef CLIENT_SCRIPT_SOURCE_OVERRIDE
constexpr const char* kCheckoutVariable = "CLIENT_SCRIPT_SOURCE_DIR";

// Folders of the checkout's script folders that hold tests and their fixtures, never modules.
bool IsTestFolder(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    return name == "tests" || name == "testsupport" || name == "__pycache__";
}

// The checkout's source of the module, in the script folder or any family folder below it: the
// file of exactly that name, else the first (by path) whose name differs only in case; empty
// when there is none or no checkout is named.
std::string FindCheckoutSource(const char* folder, const std::string& name)
{
    const char* root = folder ? std::getenv(kCheckoutVariable) : nullptr;
    if (!root || !*root)
        return {};
    namespace fs = std::filesystem;
    std::error_code error;
    std::string exact;
    std::string found;
    for (fs::recursive_directory_iterator it(fs::path(root) / folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error))
    {
        const fs::path& path = it->path();
        std::error_code typeError;
        if (it->is_directory(typeError))
        {
            if (IsTestFolder(path))
                it.disable_recursion_pending();
            continue;
        }
        if (path.extension() != ".py" || !it->is_regular_file(typeError))
            continue;
        const std::string stem = path.stem().string();
        std::string& match = stem == name ? exact : found;
        if (strcasecmp(stem.c_str(), name.c_str()) == 0 && (match.empty() || path.string() < match))
            match = path.string();
    }
    return exact.empty() ? found : exact;
}
#endif

bool FindSource(const CScriptTableModule& table, const std::string& name, SScriptSource* out)
{
    if (name.empty() || name.find('\0') != std::string::npos)
        return false;
#ifdef CLIENT_SCRIPT_SOURCE_OVERRIDE
    std::string file = FindCheckoutSource(table.GetCheckoutFolder(), name);
    if (!file.empty())
    {
        out->name = std::filesystem::path(file).stem().string();
        out->checkoutFile = std::move(file);
        return true;
    }
#endif
    const SBuiltinScript* script = FindBuiltin(table.GetScripts(), name);
    if (!script)
        return false;
    out->name = script->name;
    out->builtin = script;
    return true;
}

PyObject* LoadBuiltinCode(const SBuiltinScript& script)
{
    PyObject* code = PyMarshal_ReadObjectFromString(reinterpret_cast<const char*>(script.code),
                                                    static_cast<Py_ssize_t>(script.size));
    if (code && !PyCode_Check(code))
    {
        Py_DECREF(code);
        PyErr_SetString(PyExc_SystemError, "bad code object in the built-in module table");
        return nullptr;
    }
    return code;
}

#ifdef CLIENT_SCRIPT_SOURCE_OVERRIDE
PyObject* CompileCheckoutSource(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof())
        return PyErr_Format(PyExc_ImportError, "cannot read the script source %s", file.c_str());
    if (source.find('\0') != std::string::npos)
        return PyErr_Format(PyExc_ImportError, "the script source %s holds a zero byte", file.c_str());
    return Py_CompileStringExFlags(source.c_str(), file.c_str(), Py_file_input, nullptr, 0);
}
#endif

PyObject* LoadCode(const SScriptSource& source)
{
#ifdef CLIENT_SCRIPT_SOURCE_OVERRIDE
    if (!source.checkoutFile.empty())
        return CompileCheckoutSource(source.checkoutFile);
#endif
    return LoadBuiltinCode(*source.builtin);
}

PyObject* BuildName(const std::string& name)
{
    return PyUnicode_DecodeFSDefaultAndSize(name.data(), static_cast<Py_ssize_t>(name.size()));
}

// The code a module import runs. A built-in module's code is read from the table once and kept:
// the layout loader drops a layout module and imports it again at every load, and the same
// table entry always gives the same code. A checkout source is compiled anew each time, so that
// an edited file is seen.
PyObject* ImportCode(PyObject* module, const SScriptSource& source, PyObject* name)
{
    if (!source.builtin)
        return LoadCode(source);
    SModuleState& state = StateOf(module);
    if (!state.codes && !(state.codes = PyDict_New()))
        return nullptr;
    PyObject* code = PyDict_GetItemWithError(state.codes, name);
    if (code)
    {
        Py_INCREF(code);
        return code;
    }
    if (PyErr_Occurred())
        return nullptr;
    code = LoadCode(source);
    if (code && PyDict_SetItem(state.codes, name, code) != 0)
        Py_CLEAR(code);
    return code;
}

// The source the asked name resolves to; false when the name is no str or names nothing.
bool FindAsked(PyObject* module, PyObject* asked, SScriptSource* source)
{
    std::string name;
    return Py_TextToBytes(asked, &name) && FindSource(TableOf(module), name, source);
}

int isExist(PyObject* module, scriptbind::TObject asked)
{
    SScriptSource source;
    return FindAsked(module, asked.object, &source) ? 1 : 0;
}

// The module's own spelling of the name, or None.
PyObject* getName(PyObject* module, scriptbind::TObject asked)
{
    SScriptSource source;
    if (!FindAsked(module, asked.object, &source))
        return Py_BuildNone();
    return BuildName(source.name);
}

// The module's code object, made anew on every call (a reload runs it again).
PyObject* getCode(PyObject* module, scriptbind::TObject asked)
{
    SScriptSource source;
    if (!PyUnicode_Check(asked.object))
        return Py_BadArgument();
    if (!FindAsked(module, asked.object, &source))
    {
        PyErr_Format(PyExc_ImportError, "no built-in module named %R", asked.object);
        return nullptr;
    }
    return LoadCode(source);
}

// The module under its own spelling, run the first time only (as the import machinery does, a
// module whose code raised is removed again). The asked spelling names the same module.
PyObject* moduleImport(PyObject* module, scriptbind::TObject asked)
{
    SScriptSource source;
    if (!PyUnicode_Check(asked.object))
        return Py_RaiseRuntimeError(nullptr);
    if (!FindAsked(module, asked.object, &source))
    {
        PyErr_Format(PyExc_SystemError, "no built-in module named %R", asked.object);
        return nullptr;
    }
    PyObject* name = BuildName(source.name);
    if (!name)
        return nullptr;
    PyObject* modules = PyImport_GetModuleDict();
    PyObject* found = PyDict_GetItemWithError(modules, name);
    if (found)
        Py_INCREF(found);
    else if (!PyErr_Occurred())
    {
        PyObject* code = ImportCode(module, source, name);
        found = code ? PyImport_ExecCodeModuleObject(name, code, nullptr, nullptr) : nullptr;
        Py_XDECREF(code);
        // The module may have put another object in its place.
        Py_XSETREF(found, found ? PyDict_GetItemWithError(modules, name) : nullptr);
        Py_XINCREF(found);
        if (!found && !PyErr_Occurred())
            PyErr_SetString(PyExc_SystemError, "dynamic module not initialized properly");
    }
    Py_DECREF(name);
    if (found && PyDict_SetItem(modules, asked.object, found) != 0)
        Py_CLEAR(found);
    return found;
}

PyObject* getList(PyObject* module)
{
    const auto scripts = TableOf(module).GetScripts();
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

// A missing name answers as a name that is no str does.
PyObject* ExistFail()
{
    return PyLong_FromLong(0);
}

PyMethodDef s_methods[] = {
    {"isExist", BindWithModule<ExistFail, isExist>, METH_VARARGS, nullptr},
    {"getName", BindWithModule<Py_BuildNone, getName>, METH_VARARGS, nullptr},
    {"getCode", BindWithModule<Py_BadArgument, getCode>, METH_VARARGS, nullptr},
    {"moduleImport", BindWithModule<NoneOnBadArgument, moduleImport>, METH_VARARGS, nullptr},
    {"getList", BindWithModule<NoneOnBadArgument, getList>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The state may be missing while the module is being made or torn down.
int TraverseState(PyObject* module, visitproc visit, void* arg)
{
    if (auto* state = static_cast<SModuleState*>(PyModule_GetState(module)))
        Py_VISIT(state->codes);
    return 0;
}

int ClearState(PyObject* module)
{
    if (auto* state = static_cast<SModuleState*>(PyModule_GetState(module)))
        Py_CLEAR(state->codes);
    return 0;
}

void FreeState(void* module)
{
    ClearState(static_cast<PyObject*>(module));
}
} // namespace

CScriptTableModule::CScriptTableModule(const char* name, TableGetter table, const char* checkoutFolder)
    : m_definition{PyModuleDef_HEAD_INIT, name,       nullptr,  sizeof(SModuleState), s_methods, nullptr,
                   TraverseState,         ClearState, FreeState},
      m_table(table), m_checkoutFolder(checkoutFolder)
{
}

PyObject* CScriptTableModule::Create()
{
    PyObject* module = PyModule_Create(&m_definition);
    if (module)
        StateOf(module) = {this, nullptr};
    return module;
}
