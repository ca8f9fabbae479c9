#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// Keeps a log readable when the same text, or the same block of texts, comes again and again (a
// script error raised every frame, a lookup that fails with its call stack for every record a
// server floods): a text is written once and a block of up to kLongestBlock texts twice, their
// further repeats only counted. A text that continues a counted block is held back until the
// block is whole (then counted) or breaks off (then written, after the count so far); such a text
// is a copy of one just above it. A count line follows when the run ends, at each power of ten (so
// a long run shows it is still happening) and at Flush. Not thread-safe: one filter per writer.
class CRepeatedTextFilter
{
public:
    static constexpr std::size_t kLongestBlock = 32;

    // what names the texts in the count lines ("script error": "The script error above was
    // repeated 10 more times so far", "The 3 script errors above were repeated ...").
    explicit CRepeatedTextFilter(std::string what) : m_what(std::move(what)) {}

    // What to write for this text, in order, one entry each: the texts held back and the count
    // line of a run that this text ends, the text itself, a count line at a power of ten, or
    // nothing.
    std::vector<std::string> Submit(const std::string& text);
    // The count line of the repeats not yet reported and the texts held back; the next text is
    // new.
    std::vector<std::string> Flush();

private:
    std::size_t RepeatedBlockLength() const;
    void Remember(const std::string& text);
    void EndRun(std::vector<std::string>& out, const char* when);
    std::string CountLine(const char* when) const;

    std::string m_what;
    std::deque<std::string> m_recent; // the texts submitted, newest last
    std::size_t m_period = 0;         // the length of the repeating block; 0 outside a run
    std::size_t m_held = 0;           // the texts of the current block held back so far
    uint64_t m_repeats = 0;
    uint64_t m_reported = 0;
};
