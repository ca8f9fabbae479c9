#pragma once

#include "base/TokenVector.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Splits a text file's bytes into lines (copied at Bind) and a line into tokens on request.
// Lines keep double-byte characters whole: a byte with its high bit set takes the next byte
// with it, so a trail byte is never taken for a line break. One thread at a time.
//
// Hostile input cannot make it grow without end: more than kMaxLines lines or kMaxTokens
// tokens on one line are refused with a log line.
class CMemoryTextFileLoader
{
public:
    static constexpr std::size_t kMaxLines = 4u * 1024u * 1024u;
    static constexpr std::size_t kMaxTokens = 64u * 1024u;

    enum ESplitStatus
    {
        SPLIT_OK = 0,
        SPLIT_EMPTY = -1,      // nothing but delimiters, or a refused line
        SPLIT_OPEN_QUOTE = -2, // a double quote that is never closed
    };

    CMemoryTextFileLoader() = default;
    virtual ~CMemoryTextFileLoader() = default;

    // Replaces the lines with those of the buffer. A buffer of 0 bytes (or fewer) gives one empty
    // line; so does a refused one, which also returns false.
    bool Bind(int size, const void* bytes);
    std::size_t GetLineCount() const { return m_lines.size(); }
    // index must be below GetLineCount().
    const std::string& GetLineString(std::size_t index) const { return m_lines[index]; }

    // Tokens separated by any of the delimiters; a double-quoted run is one token (quotes
    // dropped, delimiters kept). False for an empty or blank line or an unclosed quote.
    bool SplitLine(std::size_t index, TTokenVector& out, const char* delimiters) const;
    int SplitLineWithStatus(std::size_t index, TTokenVector& out, const char* delimiters) const;
    // Fields between tabs, empty ones kept; a trailing tab adds no empty last field.
    bool SplitLineByTab(std::size_t index, TTokenVector& out) const;

private:
    std::vector<std::string> m_lines;
};
