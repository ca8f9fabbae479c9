#include "platform/process/ProgramModule.h"

#include "platform/file/LogLine.h"
#include "platform/process/ProgramPath.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

namespace platform
{
namespace
{
std::mutex s_modulesLock;
// Keyed by file and version; a failed load is kept too, so its log line is written once and
// later calls are cheap.
std::map<std::pair<std::string, uint32_t>, const void*> s_modules;

bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

// Loads and asks the module; nullptr after a log line.
const void* LoadModule(const std::string& moduleFile, uint32_t version)
{
    std::string tried;
    for (const std::string& folder : ModuleFolders())
    {
        const std::string path = folder + "/" + moduleFile;
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error))
        {
            tried += (tried.empty() ? "" : ", ") + folder;
            continue;
        }
        // Local: the module's libraries stay out of the program's own symbol lookups, and the
        // module is never unloaded (its code may still be on a thread's stack at exit).
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!handle)
        {
            platform::LogLine("module: %s cannot be loaded: %s\n", path.c_str(), dlerror());
            return nullptr;
        }
        const auto entry = reinterpret_cast<ModuleApiEntry>(dlsym(handle, "ClientModuleApi"));
        if (!entry)
        {
            platform::LogLine("module: %s has no entry ClientModuleApi\n", path.c_str());
            return nullptr;
        }
        const void* api = entry(version);
        if (!api)
            platform::LogLine("module: %s does not serve interface version %u\n", path.c_str(), unsigned(version));
        return api;
    }
    platform::LogLine("module: %s is in none of the module folders (%s)\n", moduleFile.c_str(), tried.c_str());
    return nullptr;
}
} // namespace

std::vector<std::string> ModuleFolders()
{
    std::vector<std::string> folders;
    const std::string program = GetProgramPath();
    if (!program.empty())
        folders.push_back(std::filesystem::path(program).parent_path().string() + "/modules");
#ifdef CLIENT_MODULE_DIR
    if (folders.empty() || folders.front() != CLIENT_MODULE_DIR)
        folders.push_back(CLIENT_MODULE_DIR);
#endif
    return folders;
}

const void* FindModuleApi(const char* moduleFile, uint32_t version)
{
    const std::string name = moduleFile ? moduleFile : "";
    if (!IsPlainFileName(name))
    {
        platform::LogLine("module: '%s' is not a plain module file name\n", name.c_str());
        return nullptr;
    }
    const std::lock_guard<std::mutex> lock(s_modulesLock);
    const auto key = std::make_pair(name, version);
    const auto found = s_modules.find(key);
    if (found != s_modules.end())
        return found->second;
    const void* api = LoadModule(name, version);
    s_modules.emplace(key, api);
    return api;
}
} // namespace platform
