#include "base/RepeatedTextFilter.h"

namespace
{
bool IsPowerOfTen(uint64_t value)
{
    while (value >= 10 && value % 10 == 0)
        value /= 10;
    return value == 1;
}
} // namespace

std::string CRepeatedTextFilter::Submit(const std::string& text)
{
    if (m_hasLast && text == m_last)
    {
        ++m_repeats;
        if (m_repeats < 10 || !IsPowerOfTen(m_repeats))
            return {};
        m_reported = m_repeats;
        return "The " + m_what + " above was repeated " + std::to_string(m_repeats) + " more times so far\n";
    }
    std::string out = Flush();
    m_last = text;
    m_hasLast = true;
    return out + text;
}

std::string CRepeatedTextFilter::Flush()
{
    std::string out;
    if (m_hasLast && m_repeats > m_reported)
        out = "The " + m_what + " above was repeated " + std::to_string(m_repeats) + " more times in all\n";
    m_last.clear();
    m_hasLast = false;
    m_repeats = 0;
    m_reported = 0;
    return out;
}
