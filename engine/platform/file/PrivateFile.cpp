/*
 * Reads and writes small per-user files. Both ways of writing first put the data in a temporary
 * file in the target's own folder and flush it; they differ in the last step, where rename
 * replaces an existing file and link refuses to. The folder is synced afterwards so that the new
 * name also reaches the disk. The folder must exist before a write, which is what
 * CreatePrivateFolder is for.
 */
#include "platform/file/PrivateFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

bool WriteAll(int fd, std::string_view data)
{
    std::size_t written = 0;
    while (written < data.size())
    {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += std::size_t(n);
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // "/a/b" gives "/a", "/a" gives "/" and a bare "a" gives ".".
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

// A new file beside path holding data, flushed; its name, or empty on failure.
std::string WriteTemporaryBeside(const std::string& path, std::string_view data)
{
    // mkstemp overwrites the six X in place, so this string then holds the real name.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return {};
    const bool ok = ::fchmod(fd, kFileMode) == 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
    // close comes first in the test so that the descriptor is released even when an earlier step
    // failed. Its own result counts too, since a write error may show up only there.
    if (::close(fd) != 0 || !ok)
    {
        ::unlink(temporary.c_str());
        return {};
    }
    return temporary;
}

void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

std::string UserConfigFolder()
{
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        return std::string(config) + "/sorel105";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::string(home) + "/.config/sorel105";
    return {};
}

// Works from the deepest folder upwards: the recursion ends at the first parent that exists, and
// the missing ones are then made on the way back. An existing folder keeps its mode.
bool CreatePrivateFolder(const std::string& folder)
{
    if (folder.empty())
        return false;
    struct stat info
    {
    };
    if (::stat(folder.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode);
    const std::size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !CreatePrivateFolder(folder.substr(0, slash)))
        return false;
    // EEXIST is no failure: another process may have made the folder meanwhile, or the name ends
    // in a slash. For a missing "a/b/" the recursive call makes "a/b", and this mkdir then finds
    // it there.
    if (::mkdir(folder.c_str(), kFolderMode) == 0 || errno == EEXIST)
        return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    return false;
}

std::optional<std::string> ReadPrivateFile(const std::string& path, std::size_t maxSize, bool* missing)
{
    if (missing)
        *missing = false;
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
    {
        if (missing)
            *missing = errno == ENOENT;
        return std::nullopt;
    }
    struct stat info
    {
    };
    std::optional<std::string> content;
    // The checks use the open descriptor, so they hold for the very file that is read, even if the
    // name is replaced meanwhile.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && std::size_t(info.st_size) <= maxSize)
    {
        std::string data(std::size_t(info.st_size), '\0');
        std::size_t done = 0;
        while (done < data.size())
        {
            const ssize_t n = ::read(fd, data.data() + done, data.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += std::size_t(n);
        }
        // A file that shrank during the read gives nothing rather than a short result.
        if (done == data.size())
            content = std::move(data);
    }
    ::close(fd);
    return content;
}

bool WritePrivateFileAtomically(const std::string& path, std::string_view data)
{
    const std::string temporary = WriteTemporaryBeside(path, data);
    if (temporary.empty())
        return false;
    // rename is atomic only within one file system, hence the temporary file beside the target.
    if (::rename(temporary.c_str(), path.c_str()) != 0)
    {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(FolderOf(path));
    return true;
}

bool CreatePrivateFileExclusively(const std::string& path, std::string_view data)
{
    const std::string temporary = WriteTemporaryBeside(path, data);
    if (temporary.empty())
        return false;
    // link fails when the name exists: of two processes creating the file, one wins whole.
    const bool linked = ::link(temporary.c_str(), path.c_str()) == 0;
    ::unlink(temporary.c_str());
    if (linked)
        SyncFolder(FolderOf(path));
    return linked;
}
} // namespace platform
