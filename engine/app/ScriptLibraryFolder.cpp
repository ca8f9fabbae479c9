#include "app/ScriptLibraryFileTable.h"

const char* GetScriptLibraryFolder()
{
    return CLIENT_PYTHON_STDLIB;
}
