/*
 * Loads a regular file into a string and keeps either its bytes or an error code in the returned
 * object. Read converts the separators, opens the file, checks its type on the open descriptor and
 * then reads to the end. IsMissing and Reason interpret the stored code later, so they do not
 * depend on the current errno.
 */
#include "platform/file/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{
// Not an errno value: a file that exists but is no regular file (reading a pipe or a device
// could block or never end).
constexpr int kNotRegular = -1;

// Closes the descriptor on each return path of Read. It cannot be copied, since two owners would
// close the same number twice.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// O_NONBLOCK keeps the open from waiting for a writer when the path is a pipe; the caller can then
// check the type and turn it down. It makes no difference to reading a regular file.
int OpenForReading(const std::string& path)
{
    int fd;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Reads until the end of the file; errno of the failure, or 0.
int ReadAll(int fd, std::size_t sizeHint, std::string& bytes)
{
    bytes.clear();
    // The size is just a hint. Reading goes on to the end of the file, so one that grew after
    // fstat is still read whole.
    bytes.reserve(sizeHint);
    char buffer[65536];
    while (true)
    {
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return 0;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}
} // namespace

WholeFile WholeFile::Read(const std::string& path)
{
    WholeFile result;
    std::string systemPath = path;
    std::replace(systemPath.begin(), systemPath.end(), '\\', '/');
    const Descriptor file(OpenForReading(systemPath));
    if (file.get() < 0)
    {
        result.m_error = errno;
        return result;
    }
    struct stat status;
    if (::fstat(file.get(), &status) != 0)
    {
        result.m_error = errno;
        return result;
    }
    if (S_ISDIR(status.st_mode))
    {
        result.m_error = EISDIR;
        return result;
    }
    if (!S_ISREG(status.st_mode))
    {
        result.m_error = kNotRegular;
        return result;
    }
    result.m_error = ReadAll(file.get(), static_cast<std::size_t>(status.st_size), result.m_bytes);
    // Drops what was read before the error, so Bytes never shows part of a file.
    if (result.m_error != 0)
        result.m_bytes.clear();
    return result;
}

bool WholeFile::IsMissing() const
{
    return m_error == ENOENT;
}

std::string WholeFile::Reason() const
{
    switch (m_error)
    {
    case 0: return "was read";
    case ENOENT: return "does not exist";
    case EISDIR: return "is a folder";
    case kNotRegular: return "is not a regular file";
    default: return std::string("cannot be read: ") + std::strerror(m_error);
    }
}
} // namespace platform
