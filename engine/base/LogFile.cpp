#include "base/LogFile.h"
#include "base/LogBoxes.h"

#include "base/RepeatedTextFilter.h"
#include "base/Timer.h"
#include "platform/file/ErrorStream.h"
#include "platform/file/LogLine.h"
#include "platform/window/MessageBox.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace trace_detail
{
std::atomic<bool> g_traceEnabled{false};
} // namespace trace_detail

namespace
{
// A static object from program load to exit; created with no stream.
CLogFile s_logFile;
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

// The error log's lines, one writer at a time. Once the log file is open, a line that comes
// again and again (a condition logged every frame) is written once and then counted, as script
// errors are; before, every line passes.
class CErrorLogWriter
{
public:
    CErrorLogWriter() { platform::SetLogLineSink(&CErrorLogWriter::FromPlatform); }
    ~CErrorLogWriter()
    {
        platform::SetLogLineSink(nullptr);
        const std::lock_guard lock(m_lock);
        if (m_filter)
            WriteEntries(m_filter->Flush());
        s_gone = true;
    }

    // Lines written after the writer went (from later static destructors) pass unfiltered.
    static bool IsGone() { return s_gone; }

    // Starts counting afresh, after the counts of the previous log.
    void StartFiltering()
    {
        const std::lock_guard lock(m_lock);
        if (m_filter)
            WriteEntries(m_filter->Flush());
        m_filter.emplace("error line");
    }

    // Writes the counts so far; the lines after pass as they come.
    void StopFiltering()
    {
        const std::lock_guard lock(m_lock);
        if (m_filter)
            WriteEntries(m_filter->Flush());
        m_filter.reset();
    }

    void Write(const std::string& message)
    {
        const std::lock_guard lock(m_lock);
        if (m_filter)
            WriteEntries(m_filter->Submit(message));
        else
            WriteEntry(message);
    }

private:
    static void FromPlatform(const char* line) { TraceError("%s", line); }

    // Each entry (perhaps of several lines) gets one stamp.
    static void WriteEntry(const std::string& entry)
    {
        char stamp[64];
        LogTimeStamp(stamp, sizeof(stamp));
        std::fprintf(stderr, "%s%s", stamp, entry.c_str());
        static_cast<void>(std::fflush(stderr));
    }

    static void WriteEntries(const std::vector<std::string>& entries)
    {
        for (const std::string& entry : entries)
            WriteEntry(entry);
    }

    static inline std::atomic<bool> s_gone{false};
    std::mutex m_lock;
    std::optional<CRepeatedTextFilter> m_filter;
};

CErrorLogWriter s_errorLog;
} // namespace

CLogFile::~CLogFile()
{
    if (m_fp)
        static_cast<void>(std::fclose(m_fp));
}

bool CLogFile::Open(const char* fileName)
{
    Close();
    m_fp = std::fopen(fileName, "w");
    return m_fp != nullptr;
}

void CLogFile::Close()
{
    if (m_fp)
        static_cast<void>(std::fclose(m_fp));
    m_fp = nullptr;
}

