/*
 * Turns a byte buffer into lines held in m_lines, then cuts a chosen line into tokens on request.
 * Bind has to run first, since the split methods index m_lines without a range check. SplitLine is
 * SplitLineWithStatus reduced to a yes or no, while SplitLineByTab has its own loop because empty
 * fields count there. Each split clears out before filling it, and a line over the token limit
 * leaves it empty.
 */
#include "base/MemoryTextFileLoader.h"

#include "base/LogFile.h"

#include <string_view>

namespace
{
bool IsBreak(uint8_t c)
{
    return c == '\r' || c == '\n';
}

void RefuseTooManyTokens(std::size_t index, TTokenVector& out)
{
    TraceError("CMemoryTextFileLoader: line %zu has more than %zu tokens; refused", index,
               CMemoryTextFileLoader::kMaxTokens);
    out.clear();
}
} // namespace

bool CMemoryTextFileLoader::Bind(int size, const void* bytes)
{
    m_lines.clear();
    m_lines.reserve(128);
    const auto* p = static_cast<const uint8_t*>(bytes);
    const std::size_t length = (size > 0 && p) ? static_cast<std::size_t>(size) : 0;

    std::string line;
    for (std::size_t i = 0; i < length; ++i)
    {
        const uint8_t c = p[i];
        if (IsBreak(c))
        {
            // Two adjacent break bytes count as one break, so CR LF ends a single line: "a\r\nb"
            // gives "a" and "b".
            if (i + 1 < length && IsBreak(p[i + 1]))
                ++i;
            // The text after the last break is pushed below the loop, so this test keeps one place
            // for it and the total stays within kMaxLines.
            if (m_lines.size() + 1 >= kMaxLines)
            {
                TraceError("CMemoryTextFileLoader: more than %zu lines; refused", kMaxLines);
                m_lines.assign(1, std::string());
                return false;
            }
            m_lines.push_back(std::move(line));
            // A moved-from string has an unspecified value, so it is emptied before the next line
            // is collected.
            line.clear();
            continue;
        }
        line.push_back(static_cast<char>(c));
        if ((c & 0x80) && i + 1 < length)
            line.push_back(static_cast<char>(p[++i]));
    }
    m_lines.push_back(std::move(line));
    return true;
}

int CMemoryTextFileLoader::SplitLineWithStatus(std::size_t index, TTokenVector& out, const char* delimiters) const
{
    out.clear();
    out.reserve(10);
    const std::string_view line = m_lines[index];
    const std::string_view delims = delimiters ? delimiters : "";

    std::size_t pos = line.find_first_not_of(delims);
    if (pos == std::string_view::npos)
        return SPLIT_EMPTY;

    while (pos != std::string_view::npos)
    {
        if (out.size() >= kMaxTokens)
        {
            RefuseTooManyTokens(index, out);
            return SPLIT_EMPTY;
        }

        std::size_t next;
        // A quote counts only where a token starts: with a space as delimiter, a"b c" gives a"b
        // and c".
        if (line[pos] == '"')
        {
            const std::size_t close = pos + 1 < line.size() ? line.find('"', pos + 1) : std::string_view::npos;
            // Tokens found before the open quote stay in out.
            if (close == std::string_view::npos)
                return SPLIT_OPEN_QUOTE;
            out.emplace_back(line.substr(pos + 1, close - pos - 1));
            next = close + 1;
        }
        else
        {
            const std::size_t end = line.find_first_of(delims, pos);
            out.emplace_back(line.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
            next = end;
        }
        if (next == std::string_view::npos || next >= line.size())
            break;
        pos = line.find_first_not_of(delims, next);
    }
    return SPLIT_OK;
}

bool CMemoryTextFileLoader::SplitLine(std::size_t index, TTokenVector& out, const char* delimiters) const
{
    return SplitLineWithStatus(index, out, delimiters) == SPLIT_OK;
}

bool CMemoryTextFileLoader::SplitLineByTab(std::size_t index, TTokenVector& out) const
{
    out.clear();
    out.reserve(10);
    const std::string_view line = m_lines[index];
    if (line.empty())
        return false;

    std::size_t start = 0;
    for (;;)
    {
        if (out.size() >= kMaxTokens)
        {
            RefuseTooManyTokens(index, out);
            return false;
        }
        const std::size_t tab = line.find('\t', start);
        out.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        // A tab at the very end stops here: "a\t\tb" gives three fields, the middle one empty,
        // while "a\t" gives one.
        if (tab == std::string_view::npos || tab + 1 >= line.size())
            return true;
        start = tab + 1;
    }
}
