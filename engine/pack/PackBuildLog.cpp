/*
 * Appends messages to a log file and an error file that share a base name, and can echo them to
 * the console. The Write methods hand their text to Append, which takes the lock, picks the file
 * and opens it at its first message. Until SetFileName gives a base name, nothing reaches a file.
 */
#include "pack/PackBuildLog.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

namespace
{
constexpr std::size_t kFormatBufferSize = 1024;

std::size_t FormatInto(char* buffer, bool newline, const char* format, va_list args)
{
    // One place is kept free for the newline. vsnprintf returns the uncut length, so a text of
    // 2000 characters is capped at 1022; the newline goes to index 1022, the ending zero to 1023,
    // and 1023 is returned.
    const std::size_t room = newline ? kFormatBufferSize - 1 : kFormatBufferSize;
    const int written = std::vsnprintf(buffer, room, format, args);
    std::size_t length = written < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(written), room - 1);
    if (newline)
    {
        buffer[length++] = '\n';
        buffer[length] = 0;
    }
    return length;
}
} // namespace

CPackBuildLog& CPackBuildLog::Instance()
{
    static CPackBuildLog log;
    return log;
}

CPackBuildLog::~CPackBuildLog()
{
    if (m_logFile)
        static_cast<void>(std::fclose(m_logFile));
    if (m_errorFile)
        static_cast<void>(std::fclose(m_errorFile));
}

void CPackBuildLog::SetFileName(const char* baseName)
{
    const std::lock_guard guard(m_lock);
    if (m_logFile)
        static_cast<void>(std::fclose(m_logFile));
    if (m_errorFile)
        static_cast<void>(std::fclose(m_errorFile));
    // Null handles make Append open files under the new names at the next message.
    m_logFile = m_errorFile = nullptr;
    m_baseName = baseName ? baseName : "";
    m_logFileName = m_baseName + ".log";
    m_errorFileName = m_baseName + ".err";
}

void CPackBuildLog::Append(bool error, const char* text, std::size_t length)
{
    const std::lock_guard guard(m_lock);
    // The text is an argument and not the format, so percent signs in it print as they are.
    if (m_consoleEcho)
        std::printf(error ? "Error: %s" : "%s", text);
    if (m_baseName.empty())
        return;
    // A reference, so the opened handle stays in the member. After a failed open it is still null,
    // and the next message tries again.
    std::FILE*& file = error ? m_errorFile : m_logFile;
    if (!file)
        file = std::fopen((error ? m_errorFileName : m_logFileName).c_str(), "ab");
    if (!file)
        return;
    static_cast<void>(std::fwrite(text, 1, length, file));
    static_cast<void>(std::fflush(file));
}

void CPackBuildLog::Write(const char* text)
{
    Append(false, text, std::strlen(text) + 1);
}

void CPackBuildLog::WriteError(const char* text)
{
    Append(true, text, std::strlen(text) + 1);
}

// A macro because va_start must run in the variadic function itself. It declares locals and
// expects a parameter called format, so it fits once in a function body.
#define PACK_BUILD_LOG_FORMAT(error, newline)                                                                          \
    char buffer[kFormatBufferSize];                                                                                    \
    va_list args;                                                                                                      \
    va_start(args, format);                                                                                            \
    const std::size_t length = FormatInto(buffer, newline, format, args);                                              \
    va_end(args);                                                                                                      \
    Append(error, buffer, length)

// Adds no newline, so the caller's format has to end with one, as those in CLumoPack::Put do.
void CPackBuildLog::Writef(const char* format, ...)
{
    PACK_BUILD_LOG_FORMAT(false, false);
}

void CPackBuildLog::Writenf(const char* format, ...)
{
    PACK_BUILD_LOG_FORMAT(false, true);
}

void CPackBuildLog::WriteErrorf(const char* format, ...)
{
    PACK_BUILD_LOG_FORMAT(true, false);
}

void CPackBuildLog::WriteErrornf(const char* format, ...)
{
    PACK_BUILD_LOG_FORMAT(true, true);
}
