#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Keeps the error log from growing with a condition that does not change (a line written
// every frame, or at every click between other lines): a line already among the recent ones is
// written once and then only counted, with a count line at each power of ten (so a long run
// shows it still happens), when it leaves the recent lines and at Flush. A line not seen for a
// while is written again. Not thread-safe: the caller serialises.
class CRecurringLineFilter
{
public:
    static constexpr std::size_t kRecentLines = 32;

    // The entries to write for this line (given with its newline), each one log entry: the line
    // itself the first time, a count line at a power of ten, or nothing. A line that pushes
    // the least recent one out comes after that one's count line, if it has repeats not yet
    // reported.
    std::vector<std::string> Submit(const std::string& line);
    // The count lines of every repeat not yet reported; the filter then starts afresh.
    std::vector<std::string> Flush();

private:
    struct SLine
    {
        std::string text;
        uint64_t repeats = 0;
        uint64_t reported = 0;
    };

    static std::string CountLine(const SLine& line, const char* when);

    std::vector<SLine> m_recent; // the most recent last
};
