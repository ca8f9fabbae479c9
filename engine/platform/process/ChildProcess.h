#pragma once

#include <string>
#include <vector>

namespace platform
{
// A program started with an argument vector (never through a shell). Tests and tools start the
// client this way. Main thread only.
class ChildProcess
{
public:
    ChildProcess() = default;
    ~ChildProcess(); // kills a child that still runs
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // argv[0] is the program path. workingFolder empty: the caller's. extraEnvironment holds
    // "NAME=value" entries added to (or replacing in) the caller's environment.
    bool Start(const std::vector<std::string>& argv, const std::string& workingFolder,
               const std::vector<std::string>& extraEnvironment = {});
    // Waits up to timeoutMs; true with the exit code when the child ended by itself (a child
    // ended by a signal gives 128 + the signal number).
    bool Wait(int timeoutMs, int& exitCode);
    bool IsRunning();
    void Kill();
    // Sends the signal (SIGTERM, SIGINT, ...) to the child; false when it does not run.
    bool SendSignal(int signalNumber);
    // What the child wrote to its standard output and error stream so far (both go to one
    // pipe, read when waiting).
    const std::string& Output() const { return m_output; }
    // The child's process id; -1 before a start.
    int Pid() const { return m_pid; }

private:
    void DrainOutput(int timeoutMs);

    int m_pid = -1;
    int m_outputFd = -1;
    std::string m_output;
};
} // namespace platform
