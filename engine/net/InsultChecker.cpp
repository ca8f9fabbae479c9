/*
 * Searches a byte text for listed words and masks them. The query and the masking walk the text by
 * the same steps and ask MatchAt at each, so they agree on what counts as an occurrence. Loading
 * fills the list through AppendInsult.
 */
#include "net/InsultChecker.h"

#include "base/LogFile.h"
#include "base/MemoryTextFileLoader.h"
#include "config/LocaleService.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"

void CInsultChecker::AppendInsult(const std::string& word)
{
    // MatchAt reports a match by its length and none by 0, so an empty word could not be told from
    // no match.
    if (word.empty())
        return;
    m_words.push_back(word);
}

std::size_t CInsultChecker::CharacterStep(const char* text, std::size_t position)
{
    return IsHighBitSet(static_cast<unsigned char>(text[position])) ? 2 : 1;
}

std::size_t CInsultChecker::MatchAt(const char* text, std::size_t length, std::size_t position) const
{
    // Position must be below length, or this unsigned difference wraps; both callers' loop
    // conditions see to it.
    const std::size_t left = length - position;
    for (const std::string& word : m_words)
    {
        // A word longer than what is left cannot match (and must not be compared past the end).
        if (word.size() > left)
            continue;
        if (CompareTextNoCase(text + position, word.c_str(), word.size()) == 0)
            return word.size();
    }
    return 0;
}

bool CInsultChecker::IsInsultIn(const char* text, std::size_t length) const
{
    if (!text)
        return false;
    // A high-bit byte in the last place takes position to length + 1, where the loop still ends.
    for (std::size_t position = 0; position < length; position += CharacterStep(text, position))
    {
        if (MatchAt(text, length, position) != 0)
            return true;
    }
    return false;
}

void CInsultChecker::FilterInsult(char* text, std::size_t length) const
{
    if (!text)
        return;
    std::size_t position = 0;
    while (position < length)
    {
        const std::size_t matched = MatchAt(text, length, position);
        if (matched == 0)
        {
            position += CharacterStep(text, position);
            continue;
        }
        // With the word "ab", "xABab" becomes "x****": positions 1 and 3 match, and each match is
        // stepped over whole.
        for (std::size_t i = 0; i < matched; ++i)
            text[position + i] = '*';
        position += matched;
    }
}

bool CInsultChecker::LoadInsultList(const char* fileName)
{
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    if (!fileName || !packs)
        return false;
    CMappedFile file;
    const void* data = nullptr;
    if (!packs->Get(file, fileName, &data))
        return false;
    CMemoryTextFileLoader loader;
    if (!loader.Bind(static_cast<int>(file.Size()), data))
    {
        TraceError("CInsultChecker::LoadInsultList - %s refused; the list is kept", fileName);
        return false;
    }
    // Cleared only once the file is bound, so a failed load leaves the old words in use.
    Clear();
    for (std::size_t i = 0; i < loader.GetLineCount(); ++i)
        AppendInsult(loader.GetLineString(i));
    return true;
}
