#include "app/ScriptLibraryFileTable.h"

const char* GetScriptLibraryFolder()
{
    // The names start with "lib/": the library folder in the client's working folder.
    return ".";
}
