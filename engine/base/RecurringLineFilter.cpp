/*
 * Finds repeats by a linear search through a short list ordered from least to most recently seen.
 * Submit takes a known line out, counts it and puts it back at the end, so the front is the one to
 * drop when the list is full. Flush reports what remains.
 */
#include "base/RecurringLineFilter.h"

#include <algorithm>

namespace
{
constexpr std::size_t kQuotedLength = 120;

bool IsPowerOfTen(uint64_t value)
{
    while (value >= 10 && value % 10 == 0)
        value /= 10;
    return value == 1;
}
} // namespace

std::string CRecurringLineFilter::CountLine(const SLine& line, const char* when)
{
    // Without a newline, find gives npos and the whole text is quoted.
    std::string quoted = line.text.substr(0, line.text.find('\n'));
    if (quoted.size() > kQuotedLength)
        quoted = quoted.substr(0, kQuotedLength) + "...";
    return "The line \"" + quoted + "\" was repeated " + std::to_string(line.repeats) + " more times " + when + "\n";
}

std::vector<std::string> CRecurringLineFilter::Submit(const std::string& line)
{
    const auto known = std::find_if(m_recent.begin(), m_recent.end(), [&](const SLine& l) { return l.text == line; });
    if (known != m_recent.end())
    {
        // Moved out first, because erase invalidates the iterator.
        SLine seen = std::move(*known);
        m_recent.erase(known);
        ++seen.repeats;
        std::vector<std::string> out;
        // The first copy is not counted, so 10 means the eleventh submission. The lower bound
        // keeps out 1, itself a power of ten.
        if (seen.repeats >= 10 && IsPowerOfTen(seen.repeats))
        {
            seen.reported = seen.repeats;
            out.push_back(CountLine(seen, "so far"));
        }
        m_recent.push_back(std::move(seen));
        return out;
    }
    std::vector<std::string> out;
    if (m_recent.size() == kRecentLines)
    {
        // With 10 reported, 12 repeats still give a line here, 10 do not.
        if (m_recent.front().repeats > m_recent.front().reported)
            out.push_back(CountLine(m_recent.front(), "in all"));
        m_recent.erase(m_recent.begin());
    }
    m_recent.push_back(SLine{line});
    out.push_back(line);
    return out;
}

std::vector<std::string> CRecurringLineFilter::Flush()
{
    std::vector<std::string> out;
    for (const SLine& line : m_recent)
        if (line.repeats > line.reported)
            out.push_back(CountLine(line, "in all"));
    m_recent.clear();
    return out;
}
