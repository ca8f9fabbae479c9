/*
 * Looks up one value in INI text by scanning from the top on every call, with no cache. Section
 * and key names match without regard to case, and the first matching key in a matching section
 * wins. An unreadable file, an absent key and an empty value all give the same empty string.
 */
#include "platform/ini/IniFile.h"

#include "platform/file/WholeFile.h"

#include <sstream>
#include <strings.h>

namespace platform
{
namespace
{
std::string Trim(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool SameNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}
} // namespace

std::string ReadIniString(const std::string& fileName, const std::string& section, const std::string& key,
                          std::size_t maxLength)
{
    const WholeFile file = WholeFile::Read(fileName);
    if (!file.IsRead())
        return {};
    return ReadIniStringFromText(file.Bytes(), section, key, maxLength);
}

std::string ReadIniStringFromText(std::string_view text, const std::string& section, const std::string& key,
                                  std::size_t maxLength)
{
    bool inSection = false;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line))
    {
        const std::string entry = Trim(line);
        if (entry.empty() || entry[0] == ';')
            continue;
        if (entry.front() == '[')
        {
            const std::size_t close = entry.find(']');
            // A header without a closing bracket matches no section, so the keys below it are
            // skipped until the next header.
            inSection = close != std::string::npos && SameNoCase(Trim(entry.substr(1, close - 1)), section);
            continue;
        }
        if (!inSection)
            continue;
        const std::size_t equals = entry.find('=');
        if (equals == std::string::npos || !SameNoCase(Trim(entry.substr(0, equals)), key))
            continue;
        std::string value = Trim(entry.substr(equals + 1));
        // Blanks were trimmed before the quotes come off, so those inside quotes survive. The size
        // test keeps a lone quote from counting as its own pair.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        // The limit counts bytes of the unquoted value.
        return value.substr(0, maxLength);
    }
    return {};
}
} // namespace platform
