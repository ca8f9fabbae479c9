#pragma once

#include "base/Singleton.h"
#include "script/PythonUtils.h"

#include <string>
#include <vector>

// Owns the embedded interpreter: starts it isolated (no site, no user environment, no signal
// handlers, only the configured module path), prepares __main__, runs source text and script
// files, keeps the script call trace for error reports. One instance for the whole run; main
// thread only.
class CPythonLauncher : public CSingleton<CPythonLauncher>
{
public:
    using ModuleInit = PyObject* (*)();

    CPythonLauncher() = default;
    // Finalises the interpreter unless Finalize already did.
    ~CPythonLauncher() override;

    // Registers an engine script module; only before the first Create. The name must outlive
    // the process (a literal). False when the interpreter already runs.
    static bool AppendModule(const char* name, ModuleInit init);
    // The names registered so far, in registration order.
    static const std::vector<std::string>& GetAppendedModules();

    // Starts the interpreter and prepares __main__ ("TRUE"/"FALSE" in the builtins, "import
    // __main__", "import sys"). Refuses, with a log line, when the built-in script table was
    // compiled for another interpreter version.
    bool Create(const char* programName = "lumo.python");
    // Ends the interpreter; a second call does nothing.
    void Finalize();
    bool IsRunning() const { return m_running; }

    // Runs source text as a module body in __main__; on failure shows the traceback box.
    bool RunLine(const char* source);
    // Reads the file (a client-relative name) through the pack manager (packs or disk by its
    // search mode; from disk when there is no pack manager) and runs it with RunMemoryFile.
    bool RunFile(const char* fileName);
    // Compiles and runs the bytes (carriage returns left out) in __main__ under the name.
    // A failure returns false with the script error still pending (no box).
    bool RunMemoryFile(const char* fileName, std::size_t length, const char* bytes);

    // Shows the call trace and the pending error in a box and the trace log; consumes the error.
    void PrintTraceback();

    // The call trace: at most kMaxTraceLines lines, each at most kMaxTraceLineLength characters.
    static constexpr std::size_t kMaxTraceLines = 512;
    static constexpr std::size_t kMaxTraceLineLength = 127;
    static std::vector<std::string> GetCallTrace();
    static void ClearCallTrace();

private:
    static int TraceFunc(PyObject* obj, PyFrameObject* frame, int what, PyObject* arg);

    PyObject* m_mainModule = nullptr; // borrowed from the module table
    PyObject* m_mainDict = nullptr;   // borrowed
    bool m_running = false;
};
