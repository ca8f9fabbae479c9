#include "platform/file/Directory.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace platform
{
namespace
{
std::filesystem::path ToNativePath(const char* path)
{
    std::string text(path ? path : "");
    std::replace(text.begin(), text.end(), '\\', '/');
    if (text.empty())
        return std::filesystem::path("."); // an empty folder name means the current folder
    return std::filesystem::path(text);
}
} // namespace

bool ListDirectory(const char* path, std::vector<DirectoryEntry>& out)
{
    out.clear();
    std::error_code error;
    std::filesystem::directory_iterator it(ToNativePath(path), error);
    if (error)
        return false;

    for (const std::filesystem::directory_iterator end; it != end; it.increment(error))
    {
        if (error)
            break;
        std::error_code kindError;
        const bool isFolder = it->is_directory(kindError);
        out.push_back({it->path().filename().string(), isFolder && !kindError});
    }
    std::sort(out.begin(), out.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    return true;
}

bool CreateFolder(const char* path)
{
    std::error_code error;
    return std::filesystem::create_directory(ToNativePath(path), error) && !error;
}

bool PathExists(const char* path)
{
    if (!path || !*path)
        return false;
    std::error_code error;
    return std::filesystem::exists(ToNativePath(path), error) && !error;
}

std::string GetExecutableFilePath()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
}
} // namespace platform
