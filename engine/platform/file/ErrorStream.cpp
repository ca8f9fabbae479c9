/*
 * Opens and locks a log file, tests that it takes a write and puts it in the place of stderr. The
 * calls build on one another: the descriptor from OpenExclusiveLog goes through ProbeLogWrite to
 * ReplaceErrorStream, and a step that fails closes it, so the caller must not use it again.
 */
#include "platform/file/ErrorStream.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform
{
int OpenExclusiveLog(const std::string& path, int& error)
{
    int fd;
    do
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
    {
        error = errno;
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        // An interrupted attempt is reported like a lock held elsewhere.
        error = errno == EINTR ? EWOULDBLOCK : errno;
        ::close(fd);
        return -1;
    }
    error = 0;
    return fd;
}

bool ProbeLogWrite(int logFd, int& error)
{
    ssize_t written;
    // pwrite leaves the file offset at 0, so the first real line still starts the file.
    do
        written = ::pwrite(logFd, "\n", 1, 0);
    while (written < 0 && errno == EINTR);
    if (written != 1)
        error = written < 0 ? errno : EIO;
    else if (::ftruncate(logFd, 0) != 0)
        error = errno;
    else
    {
        error = 0;
        return true;
    }
    ::close(logFd);
    return false;
}

bool ReplaceErrorStream(int logFd)
{
    static_cast<void>(std::fflush(stderr));
    // dup2 shares the open file description, so closing logFd afterwards does not release the
    // lock.
    if (::ftruncate(logFd, 0) != 0 || ::dup2(logFd, STDERR_FILENO) < 0)
    {
        ::close(logFd);
        return false;
    }
    ::close(logFd);
    return true;
}

void UnlockErrorStream()
{
    ::flock(STDERR_FILENO, LOCK_UN);
}

void WriteErrorStreamLine(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
    static_cast<void>(std::fflush(stderr));
}

std::string UserStateFolder()
{
    // A relative value counts as unset.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
        return state;
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::string(home) + "/.local/state";
    return {};
}
} // namespace platform
