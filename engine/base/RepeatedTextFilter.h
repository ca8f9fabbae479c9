#pragma once

#include <cstdint>
#include <string>
#include <utility>

// Keeps a log readable when the same text comes again and again (a script error raised every
// frame): the text is written once, its repeats only counted. A count line follows when a
// different text comes, at each power of ten (so a long run shows it is still happening) and at
// Flush. Not thread-safe: one filter per writer.
class CRepeatedTextFilter
{
public:
    // what names the texts in the count lines ("script error": "The script error above was
    // repeated 10 more times so far").
    explicit CRepeatedTextFilter(std::string what) : m_what(std::move(what)) {}

    // What to write for this text: the text (after the count line of the previous text's
    // repeats, if any), a count line at a power of ten, or nothing.
    std::string Submit(const std::string& text);
    // The count line of the repeats not yet reported (empty when none); the next text is new.
    std::string Flush();

private:
    std::string m_what;
    std::string m_last;
    uint64_t m_repeats = 0;
    uint64_t m_reported = 0;
    bool m_hasLast = false;
};
