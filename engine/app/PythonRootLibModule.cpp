// The rootlib and uiscriptlib script modules: the built-in tables of root and layout modules.
#include "app/BuiltinScriptTable.h"
#include "app/ScriptHostModules.h"
#include "app/ScriptTableModule.h"

namespace
{
CScriptTableModule s_rootlib("rootlib", GetBuiltinScriptTable_rootlib, "rootlib");
CScriptTableModule s_uiscriptlib("uiscriptlib", GetBuiltinScriptTable_uiscriptlib, "uiscript");
} // namespace

PyObject* initrootlib()
{
    return s_rootlib.Create();
}

PyObject* inituiscriptlib()
{
    return s_uiscriptlib.Create();
}
