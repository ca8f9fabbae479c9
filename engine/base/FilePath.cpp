/*
 * Takes path text apart, normalises and compares it by scanning characters, and turns to the
 * platform layer to look up, create or locate real files. Both slash kinds count as separators
 * throughout. StripBasePath and NormalizePath share the per-character rule of
 * NormalizePathInPlace. The two functions that return a pointer to static storage need the caller
 * to copy the text before calling the same function again.
 */
#include "base/FilePath.h"

#include "base/StringUtil.h"
#include "platform/file/Directory.h"
#include "platform/file/TempFile.h"

#include <cstdio>
#include <cstring>

namespace
{
constexpr std::size_t kMaxPath = 260;

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}
} // namespace

void GetFileExtension(const char* name, std::size_t length, std::string& out)
{
    if (!name)
        return;
    // i is one past the character under test, so at the dot name + i is already the text after it:
    // "a.tar.gz" appends "gz", and "a." appends nothing.
    for (std::size_t i = length; i > 0; --i)
    {
        const char c = name[i - 1];
        if (IsSeparator(c))
            return;
        if (c == '.')
        {
            out.append(name + i, length - i);
            return;
        }
    }
}

void GetFileDirectory(const std::string& path, std::string& out)
{
    const std::size_t last = path.find_last_of("/\\");
    if (last == std::string::npos)
        out.clear();
    else
        out.assign(path, 0, last + 1);
}

const char* GetFileDirectoryStatic(const char* path)
{
    static std::string s_directory;
    GetFileDirectory(path ? path : "", s_directory);
    return s_directory.c_str();
}

bool IsAbsolutePath(const char* path)
{
    return path && std::strchr(path, ':') != nullptr;
}

bool IsFileExist(const char* path)
{
    return platform::PathExists(path);
}

void CreateDirectoryPath(const char* path)
{
    if (!path || !*path)
        return;

    const std::size_t length = std::strlen(path);
    // For "X:/a/b" the scan starts at 3, past the root's slash, so "X:" itself is never requested.
    // Parents come before children, as a folder needs its parent to exist.
    const std::size_t start = (length > 2 && path[1] == ':') ? 3 : 0;
    for (std::size_t i = start; i < length; ++i)
    {
        if (!IsSeparator(path[i]))
            continue;
        const std::string folder(path, i);
        platform::CreateFolder(folder.c_str());
    }
}

void NormalizePath(const char* path, std::string& out)
{
    out.assign(path ? path : "");
    NormalizePathInPlace(out);
}

void NormalizePathInPlace(std::string& path)
{
    for (char& c : path)
        c = (c == '\\') ? '/' : CharToLower(c);
}

bool StripBasePath(const std::string& base, const std::string& path, std::string& out)
{
    std::string normalBase;
    std::string normalPath;
    NormalizePath(base.c_str(), normalBase);
    NormalizePath(path.c_str(), normalPath);
    if (normalBase.size() >= normalPath.size())
        return false;
    if (normalPath.compare(0, normalBase.size(), normalBase) != 0)
        return false;
    // Normalising swaps characters one for one, so a length measured on the normalised base is
    // also the right offset into the original path, whose case and slashes survive in out.
    out.assign(path, normalBase.size());
    return true;
}

void GetExecutablePath(std::string& out)
{
    out = platform::GetExecutableFilePath();
}

const char* CreateTempFileName(const char* prefix)
{
    static char s_name[kMaxPath];
    // Cleared first, so that a failure returns an empty name and not the one from the previous
    // call.
    s_name[0] = '\0';

    std::string path;
    const std::string shortPrefix = std::string(prefix ? prefix : "").substr(0, 3);
    if (!platform::CreateUniqueTempFile(shortPrefix.c_str(), path))
        return s_name;
    // The terminating zero needs a byte too, so the longest name that fits has 259 characters.
    if (path.size() >= kMaxPath)
    {
        // The caller's buffer cannot hold the name; leave no stray file behind.
        std::remove(path.c_str());
        return s_name;
    }
    std::memcpy(s_name, path.c_str(), path.size() + 1);
    return s_name;
}
