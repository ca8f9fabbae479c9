#include "base/RepeatedTextFilter.h"

#include <utility>

namespace
{
bool IsPowerOfTen(uint64_t value)
{
    while (value >= 10 && value % 10 == 0)
        value /= 10;
    return value == 1;
}
} // namespace

std::vector<std::string> CRepeatedTextFilter::Submit(const std::string& text)
{
    std::vector<std::string> out;
    // In a run, the next text is the one a block back.
    if (m_period != 0 && text != m_recent[m_recent.size() - m_period])
        EndRun(out, "in all");
    // A text repeated at once is counted from its first repeat.
    if (m_period == 0 && !m_recent.empty() && m_recent.back() == text)
        m_period = 1;
    if (m_period == 0)
    {
        Remember(text);
        out.push_back(text);
        m_period = RepeatedBlockLength();
        return out;
    }
    Remember(text);
    if (++m_held < m_period)
        return out;
    m_held = 0;
    ++m_repeats;
    if (m_repeats >= 10 && IsPowerOfTen(m_repeats))
    {
        m_reported = m_repeats;
        out.push_back(CountLine("so far"));
    }
    return out;
}

std::vector<std::string> CRepeatedTextFilter::Flush()
{
    std::vector<std::string> out;
    EndRun(out, "in all");
    m_recent.clear();
    return out;
}

// The length of a block of several texts that the latest texts hold twice in a row, or 0. A block
// is counted only from its third copy: two texts that merely come back (a "done" after each
// step) are written as they come, never held back.
std::size_t CRepeatedTextFilter::RepeatedBlockLength() const
{
    const std::size_t size = m_recent.size();
    for (std::size_t length = 2; length <= kLongestBlock && 2 * length <= size; ++length)
    {
        bool twice = true;
        for (std::size_t i = 0; i < length && twice; ++i)
            twice = m_recent[size - 2 * length + i] == m_recent[size - length + i];
        if (twice)
            return length;
    }
    return 0;
}

void CRepeatedTextFilter::Remember(const std::string& text)
{
    m_recent.push_back(text);
    if (m_recent.size() > 2 * kLongestBlock)
        m_recent.pop_front();
}

void CRepeatedTextFilter::EndRun(std::vector<std::string>& out, const char* when)
{
    if (m_period == 0)
        return;
    if (m_repeats > m_reported)
        out.push_back(CountLine(when));
    for (std::size_t i = m_recent.size() - m_held; i < m_recent.size(); ++i)
        out.push_back(m_recent[i]);
    m_period = 0;
    m_held = 0;
    m_repeats = 0;
    m_reported = 0;
}

std::string CRepeatedTextFilter::CountLine(const char* when) const
{
    const std::string count = std::to_string(m_repeats);
    if (m_period == 1)
        return "The " + m_what + " above was repeated " + count + " more times " + when + "\n";
    return "The " + std::to_string(m_period) + " " + m_what + "s above were repeated " + count + " more times " + when +
           "\n";
}
