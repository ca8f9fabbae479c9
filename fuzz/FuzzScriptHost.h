#pragma once

#include "FuzzScratch.h"
#include "FuzzSignalActions.h"

#include <Python.h>

#include "app/ClientStartUp.h"
#include "app/PythonApplication.h"
#include "app/PythonLauncher.h"
#include "app/ScriptHostModules.h"
#include "config/LocaleService.h"
#include "pack/LZO.h"
#include "pack/LumoPack.h"
#include "pack/LumoPackManager.h"
#include "pack/PackBuildLog.h"
#include "platform/window/MessageBox.h"
#include "resource/ResourceManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

// The Python side every script-reader harness shares, run before the harness's own source:
// run(reader, data, allowed) calls reader(data) and says what went wrong when it raised
// anything outside the tuple of exception types its caller handles; boxes() counts the message
// boxes shown so far (a reader whose Part ends the load with a box may raise after one).
constexpr const char* kFuzzScriptCommon = R"(
import builtins
import gc
import os
import sys
import traceback

import app
import dbg

_box_count = [0]
_engine_log_box = dbg.LogBox


def _counted_log_box(*args):
    _box_count[0] += 1
    return _engine_log_box(*args)


dbg.LogBox = _counted_log_box


def boxes():
    return _box_count[0]


def _write_sample_locale_texts():
    # The sample data set's texts, as its generator writes them: the script modules read their
    # texts while they are first imported.
    saved = sys.path
    sys.path = [os.path.join(FUZZ_SOURCE_DIR, "tools", "sampledata")] + _fuzz_runtime_path
    try:
        import make_sample_data
    finally:
        sys.path = saved
    import _py2compat
    folder = app.GetLocalePath()
    for name, text in (("locale_game.txt", make_sample_data.locale_game_text()),
                       ("locale_interface.txt", make_sample_data.locale_interface_text())):
        write_file("%s/%s" % (folder, name), text.encode(_py2compat.codec_name(), "replace"))


def write_file(name, data):
    folder = os.path.dirname(name)
    if folder:
        os.makedirs(folder, exist_ok=True)
    with builtins.old_open(name, "wb") as stream:
        stream.write(data)


def run(reader, data, allowed=()):
    try:
        reader(data)
    except allowed:
        pass
    except BaseException:
        return traceback.format_exc()
    finally:
        # What the reader made goes with its input, so the next input starts from the same state.
        gc.collect()
    return None


_write_sample_locale_texts()
)";

// The client's script host in a fuzz process, started once as the client starts it: the
// scratch folder is the client folder, a pack of our own writer is mounted (it holds a main
// script that runs in place of the game), the engine modules are registered and the bootstrap
// runs, so the script modules import as in the client and `open` reads the packs first, then
// the disk. Message boxes show nothing and the engine's log lines
// go nowhere.
//
// The harness's Python source runs after the shared one above and defines fuzz_one(data): it
// hands the bytes to a reader and returns None, or a text saying what went wrong, which ends the
// run with that text.
class CFuzzScriptHost
{
public:
    static void Start(const char* harnessSource)
    {
        // Never destroyed: at exit the engine's thread-local caches go before any static object,
        // and an orderly end of the application needs them. What the host holds stays
        // reachable, so the leak checker does not count it.
        if (!s_host)
            s_host = new CFuzzScriptHost(harnessSource);
    }

