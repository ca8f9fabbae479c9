/*
 * Starts a program with its output and error streams joined in one pipe and collects what it
 * writes. A positive m_pid means a child not yet reaped; Wait, IsRunning and Kill reap it and set
 * -1. The pipe is read only inside Wait and IsRunning, so a child that writes much stalls on a
 * full pipe until one of them is called. The collected text stays available after the child has
 * ended.
 */
#include "platform/process/ChildProcess.h"

#include <chrono>
#include <cstring>
#include <map>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform
{
namespace
{
// Keyed by the part before '=', so a later entry replaces an earlier one: PATH=/a from the caller
// and PATH=/b in extra give PATH=/b. An entry without '=' counts as a name as a whole.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& extra)
{
    std::map<std::string, std::string> entries;
    for (char** entry = environ; entry && *entry; ++entry)
    {
        const std::string text = *entry;
        entries[text.substr(0, text.find('='))] = text;
    }
    for (const std::string& text : extra)
        entries[text.substr(0, text.find('='))] = text;
    std::vector<std::string> merged;
    for (auto& [name, text] : entries)
        merged.push_back(text);
    return merged;
}

// The pointers lead into the given strings, which must stay alive and unchanged until the spawn is
// done. The closing null marks the end of the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}
} // namespace

ChildProcess::~ChildProcess()
{
    Kill();
    if (m_outputFd >= 0)
        ::close(m_outputFd);
}

bool ChildProcess::Start(const std::vector<std::string>& argv, const std::string& workingFolder,
                         const std::vector<std::string>& extraEnvironment)
{
    if (m_pid > 0 || argv.empty())
        return false;
    int pipeFds[2];
    // Both ends close in the child on exec; only the copies made by dup2 below, which do not
    // inherit the flag, stay open there.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    std::vector<std::string> args = argv;
    std::vector<std::string> environment = MergedEnvironment(extraEnvironment);
    std::vector<char*> argPointers = Pointers(args);
    std::vector<char*> envPointers = Pointers(environment);
    pid_t pid = -1;
    // The result is the error number itself, not -1 with errno. The program path is used as given,
    // without a search through PATH.
    const int rc = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argPointers.data(), envPointers.data());
    // The parent's write end has to be closed too: while it is open, reading the pipe can never
    // report the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (rc != 0)
    {
        ::close(pipeFds[0]);
        return false;
    }
    m_pid = pid;
    m_outputFd = pipeFds[0];
    return true;
}

void ChildProcess::DrainOutput(int timeoutMs)
{
    if (m_outputFd < 0)
        return;
    pollfd fd{m_outputFd, POLLIN, 0};
    // A closed write end also wakes the poll; the read then returns 0 and the descriptor is given
    // up.
    if (::poll(&fd, 1, timeoutMs) <= 0)
        return;
    char buffer[4096];
    const ssize_t got = ::read(m_outputFd, buffer, sizeof(buffer));
    if (got > 0)
        m_output.append(buffer, size_t(got));
    else if (got == 0)
    {
        ::close(m_outputFd);
        m_outputFd = -1;
    }
}

bool ChildProcess::Wait(int timeoutMs, int& exitCode)
{
    if (m_pid <= 0)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true)
    {
        int status = 0;
        // Asked before the deadline is tested, so a timeout of 0 still notices a child that has
        // already ended.
        const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid)
        {
            // The child may have left text in the pipe when it ended; read on until the end of the
            // stream so that Output is complete.
            while (m_outputFd >= 0)
                DrainOutput(100);
            m_pid = -1;
            // A child killed by SIGKILL (9) gives 128 + 9 = 137.
            exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        DrainOutput(20);
    }
}

// Reaps a child that has ended and drops its status, so a Wait after that finds no child and
// returns false.
bool ChildProcess::IsRunning()
{
    if (m_pid <= 0)
        return false;
    DrainOutput(0);
    int status = 0;
    if (::waitpid(m_pid, &status, WNOHANG) != m_pid)
        return true;
    m_pid = -1;
    return false;
}

bool ChildProcess::SendSignal(int signalNumber)
{
    // The test for a positive id matters: kill with -1 would address every process the user may
    // signal.
    return m_pid > 0 && ::kill(m_pid, signalNumber) == 0;
}

void ChildProcess::Kill()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGKILL);
    // Waits without a limit for the killed child, so that no zombie is left behind.
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
}
} // namespace platform
