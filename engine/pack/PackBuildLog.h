#pragma once

#include <cstdio>
#include <mutex>
#include <string>

// The pack-making log: what the pack writer stored, in base + ".log", and its errors, in
// base + ".err". Nothing is written to the files while the base name is empty; every text is
// echoed to the console. One per process, created on first use; any thread.
class CPackBuildLog
{
public:
    static CPackBuildLog& Instance();

    ~CPackBuildLog();

    void SetFileName(const char* baseName);
    // Appends the text and its terminating zero byte.
    void Write(const char* text);
    void WriteError(const char* text);
    // Formatted into 1024 bytes; the "n" forms add "\n". Written without a zero byte.
    void Writef(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Writenf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void WriteErrorf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void WriteErrornf(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Console echo can be silenced (tests, quiet tools).
    void SetConsoleEcho(bool echo) { m_consoleEcho = echo; }

private:
    CPackBuildLog() = default;
    void Append(bool error, const char* text, std::size_t length);

    std::mutex m_lock;
    std::string m_baseName;
    std::string m_logFileName;
    std::string m_errorFileName;
    std::FILE* m_logFile = nullptr;
    std::FILE* m_errorFile = nullptr;
    bool m_consoleEcho = true;
};
