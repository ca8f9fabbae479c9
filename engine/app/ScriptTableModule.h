#pragma once

#include "app/BuiltinScriptTable.h"
#include "script/PythonUtils.h"

#include <span>

// An engine script module that serves one table of built-in script modules to the importer
// (rootlib and uiscriptlib in the client; the script test runner adds a table of its own).
// Module names are looked up without regard to case; the table's spelling is the module's
// own name, and every other spelling is registered beside it for the same module object.
// The module object keeps the code of each built-in module it has imported, so that a module
// dropped from the registry and imported again runs its body anew without reading the table
// again; getCode still gives a new code object at every call.
//
// Development builds (CLIENT_SCRIPT_SOURCE_OVERRIDE) may serve a module from the checkout
// instead: when the environment variable CLIENT_SCRIPT_SOURCE_DIR names a folder and
// <name>.py exists in <folder>/<checkoutFolder> or a family folder below it (test folders left
// out), that source is compiled at import (a compiled file is never read); a name the checkout
// lacks still comes from the table. Release builds
// have no such path.
//
// The object must outlive the interpreter; main thread only.
class CScriptTableModule
{
public:
    using TableGetter = std::span<const SBuiltinScript> (*)();

    // name: the engine module's name (a literal). checkoutFolder: the table's folder in the
    // checkout ("rootlib"), or nullptr for a table that has none.
    CScriptTableModule(const char* name, TableGetter table, const char* checkoutFolder);
    CScriptTableModule(const CScriptTableModule&) = delete;
    CScriptTableModule& operator=(const CScriptTableModule&) = delete;

    // The module object for the interpreter's module table (an init function's result).
    PyObject* Create();

    std::span<const SBuiltinScript> GetScripts() const { return m_table(); }
    const char* GetCheckoutFolder() const { return m_checkoutFolder; }

private:
    PyModuleDef m_definition;
    TableGetter m_table;
    const char* m_checkoutFolder;
};
