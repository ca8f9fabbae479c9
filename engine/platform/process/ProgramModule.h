#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The program's own modules: parts of the platform layer built as shared libraries beside the
// program, whose libraries are loaded when a module is first used rather than at every start
// (the movie decoder alone pulls in FFmpeg and a hundred libraries below it, which a start
// without a movie should not map and relocate). A module exports one entry,
// "ClientModuleApi", which takes the interface version the program was built with and returns
// the module's table of functions, or nullptr when its version differs.
namespace platform
{
using ModuleApiEntry = const void* (*)(uint32_t version);

// The folders a module is looked for in, in order: "modules" beside the running program, then
// the module folder of the build that made it. Never the working folder or a path from outside.
std::vector<std::string> ModuleFolders();

// Loads the module file (a file name, no folder) once per process and returns its table for
// `version`; the module stays loaded until the process ends. nullptr when no folder holds the
// module, it cannot be loaded or it has another version: one log line says which, once per
// module. Any thread.
const void* FindModuleApi(const char* moduleFile, uint32_t version);

template <class Api>
const Api* FindModuleApi(const char* moduleFile)
{
    return static_cast<const Api*>(FindModuleApi(moduleFile, Api::kVersion));
}
} // namespace platform
