/*
 * Limits the running copies by trying to lock numbered files in order until one is free. The open
 * descriptor is the lock, so it is deliberately not stored or closed on success.
 */
#include "platform/process/InstanceLock.h"

#include "platform/file/LogLine.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform
{
std::string GetInstanceLockFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && std::filesystem::is_directory(runtime))
        return runtime;
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    return error ? std::string("/tmp") : temp.string();
}

int AcquireInstanceSlot(const char* nameFormat, int count)
{
    const std::string folder = GetInstanceLockFolder();
    for (int number = 1; number <= count; ++number)
    {
        char name[64];
        // A format error or an empty name ends the search with 0, the same result as no free slot.
        if (std::snprintf(name, sizeof(name), nameFormat, number) <= 0)
            return 0;
        const std::string path = folder + "/" + name + ".lock";
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
        {
            platform::LogLine("instance lock %s cannot be opened (errno %d)\n", path.c_str(), errno);
            continue;
        }
        // LOCK_NB makes a held lock fail at once instead of waiting. With count 2 and number 1
        // held, the result is 2; with both held it is 0.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return number; // the descriptor stays open: the lock lives as long as the process
        ::close(fd);
    }
    return 0;
}
} // namespace platform
