/*
 * Wraps POSIX descriptors and read-only mmap behind small functions that report failure by return
 * value and leave the cause in errno. Names are converted to forward slashes on opening; after
 * that the descriptor is all the other calls need. Reads and writes loop until the whole count is
 * done, and advance the file position that SeekFile moves.
 */
#include "platform/file/File.h"

#include <algorithm>
#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{
std::string ToSystemPath(const char* name)
{
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}
} // namespace

NativeFile OpenFile(const char* name, FileOpenMode mode)
{
    if (!name)
        return kNoFile;
    const std::string path = ToSystemPath(name);
    const int flags = mode == FileOpenMode::ReadExisting ? O_RDONLY : (O_RDWR | O_CREAT);
    int fd;
    do
        fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return kNoFile;
    // O_RDONLY also opens folders, so the type is checked here rather than at the first read.
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode))
    {
        ::close(fd);
        errno = EISDIR;
        return kNoFile;
    }
    return fd;
}

bool CloseFile(NativeFile file)
{
    if (file == kNoFile)
        return false;
    // Not repeated after EINTR: Linux has released the descriptor by then, and its number may
    // already belong to a file of another thread.
    return ::close(file) == 0;
}

bool ReadFile(NativeFile file, void* buffer, std::size_t count)
{
    auto* out = static_cast<char*>(buffer);
    while (count > 0)
    {
        const ssize_t n = ::read(file, out, count);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file. The bytes read so far stay in the buffer and the position
        // has moved on, so a caller that tries again must seek back first.
        if (n <= 0)
            return false;
        out += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteFile(NativeFile file, const void* buffer, std::size_t count)
{
    const auto* in = static_cast<const char*>(buffer);
    while (count > 0)
    {
        const ssize_t n = ::write(file, in, count);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that makes no progress counts as a failure; otherwise the loop could spin for
        // ever.
        if (n <= 0)
            return false;
        in += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

int64_t SeekFile(NativeFile file, int64_t distance, FileSeekOrigin origin)
{
    int whence = SEEK_SET;
    if (origin == FileSeekOrigin::Current)
        whence = SEEK_CUR;
    else if (origin == FileSeekOrigin::End)
        whence = SEEK_END;
    const off_t position = ::lseek(file, static_cast<off_t>(distance), whence);
    return position < 0 ? -1 : static_cast<int64_t>(position);
}

int64_t GetFileSize(NativeFile file)
{
    struct stat st;
    if (::fstat(file, &st) != 0)
        return -1;
    return static_cast<int64_t>(st.st_size);
}

std::size_t GetAllocationGranularity()
{
    const long page = ::sysconf(_SC_PAGESIZE);
    return page > 0 ? static_cast<std::size_t>(page) : 4096;
}

FileView MapFileView(NativeFile file, uint64_t offset, std::size_t length)
{
    // mmap refuses a length of zero; the test gives that case a definite error number for
    // LastFileError.
    if (length == 0)
    {
        errno = EINVAL;
        return {};
    }
    void* const base = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, file, static_cast<off_t>(offset));
    if (base == MAP_FAILED)
        return {};
    return {base, length};
}

bool UnmapFileView(const FileView& view)
{
    if (!view.base)
        return false;
    return ::munmap(view.base, view.length) == 0;
}

unsigned long LastFileError()
{
    return static_cast<unsigned long>(errno);
}
} // namespace platform
