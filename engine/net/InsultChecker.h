#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A list of forbidden words and the two questions asked of a text with it: does a word occur
// at some character start, and what the text looks like with every occurrence masked by '*'.
// Words match without regard to letter case; the first word of the list that matches at a
// position wins. A byte with its high bit set starts a double-byte character: the search steps
// over its trail byte. Main thread only.
class CInsultChecker
{
public:
    CInsultChecker() = default;
    virtual ~CInsultChecker() = default;

    // Appends the word to the end of the list; an empty word is ignored.
    void AppendInsult(const std::string& word);
    void Clear() { m_words.clear(); }
    std::size_t GetInsultCount() const { return m_words.size(); }

    bool IsInsultIn(const char* text, std::size_t length) const;
    // Overwrites every occurrence in place with '*'.
    void FilterInsult(char* text, std::size_t length) const;

    // Reads the word list (one word a line) through the pack manager. When the file is not
    // found: false, and the list is kept. Otherwise the list is replaced by the file's lines.
    bool LoadInsultList(const char* fileName);

private:
    // The length of the first word that matches at position, 0 when none does.
    std::size_t MatchAt(const char* text, std::size_t length, std::size_t position) const;
    static std::size_t CharacterStep(const char* text, std::size_t position);

    std::vector<std::string> m_words;
};
