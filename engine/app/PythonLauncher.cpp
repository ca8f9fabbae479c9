#include "app/PythonLauncher.h"

#include "app/BuiltinScriptTable.h"
#include "app/ScriptLibraryFrozenTable.h"
#include "base/LogFile.h"
#include "config/ClientPath.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "platform/file/WholeFile.h"

#include <cstring>
#include <sstream>

#ifndef CLIENT_PYTHON_STDLIB
#error "CLIENT_PYTHON_STDLIB names the interpreter's standard library folder"
#endif

namespace
{
std::vector<std::string> g_appendedModules;

// Modules on the module path are loaded from source (or as extension modules) only: the
// finders that would load a compiled file without its source (from a folder or a zip file)
// are replaced.
constexpr const char* kSourceOnlyImports = "def _client_source_only_imports():\n"
                                           "    import sys\n"
                                           "    from importlib import machinery\n"
                                           "    hook = machinery.FileFinder.path_hook(\n"
                                           "        (machinery.ExtensionFileLoader, machinery.EXTENSION_SUFFIXES),\n"
                                           "        (machinery.SourceFileLoader, machinery.SOURCE_SUFFIXES))\n"
                                           "    sys.path_hooks[:] = [hook]\n"
                                           "    sys.path_importer_cache.clear()\n"
                                           "_client_source_only_imports()\n"
                                           "del _client_source_only_imports\n";

// The frozen-module importer gives a frozen package its folder in the library (sys._stdlib_dir,
// which a fixed module path leaves unset) as its path, where the submodules that are not frozen
// are found (the codecs of encodings, say). The packages imported while the interpreter started
// came before the folder was known and get it here.
constexpr const char* kFrozenPackageFolders =
    "def _client_frozen_package_folders():\n"
    "    import sys\n"
    "    for name, module in list(sys.modules.items()):\n"
    "        spec = getattr(module, '__spec__', None)\n"
    "        path = getattr(module, '__path__', None)\n"
    "        if spec is not None and spec.origin == 'frozen' and path == []:\n"
    "            path.append(sys._stdlib_dir + '/' + name.replace('.', '/'))\n"
    "_client_frozen_package_folders()\n"
    "del _client_frozen_package_folders\n";
// The hook runs on every call of every script function: it keeps the frame's code and line and
// leaves the text to whoever reads the trace.
struct TTraceEntry
{
    const char* kind;
    PyCodeObject* code; // one reference held
    int line;
};
std::vector<TTraceEntry> g_callTrace;

void PushTraceEntry(const char* kind, PyFrameObject* frame)
{
    if (g_callTrace.size() >= CPythonLauncher::kMaxTraceLines)
        return;
    g_callTrace.push_back({kind, PyFrame_GetCode(frame), PyFrame_GetLineNumber(frame)});
}

void PopTraceEntry()
{
    if (g_callTrace.empty())
        return;
    Py_XDECREF(g_callTrace.back().code);
    g_callTrace.pop_back();
}

bool AppendWidePath(PyConfig& config, const char* path)
{
    wchar_t* wide = Py_DecodeLocale(path, nullptr);
    if (!wide)
        return false;
    const PyStatus status = PyWideStringList_Append(&config.module_search_paths, wide);
    PyMem_RawFree(wide);
    return !PyStatus_Exception(status);
}

bool StartInterpreter(const char* programName)
{
    PyConfig config;
    PyConfig_InitIsolatedConfig(&config);
    config.site_import = 0;
    config.install_signal_handlers = 0;
    config.use_environment = 0;
    config.user_site_directory = 0;
    config.write_bytecode = 0;
    config.parse_argv = 0;
    config.buffered_stdio = 0;
    config.pathconfig_warnings = 0;
    // Compiled files are never read: their cache folder is one that does not exist.
    const bool cacheOk =
        !PyStatus_Exception(PyConfig_SetString(&config, &config.pycache_prefix, L"/nonexistent/client-pycache"));

    bool ok = cacheOk && !PyStatus_Exception(PyConfig_SetBytesString(&config, &config.program_name, programName)) &&
              !PyStatus_Exception(PyConfig_SetString(&config, &config.stdio_encoding, L"utf-8")) &&
              !PyStatus_Exception(PyConfig_SetString(&config, &config.stdio_errors, L"backslashreplace"));
    config.module_search_paths_set = 1;
    ok = ok && AppendWidePath(config, CLIENT_PYTHON_STDLIB) && AppendWidePath(config, CLIENT_PYTHON_DYNLOAD);
    if (!ok)
    {
        PyConfig_Clear(&config);
        TraceError("CPythonLauncher::Create: cannot configure the interpreter");
        return false;
    }
    // The library modules the scripts import come compiled with the program: the frozen-module
    // importer serves them before the module path is searched.
    PyImport_FrozenModules = GetScriptLibraryFrozenModules();
    const PyStatus status = Py_InitializeFromConfig(&config);
    PyConfig_Clear(&config);
    if (PyStatus_Exception(status))
    {
        TraceError("CPythonLauncher::Create: the interpreter did not start: %s", status.err_msg ? status.err_msg : "");
        return false;
    }
    PyObject* folder = PyUnicode_DecodeFSDefault(CLIENT_PYTHON_STDLIB);
    const bool folderSet = folder && PySys_SetObject("_stdlib_dir", folder) == 0;
    Py_XDECREF(folder);
    if (!folderSet)
    {
        PyErr_Clear();
        TraceError("CPythonLauncher::Create: the library folder cannot be set");
        return false;
    }
    return true;
}

std::string TraceLine(const TTraceEntry& entry)
{
    const char* file = PyUnicode_AsUTF8(entry.code->co_filename);
    const char* name = PyUnicode_AsUTF8(entry.code->co_name);
    if (!file || !name)
        PyErr_Clear();
    char line[CPythonLauncher::kMaxTraceLineLength + 1];
    std::snprintf(line, sizeof(line), "%s: File \"%s\", line %d, in %s", entry.kind, file ? file : "?", entry.line,
                  name ? name : "?");
    return line;
}

// The text of an exception value: "Type: message".
std::string DescribeException(PyObject* type, PyObject* value)
{
    std::string text;
    if (type && PyType_Check(type))
        text = reinterpret_cast<PyTypeObject*>(type)->tp_name;
    PyObject* str = value ? PyObject_Str(value) : nullptr;
    const char* message = str ? PyUnicode_AsUTF8(str) : nullptr;
    if (message && *message)
        text += text.empty() ? message : std::string(": ") + message;
    Py_XDECREF(str);
    PyErr_Clear();
    return text;
}
} // namespace

