#pragma once

#include "script/PythonUtils.h"

// The standard-library modules of the script library (ScriptLibraryFileTable.h) that the
// interpreter does not already carry frozen, compiled at build time by the interpreter the
// program embeds (tools/scripttable/make_library_table.py) and linked into the program. The
// launcher hands the table to the interpreter's frozen-module importer, which comes before the
// module path: a start compiles no library source. Ends with an entry whose name is null.
const _frozen* GetScriptLibraryFrozenModules();