    static void Run(const uint8_t* data, std::size_t size)
    {
        if (!s_host)
            Fail("the script host was not started");
        PyObject* bytes = PyBytes_FromStringAndSize(reinterpret_cast<const char*>(data), Py_ssize_t(size));
        PyObject* result = bytes ? PyObject_CallOneArg(s_host->m_fuzzOne, bytes) : nullptr;
        Py_XDECREF(bytes);
        if (!result)
        {
            PyErr_Clear();
            Fail("fuzz_one raised");
        }
        if (result != Py_None)
        {
            const char* text = PyUnicode_Check(result) ? PyUnicode_AsUTF8(result) : nullptr;
            Fail(text ? text : "fuzz_one returned something else than a text");
        }
        Py_DECREF(result);
        ReleaseResources();
    }

private:
    explicit CFuzzScriptHost(const char* harnessSource)
    {
        const CFuzzSignalActions before;
        // The reports go to the fuzzer's own output, and so do the engine's log lines until the
        // host has started (they say why it did not); later ones go nowhere.
        s_report = fdopen(dup(2), "w");
        platform::SetMessageBoxHandler([](const std::string&, const std::string&, HWND) {});
        CFuzzScratch::Enter();
        CFuzzScratch::Path("Temp/");
        // The user's own folders (settings, registry, data protection key) are the scratch
        // folder's too: a harness never reads or writes the real user's.
        CFuzzScratch::Path("user/config/");
        const std::string user = (CFuzzScratch::Folder() / "user").string();
        setenv("HOME", user.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (user + "/config").c_str(), 1);
        LocaleService_LoadConfig("Settings/locale.cfg");
        m_lzo = std::make_unique<CLZO>();
        m_packs = std::make_unique<CLumoPackManager>();
        MountPack();
        m_application = std::make_unique<CPythonApplication>();
        CResourceManager::Instance().SetClock([] { return s_clock; });
        RegisterScriptHostModules();
        m_launcher = std::make_unique<CPythonLauncher>();
        // The runtime's own search path, which the bootstrap narrows to "lib": the sample data
        // generator needs the standard library.
        if (!m_launcher->Create("lumo.python") ||
            !m_launcher->RunLine("import sys\n_fuzz_runtime_path = list(sys.path)\n") || !RunMain(*m_launcher, ""))
            Fail("the script host did not start");
        PyObject* main = PyModule_GetDict(PyImport_AddModule("__main__"));
        PyObject* sourceFolder = PyUnicode_FromString(FUZZ_SOURCE_DIR);
        if (!sourceFolder || PyDict_SetItemString(main, "FUZZ_SOURCE_DIR", sourceFolder) != 0)
            Fail("the source folder cannot be handed to the harness");
        Py_DECREF(sourceFolder);
        for (const char* source : {kFuzzScriptCommon, harnessSource})
        {
            PyObject* ran = PyRun_String(source, Py_file_input, main, main);
            if (!ran)
            {
                ReportPythonError();
                Fail("the harness source did not run");
            }
            Py_DECREF(ran);
        }
        m_fuzzOne = PyDict_GetItemString(main, "fuzz_one");
        if (!m_fuzzOne)
            Fail("the harness source defines no fuzz_one");
        Py_INCREF(m_fuzzOne);
        if (FILE* sink = std::fopen("/dev/null", "w"))
            stderr = sink;
        before.Restore();
    }

    // As the client's frames do, the data of the resources no one holds any longer is let go:
    // the host's clock moves past the delay at every input.
    static void ReleaseResources()
    {
        CResourceManager* resources = CResourceManager::InstancePtr();
        if (!resources)
            return;
        s_clock += CResourceManager::kDeletingDelay + 1;
        for (std::size_t before = resources->GetDeletingCount(); before > 0;)
        {
            resources->Update();
            const std::size_t after = resources->GetDeletingCount();
            if (after == before)
                break;
            before = after;
        }
    }

    void MountPack()
    {
        const std::string file = CFuzzScratch::Path("pack/root").string();
        {
            // An empty main script: the bootstrap runs it in place of the game and returns.
            CPackBuildLog::Instance().SetConsoleEcho(false);
            CLumoPack writer;
            if (!writer.Create(nullptr, file.c_str(), "", false) || !writer.Put("standin_main.py", "", 0, 0))
                Fail("the pack cannot be written");
        }
        // Names without a folder are looked up in the root pack alone.
        if (!m_packs->RegisterPack(file.c_str(), "") || !m_packs->RegisterRootPack(file.c_str()))
            Fail("the pack cannot be mounted");
    }

    static void ReportPythonError()
    {
        PyObject* type = nullptr;
        PyObject* value = nullptr;
        PyObject* trace = nullptr;
        PyErr_Fetch(&type, &value, &trace);
        PyObject* text = value ? PyObject_Str(value) : nullptr;
        const char* message = text ? PyUnicode_AsUTF8(text) : nullptr;
        std::fprintf(s_report, "%s\n", message ? message : "(an exception without a text)");
        Py_XDECREF(text);
        Py_XDECREF(type);
        Py_XDECREF(value);
        Py_XDECREF(trace);
        PyErr_Clear();
    }

    [[noreturn]] static void Fail(const char* text)
    {
        std::fprintf(s_report ? s_report : stdout, "fuzz script host: %s\n", text);
        std::fflush(s_report ? s_report : stdout);
        std::abort();
    }

    static inline CFuzzScriptHost* s_host = nullptr;
    static inline FILE* s_report = nullptr;
    static inline uint32_t s_clock = 0;

    std::unique_ptr<CLZO> m_lzo;
    std::unique_ptr<CLumoPackManager> m_packs;
    std::unique_ptr<CPythonApplication> m_application;
    std::unique_ptr<CPythonLauncher> m_launcher;
    PyObject* m_fuzzOne = nullptr;
};

// The two entry points of a script-reader target whose harness source is `source`.
#define FUZZ_SCRIPT_READER_TARGET(source)                                                                              \
    extern "C" int LLVMFuzzerInitialize(int*, char***)                                                                 \
    {                                                                                                                  \
        CFuzzScriptHost::Start(source);                                                                                \
        return 0;                                                                                                      \
    }                                                                                                                  \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)                                            \
    {                                                                                                                  \
        CFuzzScriptHost::Run(data, size);                                                                              \
        return 0;                                                                                                      \
    }
