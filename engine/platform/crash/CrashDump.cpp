#include "platform/crash/CrashDump.h"

#define BOOST_STACKTRACE_LINK
#include <boost/stacktrace.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace platform
{
namespace
{
constexpr const char* kFolder = "Temp/logs";
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kMaxFrames = 64;
constexpr std::size_t kAltStackSize = 64 * 1024;
// Symbol lookup may need locks the crashed thread holds; it gets this long, then the
// default alarm action ends the process (the raw addresses are on disk by then).
constexpr unsigned kSymbolSeconds = 5;

volatile uint32_t g_revision = 0;
volatile long g_utcOffsetSeconds = 0;
volatile sig_atomic_t g_inHandler = 0;
alignas(16) std::array<char, kAltStackSize> g_altStack;

// A small async-signal-safe text builder.
class Line
{
public:
    Line& Text(std::string_view text)
    {
        for (const char c : text)
            Put(c);
        return *this;
    }
    Line& Number(uint64_t value, unsigned base = 10, unsigned width = 0)
    {
        char digits[32];
        unsigned n = 0;
        do
        {
            digits[n++] = "0123456789abcdef"[value % base];
            value /= base;
        } while (value != 0 && n < sizeof(digits));
        while (n < width && n < sizeof(digits))
            digits[n++] = '0';
        while (n > 0)
            Put(digits[--n]);
        return *this;
    }
    Line& Hex(uint64_t value) { return Text("0x").Number(value, 16, 16); }
    // The text so far, zero-terminated (the last byte gives way when the line is full).
    const char* CStr()
    {
        m_buf[m_size < sizeof(m_buf) ? m_size : sizeof(m_buf) - 1] = '\0';
        return m_buf;
    }
    void WriteTo(int fd)
    {
        std::size_t done = 0;
        while (done < m_size)
        {
            const ssize_t n = write(fd, m_buf + done, m_size - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        m_size = 0;
    }

private:
    void Put(char c)
    {
        if (m_size < sizeof(m_buf))
            m_buf[m_size++] = c;
    }
    char m_buf[512];
    std::size_t m_size = 0;
};

// Civil date from a day count (days since 1970-01-01); pure arithmetic, signal-safe.
void CivilFromDays(int64_t days, int& year, unsigned& month, unsigned& day)
{
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = doy - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

std::tm LocalTimeSignalSafe()
{
    const int64_t now = static_cast<int64_t>(time(nullptr)) + g_utcOffsetSeconds;
    int64_t days = now / 86400;
    int64_t seconds = now % 86400;
    if (seconds < 0)
    {
        seconds += 86400;
        --days;
    }
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    CivilFromDays(days, year, month, day);
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = static_cast<int>(month) - 1;
    tm.tm_mday = static_cast<int>(day);
    tm.tm_hour = static_cast<int>(seconds / 3600);
    tm.tm_min = static_cast<int>(seconds / 60 % 60);
    tm.tm_sec = static_cast<int>(seconds % 60);
    return tm;
}

Line& AppendStamp(Line& line, const std::tm& tm)
{
    return line.Number(static_cast<uint64_t>(tm.tm_year) + 1900, 10, 4)
        .Number(static_cast<uint64_t>(tm.tm_mon) + 1, 10, 2)
        .Number(static_cast<uint64_t>(tm.tm_mday), 10, 2)
        .Text("_")
        .Number(static_cast<uint64_t>(tm.tm_hour), 10, 2)
        .Number(static_cast<uint64_t>(tm.tm_min), 10, 2)
        .Number(static_cast<uint64_t>(tm.tm_sec), 10, 2);
}

const char* SignalName(int sig)
{
    switch (sig)
    {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

void WriteSymbols(int fd, const boost::stacktrace::frame::native_frame_ptr_t* frames, std::size_t count)
{
    Line line;
    line.Text("\nsymbols:\n").WriteTo(fd);
    for (std::size_t i = 0; i < count; ++i)
    {
        const boost::stacktrace::frame frame(frames[i]);
        const std::string name = frame.name();
        const std::string file = frame.source_file();
        line.Text("#").Number(i).Text(" ").Text(name.empty() ? "?" : name.substr(0, 300));
        if (!file.empty())
            line.Text(" at ").Text(file.substr(0, 150)).Text(":").Number(frame.source_line());
        line.Text("\n").WriteTo(fd);
    }
}

void WriteCrashDump(int sig, const siginfo_t* info)
{
    mkdir(kFolder, 0755); // fails quietly when it exists or "Temp" does not

    const std::tm tm = LocalTimeSignalSafe();
    Line name;
    name.Text(kFolder).Text("/varek2client_").Number(g_revision).Text("_");
    AppendStamp(name, tm).Text(".txt");
    const int fd = open(name.CStr(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;

    boost::stacktrace::frame::native_frame_ptr_t frames[kMaxFrames] = {};
    std::size_t count = boost::stacktrace::safe_dump_to(0, frames, sizeof(frames));
    while (count > 0 && frames[count - 1] == nullptr)
        --count;

    Line line;
    line.Text("varek2client crash report\nrevision ")
        .Number(g_revision)
        .Text("\nsignal ")
        .Number(static_cast<uint64_t>(sig));
    line.Text(" (").Text(SignalName(sig)).Text(")\n").WriteTo(fd);
    if (info && info->si_code > 0) // raised by the kernel, not sent by a process
        line.Text("fault address ").Hex(reinterpret_cast<uintptr_t>(info->si_addr)).Text("\n");
    line.Text("time ");
    AppendStamp(line, tm).Text("\n\nstack:\n").WriteTo(fd);
    for (std::size_t i = 0; i < count; ++i)
        line.Text("#").Number(i).Text(" ").Hex(reinterpret_cast<uintptr_t>(frames[i])).Text("\n").WriteTo(fd);
    fsync(fd);

    alarm(kSymbolSeconds);
    WriteSymbols(fd, frames, count);
    close(fd);
}

void CrashDumpFilter(int sig, siginfo_t* info, void*)
{
    if (!g_inHandler)
    {
        g_inHandler = 1;
        WriteCrashDump(sig, info);
    }
    // End with the signal's own default action (a core where the system keeps them).
    signal(sig, SIG_DFL);
    raise(sig);
}
} // namespace

std::string CrashDumpFileName(uint32_t revision, const std::tm& localTime)
{
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y%m%d_%H%M%S", &localTime);
    return std::string(kFolder) + "/varek2client_" + std::to_string(revision) + "_" + stamp + ".txt";
}

bool InstallCrashDumpFilter(uint32_t revision)
{
    g_revision = revision;
    const time_t now = time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    g_utcOffsetSeconds = local.tm_gmtoff;

    stack_t stack{};
    stack.ss_sp = g_altStack.data();
    stack.ss_size = g_altStack.size();
    if (sigaltstack(&stack, nullptr) != 0)
        return false;

    struct sigaction action
    {
    };
    action.sa_sigaction = CrashDumpFilter;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    bool ok = true;
    for (const int sig : kSignals)
        ok = sigaction(sig, &action, nullptr) == 0 && ok;
    return ok;
}
} // namespace platform
