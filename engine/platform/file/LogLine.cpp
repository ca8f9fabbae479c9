/*
 * Formats a message into one line, strips newlines from both ends and passes it to the installed
 * sink, or to stderr when there is none. The sink pointer is the one piece of shared state and is
 * atomic.
 */
#include "platform/file/LogLine.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace platform
{
namespace
{
constinit std::atomic<LogLineSink> s_sink{nullptr};
} // namespace

void SetLogLineSink(LogLineSink sink)
{
    s_sink = sink;
}

void LogLine(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The measuring pass uses up args, so the formatting pass needs its own copy.
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string line(length > 0 ? std::size_t(length) : 0, '\0');
    if (length > 0)
        std::vsnprintf(line.data(), line.size() + 1, format, again);
    va_end(again);
    while (!line.empty() && line.back() == '\n')
        line.pop_back();
    const std::size_t start = line.find_first_not_of('\n');
    line.erase(0, start == std::string::npos ? line.size() : start);

    // Loaded once, so a sink removed meanwhile cannot turn into a null call.
    if (const LogLineSink sink = s_sink)
    {
        sink(line.c_str());
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    static_cast<void>(std::fflush(stderr));
}
} // namespace platform