CPythonLauncher::~CPythonLauncher()
{
    Finalize();
}

bool CPythonLauncher::AppendModule(const char* name, ModuleInit init)
{
    if (Py_IsInitialized())
        return false;
    // An engine module takes the place of a standard built-in of the same name (the
    // distribution's interpreter builds grp in, for one): the first entry of a name wins.
    for (_inittab* entry = PyImport_Inittab; entry && entry->name; ++entry)
        if (std::strcmp(entry->name, name) == 0)
        {
            entry->initfunc = init;
            g_appendedModules.emplace_back(name);
            return true;
        }
    if (PyImport_AppendInittab(name, init) != 0)
        return false;
    g_appendedModules.emplace_back(name);
    return true;
}

const std::vector<std::string>& CPythonLauncher::GetAppendedModules()
{
    return g_appendedModules;
}

bool CPythonLauncher::Create(const char* programName)
{
    if (m_running)
        return false;
    if (!StartInterpreter(programName))
        return false;
    m_running = true;

    const long magic = PyImport_GetMagicNumber();
    if (magic != static_cast<long>(GetBuiltinScriptMagic()))
    {
        TraceError("CPythonLauncher::Create: the built-in scripts were compiled for another Python version "
                   "(script magic %u, interpreter magic %ld); rebuild the client",
                   GetBuiltinScriptMagic(), magic);
        Finalize();
        return false;
    }

    PyEval_SetTrace(&CPythonLauncher::TraceFunc, nullptr);

    m_mainModule = PyImport_AddModule("__main__");
    if (!m_mainModule)
    {
        PyErr_Clear();
        return false;
    }
    m_mainDict = PyModule_GetDict(m_mainModule);

    PyObject* builtins = PyImport_ImportModule("builtins");
    if (!builtins)
    {
        PrintTraceback();
        return false;
    }
    PyModule_AddIntConstant(builtins, "TRUE", 1);
    PyModule_AddIntConstant(builtins, "FALSE", 0);
    PyDict_SetItemString(m_mainDict, "__builtins__", builtins);
    Py_DECREF(builtins);

    return RunLine(kFrozenPackageFolders) && RunLine(kSourceOnlyImports) && RunLine("import __main__") &&
           RunLine("import sys");
}

