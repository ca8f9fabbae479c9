// Runs one Python test file (unittest) inside the embedded script host, the way the client
// runs its scripts: the host modules registered, the interpreter isolated, the working folder a
// fresh client folder (with "Temp" for the logs) that is removed afterwards.
//
//   app_script_tests [--path FOLDER]... path/to/test_something.py
//   app_script_tests --engine-module-names OUT.json
//
// The test's own folder comes first on the module path, then each FOLDER given (shared test
// fixtures that live with another folder's tests). The exit code is 0 when every test passed.
// Test output goes to the standard output; the error log of the run (Temp/syserr.txt) is
// printed after a failure.
//
// The second form writes, for the static checks of the scripts, the names each registered
// engine module defines: {"module": ["name", ...], ...}.
//
// Besides the engine modules the host registers "scripttest", a table of built-in modules of
// its own (tests/script/scripttable) that tests of the built-in importer use.
#include "ScriptTestIME.h"
#include "app/PythonApplication.h"
#include "app/PythonLauncher.h"
#include "app/ScriptHostModules.h"
#include "app/ScriptTableModule.h"
#include "base/LogFile.h"
#include "config/LocaleService.h"
#include "config/PythonSystem.h"
#include "pack/LZO.h"
#include "pack/LumoPackManager.h"
#include "platform/window/MessageBox.h"
#include "script/PythonExceptionSender.h"
#include "ui/script/WindowScriptHandles.h"
#include "ui/tests/support/scripthost/GraphicTestDevice.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

std::span<const SBuiltinScript> GetBuiltinScriptTable_scripttest();

namespace
{
CScriptTableModule s_scriptTestTable("scripttest", GetBuiltinScriptTable_scripttest, nullptr);

PyObject* initscripttest()
{
    return s_scriptTestTable.Create();
}

fs::path MakeWorkFolder()
{
    std::random_device random;
    const fs::path folder = fs::temp_directory_path() / ("client-script-test-" + std::to_string(random()));
    fs::create_directories(folder / "Temp");
    return folder;
}

std::string PythonQuote(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
    {
        if (c == '\\' || c == '\'')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

// A true value of __main__'s variable.
bool MainFlag(const char* name)
{
    PyObject* main = PyImport_AddModule("__main__");
    PyObject* flag = main ? PyObject_GetAttrString(main, name) : nullptr;
    const bool ok = flag && PyObject_IsTrue(flag) == 1;
    Py_XDECREF(flag);
    PyErr_Clear();
    return ok;
}

bool RunTests(CPythonLauncher& launcher, const fs::path& testFile, const std::vector<fs::path>& fixtureFolders)
{
    std::string folders = "[" + PythonQuote(testFile.parent_path().string());
    for (const fs::path& folder : fixtureFolders)
        folders += ", " + PythonQuote(folder.string());
    const std::string script = "import sys, unittest, importlib\n"
                               "sys.path[0:0] = " +
                               folders +
                               "]\n"
                               "_module = importlib.import_module(" +
                               PythonQuote(testFile.stem().string()) +
                               ")\n"
                               "_suite = unittest.defaultTestLoader.loadTestsFromModule(_module)\n"
                               "_result = unittest.TextTestRunner(stream=sys.stdout, verbosity=2).run(_suite)\n"
                               "_tests_passed = _result.wasSuccessful() and _result.testsRun > 0\n"
                               "sys.stdout.flush()\n";
    if (!launcher.RunLine(script.c_str()))
        return false;
    return MainFlag("_tests_passed");
}

bool WriteEngineModuleNames(CPythonLauncher& launcher, const fs::path& outFile)
{
    std::string modules = "(";
    for (const std::string& name : CPythonLauncher::GetAppendedModules())
        modules += PythonQuote(name) + ",";
    const std::string script = "import json, importlib\n"
                               "_names = {name: sorted(dir(importlib.import_module(name))) for name in " +
                               modules +
                               ")}\n"
                               "with open(" +
                               PythonQuote(outFile.string()) +
                               ", 'w', encoding='utf-8') as _file:\n"
                               "    json.dump(_names, _file, indent=0, sort_keys=True)\n"
                               "_names_written = True\n";
    return launcher.RunLine(script.c_str()) && MainFlag("_names_written");
}
} // namespace

int main(int argc, char** argv)
{
    const bool dumpNames = argc == 3 && std::string(argv[1]) == "--engine-module-names";
    std::vector<fs::path> fixtureFolders;
    int next = 1;
    for (; !dumpNames && next + 1 < argc && std::string(argv[next]) == "--path"; next += 2)
        fixtureFolders.push_back(fs::absolute(argv[next + 1]));
    if (!dumpNames && next != argc - 1)
    {
        std::cerr << "usage: app_script_tests [--path FOLDER]... TEST_FILE.py\n"
                     "       app_script_tests --engine-module-names OUT.json\n";
        return 2;
    }
    const fs::path argument = fs::absolute(argv[argc - 1]);
    const fs::path work = MakeWorkFolder();
    fs::current_path(work);

    platform::SetMessageBoxHandler([](const std::string& text, const std::string& caption, HWND) {
        std::cout << "[message box " << caption << "]\n" << text << std::endl;
    });
    OpenLogFile(false);
    LocaleService_LoadConfig("Settings/locale.cfg");

    bool passed = false;
    {
        // As in the client's start-up, the compressor exists before the packs and the tables.
        CLZO lzo;
        CLumoPackManager packs;
        // The application object owns the settings and the other engine singletons.
        CPythonApplication application;
        CPythonExceptionSender sender;
        SetExceptionSender(&sender);
        CScriptTestIME ime;
        RegisterScriptHostModules();
        CPythonLauncher::AppendModule("scripttest", initscripttest);
        CPythonLauncher launcher;
        if (launcher.Create())
            passed =
                dumpNames ? WriteEngineModuleNames(launcher, argument) : RunTests(launcher, argument, fixtureFolders);
        CPythonSystem::Instance().DestroyInterfaceHandler();
        application.ReleaseScriptObjects();
        CWindowScriptHandles::Clear();
        ime.ReleaseHandler();
        launcher.Finalize();
        SetExceptionSender(nullptr);
        application.Destroy();
        DestroyRetiredTestDeviceResources();
    }

    if (!passed)
    {
        std::ifstream log(work / "Temp" / "syserr.txt");
        std::cout << "---- Temp/syserr.txt ----\n" << log.rdbuf() << std::endl;
    }
    fs::current_path(fs::temp_directory_path());
    std::error_code ignored;
    fs::remove_all(work, ignored);
    return passed ? 0 : 1;
}