void CLogFile::Write(const char* text)
{
    if (!m_fp)
        return;
    char stamp[64];
    std::fprintf(m_fp, "%s%s", LogTimeStamp(stamp, sizeof(stamp)), text);
    static_cast<void>(std::fflush(m_fp));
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

namespace
{
constexpr const char* kLogFolder = "Temp";
constexpr const char* kStateSubfolder = "sorel105";
// Clients sharing a folder: the first takes "syserr.txt", the next "syserr-2.txt", and so on.
constexpr int kLogSlots = 9;

std::string s_errorLogName;    // absolute path; empty while the error stream is the one inherited
bool s_clientRunBoxes = false; // UseClientRunBoxes
bool s_boxShown = false;

std::string LogName(const std::string& folder, int slot)
{
    if (slot == 1)
        return folder + "/syserr.txt";
    return folder + "/syserr-" + std::to_string(slot) + ".txt";
}

std::string Absolute(const std::string& path)
{
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    return absolute.empty() ? path : absolute.lexically_normal().string();
}

// The first log of the folder no other client holds, locked; -1 with the error of the last
// try (EWOULDBLOCK when every name is taken).
int OpenFreeLog(const std::string& folder, std::string& path, int& error)
{
    for (int slot = 1; slot <= kLogSlots; ++slot)
    {
        path = LogName(folder, slot);
        const int fd = platform::OpenExclusiveLog(path, error);
        if (fd >= 0 && !platform::ProbeLogWrite(fd, error))
            return -1;
        if (fd >= 0 || error != EWOULDBLOCK)
            return fd;
    }
    return -1;
}

std::string DescribeLogError(int error)
{
    return error == EWOULDBLOCK ? "every log name is taken by other clients" : std::strerror(error);
}

// The log in the user's state folder when the client's own folder cannot take one.
int OpenFallbackLog(std::string& path, int& error)
{
    const std::string state = platform::UserStateFolder();
    if (state.empty())
    {
        error = ENOENT;
        return -1;
    }
    const std::string folder = state + "/" + kStateSubfolder;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return OpenFreeLog(folder, path, error);
}
} // namespace

const std::string& GetErrorLogName()
{
    static const std::string kInherited = "the standard error stream";
    return s_errorLogName.empty() ? kInherited : s_errorLogName;
}

void OpenLogFile(bool openTraceLog)
{
    // A second call in the same folder (tests) takes the same log again.
    platform::UnlockErrorStream();
    const std::string usual = LogName(kLogFolder, 1);
    std::string path;
    int error = 0;
    int fd = OpenFreeLog(kLogFolder, path, error);
    std::string notice;
    if (fd < 0)
    {
        const std::string reason = DescribeLogError(error);
        int fallbackError = 0;
        fd = OpenFallbackLog(path, fallbackError);
        notice = usual + " cannot be written (" + reason + "): the error log is " +
                 (fd >= 0 ? Absolute(path) : GetErrorLogName());
    }
    else if (path != usual)
    {
        notice = usual + " is taken by another client: the error log is " + Absolute(path);
    }
    // The line goes to where the user looks first (the terminal) and into the log itself.
    if (fd >= 0 && !notice.empty())
        platform::WriteErrorStreamLine(notice);
    if (fd >= 0 && platform::ReplaceErrorStream(fd))
        s_errorLogName = Absolute(path);
    else
        s_errorLogName.clear();
    s_errorLog.StartFiltering();
    if (!notice.empty())
        TraceError("%s", notice.c_str());
    if (!openTraceLog)
        return;
    trace_detail::g_traceEnabled = true;
    s_logFile.Open("Temp/log.txt");
}

void CloseLogFile()
{
    s_errorLog.StopFiltering();
    trace_detail::g_traceEnabled = false;
    s_logFile.Close();
    s_errorLogName.clear();
    // The client run's one box names the log, which is closed now.
    s_clientRunBoxes = false;
    s_boxShown = false;
}

void SetTraceLevel(uint32_t level)
{
    s_traceLevel = level;
}

void LogFileWrite(const char* text)
{
    s_logFile.Write(text);
}

void Trace(const char* text)
{
    if (!IsTraceEnabled())
        return;
    LogFileWrite(text);
}

void Tracen(const char* text)
{
    if (!IsTraceEnabled())
        return;
    LogFileWrite(text);
    LogFileWrite("\n");
}

void Tracef(const char* format, ...)
{
    // Hot paths trace per record: nothing is formatted while tracing is off.
    if (!IsTraceEnabled())
        return;
    char buf[kTraceBufferSize];
    va_list args;
    va_start(args, format);
    const bool ok = FormatInto(buf, sizeof(buf), format, args);
    va_end(args);
    if (!ok)
        return;
    LogFileWrite(buf);
}

namespace
{
void VTracenf(const char* format, va_list args)
{
    if (!IsTraceEnabled())
        return;
    char buf[kTraceBufferSize + 1];
    if (!FormatInto(buf, kTraceBufferSize, format, args))
        return;
    const std::size_t length = std::strlen(buf);
    if (length > 0)
    {
        buf[length] = '\n';
        buf[length + 1] = '\0';
    }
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

    if (CErrorLogWriter::IsGone())
    {
        char stamp[64];
        std::fprintf(stderr, "%s%s", LogTimeStamp(stamp, sizeof(stamp)), message);
        static_cast<void>(std::fflush(stderr));
    }
    else
    {
        s_errorLog.Write(message);
    }
    if (IsTraceEnabled())
        LogFileWrite(buf);
}

std::string LogSafeText(std::string_view text)
{
    std::string safe;
    safe.reserve(text.size());
    for (const char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F)
        {
            safe.push_back(c);
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof(escaped), "\\x%02X", byte);
        safe += escaped;
    }
    return safe;
}

void UseClientRunBoxes()
{
    s_clientRunBoxes = true;
    s_boxShown = false;
}

bool WasLogBoxShown()
{
    return s_boxShown;
}

void LogBox(const char* text, const char* caption, HWND owner)
{
    if (!s_clientRunBoxes)
    {
        platform::ShowMessageBox(text, caption ? caption : "LOG", owner);
        Tracen(text);
        return;
    }
    if (s_boxShown)
    {
        TraceError("A box was shown already; this one is only logged:");
        std::string_view rest(text);
        while (!rest.empty())
        {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            TraceError("%.*s", static_cast<int>(std::min<std::size_t>(end, 1000)), rest.data());
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        return;
    }
    s_boxShown = true;
    // First: a box too long for the screen is cut at its end.
    const std::string shown = "The error log: " + GetErrorLogName() + "\n\n" + text;
    platform::ShowMessageBox(shown.c_str(), caption ? caption : "LOG", owner);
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
