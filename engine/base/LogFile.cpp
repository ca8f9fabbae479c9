#include "base/LogFile.h"

#include "base/Timer.h"
#include "platform/window/MessageBox.h"

#include <atomic>
#include <cstdarg>
#include <cstring>
#include <ctime>

namespace
{
// A static object from program load to exit; created with no stream.
CLogFile s_logFile;
std::atomic<bool> s_traceEnabled{false};
std::atomic<uint32_t> s_traceLevel{0};

constexpr std::size_t kTraceBufferSize = 1025;
constexpr std::size_t kLogBoxBufferSize = 2048;
constexpr char kErrorPrefix[] = "SYSERR: ";
constexpr std::size_t kErrorPrefixLength = sizeof(kErrorPrefix) - 1;

// vsnprintf with the stdio rule the engine relies on: a text that does not fit is a failure.
bool FormatInto(char* buf, std::size_t size, const char* format, va_list args)
{
    const int written = std::vsnprintf(buf, size, format, args);
    if (written < 0 || static_cast<std::size_t>(written) >= size)
    {
        buf[0] = '\0';
        return false;
    }
    return true;
}
} // namespace

CLogFile::~CLogFile()
{
    if (m_fp)
        std::fclose(m_fp);
}

bool CLogFile::Open(const char* fileName)
{
    if (m_fp)
        std::fclose(m_fp);
    m_fp = std::fopen(fileName, "w");
    return m_fp != nullptr;
}

void CLogFile::Write(const char* text)
{
    if (!m_fp)
        return;
    char stamp[64];
    std::fprintf(m_fp, "%s%s", LogTimeStamp(stamp, sizeof(stamp)), text);
    std::fflush(m_fp);
}

const char* LogTimeStamp(char* buf, std::size_t size)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::snprintf(buf, size, "%02d%02d %02d:%02d:%05u :: ", local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, TimerGetMSec() % 60000u);
    return buf;
}

void OpenLogFile(bool openTraceLog)
{
    // Losing the error stream when "Temp" is missing is accepted: nothing else may change.
    std::freopen("Temp/syserr.txt", "w", stderr);
    if (!openTraceLog)
        return;
    s_traceEnabled = true;
    s_logFile.Open("Temp/log.txt");
}

void SetTraceLevel(uint32_t level)
{
    s_traceLevel = level;
}

bool IsTraceEnabled()
{
    return s_traceEnabled;
}

void LogFileWrite(const char* text)
{
    s_logFile.Write(text);
}

void Trace(const char* text)
{
    if (!s_traceEnabled)
        return;
    LogFileWrite(text);
}

void Tracen(const char* text)
{
    if (!s_traceEnabled)
        return;
    LogFileWrite(text);
    LogFileWrite("\n");
}

void Tracef(const char* format, ...)
{
    char buf[kTraceBufferSize];
    va_list args;
    va_start(args, format);
    const bool ok = FormatInto(buf, sizeof(buf), format, args);
    va_end(args);
    if (!ok || !s_traceEnabled)
        return;
    LogFileWrite(buf);
}

namespace
{
void VTracenf(const char* format, va_list args)
{
    char buf[kTraceBufferSize + 1];
    if (!FormatInto(buf, kTraceBufferSize, format, args))
        return;
    const std::size_t length = std::strlen(buf);
    if (length > 0)
    {
        buf[length] = '\n';
        buf[length + 1] = '\0';
    }
    if (!s_traceEnabled)
        return;
    LogFileWrite(buf);
}
} // namespace

void Tracenf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    VTracenf(format, args);
    va_end(args);
}

void TracenAtLevel(uint32_t level, const char* text)
{
    if (level < s_traceLevel)
        return;
    Tracen(text);
}

void TracenfAtLevel(uint32_t level, const char* format, ...)
{
    if (level < s_traceLevel)
        return;
    va_list args;
    va_start(args, format);
    VTracenf(format, args);
    va_end(args);
}

void TraceError(const char* format, ...)
{
    // Prefix, message, newline and zero in one buffer of the 1,025-byte budget plus the newline.
    char buf[kTraceBufferSize + 1];
    std::memcpy(buf, kErrorPrefix, kErrorPrefixLength);
    char* const message = buf + kErrorPrefixLength;
    va_list args;
    va_start(args, format);
    FormatInto(message, kTraceBufferSize - kErrorPrefixLength, format, args);
    va_end(args);
    const std::size_t length = std::strlen(message);
    message[length] = '\n';
    message[length + 1] = '\0';

    char stamp[64];
    std::fprintf(stderr, "%s%s", LogTimeStamp(stamp, sizeof(stamp)), message);
    std::fflush(stderr);
    if (s_traceEnabled)
        LogFileWrite(buf);
}

void LogBox(const char* text, const char* caption, HWND owner)
{
    platform::ShowMessageBox(text, caption ? caption : "LOG", owner);
    Tracen(text);
}

void LogBoxf(const char* format, ...)
{
    char buf[kLogBoxBufferSize];
    va_list args;
    va_start(args, format);
    const bool ok = FormatInto(buf, sizeof(buf), format, args);
    va_end(args);
    if (!ok)
        return;
    LogBox(buf);
}