void CPythonLauncher::Finalize()
{
    if (!m_running)
        return;
    PyEval_SetTrace(nullptr, nullptr);
    ClearCallTrace();
    m_mainModule = nullptr;
    m_mainDict = nullptr;
    m_running = false;
    Py_FinalizeEx();
}

bool CPythonLauncher::RunLine(const char* source)
{
    if (!m_mainDict)
        return false;
    PyObject* result = PyRun_String(source, Py_file_input, m_mainDict, m_mainDict);
    if (!result)
    {
        PrintTraceback();
        return false;
    }
    Py_DECREF(result);
    return true;
}

bool CPythonLauncher::RunFile(const char* fileName)
{
    if (!fileName || !IsClientRelativePath(fileName))
    {
        TraceError("CPythonLauncher::RunFile: %s is outside the client folder", fileName ? fileName : "(null)");
        return false;
    }
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    if (!packs)
    {
        const platform::WholeFile file = platform::WholeFile::Read(fileName);
        if (!file.IsRead())
        {
            TraceError("CPythonLauncher::RunFile: %s %s", fileName, file.Reason().c_str());
            return false;
        }
        return RunMemoryFile(fileName, file.Bytes().size(), file.Bytes().data());
    }
    CMappedFile file;
    const void* data = nullptr;
    if (!packs->Get(file, fileName, &data))
        return false;
    return RunMemoryFile(fileName, file.Size(), static_cast<const char*>(data));
}

bool CPythonLauncher::RunMemoryFile(const char* fileName, std::size_t length, const char* bytes)
{
    if (!m_mainDict)
        return false;
    std::string source;
    source.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
    {
        if (bytes[i] != '\r')
            source += bytes[i];
    }
    if (source.find('\0') != std::string::npos)
    {
        PyErr_SetString(PyExc_ValueError, "source code holds a zero byte");
        return false;
    }
    PyObject* code = Py_CompileStringFlags(source.c_str(), fileName, Py_file_input, nullptr);
    if (!code)
        return false;
    PyObject* result = PyEval_EvalCode(code, m_mainDict, m_mainDict);
    Py_DECREF(code);
    if (!result)
        return false;
    Py_DECREF(result);
    if (PyRun_SimpleString("import sys\nsys.stdout.flush()") != 0)
        PyErr_Clear();
    return true;
}

void CPythonLauncher::PrintTraceback()
{
    PyObject* type = nullptr;
    PyObject* value = nullptr;
    PyObject* traceback = nullptr;
    // Taken first: the trace's names are read from the interpreter.
    PyErr_Fetch(&type, &value, &traceback);
    std::string text;
    for (const std::string& line : GetCallTrace())
        text += line + "\n";
    if (type)
    {
        PyErr_NormalizeException(&type, &value, &traceback);
        const std::string error = DescribeException(type, value);
        text += "Error: " + error;
        Tracef("%s\n", error.c_str());
        // The full script traceback goes to the error log as well.
        PyErr_Restore(type, value, traceback);
        PyPrintPendingException();
    }
    PyErr_Clear();

    const std::string box = "Traceback:\n\n" + text + "\n";
    LogBox(box.c_str());
}

std::vector<std::string> CPythonLauncher::GetCallTrace()
{
    std::vector<std::string> lines;
    lines.reserve(g_callTrace.size());
    for (const TTraceEntry& entry : g_callTrace)
        lines.push_back(TraceLine(entry));
    return lines;
}

void CPythonLauncher::ClearCallTrace()
{
    // Without an interpreter the code objects are gone with it.
    if (!Py_IsInitialized())
    {
        g_callTrace.clear();
        return;
    }
    while (!g_callTrace.empty())
        PopTraceEntry();
}

int CPythonLauncher::TraceFunc(PyObject*, PyFrameObject* frame, int what, PyObject*)
{
    switch (what)
    {
    case PyTrace_CALL: PushTraceEntry("Call", frame); break;
    case PyTrace_EXCEPTION: PushTraceEntry("Exception", frame); break;
    case PyTrace_RETURN: PopTraceEntry(); break;
    default: break;
    }
    return 0;
}
